/*
 * Answers what state the game's battle is in by looking up the game's classes by name on each
 * call, and keeps nothing between calls. The checks build on each other: gestor gives the manager,
 * empezado reads it, and cargando adds whether the battle's interface has loaded.
 */
#include "launcher/shell/vigilancia/Combate.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"

#include <QRegularExpression>

namespace launcher {

namespace {

const QString BATTLE_MANAGER = "battle.BattleManager";
const QString PATH_MANAGER = "dravik.manager.PathManager";

} // namespace

Value Combate::clase(const QString& nombre) const {
    return juego().claseJuego(nombre);
}

bool Combate::disponible() const {
    return !clase(BATTLE_MANAGER).isNull() && !clase(clases::BATTLE_MODEL).isNull();
}

Value Combate::gestor() const {
    const Value gestores = clase(BATTLE_MANAGER);
    return gestores.isNull() ? Value() : gestores.call("getInstance");
}

bool Combate::empezado() const {
    const Value combate = gestor();
    return !combate.isNull() && combate.get("started").toBool() && !combate.get("resourceModel").isNull();
}

bool Combate::enCombate() const {
    return leerO(false, [this] { return empezado(); });
}

bool Combate::cargando() const {
    // disponible() goes first: it makes a missing BATTLE_MODEL answer false here, where reading
    // battleUILoaded from it would throw.
    return disponible() && empezado() && !clase(clases::BATTLE_MODEL).get("battleUILoaded").toBool();
}

QString Combate::baseRecursos() const {
    return clase(PATH_MANAGER).get("info").get("ResourcePath").toString();
}

QString Combate::estadoCargaCombate() const {
    QStringList entradas;
    // Entries are added one by one, so a read that fails halfway keeps those before it and ends
    // the list with the error.
    try {
        const Value modulo = clase(clases::COMPONENT_SETTING).call("getUISourcePath", {"battle"});
        entradas << "battle.swf " + estadoDe(modulo.toString());
        for (const char* efecto : {"skill_public", "resist_sheld"})
            entradas << format("{} {}", efecto,
                               estadoDe(format("{}skillEffect/{}.swf", baseRecursos(), efecto)));

        const Value idMapa = gestor().get("battleModel").get("mapResId");
        const QString mapa = clase(PATH_MANAGER).call("getBattleMapPath", {idMapa}).toString();
        // The pattern cuts all that stands before the folder: a/b/sceneima/7.swf is written as
        // sceneIma/7.swf.
        entradas << format("mapa {} ({})", estadoDe(mapa),
                           formaNormal(mapa).replace(QRegularExpression("^.*/sceneima/"), "sceneIma/"));
    } catch (...) {
        entradas << "estado: " + rt::Error::current().message();
    }
    return entradas.join(", ");
}

QString Combate::estadoDe(const QString& direccion) const {
    const Value cola = juego().instancia(clases::LOADER_MANAGER);
    const QString clave = formaNormal(direccion);
    // Asked before isLoaded, so that a file listed as missing is not reported as merely pending.
    if (cola.get("notExist").has(clave))
        return "NO EXISTE";
    return cola.call("isLoaded", {clave}).toBool() ? "ok" : "pendiente";
}

} // namespace launcher

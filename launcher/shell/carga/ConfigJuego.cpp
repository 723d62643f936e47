/*
 * Looks into the running movie from outside, by reading its classes through juego().claseJuego.
 * vigilarContexto drives both tasks, letting the movie run loaded code and journaling its
 * configuration, and retries quietly while the classes are not there yet. contextoListo_ slows
 * that watch down and configVista_ ends the journaling; empezarDeNuevo clears both for the next
 * movie.
 */
#include "launcher/shell/carga/ConfigJuego.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"

namespace launcher {

namespace {

const QString DISPLAY_LOADER = "com.fennick.loader.DisplayLoader";
constexpr int CUADROS_ENTRE_MIRADAS = 30;

} // namespace

void ConfigJuego::vigilarContexto() {
    // While the context is missing, every frame looks and the counter stands still. Once it is
    // found, only every 30th counted frame does.
    if (contextoListo_ && ++cuadros_ % CUADROS_ENTRE_MIRADAS != 0)
        return;
    protegido({"vigilar: ", &contextoArreglado_}, [this] {
        permitirCodigo();
        revisarConfigJuego(false);
    });
}

void ConfigJuego::revisarConfigJuego(bool forzar) {
    if (configVista_ || !juego().cargado())
        return;
    protegido({"config del juego: "}, [&] {
        const auto ajustes = juego().claseJuego(clases::COMPONENT_SETTING);
        // A class with an empty REQUEST_PATH has not read its configuration yet; without forzar
        // nothing is noted, and a later look tries again.
        if (ajustes && (forzar || !requestPathJuego().isEmpty()))
            apuntarConfig(*ajustes);
        else if (forzar)
            paso("config del juego: ComponentSetting aún no existe");
    });
}

QString ConfigJuego::requestPathJuego() const {
    const auto ajustes = juego().claseJuego(clases::COMPONENT_SETTING);
    return ajustes ? leerO({}, [&] { return ajustes->get("REQUEST_PATH").toString(); }) : QString();
}

void ConfigJuego::empezarDeNuevo() {
    contextoListo_ = configVista_ = false;
    contextoArreglado_.reiniciar();
}

void ConfigJuego::permitirCodigo() {
    const auto cargador = juego().claseJuego(DISPLAY_LOADER);
    const Value contexto = cargador ? cargador->get("Context") : Value();
    // The class may not be loaded, or its Context not yet set. contextoListo_ stays false, so the
    // next frame looks again.
    if (contexto.isNull())
        return;
    if (!contexto.get("allowsCode").toBool()) {
        contexto.set("allowsCode", true);
        paso(
            "DisplayLoader.Context: se permite el código cargado desde bytes (el juego ya pidió config.xml)");
    }
    contextoListo_ = true;
}

void ConfigJuego::apuntarConfig(rt::Class& ajustes) {
    // Set before the values are read, so that a read that throws is not repeated at every look.
    configVista_ = true;
    const auto valor = [&](const char* nombre) { return ajustes.get(nombre).toString(); };
    paso(format("config del juego: REQUEST_PATH {} · TEMPLATE_PATH {} · RESOURCE_PATH {} · SITE {} · "
                "ISFROMHTTPS {} · "
                "idioma {} · use3D {}",
                valor("REQUEST_PATH"), valor("TEMPLATE_PATH"), valor("RESOURCE_PATH"), valor("SITE"),
                valor("ISFROMHTTPS"), valor("LANGUAGE"), valor("use3D")));

    QStringList malas;
    for (const char* nombre : {"REQUEST_PATH", "TEMPLATE_PATH", "RESOURCE_PATH"}) {
        if (!esDireccionWeb(valor(nombre)))
            malas << format("{} «{}»", nombre, valor(nombre));
    }
    if (!malas.isEmpty())
        pasoError("URL mal formadas en el config del juego (esas peticiones no salen del móvil): " +
                  malas.join(", "));
}

} // namespace launcher

/*
 * Compares the size held by the game and the position of its main bars with the logical geometry.
 * A fault has to show in two correcting checks in a row before the window is measured again and
 * the game laid out anew. Corrections are limited within a sliding period, after which faults are
 * only recorded.
 */
#include "launcher/shell/pantalla/RedSeguridad.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/TamanoJuego.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace launcher {

namespace {

// Qualified class name of each bar, mapped to the short name used as key in Barras.
const QHash<QString, QString> BARRAS{
    {"mainBar::ChatBar", "ChatBar"},
    {"mainBar::SmallMapBar", "SmallMapBar"},
    {"ui.maintoolbar::MainToolBar", "MainToolBar"},
    {"ui.toptoolbar::TopToolsBar", "TopToolsBar"},
};

constexpr const char* MOTIVO = "red de seguridad";
constexpr int MAX_NIVEL = 5;
constexpr int HOLGURA = 3;
constexpr int ANCHO_MINIMAPA = 173;

constexpr int FALLOS_PARA_CORREGIR = 2;
constexpr std::size_t MAX_CORRECCIONES = 3;
constexpr Millis PLAZO_CORRECCIONES = 120'000;

} // namespace

void RedSeguridad::revisarDesborde(bool corregir) {
    if (!marcha().juegoArrancado || marcha().enSegundoPlano)
        return;
    const auto encontrados = leerO({}, [this] { return buscarProblemas(); });
    // Without a reading the run of faults is neither extended nor reset.
    if (!encontrados)
        return;

    const QString problemas = encontrados->join(" · ");
    if (problemas.isEmpty())
        desbordeSeguido_ = 0;
    else if (!corregir)
        paso("red de seguridad (tras recolocar): " + problemas);
    else if (++desbordeSeguido_ < FALLOS_PARA_CORREGIR)
        paso(format("red de seguridad: {} (se mira otra vez)", problemas));
    else
        alDesbordar(problemas);
}

RedSeguridad::Barras RedSeguridad::buscarBarras() const {
    Barras vistos;
    buscarBarras(stage(), 0, vistos);
    return vistos;
}

// Looks at children down to level 5, counting the stage's own as 0. Hidden objects and the
// launcher's layers are skipped with all they contain, and a bar that has been found is not
// searched further.
void RedSeguridad::buscarBarras(const rt::DisplayObject& objeto, int nivel, Barras& vistos) const {
    if (nivel > MAX_NIVEL)
        return;
    for (const auto& hijo : objeto.childSpan()) {
        if (!hijo->visible() || capas().esMia(*hijo))
            continue;
        if (const auto barra = BARRAS.find(hijo->qualifiedClassName()); barra != BARRAS.end())
            vistos.insert(*barra, hijo);
        else
            buscarBarras(*hijo, nivel + 1, vistos);
    }
}

std::optional<QStringList> RedSeguridad::buscarProblemas() const {
    const auto tamano = juego().claseSR() ? juego().tamanoSR() : std::nullopt;
    if (!tamano)
        return std::nullopt;
    QStringList problemas;
    if (*tamano != geometria().logico())
        problemas << "StageReferance " + medidas(*tamano);

    const Barras barras = buscarBarras();
    if (marcha().conPrueba("barras")) {
        for (const auto& [nombre, barra] : barras.asKeyValueRange())
            paso(format("barras: {} {}", nombre, textoCadena(*barra)));
    }
    return problemas + malColocadas(barras);
}

QStringList RedSeguridad::malColocadas(const Barras& barras) const {
    const int ancho = geometria().logW;
    const int alto = geometria().logH;
    // For a logical width of 1280 the minimap belongs at x = 1107, and 1104 to 1110 is accepted.
    const int xMinimapa = ancho - ANCHO_MINIMAPA;

    QStringList problemas;
    if (const auto chat = barras.value("ChatBar"); chat && std::abs(chat->y() - alto) > HOLGURA)
        problemas << format("chat en y={} (abajo = {})", rt::roundToInt(chat->y()), alto);
    if (const auto mapa = barras.value("SmallMapBar"); mapa && std::abs(mapa->x() - xMinimapa) > HOLGURA)
        problemas << format("minimapa en x={} (debería {})", rt::roundToInt(mapa->x()), xMinimapa);
    // Catches bars past the right or bottom edge only; negative positions are not reported.
    for (const auto& [nombre, barra] : barras.asKeyValueRange()) {
        if (barra->x() > ancho + HOLGURA || barra->y() > alto + HOLGURA)
            problemas << format("{} fuera ({},{})", nombre, rt::roundToInt(barra->x()),
                                rt::roundToInt(barra->y()));
    }
    return problemas;
}

void RedSeguridad::alDesbordar(const QString& problemas) {
    // Forgets corrections older than two minutes, so the limit of three applies to a moving period
    // and not to the whole run.
    std::erase_if(correccionesRed_, [this](Millis momento) { return now() - momento > PLAZO_CORRECCIONES; });
    if (correccionesRed_.size() >= MAX_CORRECCIONES) {
        paso(desbordes_,
             format("red de seguridad: {} (ya se corrigió 3 veces en 2 min: solo se apunta)", problemas),
             true);
        return;
    }

    desbordes_.contar();
    correccionesRed_.push_back(now());
    desbordeSeguido_ = 0;
    pasoError(format(
        "red de seguridad: lo colocado no coincide con lo que se ve: {} → se vuelve a medir y a colocar",
        problemas));
    // Measuring comes first because the new layout uses the logical size it yields. The explicit
    // layout is still needed: for an unchanged window, measuring only rewrites the size.
    ventana_->medirDeCero(MOTIVO);
    tamanoJuego_->remaquetar(MOTIVO);
    informePantalla_->pedirPantalla("red de seguridad: " + problemas);
}

} // namespace launcher

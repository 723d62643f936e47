/*
 * Builds the loading strip and keeps its text current. mostrarCarga makes a new layer and keeps
 * its text field, through which mostrarTexto and mostrarPaso write until quitarCarga drops it or
 * the game has come up. On a first load, judged from the game's own file cache, a second box with
 * a notice is added.
 */
#include "launcher/shell/carga/FranjaCarga.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "runtime/storage/LocalObjects.h"

#include <QRegularExpression>

namespace launcher {

namespace {

constexpr const char* CARGANDO = "Cargando el juego…";
constexpr int MAX_PASO = 90;

} // namespace

void FranjaCarga::mostrarCarga() {
    const auto capa = make<rt::Sprite>();
    capa->setMouseEnabled(false);
    dibujarCaja(capa->graphics(), {8, 552, 880, 40}, {{NEGRO, 0.55}, 10});
    textoCarga_ = controles().texto({18, 561, 690, 26}, {15, 0xC8CED8}, CARGANDO);
    // The strip is one line high, and would show the top of a second.
    textoCarga_->setWordWrap(false);
    capa->addChild(textoCarga_);
    capa->addChild(controles().boton({720, 554, 160, 36}, "Diagnóstico",
                                     {panelDiag_.get(), &PanelDiag::abrirDiag},
                                     Controles::Aspecto::Secundario));

    if (esPrimeraCarga()) {
        // Drawn into the same layer as the strip, 124 units higher, so colocar moves both
        // together.
        dibujarCaja(capa->graphics(), {8, 428, 880, 40}, {{0x1A2A44, 0.85}, 10});
        capa->addChild(
            controles().texto({18, 437, 860, 26}, {14, 0xFFE08A},
                              "Primera vez en este móvil: se descargan unos 9 MB (con red lenta, 1–2 min). "
                              "No cierres la app mientras carga."));
        paso("1.ª carga en este móvil (el juego aún no tiene guardado 2.png): aviso de «no cierres la app» "
             "en pantalla");
    }
    capas().capaCarga.mostrar(capa);
    colocar();
}

void FranjaCarga::quitarCarga() {
    capas().capaCarga.quitar();
    // Without the field, later texts are dropped by mostrarTexto instead of going to a strip that
    // is no longer shown.
    textoCarga_ = nullptr;
}

void FranjaCarga::colocar() {
    // The layer is laid out for a screen of height H. On one 100 units taller it moves down by
    // 100, and so stays at the foot.
    if (capas().capaCarga)
        capas().capaCarga->setY(geometria().logH - H);
}

void FranjaCarga::mostrarTexto(const QString& texto) {
    if (textoCarga_ && !marcha().juegoArrancado)
        textoCarga_->setText(format("{} {} s · {}", CARGANDO,
                                    segundosDesde(marcha().inicioJuego.value_or(marcha().t0)), texto));
}

void FranjaCarga::mostrarPaso(const QString& textoDelDiario) {
    mostrarTexto(enUnaLinea(textoDelDiario.left(MAX_PASO)));
}

// The game's client module is the bulk of a first load, so its presence in the game's file cache tells.
bool FranjaCarga::esPrimeraCarga() const {
    try {
        const auto indice =
            service<rt::LocalObjects>().open(INDICE_DEL_JUEGO)->data()->value("data").as<rt::Dictionary>();
        // Keys that end in "resa-2-png" or "resa3-2-png" count. No index, or none of these keys,
        // means a first load.
        return !indice || indice->keys().filter(QRegularExpression("resa3?-2-png$")).isEmpty();
    } catch (const rt::Error& error) {
        paso("1.ª carga: no se pudo mirar la caché del juego: " + error.message());
        // A cache that cannot be read counts as no first load, so the notice is not shown on a
        // guess.
        return false;
    }
}

} // namespace launcher

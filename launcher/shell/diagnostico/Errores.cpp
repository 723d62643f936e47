/*
 * Takes uncaught errors from the hooks it is given and turns them into journal lines. The event
 * handler drops an error object it has just seen, and errors raised while another is being
 * handled. The rest are counted by signature, and the count decides whether one is written whole,
 * briefly or not at all. A whole one from a live game that comes during a load also starts probes,
 * and may lead to a report some seconds later.
 */
#include "launcher/shell/diagnostico/Errores.h"

#include "launcher/base/Registro.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/carga/ConfigJuego.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/diagnostico/Sondas.h"
#include "launcher/shell/diagnostico/TextoError.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/core/EventDispatcher.h"

#include <QScopedValueRollback>

namespace launcher {

namespace {

/// One error passes the hooks of the content, of its loader and of the launcher within this time.
constexpr Millis MISMO_ERROR = 100;
constexpr int LARGO_FIRMA = 160;
// Errors 1 to 3 of a signature are written whole, the 4th as a brief notice, and from then on just
// the 100th, the 200th and so on.
constexpr int VECES_ENTERO = 3;
constexpr int VECES_ENTRE_RECORDATORIOS = 100;
constexpr Millis ESPERA_INFORME = 15'000;

} // namespace

void Errores::escuchar(rt::EventDispatcher& ganchos, std::function<bool()> descartado) {
    ganchos.addEventListener(rt::UncaughtErrorEvent::UNCAUGHT_ERROR,
                             {this, [this, descartado](rt::UncaughtErrorEvent& evento) {
                                  errorSinCapturar(evento, descartado());
                              }});
}

void Errores::errorSinCapturar(rt::UncaughtErrorEvent& evento, bool descartado) {
    const rt::StackFrame marco(marcos::ERROR_SIN_CAPTURAR);
    // Comes before the early returns, so that dropped repeats are suppressed too.
    evento.preventDefault();
    const std::shared_ptr<const rt::Error>& error = evento.error();
    if (error == ultimoErrorObj_.lock() && now() - ultimoErrorT_ < MISMO_ERROR)
        return;
    // Held weakly: remembering an error does not keep it alive, and a new one at the address of a
    // freed one cannot pass for it.
    ultimoErrorObj_ = error;
    ultimoErrorT_ = now();
    if (enManejadorError_)
        return;

    const QScopedValueRollback manejando(enManejadorError_, true);
    try {
        manejarError(*error, descartado);
    } catch (...) {
        const rt::Error fallo = rt::Error::current();
        callado([&] {
            pasoError(format("fallo DENTRO del manejador de errores ({}) con el error «{}»", fallo.what(),
                             QString::fromUtf8(error->what()).left(200)));
        });
    }
}

void Errores::manejarError(const rt::Error& error, bool descartado) {
    const rt::StackFrame marco(marcos::MANEJAR_ERROR);
    const QString texto = textoError(error, marcha().enSegundoPlano);
    // Texts that differ only after 160 characters share one count, as do errors of the live game
    // and of a discarded one.
    const QString firma = texto.left(LARGO_FIRMA);
    const int veces = ++erroresRepetidos_[firma];

    if (veces > VECES_ENTERO)
        return apuntarRepetido(firma, veces, descartado);
    if (descartado)
        return paso("error de un juego YA DESCARTADO (carga anterior): " + texto);
    apuntar(texto, veces);
    if (marcha().cargando())
        investigarCarga(texto);
}

void Errores::apuntarRepetido(const QString& firma, int veces, bool descartado) {
    if (veces == VECES_ENTERO + 1 || veces % VECES_ENTRE_RECORDATORIOS == 0) {
        paso(format("el mismo error sin capturar se repite ({} veces{}): {}", veces,
                    descartado ? ", del juego descartado" : "", enUnaLinea(firma).left(120)));
    }
}

// The last step is read before this line is journalled, so it names what came before the error.
// The text's remaining lines follow with their leading line break, as `mid` starts right at it.
void Errores::apuntar(const QString& texto, int veces) {
    const QString primeraLinea = texto.section('\n', 0, 0);
    pasoError(format("error sin capturar: {}{} · antes: «{}»{}", primeraLinea,
                     veces > 1 ? format(" (vez {})", veces) : "", registro().ultimoPaso().left(90),
                     texto.mid(primeraLinea.size())));
}

void Errores::investigarCarga(const QString& texto) {
    configJuego_->revisarConfigJuego(true);
    if (texto.contains("selectList"))
        sondas_->sondaArranque(Sondas::Peticion::LoginSelectList);
    else if (texto.contains("config file"))
        sondas_->sondaArranque(Sondas::Peticion::Config);

    if (esErrorDeCarga(texto) || !marcha().primeraVez("error"))
        return;
    // The load may still recover within the 15 seconds, so whether the game has started is asked
    // when they are over.
    after(ESPERA_INFORME, [this] {
        if (!marcha().juegoArrancado)
            envioDiag_->enviarDiagnostico("error", true);
    });
}

} // namespace launcher

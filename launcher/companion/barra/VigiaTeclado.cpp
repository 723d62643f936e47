#include "launcher/companion/barra/VigiaTeclado.h"

#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Registro.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "runtime/display/Stage.h"
#include "runtime/input/SoftKeyboard.h"

namespace launcher {

namespace {

constexpr Millis REINTENTOS[] = {150, 600};
constexpr Millis PLAZO_TECLADO = 1300;
constexpr Millis ESPERA_REAPERTURA = 120;
constexpr Millis ESPERA_RECOLOCAR = 120;
constexpr int APERTURAS_APUNTADAS = 5;
/// A rectangle no higher than this is a suggestion strip or the like, not a keyboard.
constexpr double ALTO_SIN_TECLADO = 20;

} // namespace

void VigiaTeclado::vigilarTeclado() {
    tecladoSubio_ = false;
    const int apertura = barra_->editAbiertos();
    for (const Millis espera : REINTENTOS) {
        after(espera, [this, apertura] {
            if (!sigueSinTeclado(apertura))
                return;
            ++reintentosTeclado_;
            barra_->edFoco();
        });
    }
    after(PLAZO_TECLADO, [this, apertura] {
        if (sigueSinTeclado(apertura) && !marcha().tecladoAbierto)
            pasarACaja();
    });
}

void VigiaTeclado::editorTeclado(bool abierto) {
    marcha().tecladoAbierto = abierto;
    tecladoSubio_ = tecladoSubio_ || abierto;
    if (barra_->editAbiertos() <= APERTURAS_APUNTADAS) {
        const QRectF zona = zonaTeclado();
        paso(format("escribir: teclado {} · zona del teclado {},{} {}x{}", abierto ? "abierto" : "cerrado",
                    zona.x(), zona.y(), zona.width(), zona.height()));
    }
    after(ESPERA_RECOLOCAR, [this] { barra_->colocarEditor(false); });
}

double VigiaTeclado::bordeTeclado() const {
    const Geometria& medidas = geometria();
    const QRectF zona = zonaTeclado();
    if (zona.height() <= ALTO_SIN_TECLADO)
        return medidas.logH;
    // A keyboard rests on the bottom edge, which tells in which units the system has reported it.
    const bool enPixeles = std::abs(zona.bottom() - medidas.realH) <= std::abs(zona.bottom() - medidas.logH);
    return enPixeles ? zona.top() / medidas.escala : zona.top();
}

QRectF VigiaTeclado::zonaTeclado() const {
    return leerO({}, [this] { return service<rt::SoftKeyboard>().rectangle(); });
}

bool VigiaTeclado::sigueSinTeclado(int apertura) const {
    return !tecladoSubio_ && barra_->editor() && barra_->editAbiertos() == apertura &&
           zonaTeclado().height() <= 0;
}

void VigiaTeclado::pasarACaja() {
    marcha().editErrores.contar();
    pasoError(
        format("teclado: Android no subió el teclado con el campo nativo ({}ª vez): hasta que se cierre la "
               "app, la barra escribe con la caja de texto del runtime",
               ++sinTeclado_));
    const rt::Weak campo = barra_->editTf();
    if (!campo->stage())
        return;
    barra_->cerrarEditor(true);
    opciones().modoCaja.poner(true);
    after(ESPERA_REAPERTURA, [this, campo] {
        if (campo && !barra_->editTf())
            barra_->abrirEditor(*campo.lock());
    });
    registro().volcarRegistro();
}

} // namespace launcher

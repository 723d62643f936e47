/*
 * Asks the device for a 3D context and journals the answer, or the lack of one after a deadline.
 * Nothing is requested where there are no 3D layers or in the GPU variant; the journal then tells
 * why.
 */
#include "launcher/shell/diagnostico/Sonda3D.h"

#include "launcher/base/Configuracion.h"
#include "runtime/device/Layers3D.h"

namespace launcher {

namespace {
constexpr Millis PLAZO = 8000;
}

void Sonda3D::probar3D() {
    protegido({.prefijo = "3D: ", .conPila = true}, [this] {
        auto& capas3D = service<rt::Layers3D>();
        if (capas3D.count() == 0)
            return paso(format("3D: no hay capas 3D (renderMode {})", configuracion().renderModo()));
        if (configuracion().varianteGpu())
            return paso("3D: no se prueba en la variante GPU (su renderMode no tiene capas 3D y el juego no "
                        "las usa)");
        capas3D.requestContext({this, &Sonda3D::alResponder});
        // Kept as a member so that the answer can cancel it; otherwise an answered probe would
        // also be journalled as unanswered.
        plazo_ = after(PLAZO, [this] { pasoError("3D: sin respuesta en 8 s"); });
    });
}

void Sonda3D::alResponder(const rt::Context3DReport& informe) {
    plazo_.cancel();
    if (informe.created)
        paso(format("3D: contexto OK · {} · perfil {}", informe.driver, informe.profile));
    else
        pasoError(format("3D: no hay contexto: {} (#{})", informe.errorText, informe.errorNumber));
}

} // namespace launcher

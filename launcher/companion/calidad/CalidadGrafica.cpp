/*
 * Applies the stored quality to the stage and the resolution, and decides whether a phone whose
 * quality nobody has chosen should go down to low. The pixel ratio is judged first; if it is
 * moderate, `muestraCalidadAuto` gathers frame rates until `juzgarMinuto` can compare their mean
 * with the threshold. Each choice is stored with its origin, and an origin other than the default
 * stops the automatic choice, in later runs too.
 */
#include "launcher/companion/calidad/CalidadGrafica.h"

#include "launcher/base/Geometria.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace launcher {

namespace {

/// A window with more than so many times the logical stage's pixels starts in low quality.
constexpr double EXCESO_DE_PIXELES = 1.5;
constexpr int MUESTRAS_DEL_MINUTO = 60;
// These samples are dropped before the 60 that count, so the verdict comes at the 65th foreground
// call at the earliest.
constexpr int SALTO_AL_EMPEZAR = 5;
constexpr int SALTO_AL_VOLVER = 2;
constexpr Millis DURACION_AVISO_AUTO = 6000;

struct Nivel {
    rt::StageQuality render;
    const char* aviso;
};

Nivel nivelDe(Calidad calidad) {
    switch (calidad) {
    case Calidad::Alta:
        return {rt::StageQuality::High, "Calidad alta"};
    case Calidad::Media:
        return {rt::StageQuality::Medium, "Calidad media"};
    case Calidad::Baja:
        break;
    }
    return {rt::StageQuality::Low, "Calidad baja: más FPS"};
}

double pixeles(QSize tamano) {
    // Widened before multiplying, so that the product is not computed in `int`.
    return static_cast<double>(tamano.width()) * tamano.height();
}

} // namespace

void CalidadGrafica::aplicarCalidad(const QString& motivo) {
    const Calidad calidad = opciones().calidad();
    const rt::StageQuality pedida = nivelDe(calidad).render;
    protegido({"calidad: "}, [&] { stage().setQuality(pedida); });
    resolucion_->aplicarResolucion();

    // The stage's quality is read back, so the line shows what it holds beside what was asked for.
    QString linea = format("calidad {} ({}): se pide {} y el stage queda en {}", calidad, motivo, pedida,
                           stage().quality());
    if (calidad == Calidad::Baja && resolucion_->rectReducido())
        linea += format(" · resolución reducida: {} para una ventana de {}", medidas(geometria().logico()),
                        medidas(geometria().real()));
    else if (calidad == Calidad::Baja)
        linea += " · la resolución se reducirá en cuanto arranque el juego";
    paso(linea);
}

void CalidadGrafica::elegirCalidad(Calidad calidad) {
    // Stored before `aplicarCalidad` is called, because that reads the option and takes no level.
    opciones().calidad.guardar(calidad);
    ventana_->olvidarAvisoCalidad();
    opciones().calidadOrigen.guardar(OrigenCalidad::Jugador);
    dejarDeMedir();
    aplicarCalidad("elegida en el panel");
    hud_->avisoHud(nivelDe(calidad).aviso);
}

void CalidadGrafica::calidadAutoPorPixeles() {
    if (const OrigenCalidad origen = opciones().calidadOrigen(); origen != OrigenCalidad::Defecto) {
        return paso(format("calidad automática: no se elige, porque {} (calidad {})",
                           origen == OrigenCalidad::Auto ? "ya la puso la app antes" : "la eligió el jugador",
                           opciones().calidad()));
    }

    // For a logical size of 1000×600, a window of 1200×750 gives exactly 1.5 and is still
    // measured; one of 1920×1080 gives 3.46 and goes to low.
    const double proporcion = pixeles(geometria().real()) / pixeles(geometria().logico());
    const QString pantalla =
        format("pantalla {} = {}× los píxeles del tamaño lógico {}", medidas(geometria().real()),
               rt::toFixed(proporcion, 2), medidas(geometria().logico()));
    // This only stores the choice: the stage keeps its quality until `aplicarCalidad` runs.
    if (proporcion > EXCESO_DE_PIXELES)
        return ponerCalidadAuto(pantalla);

    // Replaces a measurement under way, so sum and count start again from zero.
    medicion_ = Medicion{.porSaltar = SALTO_AL_EMPEZAR};
    paso(format("calidad automática: {}: se miden los FPS del primer minuto (umbral {})", pantalla,
                fpsUmbral_));
}

void CalidadGrafica::muestraCalidadAuto() {
    // A choice made meanwhile, by the player or by the app, throws away the samples gathered so
    // far.
    if (opciones().calidadOrigen() != OrigenCalidad::Defecto || opciones().calidad() != Calidad::Alta)
        dejarDeMedir();
    // Calls in the background neither count as samples nor use up a skip.
    if (!medicion_ || marcha().enSegundoPlano)
        return;
    if (medicion_->porSaltar > 0) {
        --medicion_->porSaltar;
        return;
    }
    medicion_->suma += monitorCuadros_->fpsActual();
    // `juzgarMinuto` resets the measurement, so nothing after this call may use `medicion_`.
    if (++medicion_->muestras == MUESTRAS_DEL_MINUTO)
        juzgarMinuto(medicion_->suma / MUESTRAS_DEL_MINUTO);
}

void CalidadGrafica::saltarMuestras() {
    // A longer skip still under way is kept: 4 left stay 4, while 1 or 0 become 2. Samples already
    // summed remain.
    if (medicion_)
        medicion_->porSaltar = std::max(medicion_->porSaltar, SALTO_AL_VOLVER);
}

void CalidadGrafica::juzgarMinuto(double fps) {
    fpsMinuto_ = fps;
    dejarDeMedir();
    const QString media = format("media de {} FPS en el primer minuto en el juego", rt::toFixed(fps, 1));
    // A mean equal to the threshold keeps high quality. The origin then stays at its default,
    // which is what allows another measurement in a later run.
    if (fps < fpsUmbral_) {
        // Has to come before `aplicarCalidad`, which would otherwise apply the old level again.
        ponerCalidadAuto(format("{} (< {})", media, fpsUmbral_));
        aplicarCalidad("automática");
        hud_->avisoHud("Calidad baja automática (más FPS) · ≡ para cambiarla", DURACION_AVISO_AUTO);
    } else {
        paso(format("calidad automática: {} (≥ {}): sigue en alta; se medirá de nuevo la próxima vez", media,
                    fpsUmbral_));
    }
    informePantalla_->pedirPantalla("fps del primer minuto");
}

void CalidadGrafica::ponerCalidadAuto(const QString& motivo) {
    opciones().calidad.guardar(Calidad::Baja);
    // With this origin, `calidadAutoPorPixeles` returns at its first test from now on.
    opciones().calidadOrigen.guardar(OrigenCalidad::Auto);
    calAutoMotivo_ = motivo;
    dejarDeMedir();
    paso(format("calidad automática → BAJA ({}); guardada; el jugador puede volver a Alta en el panel ≡ (se "
                "respeta)",
                motivo));
}

} // namespace launcher

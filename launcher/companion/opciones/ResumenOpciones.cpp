/*
 * Joins the image, interface and measurement texts into one line. Each part after the first brings
 * its own leading comma, so they are concatenated as they are. The short form drops the
 * measurements, and only the full form is cut to the maximum length.
 */
#include "launcher/companion/opciones/ResumenOpciones.h"

#include "launcher/base/Configuracion.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/cache/Descarga.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/calidad/MusicaAuto.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/companion/hud/Ping.h"
#include "launcher/shell/vigilancia/MonitorCuadros.h"
#include "runtime/display/Stage.h"

namespace launcher {

namespace {
constexpr int LARGO_MAXIMO = 240;
/// Fewer one-second samples than this say nothing about a quality.
constexpr int MUESTRAS_MINIMAS = 5;
} // namespace

QString ResumenOpciones::textoOpciones(bool sinMedidas) const {
    const QString texto = textoImagen() + textoInterfaz();
    // The cache's text belongs to the measurements, so the short form mentions the cache only when
    // it is switched off.
    if (sinMedidas)
        return opciones().cacheSi() ? texto : texto + ", cache no";
    // The cut takes the end of the line, so the measurements are lost before the options.
    return QString(texto + textoMedidas()).left(LARGO_MAXIMO);
}

QString ResumenOpciones::textoImagen() const {
    QString texto = configuracion().varianteGpu() ? "render gpu, " : "";
    texto += format("calidad {}", opciones().calidad());
    // A quality the player chose has no suffix; an automatic one gets " auto" and any other origin
    // " def".
    if (opciones().calidadOrigen() != OrigenCalidad::Jugador)
        texto += opciones().calidadOrigen() == OrigenCalidad::Auto ? " auto" : " def";
    if (resolucion_->rectReducido())
        texto += " (reducida)";
    texto += format(", efectos {}", opciones().efectos());
    // Left out while there is no value, rather than shown as zero.
    if (const auto fps = calidadGrafica_->fpsMinuto())
        texto += format(", fps1min {}", rt::roundToInt(*fps));
    if (musicaAuto_->musicaTxt() != "-")
        texto += ", musica " + musicaAuto_->musicaTxt();
    texto += format(", recorte {} {}/{}", configuracion().recorteModo(), geometria().insL, geometria().insR);
    if (opciones().margenBorde() == Margen::Libre)
        texto += format(" camara libre {}/{}", geometria().marL, geometria().marR);
    return texto;
}

QString ResumenOpciones::textoInterfaz() const {
    return format(", ocultos {}, jugadores {}, hud {}, enviar {}", opciones().textoOcultos(),
                  opciones().ocultarJugadores() ? "ocultos" : "visibles",
                  opciones().hudVisible() ? "si" : "no", opciones().cerrarAlEnviar() ? "cierra" : "sigue");
}

QString ResumenOpciones::textoMedidas() const {
    QString texto = format(", cache {}, descarga {}, ping {}", cacheRecursos_->textoCache(),
                           descarga_->textoDescarga(), ping_->textoPing());
    for (const auto& [calidad, muestras] : monitorCuadros_->fpsPorCalidad()) {
        // The minimum also keeps the division below away from zero. Five samples that add up to
        // 290 read "58 (5 s)", the count serving as seconds because each sample covers one; four
        // samples add nothing.
        if (muestras.n >= MUESTRAS_MINIMAS)
            texto +=
                format(", fps {} {} ({} s)", calidad, rt::roundToInt(muestras.suma / muestras.n), muestras.n);
    }
    // Read from the stage, whereas "calidad" at the start of the line comes from the options.
    return texto + format(", quality {}", stage().quality());
}

} // namespace launcher

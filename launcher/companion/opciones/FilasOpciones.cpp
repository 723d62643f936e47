/*
 * Fills the options sheet and supplies the text at its foot. Each row is built from the stored
 * option's present value and carries a handler that calls the feature in charge, or a method here
 * when storing the value is enough. The rows hold values read while the sheet is being filled, so
 * a later change shows only when it is filled again. The foot joins advice on the chosen quality
 * with one note on the download or the cache.
 */
#include "launcher/companion/opciones/FilasOpciones.h"

#include "launcher/base/Memoria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/cache/CacheRecursos.h"
#include "launcher/companion/cache/Descarga.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/calidad/Efectos.h"
#include "launcher/companion/calidad/Resolucion.h"
#include "launcher/companion/ocultos/Jugadores.h"
#include "launcher/companion/ocultos/Ocultos.h"
#include "launcher/companion/opciones/HojaOpciones.h"

#include <algorithm>

namespace launcher {

namespace {

struct FilaDeGrupo {
    Grupo grupo;
    const char* rotulo;
    const char* detalle;
};

// The switches are added in this order. A group without an entry here gets no switch on the sheet.
constexpr FilaDeGrupo FILAS_DE_GRUPO[] = {
    {Grupo::Misiones, "Panel de misiones", "Lomarine (derecha)"},
    {Grupo::Eventos, "Iconos de eventos", "barra de arriba (Brisquel, Gorvanth…)"},
    {Grupo::Avisos, "Avisos de la izquierda", "Ilvassa, Durnish, Caelthe…"},
    {Grupo::Chat, "Chat", "abajo a la izquierda"},
};

/// A segment for each value and its label, which hands that value to the owner's method.
template <class Dueno, class T>
std::vector<HojaOpciones::Segmento> eleccion(T actual, Dueno* dueno, void (Dueno::*elegir)(T),
                                             std::initializer_list<std::pair<T, QString>> valores) {
    // The segment whose value equals the present one is marked, and if none does, none is marked.
    // bind_front stores the value with the owner's pointer, so pressing a segment needs no
    // argument. T is deduced from both the present value and the method's parameter, so the two
    // types must agree exactly.
    std::vector<HojaOpciones::Segmento> segmentos;
    for (const auto& [valor, rotulo] : valores)
        segmentos.push_back({rotulo, valor == actual, {dueno, std::bind_front(elegir, dueno, valor)}});
    return segmentos;
}

/// Never 0: it speaks of something that is there.
int enMegas(double bytes) {
    // A cache of a third of a MEGA would round to 0 and is shown as 1.
    return std::max(1, rt::roundToInt(bytes / MEGA));
}

} // namespace

void FilasOpciones::llenar(HojaOpciones& hoja) {
    ponerInterruptores(hoja);
    hoja.segmentos(
        "Calidad",
        eleccion(opciones().calidad(), calidadGrafica_.get(), &CalidadGrafica::elegirCalidad,
                 {{Calidad::Alta, "Alta"}, {Calidad::Media, "Media"}, {Calidad::Baja, "Baja (rápida)"}}));
    hoja.segmentos("Efectos", eleccion(opciones().efectos(), efectos_.get(), &Efectos::cambiarEfectos,
                                       {{NivelEfectos::Completos, "Completos"},
                                        {NivelEfectos::Reducidos, "Reducidos"},
                                        {NivelEfectos::Minimos, "Mínimos"}}));
    hoja.segmentos("Al enviar", eleccion(opciones().cerrarAlEnviar(), this, &FilasOpciones::cambiarAlEnviar,
                                         {{true, "Cerrar teclado"}, {false, "Seguir escribiendo"}}));
    ponerFilaCache(hoja);
    hoja.segmentos("Cámara", eleccion(opciones().margenBorde(), resolucion_.get(), &Resolucion::cambiarMargen,
                                      {{Margen::No, "Usar todo"}, {Margen::Libre, "Dejar libre"}}));
}

void FilasOpciones::ponerInterruptores(HojaOpciones& hoja) {
    hoja.interruptor("Ping y FPS", "en la barra pequeña", opciones().hudVisible(),
                     {this, &FilasOpciones::cambiarHud});
    for (const FilaDeGrupo& fila : FILAS_DE_GRUPO) {
        // The switch speaks of showing and the option of hiding, so the value is inverted twice:
        // once here for the press and once below for the state shown. Switching a row on therefore
        // stores false.
        const auto cambiar = [this, fila](bool visible) { ocultos_->cambiarOculto(fila.grupo, !visible); };
        hoja.interruptor(fila.rotulo, fila.detalle, !opciones().ocultar(fila.grupo)(), {this, cambiar});
    }
    // Inverted in the same way as the groups above, but handled by jugadores_, because players are
    // hidden through the game's setting or army by army and not as panels.
    hoja.interruptor("Otros jugadores", "Vellmoor y mapa del mundo (ocultos = más FPS)",
                     !opciones().ocultarJugadores(),
                     {this, [this](bool visibles) { jugadores_->cambiarJugadores(!visibles); }});
}

void FilasOpciones::ponerFilaCache(HojaOpciones& hoja) {
    using enum CacheRecursos::Peticion;
    // The size is named only when there are files, otherwise enMegas would claim 1 MB for an empty
    // cache.
    const QString borrar = cacheRecursos_->cacheArchivos() > 0
                               ? format("Borrar {} MB", enMegas(cacheRecursos_->cacheTotal()))
                               : QString("Borrar");
    // Deleting is an action placed among the choices. The present value is only ever Si or No, so
    // that segment is not shown as selected.
    hoja.segmentos("Caché",
                   eleccion(opciones().cacheSi() ? Si : No, cacheRecursos_.get(),
                            &CacheRecursos::cambiarCache, {{Si, "Guardar"}, {No, "No"}, {Borrar, borrar}}));
}

void FilasOpciones::cambiarHud(bool visible) {
    opciones().hudVisible.guardar(visible);
    paso(format("ping y FPS: {}", visible ? "sí" : "no"));
}

void FilasOpciones::cambiarAlEnviar(bool cerrar) {
    opciones().cerrarAlEnviar.guardar(cerrar);
    paso(format("chat: al enviar {}", cerrar ? "cerrar" : "seguir"));
}

QString FilasOpciones::textoPie() const {
    return ayudaCalidad() + "  " + notaEstado();
}

QString FilasOpciones::ayudaCalidad() const {
    if (opciones().calidad() == Calidad::Alta)
        return "Alta: como siempre, a la resolución de la pantalla.";
    if (opciones().calidad() == Calidad::Media)
        return "Media: menos suavizado (si el móvil lo admite).";
    // The origin matters only for the low setting, where it tells the app's own choice from the
    // others. Reaching this line means the quality is neither high nor medium.
    if (opciones().calidadOrigen() == OrigenCalidad::Auto)
        return "Baja (la puso la app: móvil justo de FPS).";
    return "Baja: menos resolución y Android la amplía: más FPS, algo menos nítido.";
}

QString FilasOpciones::notaEstado() const {
    // A download in progress takes precedence over the cache note, as only one note fits the foot.
    if (const auto avance = descarga_->avance()) {
        // The count is capped at the total, so 105 done of 100 reads 100/100. The reason for a
        // pause is added only when there is one.
        return format("Descargando el juego: {}/{}{}.", std::min(avance->hechos, avance->total),
                      avance->total,
                      avance->pausa.isEmpty() ? QString() : format(" (pausa: {})", avance->pausa));
    }
    // At least one hit is required, so a cache that has not yet served anything falls through to
    // the hint about moving the bar.
    if (opciones().cacheSi() && cacheRecursos_->cacheAciertos() > 0) {
        return format("Caché: {} archivos ({} MB) sin bajar.", cacheRecursos_->cacheAciertos(),
                      enMegas(cacheRecursos_->cacheAhorrado()));
    }
    return "Arrastra la barra para moverla.";
}

} // namespace launcher

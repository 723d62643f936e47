#pragma once

#include "launcher/base/Ajustes.h"
#include "launcher/base/Pieza.h"

#include <QPointF>

#include <array>
#include <span>

namespace launcher {

enum class Calidad { Alta, Media, Baja };
/// Who set the quality. The app chooses by itself only while nobody has.
enum class OrigenCalidad { Defecto, Auto, Jugador };
/// `Personal` is a mix that only the game can produce; it is never stored.
enum class NivelEfectos { Completos, Reducidos, Minimos, Personal };
/// Whether the strip beside the camera is kept free.
enum class Margen { No, Libre };
/// The game's panels that the player can hide.
enum class Grupo { Misiones, Eventos, Avisos, Chat };

inline constexpr std::array GRUPOS{Grupo::Misiones, Grupo::Eventos, Grupo::Avisos, Grupo::Chat};

} // namespace launcher

template <>
struct rt::EnumNames<launcher::Calidad> {
    static constexpr std::array names{"alta", "media", "baja"};
};
template <>
struct rt::EnumNames<launcher::OrigenCalidad> {
    static constexpr std::array names{"defecto", "auto", "jugador"};
};
template <>
struct rt::EnumNames<launcher::NivelEfectos> {
    static constexpr std::array names{"completos", "reducidos", "minimos", "personal"};
};
template <>
struct rt::EnumNames<launcher::Margen> {
    static constexpr std::array names{"no", "libre"};
};
template <>
struct rt::EnumNames<launcher::Grupo> {
    static constexpr std::array names{"misiones", "eventos", "avisos", "chat"};
};

namespace launcher {

/// A flag or an enum that is stored as a word. `palabras` holds the word of each value, in order; a value
/// beyond them is never stored.
template <class T>
class Opcion {
public:
    Opcion(const Usa<Ajustes>& ajustes, const char* clave, T inicial, std::span<const char* const> palabras)
        : ajustes_(ajustes), clave_(clave), palabras_(palabras), valor_(inicial) {}

    T operator()() const { return valor_; }
    /// For this run only.
    void poner(T valor) { valor_ = valor; }
    /// For this run and the next ones.
    void guardar(T valor) {
        valor_ = valor;
        if (const auto indice = static_cast<std::size_t>(valor); indice < palabras_.size())
            ajustes_->guardar(clave_, palabras_[indice]);
    }

    /// An unknown word leaves the value as it is. False when nothing is stored.
    bool leer() {
        const QString palabra = ajustes_->leer(clave_);
        for (std::size_t indice = 0; indice < palabras_.size(); ++indice) {
            if (palabra == palabras_[indice])
                valor_ = static_cast<T>(indice);
        }
        return !palabra.isEmpty();
    }

private:
    const Usa<Ajustes>& ajustes_;
    const char* clave_;
    std::span<const char* const> palabras_;
    T valor_;
};

/// The player's options. This only holds and stores them: acting on a change is up to whoever makes it.
class Opciones final : public Pieza {
    static constexpr std::array NO_SI{"0", "1"};
    static constexpr std::array NATIVO_CAJA{"nativo", "caja"};
    template <class Enum>
    static constexpr std::span<const char* const> NOMBRES = rt::EnumNames<Enum>::names;

    Usa<Ajustes> ajustes_{this};

public:
    Opcion<bool> gestos{ajustes_, "gestos", false, NO_SI};
    Opcion<bool> toqueAsistido{ajustes_, "asistido", true, NO_SI};
    /// The text bar uses the runtime's own text box in place of the native field.
    Opcion<bool> modoCaja{ajustes_, "escribir", false, NATIVO_CAJA};
    Opcion<bool> hudVisible{ajustes_, "hud", true, NO_SI};
    Opcion<bool> ocultarJugadores{ajustes_, "ocultar_jugadores", false, NO_SI};
    Opcion<bool> cerrarAlEnviar{ajustes_, "cerrar_enviar", true, NO_SI};
    Opcion<bool> cacheSi{ajustes_, "cache_recursos", true, NO_SI};
    Opcion<Calidad> calidad{ajustes_, "calidad", Calidad::Alta, NOMBRES<Calidad>};
    Opcion<OrigenCalidad> calidadOrigen{ajustes_, "calidad_origen", OrigenCalidad::Defecto,
                                        NOMBRES<OrigenCalidad>};
    Opcion<NivelEfectos> efectos{ajustes_, "efectos", NivelEfectos::Reducidos,
                                 NOMBRES<NivelEfectos>.first<3>()};
    Opcion<Margen> margenBorde{ajustes_, "margen_borde", Margen::No, NOMBRES<Margen>};

    Opcion<bool>& ocultar(Grupo grupo) { return ocultar_[static_cast<std::size_t>(grupo)]; }

    /// The in-game bar's corner as fractions of the logical stage; nothing for its default place.
    const std::optional<QPointF>& hudPos() const { return hudPos_; }
    void ponerHudPos(std::optional<QPointF> fracciones) { hudPos_ = fracciones; }
    void guardarHudPos(std::optional<QPointF> fracciones);

    void leerOpciones();

    /// The hidden groups joined by "+", or "ninguno".
    QString textoOcultos();
    /// The journal's line about the options at start-up.
    QString textoInicial();

private:
    void leerCalidad();
    void leerHudPos();

    std::array<Opcion<bool>, GRUPOS.size()> ocultar_{{
        {ajustes_, "ocultar_misiones", false, NO_SI},
        {ajustes_, "ocultar_eventos", false, NO_SI},
        {ajustes_, "ocultar_avisos", false, NO_SI},
        {ajustes_, "ocultar_chat", false, NO_SI},
    }};
    std::optional<QPointF> hudPos_;
};

} // namespace launcher

#pragma once

#include "launcher/base/Estilo.h"
#include "launcher/base/Pieza.h"
#include "runtime/core/Callback.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace rt {
class Bitmap;

} // namespace rt

namespace launcher {

class Marcha;

/// How a text block looks: `{25, ORO, NEGRITA, CENTRADO}`.
struct Letra {
    double tam = 16;
    QRgb color = TEXTO;
    bool negrita = false;
    rt::TextAlign alin = rt::TextAlign::Left;

    rt::TextStyle estilo() const;
};

inline constexpr bool NORMAL = false;
inline constexpr bool NEGRITA = true;
inline constexpr rt::TextAlign CENTRADO = rt::TextAlign::Center;

struct Tinta {
    QRgb color = NEGRO;
    double opacidad = 1;
};

/// How a rounded box looks. `esquina` is the width of the corners' ellipse.
struct Marco {
    Tinta relleno;
    double esquina = 0;
    std::optional<Tinta> borde;
    double grosor = 1.5;
};

void dibujarCaja(rt::Graphics& dibujo, const QRectF& zona, const Marco& marco);
/// A box with the gold gradient of main buttons.
void dibujarCajaDorada(rt::Graphics& dibujo, const QRectF& zona, double esquina, double grosor);

/// The builders from which every screen of the launcher is drawn. The caller adds what they return.
class Controles final : public Pieza {
public:
    using Accion = rt::Callback<void()>;

    enum class Aspecto { Principal, Secundario };
    enum class Disponible { Siempre, SoloLibre };

    /// Wrapping text that takes no taps.
    Ref<rt::TextField> texto(const QRectF& zona, const Letra& letra, const QString& contenido = {}) const;
    /// A `SoloLibre` button ignores taps while a sign-in or a ticket request is in flight.
    Ref<rt::Sprite> boton(const QRectF& zona, const QString& rotulo, Accion accion,
                          Aspecto aspecto = Aspecto::Principal, Disponible disponible = Disponible::Siempre);
    /// Makes the whole sprite one target, with a hand cursor.
    void alPulsar(rt::Sprite& sprite, Accion accion);

    /// The app's icon, fitted to the area, and the start screen's picture at its own size.
    Ref<rt::Bitmap> icono(const QRectF& zona);
    Ref<rt::Bitmap> fondo();

private:
    Ref<rt::Bitmap> imagen(const QString& archivo) const;

    Usa<Marcha> marcha_{this};
};

} // namespace launcher

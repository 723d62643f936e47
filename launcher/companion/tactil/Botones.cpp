/*
 * Finds the button that a near miss was probably meant for. `buscarBotonCerca` gives up at once if
 * the touched object handles touches itself; otherwise it probes points around the touch, asks
 * `objetoTocable` who would receive a tap at each, and climbs from there to a button with
 * `botonDe`. The winner is the button whose bounds lie nearest to the touch. Nothing is stored
 * between calls, so each answer reflects the display list as it stands.
 */
#include "launcher/companion/tactil/Botones.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/companion/tactil/Desplazable.h"
#include "launcher/companion/tactil/Objetos.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

#include <QtMath>

#include <algorithm>

namespace launcher {

namespace {

using rt::MouseEvent;

const QString BASE_BUTTON = "com.fennick.ui.controls.BaseButton";
constexpr std::size_t NIVELES_DE_BOTON = 7;
// Lets a button exactly at the radius pass the strict comparison in `buscarBotonCerca`.
constexpr double HOLGURA = 0.01;

/// A point that is tried around the touch: clockwise from the right, at a share of the radius.
struct Sonda {
    double grados;
    double alcance;

    QPointF desde(QPointF centro, double radio) const {
        const double angulo = qDegreesToRadians(grados);
        // On the stage y grows downwards, so 90 degrees at a share of 0.6 and a radius of 20 is a
        // point 12 units below the touch.
        return centro + QPointF(std::cos(angulo), std::sin(angulo)) * alcance * radio;
    }
};

constexpr Sonda SONDAS[] = {{0, 0.6},   {45, 0.6},  {90, 0.6}, {135, 0.6}, {180, 0.6}, {225, 0.6},
                            {270, 0.6}, {315, 0.6}, {22.5, 1}, {67.5, 1},  {112.5, 1}, {157.5, 1}};

// Zero inside the rectangle, otherwise the straight distance to its nearest edge or corner: from
// 0,0 to a zone that begins at 3,4 it is 5.
double distancia(QPointF punto, const QRectF& zona) {
    return std::hypot(std::max({zona.left() - punto.x(), 0.0, punto.x() - zona.right()}),
                      std::max({zona.top() - punto.y(), 0.0, punto.y() - zona.bottom()}));
}

bool escuchaAlRaton(const rt::DisplayObject& objeto) {
    return objeto.hasEventListener(MouseEvent::CLICK) || objeto.hasEventListener(MouseEvent::MOUSE_DOWN) ||
           objeto.hasEventListener(MouseEvent::MOUSE_UP);
}

bool esCapaDelJuego(const rt::DisplayObject& objeto) {
    const QString clase = objeto.qualifiedClassName();
    return clase.startsWith("com.fennick.ui.core::") && clase.contains("SpriteLayer");
}

// Climbs from the drawing and keeps the innermost object that accepts the mouse. A container with
// its children's mouse switched off discards what was found below it, and may then take the tap
// itself; if it refuses the mouse too, the search goes on above it.
Ref<rt::InteractiveObject> receptorDe(const Ref<rt::DisplayObject>& dibujo) {
    Ref<rt::InteractiveObject> receptor;
    for (const auto& objeto : cadenaDe(dibujo)) {
        const auto contenedor = objeto.as<rt::DisplayObjectContainer>();
        if (contenedor && !contenedor->mouseChildren())
            receptor = nullptr;
        const auto interactivo = objeto.as<rt::InteractiveObject>();
        if (!receptor && interactivo && interactivo->mouseEnabled())
            receptor = interactivo;
    }
    return receptor;
}

} // namespace

Ref<rt::DisplayObject> Botones::buscarBotonCerca(QPointF punto, rt::DisplayObject& tocado,
                                                 double radio) const {
    if (esTocable(tocado))
        return nullptr;
    Ref<rt::DisplayObject> mejor;
    double mejorDistancia = radio + HOLGURA;
    for (const Sonda& sonda : SONDAS) {
        const auto boton = botonDe(objetoTocable(sonda.desde(punto, radio)));
        if (!boton)
            continue;
        // Measured from the touch and not from the probe, so several probes that hit the same
        // button agree. On a tie the button found first stays.
        if (const double suya = distancia(punto, zonaDe(*boton)); suya < mejorDistancia) {
            mejor = boton;
            mejorDistancia = suya;
        }
    }
    return mejor;
}

bool Botones::esBoton(const Ref<rt::DisplayObject>& objeto) const {
    const auto sprite = objeto.as<rt::Sprite>();
    return objeto.as<rt::SimpleButton>() || juego().esInstancia(objeto, BASE_BUTTON) ||
           (sprite && sprite->buttonMode() && sprite->mouseEnabled());
}

bool Botones::esVentana(const Ref<rt::DisplayObject>& objeto) const {
    return juego().esInstancia(objeto, clases::FRAME);
}

bool Botones::esFondo(const Ref<rt::DisplayObject>& objeto) const {
    const auto padre = objeto->parent();
    // Checked from the cheapest case on: a direct child of the stage, a window, one of the game's
    // layers, or a plain sprite directly inside a window. That last one stops being background as
    // soon as it listens for CLICK.
    return padre == &stage() || esVentana(objeto) || esCapaDelJuego(*objeto) ||
           (esSpriteLlano(*objeto) && esVentana(padre) && !objeto->hasEventListener(MouseEvent::CLICK));
}

// One match anywhere up the chain is enough, so a label inside a button counts as touchable as
// well.
bool Botones::esTocable(rt::DisplayObject& tocado) const {
    return std::ranges::any_of(cadenaDe(&tocado), [this](const auto& objeto) {
        return esCampoDeEntrada(objeto) || esBoton(objeto) || juego().esInstancia(objeto, SCROLL_PANEL) ||
               (escuchaAlRaton(*objeto) && !esFondo(objeto));
    });
}

Ref<rt::DisplayObject> Botones::botonDe(const Ref<rt::DisplayObject>& objeto) const {
    for (const auto& candidato : cadenaDe(objeto, NIVELES_DE_BOTON)) {
        // Tested before `esBoton`, so that the climb ends at the window and never takes the window
        // itself, or something around it, for a button.
        if (esVentana(candidato))
            break;
        if (esBoton(candidato))
            return desactivado(*candidato) ? nullptr : candidato;
    }
    return nullptr;
}

Ref<rt::InteractiveObject> Botones::objetoTocable(QPointF punto) const {
    // The runtime lists only what is visible, and only where its shape lies under the point.
    const auto dibujos = stage().getObjectsUnderPoint(punto);
    // The list runs from back to front, so it is read in reverse to meet the topmost drawing
    // first.
    for (auto at = dibujos.rbegin(); at != dibujos.rend(); ++at) {
        const auto& dibujo = *at;
        if (capas().dentroDeMias(*dibujo))
            break;
        if (const auto receptor = receptorDe(dibujo))
            return receptor;
    }
    return nullptr;
}

} // namespace launcher

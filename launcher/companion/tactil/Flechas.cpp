/*
 * Draws a pad of four arrow keys and turns each press into keyboard events on the stage. `mostrar`
 * builds the pad on first use, positions it and puts it in its layer; `quitar` only takes it off,
 * so the same sprites serve the next time. A press runs the listener made in `botonFlecha`, which
 * flashes the button and calls `pulsarFlecha` with the key's code.
 */
#include "launcher/companion/tactil/Flechas.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"

#include <algorithm>

namespace launcher {

// The rotation in degrees, the cell in the three by three grid and the label of one key. The label
// is only drawn; `codigo` is what gets sent.
struct Flechas::Flecha {
    int codigo;
    double giro;
    QPointF celda;
    const char* letra;
};

namespace {

constexpr double LADO_EN_MM = 10;
constexpr double LADO_MINIMO = 56;
constexpr double LADO_MAXIMO = 90;
/// In button sizes.
constexpr double PASO = 1.04;
// Three cells, each with its gap: a button of 56 makes a pad of 174.72.
constexpr double LADO_MANDO = 3 * PASO;

constexpr double MARGEN = 14;
constexpr double MARGEN_ARRIBA = 40;
/// The share of the stage's height at which the pad's middle lies.
constexpr double ALTURA = 0.56;

constexpr QRgb FONDO_FLECHA = 0x10141C;
constexpr double OPACIDAD_PULSADA = 0.55;
constexpr Millis DESTELLO = 120;

/// Pointing up, around its middle, for a button of size 1.
constexpr QPointF CONTORNO[] = {{0, -0.26},    {0.24, 0.08},  {0.09, 0.08}, {0.09, 0.26},
                                {-0.09, 0.26}, {-0.09, 0.08}, {-0.24, 0.08}};

void dibujarFlecha(rt::Graphics& dibujo, double lado) {
    // Starting at the last point makes the loop's final `lineTo` close the outline.
    const QPointF ultimo = std::end(CONTORNO)[-1] * lado;
    dibujo.beginFill(ORO, 0.95).moveTo(ultimo.x(), ultimo.y());
    for (const QPointF& punto : CONTORNO)
        dibujo.lineTo(punto.x() * lado, punto.y() * lado);
    dibujo.endFill();
}

} // namespace

void Flechas::mostrar() {
    if (!mando_)
        mando_ = construirMando();
    colocar();
    // A pad already on the stage is not added to the layer again.
    if (mando_->parent() != &stage())
        capas().capaQte.mostrar(mando_);
}

void Flechas::colocar() {
    if (!mando_)
        return;
    const double boton = tamFlecha();
    const double lado = LADO_MANDO * boton;
    const double alto = geometria().logH;
    // The gap to the right edge grows with the buttons: for a size of 56 it is 16.8, so on a stage
    // 1000 wide x is 808.
    const double x = geometria().logW - lado - std::max(MARGEN, 0.3 * boton);
    // On a stage 600 high, a button of 56 gives 336 - 87.36, rounded to 249. The top margin is
    // applied last and so wins over the bottom one on a very low stage; it leaves room for the
    // title, which sits 26 above the pad.
    const double y = std::max(MARGEN_ARRIBA, std::min(alto - lado - MARGEN, ALTURA * alto - lado / 2));
    mando_->setPosition(rt::roundToInt(x), rt::roundToInt(y));
}

void Flechas::quitar() {
    capas().capaQte.quitar();
}

double Flechas::tamFlecha() const {
    // Ten millimetres of screen, within limits: 7 logical units per millimetre give 70, while 4
    // give 56 and 12 give 90.
    return rt::roundToInt(std::clamp(LADO_EN_MM * geometria().mmLogico(), LADO_MINIMO, LADO_MAXIMO));
}

Ref<rt::Sprite> Flechas::construirMando() {
    static constexpr Flecha FLECHAS[] = {{rt::keys::UP, 0, {1, 0}, "W"},
                                         {rt::keys::LEFT, -90, {0, 1}, "A"},
                                         {rt::keys::RIGHT, 90, {2, 1}, "D"},
                                         {rt::keys::DOWN, 180, {1, 2}, "S"}};
    const double lado = tamFlecha();
    const auto mando = make<rt::Sprite>();
    for (const Flecha& flecha : FLECHAS)
        mando->addChild(botonFlecha(lado, flecha));
    // Its y is negative, so it lies above the pad's origin and outside the square that `colocar`
    // reckons with.
    const auto titulo =
        controles().texto({0, -26, LADO_MANDO * lado, 24}, {15, ORO, NEGRITA, CENTRADO}, "Toca las flechas");
    titulo->setFilters({make<rt::GlowFilter>(NEGRO, 1, 4, 4, 4)});
    mando->addChild(titulo);
    return mando;
}

Ref<rt::Sprite> Flechas::botonFlecha(double lado, const Flecha& flecha) {
    const auto boton = make<rt::Sprite>();
    // For a size of 56, the right arrow's cell 2,1 lands at 116.48,58.24.
    boton->setPosition(flecha.celda * lado * PASO);
    // The figure and the letter cover parts of the button; with their mouse off, a press on them
    // has the button as its target.
    boton->setMouseChildren(false);
    dibujarCaja(boton->graphics(), {0, 0, lado, lado},
                {{FONDO_FLECHA, 0.62}, 0.28 * lado, Tinta{ORO, 0.9}, 2});

    const auto figura = boton->addNew<rt::Shape>();
    dibujarFlecha(figura->graphics(), lado);
    // The outline is drawn around 0,0, so placing that origin at the button's middle lets one
    // shape turn in place for all four directions.
    figura->setPosition(lado / 2, lado / 2);
    figura->setRotation(flecha.giro);
    boton->addChild(
        controles().texto({lado - 20, lado - 19, 17, 16}, {11, SUAVE, NEGRITA, CENTRADO}, flecha.letra));

    // The code is captured by value, because the listener runs long after `flecha` has gone out of
    // scope.
    const auto alPulsar = [this, codigo = flecha.codigo](rt::Event& evento) {
        // Keeps the press from the listeners that would come after this one, so that it does not
        // also count as a click on the game.
        evento.stopImmediatePropagation();
        const auto pulsado = evento.currentTargetAs<rt::Sprite>();
        pulsado->setAlpha(OPACIDAD_PULSADA);
        // The timer's capture holds its own reference to the button, which therefore outlives the
        // wait even if the pad is taken off.
        after(DESTELLO, [pulsado] { pulsado->setAlpha(1); });
        pulsarFlecha(codigo);
    };
    boton->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, alPulsar});
    return boton;
}

void Flechas::pulsarFlecha(int codigo) {
    ++qteTeclas_;
    protegido({format("minijuego: tecla {}: ", codigo), &miniErrores_, true}, [&] {
        // Down and up go out back to back, so a finger held on the arrow still counts as one short
        // press.
        for (const char* tipo : {rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP})
            stage().dispatch<rt::KeyboardEvent>(tipo, rt::Key{codigo});
    });
}

} // namespace launcher

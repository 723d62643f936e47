/*
 * Turns a vertical finger movement into scrolling. A touch-down picks the target in `preparar`,
 * `seguir` starts the drag once the movement is clearly vertical and then passes on each advance,
 * and `levantar` either ends it or hands the last speed to `inercia`, which runs on ENTER_FRAME.
 * `destino_` is what the stages share: once it is null, nothing moves any more. `soltar` returns
 * to rest from whichever stage is current.
 */
#include "launcher/companion/tactil/Arrastre.h"

#include "launcher/base/Juego.h"
#include "launcher/companion/tactil/Desplazable.h"
#include "launcher/companion/tactil/Tactil.h"
#include "runtime/display/Sprite.h"

#include <cmath>

namespace launcher {

namespace {

const QString DRAG_MANAGER = "dravik.manager.DragManager";

constexpr double DOMINIO_VERTICAL = 1.2;
constexpr double SUAVIZADO = 0.5;
constexpr double CUADRO_NOMINAL = 33;
constexpr Millis PASO_MINIMO = 10;

constexpr Millis PAUSA_SIN_INERCIA = 120;
constexpr double VELOCIDAD_DE_LANZAMIENTO = 2;
constexpr double ROZAMIENTO = 0.9;
constexpr double VELOCIDAD_DE_PARADA = 0.6;

} // namespace

void Arrastre::tocar() {
    if (arrInercia_)
        soltar();
    arrUltT_ = now();
}

void Arrastre::preparar(QPointF punto, rt::DisplayObject& tocado) {
    // Ends a running flick first, listener included, so that the old target cannot go on moving
    // under the new touch.
    soltar();
    callado([&] { destino_ = buscarDesplazable(juego(), tocado); });
    arrVel_ = 0;
    origen_ = punto;
}

bool Arrastre::seguir(QPointF punto) {
    if (!destino_ || !(arrActivo_ || empezar(punto)))
        return false;
    const double avance = punto.y() - std::exchange(arrUltY_, punto.y());
    // The minimum of 10 ms keeps two moves in the same instant from dividing by zero or giving a
    // huge speed.
    const Millis duracion = std::max(PASO_MINIMO, now() - std::exchange(arrUltT_, now()));
    moverDesplazable(avance);
    // Speed is scaled to a 33 ms frame and averaged with the previous one: 10 units in 16 ms are
    // 20.6 per frame, which after a speed of 0 gives 10.3.
    arrVel_ = std::lerp(arrVel_, avance * CUADRO_NOMINAL / static_cast<double>(duracion), SUAVIZADO);
    return true;
}

bool Arrastre::levantar() {
    const bool arrastraba = std::exchange(arrActivo_, false);
    // A finger that rested for 120 ms or more before lifting launches nothing, however fast it
    // moved earlier.
    if (arrastraba && std::abs(arrVel_) > VELOCIDAD_DE_LANZAMIENTO && now() - arrUltT_ < PAUSA_SIN_INERCIA) {
        arrInercia_ = true;
        raiz().addEventListener(rt::Event::ENTER_FRAME, {this, &Arrastre::inercia});
    }
    if (!arrInercia_)
        destino_ = nullptr;
    return arrastraba;
}

void Arrastre::soltar() {
    destino_ = nullptr;
    arrActivo_ = false;
    if (std::exchange(arrInercia_, false))
        raiz().removeEventListener(rt::Event::ENTER_FRAME, {this, &Arrastre::inercia});
}

bool Arrastre::empezar(QPointF punto) {
    const QPointF camino = punto - origen_;
    const double umbral = tactil_->umbralArrastre();
    // With a threshold of 12, 20 down and 10 across starts a drag; 20 down and 18 across does not,
    // since that needs 21.6.
    if (std::abs(camino.y()) < std::max(umbral, DOMINIO_VERTICAL * std::abs(camino.x())))
        return false;
    const QString nombre = destino_->nombre();
    if (juegoArrastrando()) {
        // The game is dragging something itself, so this touch gives up scrolling until the next
        // `preparar`.
        destino_ = nullptr;
        return false;
    }
    arrActivo_ = true;
    paso(arrastres_, format("arrastrar: se desplaza {} con el dedo", nombre));
    // Half of the way to the threshold is not scrolled, so that the content does not start with a jump.
    arrUltY_ = origen_.y() + std::copysign(umbral / 2, camino.y());
    return true;
}

bool Arrastre::juegoArrastrando() const {
    const auto gestor = juego().claseJuego(DRAG_MANAGER);
    return gestor && leerO(false, [&] { return gestor->call("getInstance").get("isDraging").toBool(); });
}

bool Arrastre::moverDesplazable(double dy) {
    // The local copy keeps the object alive through `mover`, even if the game's code clears
    // `destino_` meanwhile.
    const auto destino = destino_;
    bool movido = false;
    if (destino && !protegido({"arrastrar: ", &marcha().editErrores}, [&] { movido = destino->mover(dy); }))
        destino_ = nullptr;
    return movido;
}

void Arrastre::inercia() {
    arrVel_ *= ROZAMIENTO;
    // A speed of 10 fades out after 27 frames, or sooner when the target reaches its end. A target
    // cleared from outside also makes the move fail, and so removes the listener here.
    if (std::abs(arrVel_) < VELOCIDAD_DE_PARADA || !moverDesplazable(arrVel_))
        soltar();
}

} // namespace launcher

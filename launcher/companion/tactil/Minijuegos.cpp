/*
 * Watches for two mini-games and adapts each to touch. When a QTE component is added, the arrow
 * pad is shown and `ticFlechas` checks on every frame whether it is still needed. For the hamster
 * game, a press first moves the mallet to the finger. Both recognise their game through
 * `claseMini`, which limits how often a missing class is looked up.
 */
#include "launcher/companion/tactil/Minijuegos.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/companion/tactil/Flechas.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/companion/tactil/Sinteticos.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace launcher {

namespace {

const QString QTE = "simplegame.qte.QTEComponent";
const QString TOPOS = "simplegame.hamster.HamsterGame";

constexpr Millis ENTRE_BUSQUEDAS = 2000;
constexpr std::size_t NIVELES_DE_TOPOS = 12;

// Recognised by its traits, not by a class: a clip that ignores the mouse together with its
// children and has a `hitarea`.
bool esMaza(const Ref<rt::DisplayObject>& objeto) {
    // A clip's named children count among its members.
    const auto clip = objeto.as<rt::MovieClip>();
    return clip && !clip->mouseEnabled() && !clip->mouseChildren() && clip->has("hitarea");
}

} // namespace

void Minijuegos::vigilarMinijuegos(rt::Event& evento) {
    const auto nuevo = evento.targetAs<rt::DisplayObject>();
    // Runs for each object added to the stage, so the common kinds that cannot be the component
    // are dropped before the class lookup.
    if (nuevo.as<rt::TextField>() || nuevo.as<rt::Shape>() || nuevo.as<rt::Bitmap>())
        return;
    const auto qte = claseMini(QTE);
    if (!qte || !qte->isInstance(nuevo))
        return;
    qteActivo_ = nuevo;
    const auto padre = nuevo->parent();
    paso(qteVistos_, format("minijuego: QTE en pantalla{}: se muestran las flechas",
                            padre ? format(" (en {})", padre->qualifiedClassName()) : QString()));
    flechas_->mostrar();
    raiz().addEventListener(rt::Event::ENTER_FRAME, {this, &Minijuegos::ticFlechas});
}

void Minijuegos::golpeTopo(rt::MouseEvent& evento) {
    // Presses that the launcher itself is sending are left alone; only real ones move the mallet.
    const auto topos = sinteticos_->sintetico() ? nullptr : claseMini(TOPOS);
    if (!topos)
        return;
    for (const auto& objeto : cadenaDe(evento.targetAs<rt::DisplayObject>(), NIVELES_DE_TOPOS)) {
        if (topos->isInstance(objeto)) {
            protegido({"minijuego: maza: ", &flechas_->miniErrores(), true},
                      [&] { moverMaza(*objeto, evento.stagePoint()); });
            return;
        }
    }
}

void Minijuegos::colocarFlechas() {
    flechas_->colocar();
}

void Minijuegos::quitarFlechas() {
    raiz().removeEventListener(rt::Event::ENTER_FRAME, {this, &Minijuegos::ticFlechas});
    qteActivo_ = nullptr;
    flechas_->quitar();
}

int Minijuegos::qteTeclas() const {
    return flechas_->qteTeclas();
}

// The pad is not taken off here: with `qteActivo_` empty, the next `ticFlechas` does that and
// removes its own listener.
void Minijuegos::olvidarPartida() {
    qteActivo_ = nullptr;
    encontradas_.clear();
}

Ref<rt::Class> Minijuegos::claseMini(const QString& nombre) {
    // The time of the last miss is shared by both names: after a miss at 0 ms, a lookup of either
    // unfound class at 1500 returns null at once, and one at 2000 asks the game again. Names
    // already found skip the wait.
    if (!encontradas_.contains(nombre) && miniBuscado_ && now() - *miniBuscado_ < ENTRE_BUSQUEDAS)
        return nullptr;
    const auto clase = juego().claseJuego(nombre);
    if (clase)
        encontradas_.insert(nombre);
    else
        miniBuscado_ = now();
    return clase;
}

void Minijuegos::ticFlechas() {
    // Hidden counts as finished too, including when only an ancestor is hidden. The weak reference
    // becomes null by itself once the component is gone.
    if (!qteActivo_ || !visibleEnCadena(*qteActivo_.get()))
        quitarFlechas();
}

void Minijuegos::moverMaza(const rt::DisplayObject& topos, QPointF punto) {
    const auto hijos = topos.childSpan();
    // Searched from the last child, which is drawn on top, so the uppermost match is taken.
    const auto encontrada = std::find_if(hijos.rbegin(), hijos.rend(), esMaza);
    if (encontrada == hijos.rend())
        return;
    const Ref<rt::DisplayObject> maza = *encontrada;
    // A child's position is in its parent's coordinates, so the stage point has to be converted
    // first.
    const QPointF local = topos.globalToLocal(punto);
    maza->setPosition(local);
    paso(topoGolpes_, "minijuego: maza llevada al dedo en " + textoPunto(local));
}

} // namespace launcher

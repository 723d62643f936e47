/*
 * Gives panels and texts of the game one common way to be scrolled by a finger.
 * `buscarDesplazable` climbs from the touched object to the nearest thing with room to scroll and
 * wraps it in a `Panel` or a `Texto`. Their `mover` turns finger movement into whole pixels or
 * lines through `Pasos`, clamps the new position and reports whether there was still room.
 */
#include "launcher/companion/tactil/Desplazable.h"

#include "launcher/base/Juego.h"
#include "launcher/companion/tactil/Objetos.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr double ESCALA_MINIMA = 0.01;
constexpr double LINEA_MINIMA = 10;

/// Turns movement into whole steps, and keeps what falls short of one for the next time.
class Pasos {
public:
    // With a step of 10, a first movement of 7 gives 0 and a second one of 7 gives 1, leaving 4
    // for the next call. Without the remainder a slow drag would never scroll a text.
    int tomar(double avance, double paso) {
        arrAcum_ += avance;
        const int enteros = rt::toInt(arrAcum_ / paso);
        arrAcum_ -= enteros * paso;
        return enteros;
    }

private:
    double arrAcum_ = 0;
};

class Panel final : public Desplazable {
public:
    explicit Panel(Ref<rt::DisplayObject> panel) : arrPanel_(std::move(panel)) {}

    bool mover(double dy) override {
        const double escala = arrPanel_->concatenatedMatrix().m22();
        // Finger movement is in stage units, so it is divided by the panel's vertical scale: 10
        // units at a scale of 0.5 are 20 in the panel. A scale near zero or negative is not
        // divided by.
        const int unidades = pasos_.tomar(escala > ESCALA_MINIMA ? dy / escala : dy, 1);
        if (unidades == 0)
            return true;
        const Value vista = arrPanel_->get("viewPort");
        // The position is changed on a clone and then assigned as a whole through `viewPosition`.
        const Value posicion = vista.get("viewPosition").call("clone");
        const double antes = posicion.get("y").toNumber();
        // A finger moving down lowers the position, which brings earlier content into view. The
        // inner maximum keeps the upper bound from falling below 0 when the content is shorter
        // than the view, as `std::clamp` requires.
        const int ahora = rt::roundToInt(std::clamp(antes - unidades, 0.0, std::max(0.0, recorrido(vista))));
        if (ahora == antes)
            return false;
        posicion.set("y", ahora);
        vista.set("viewPosition", posicion);
        return true;
    }

    QString nombre() const override {
        const auto padre = arrPanel_->parent();
        return arrPanel_->qualifiedClassName() + (padre ? " en " + padre->qualifiedClassName() : QString());
    }

private:
    Ref<rt::DisplayObject> arrPanel_;
    Pasos pasos_;
};

class Texto final : public Desplazable {
public:
    explicit Texto(Ref<rt::TextField> texto) : arrTexto_(std::move(texto)) {}

    bool mover(double dy) override {
        const double linea =
            std::max(LINEA_MINIMA, arrTexto_->textHeight() / std::max(1, arrTexto_->numLines()));
        const int lineas = pasos_.tomar(dy, linea);
        if (lineas == 0)
            return true;
        const int antes = arrTexto_->scrollV();
        // Scroll lines count from 1, not from 0.
        arrTexto_->setScrollV(std::clamp(antes - lineas, 1, arrTexto_->maxScrollV()));
        return arrTexto_->scrollV() != antes;
    }

    QString nombre() const override { return "un texto"; }

private:
    Ref<rt::TextField> arrTexto_;
    Pasos pasos_;
};

// `hijo` is null when the panel itself was touched, and must not match a scroll bar that the panel
// lacks.
bool esBarraDe(rt::DisplayObject& panel, const Value& hijo) {
    return !hijo.isNull() && (hijo == panel.get("vScrollbar") || hijo == panel.get("hScrollbar"));
}

} // namespace

double recorrido(const Value& vista) {
    return vista.call("getViewSize").get("height").toNumber() -
           vista.call("getExtentSize").get("height").toNumber();
}

std::unique_ptr<Desplazable> buscarDesplazable(Juego& juego, rt::DisplayObject& tocado) {
    Value anterior;
    for (const auto& objeto : cadenaDe(&tocado)) {
        const auto texto = objeto.as<rt::TextField>();
        if (texto && !texto->isInput() && texto->maxScrollV() > 1 && texto->mouseEnabled())
            return std::make_unique<Texto>(texto);
        if (juego.esInstancia(objeto, SCROLL_PANEL)) {
            if (esBarraDe(*objeto, anterior))
                break;
            const Value vista = objeto->get("viewPort");
            if (vista.isNull())
                break;
            if (recorrido(vista) > 0)
                return std::make_unique<Panel>(objeto);
        }
        anterior = objeto;
    }
    return nullptr;
}

} // namespace launcher

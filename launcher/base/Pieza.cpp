#include "launcher/base/Pieza.h"

#include "launcher/base/Guardas.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace launcher {

rt::Stage& Pieza::stage() const {
    return service<rt::Stage>();
}

rt::Sprite& Pieza::raiz() const {
    return reparto_->raiz();
}

void Reparto::olvidarPartida() {
    // A copy, because a piece may be the first to ask for another while it forgets. One that fails must
    // not leave the reload half done.
    for (const Ref<Pieza>& pieza : std::vector(piezas_))
        callado([&] { pieza->olvidarPartida(); });
}

rt::Object& Reparto::dueno() const {
    return raiz_;
}

Pieza& Reparto::alistar(Ref<Pieza> pieza) {
    pieza->reparto_ = this;
    return *piezas_.emplace_back(std::move(pieza));
}

} // namespace launcher

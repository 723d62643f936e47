#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/display/Sprite.h"

namespace launcher {

/// The app: its root display object, and the owner of all the launcher's pieces. Making it puts it on the
/// stage and starts it.
class Lanzador final : public rt::Sprite {
public:
    template <class T>
    T& pieza() {
        return reparto_.de<T>();
    }

private:
    void construct() override;

    Reparto reparto_{*this};
};

} // namespace launcher

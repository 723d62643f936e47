#pragma once

#include "runtime/core/Clock.h"

namespace launcher {

/// Spaces out work that is offered on every frame.
class Cadencia {
public:
    explicit constexpr Cadencia(rt::Millis periodo) : periodo_(periodo), ultima_(-periodo) {}

    /// True, and counted as done, when a whole period has passed since the last time.
    bool toca(rt::Millis ahora) {
        if (ahora - ultima_ < periodo_)
            return false;
        marcar(ahora);
        return true;
    }

    void marcar(rt::Millis ahora) { ultima_ = ahora; }

private:
    rt::Millis periodo_;
    rt::Millis ultima_;
};

} // namespace launcher

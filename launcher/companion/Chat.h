#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class TextField;
} // namespace rt

namespace launcher {

/// What the text bar knows of the game's chat.
class Chat final : public Funcion {
public:
    /// The main chat's input field; null while the game has none.
    rt::TextField* campoChat() const;
};

} // namespace launcher

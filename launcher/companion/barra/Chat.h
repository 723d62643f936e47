#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
class TextField;
} // namespace rt

namespace launcher {

/// What the text bar knows of the game's chat. Whatever the game lacks, or fails at, reads as empty.
class Chat final : public Funcion {
public:
    static constexpr unsigned COLOR_LINEA = 0xD8DEE8;

    /// The input of the main chat, and that of a private or group chat's window.
    static bool esChat(const rt::TextField& campo);
    static bool esChatVentana(const rt::TextField& campo);

    /// The main chat's input field; null while the game has none.
    rt::TextField* campoChat() const;
    /// The name of the channel that the chat is set to.
    QString canalActual() const;
    /// The last messages, oldest first, as markup in which nothing that a player wrote is markup.
    QString lineasChat(int cuantas) const;

private:
    Value modelo() const;
    QString nombreCanal(int canal) const;
    unsigned colorCanal(int canal) const;
    QString linea(const Value& mensaje) const;
};

} // namespace launcher

#pragma once

#include "runtime/input/KeyboardEvent.h"

class QKeyEvent;

namespace rt {

Modifiers modifiersOf(Qt::KeyboardModifiers held);

/// Escape is the phone's Back key, and Shift+Escape the game's own Escape. F10 and the menu key are Menu.
Key keyOf(const QKeyEvent& event);

/// Empty for a key that types no visible character.
QString textOf(const QKeyEvent& event);

} // namespace rt

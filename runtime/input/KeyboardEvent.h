#pragma once

#include "runtime/core/Event.h"
#include "runtime/input/Modifiers.h"

namespace rt {

/// Key codes. Those of letters and digits are the codes of their capital characters.
namespace keys {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALT = 18;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
inline constexpr int F1 = 112;
inline constexpr int MENU = 0x01000012;
inline constexpr int BACK = 0x01000016;
} // namespace keys

/// The character code of a key such as Enter or Escape; 0 for the others.
constexpr int controlCharacterOf(int keyCode) {
    const bool isControl = keyCode == keys::BACKSPACE || keyCode == keys::TAB || keyCode == keys::ENTER ||
                           keyCode == keys::ESCAPE;
    return isControl ? keyCode : 0;
}

struct Key {
    int keyCode = 0;
    /// The character that the key stands for; 0 when there is none.
    int charCode = 0;
    Modifiers modifiers;
};

/// A key went down or up: `target->dispatch<KeyboardEvent>(KeyboardEvent::KEY_DOWN, Key{13, 13})`.
class KeyboardEvent final : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit KeyboardEvent(QString type, Key key = {}, EventFlags flags = {.bubbles = true})
        : Event(std::move(type), flags), key_(key) {}

    int keyCode() const { return key_.keyCode; }
    int charCode() const { return key_.charCode; }
    Modifiers modifiers() const { return key_.modifiers; }

private:
    Key key_;
};

} // namespace rt

/*
 * Turns text and key codes into a press and a release at the key router, with both following at
 * once.
 */
#include "tests/support/Keyboard.h"

#include "runtime/input/KeyRouter.h"

namespace test {

void Keyboard::type(const QString& text) {
    for (const char32_t character : text.toStdU32String()) {
        // A letter's key code is its capital: "a" is sent as key 65 with character 97. Signs and
        // letters beyond ASCII, such as "ñ", have no such code and go with key 0, so only their
        // character and text tell them apart.
        const bool hasOwnKey = character == ' ' || (character < 0x80 && QChar::isLetterOrNumber(character));
        if (character == '\n')
            press(rt::keys::ENTER);
        else
            stroke({hasOwnKey ? int(QChar::toUpper(character)) : 0, int(character)},
                   QString::fromUcs4(&character, 1));
    }
}

void Keyboard::press(int keyCode, rt::Modifiers modifiers) {
    stroke({keyCode, rt::controlCharacterOf(keyCode), modifiers}, {});
}

void Keyboard::stroke(rt::Key key, const QString& text) {
    rig_.service<rt::KeyRouter>().press(key, text);
    rig_.service<rt::KeyRouter>().release(key);
}

} // namespace test

/*
 * Translates Qt's key events into the runtime's key codes, characters and modifiers. A key code
 * comes from the table of named keys first, then from the range of function keys, then from
 * letters and digits, and is 0 for the rest. The character comes from the typed text, or from the
 * key code where the key types nothing visible.
 */
#include "runtime/host/KeyMap.h"

#include <QKeyEvent>

namespace rt {

namespace {

struct NamedKey {
    int qtKey;
    int keyCode;
};

constexpr NamedKey namedKeys[] = {
    {Qt::Key_Escape, keys::BACK},   {Qt::Key_Back, keys::BACK},           {Qt::Key_F10, keys::MENU},
    {Qt::Key_Menu, keys::MENU},     {Qt::Key_Backspace, keys::BACKSPACE}, {Qt::Key_Tab, keys::TAB},
    {Qt::Key_Backtab, keys::TAB},   {Qt::Key_Return, keys::ENTER},        {Qt::Key_Enter, keys::ENTER},
    {Qt::Key_Shift, keys::SHIFT},   {Qt::Key_Control, keys::CONTROL},     {Qt::Key_Alt, keys::ALT},
    {Qt::Key_Space, keys::SPACE},   {Qt::Key_PageUp, keys::PAGE_UP},      {Qt::Key_PageDown, keys::PAGE_DOWN},
    {Qt::Key_End, keys::END},       {Qt::Key_Home, keys::HOME},           {Qt::Key_Left, keys::LEFT},
    {Qt::Key_Up, keys::UP},         {Qt::Key_Right, keys::RIGHT},         {Qt::Key_Down, keys::DOWN},
    {Qt::Key_Insert, keys::INSERT}, {Qt::Key_Delete, keys::DELETE}};

int keyCodeOf(int qtKey) {
    // The table goes first because it overrides the range below: F10 is found here as Menu, while
    // F5 falls through and becomes keys::F1 + 4.
    if (const auto* named = std::ranges::find(namedKeys, qtKey, &NamedKey::qtKey);
        named != std::end(namedKeys))
        return named->keyCode;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return keys::F1 + qtKey - Qt::Key_F1;
    // Punctuation has no code, because its characters' values are those of the arrows and their neighbours.
    const bool isAlphanumeric = (qtKey >= '0' && qtKey <= '9') || (qtKey >= 'A' && qtKey <= 'Z');
    // Qt's values for these keys are the capital letters' and digits' own, so the A key gives 65
    // with or without Shift.
    return isAlphanumeric ? qtKey : 0;
}

} // namespace

Modifiers modifiersOf(Qt::KeyboardModifiers held) {
    return {.ctrl = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .shift = held.testFlag(Qt::ShiftModifier)};
}

Key keyOf(const QKeyEvent& event) {
    const Modifiers modifiers = modifiersOf(event.modifiers());
    // Tested before the table, which would turn Escape into Back. The held modifiers are not
    // passed on.
    if (event.key() == Qt::Key_Escape && modifiers.shift)
        return {keys::ESCAPE, keys::ESCAPE};
    const int keyCode = keyCodeOf(event.key());
    const QString text = textOf(event);
    // Pressing A without Shift gives key code 65 and character 97. Ctrl+C types a control
    // character, which textOf() empties, so its character is derived from key code 67.
    return {keyCode, text.isEmpty() ? controlCharacterOf(keyCode) : text.front().unicode(), modifiers};
}

QString textOf(const QKeyEvent& event) {
    const QString text = event.text();
    // Only the first character is judged, so Return and Tab, whose texts are control characters,
    // give an empty string.
    return text.isEmpty() || text.front().category() == QChar::Other_Control ? QString() : text;
}

} // namespace rt

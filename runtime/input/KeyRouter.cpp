/*
 * Decides who hears of a key and, unless a listener cancels it, lets the key edit the focused
 * text. A native field with the focus comes first, but Back and Menu go on from it to the stage.
 * press() notes the key codes that stayed with a native field, and release() goes by that note.
 */
#include "runtime/input/KeyRouter.h"

#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/input/NativeTextLayer.h"

namespace rt {

namespace {

constexpr EventFlags realKey{.bubbles = true, .cancelable = true};

std::optional<TextEditor::Key> editingKeyOf(int keyCode) {
    using Edit = TextEditor::Key;
    static constexpr std::pair<int, Edit> table[] = {
        {keys::BACKSPACE, Edit::Backspace}, {keys::DELETE, Edit::Delete}, {keys::ENTER, Edit::Enter},
        {keys::LEFT, Edit::Left},           {keys::RIGHT, Edit::Right},   {keys::UP, Edit::Up},
        {keys::DOWN, Edit::Down},           {keys::HOME, Edit::Home},     {keys::END, Edit::End}};
    const auto* entry = std::ranges::find(table, keyCode, &std::pair<int, Edit>::first);
    return entry == std::end(table) ? std::nullopt : std::optional(entry->second);
}

void runShortcut(TextField& field, int keyCode) {
    TextEditor editor(field);
    Shell& shell = deviceOf(field).shell();
    if (keyCode == 'A') {
        editor.selectAll();
    } else if (keyCode == 'V') {
        editor.type(shell.clipboardText());
    } else if (keyCode == 'C' || keyCode == 'X') {
        // An empty result leaves the clipboard as it was.
        if (const QString text = keyCode == 'C' ? editor.copy() : editor.cut(); !text.isEmpty())
            shell.setClipboardText(text);
    }
}

void edit(TextField& field, Key key, const QString& text) {
    using Selection = TextEditor::Selection;
    // Editing keys come first, so that text sent along with Enter or Backspace is not typed too.
    // Ctrl with Alt is no shortcut, since many layouts type characters with that pair.
    if (const auto editingKey = editingKeyOf(key.keyCode))
        TextEditor(field).press(*editingKey, key.modifiers.shift ? Selection::Extend : Selection::Collapse);
    else if (key.modifiers.ctrl && !key.modifiers.alt)
        runShortcut(field, key.keyCode);
    else if (!text.isEmpty())
        TextEditor(field).type(text);
}

} // namespace

void KeyRouter::press(Key key, const QString& text) {
    NativeTextLayer& layer = service<NativeTextLayer>();
    if (const Ref<NativeTextField> native = layer.focus()) {
        // Noted before the dispatch, because a listener may move the focus and the release must
        // still be kept from the stage.
        heldByNativeField_.insert(key.keyCode);
        if (!native->dispatch<KeyboardEvent>(KeyboardEvent::KEY_DOWN, key, realKey))
            return;
        if (key.keyCode != keys::BACK && key.keyCode != keys::MENU) {
            if (native->hasFocus())
                edit(layer.editorOf(*native), key, text);
            return;
        }
    }
    // Reached without a native focus, or with Back or Menu: the stage sees this press, so it must
    // see the release.
    heldByNativeField_.remove(key.keyCode);
    // Taken before the dispatch and compared after it, so a key whose listener moves the focus
    // types into neither the old field nor the new one.
    const auto field = service<Stage>().focus().as<TextField>();
    if (sendToStage(KeyboardEvent::KEY_DOWN, key) && field && service<Stage>().focus() == field)
        edit(*field, key, text);
}

void KeyRouter::release(Key key) {
    // Removing tells whether the code was noted and clears it in one step. If no native field has
    // the focus by now, the release is dropped.
    if (!heldByNativeField_.remove(key.keyCode))
        sendToStage(KeyboardEvent::KEY_UP, key);
    else if (const Ref<NativeTextField> native = service<NativeTextLayer>().focus())
        native->dispatch<KeyboardEvent>(KeyboardEvent::KEY_UP, key, realKey);
}

void KeyRouter::type(const QString& text) {
    NativeTextLayer& layer = service<NativeTextLayer>();
    if (const Ref<NativeTextField> native = layer.focus())
        TextEditor(layer.editorOf(*native)).type(text);
    else if (const auto field = service<Stage>().focus().as<TextField>())
        TextEditor(*field).type(text);
}

bool KeyRouter::sendToStage(const QString& type, Key key) {
    Stage& stage = service<Stage>();
    const Ref<InteractiveObject> target = stage.focus() ? stage.focus() : Ref<InteractiveObject>(&stage);
    return target->dispatchInput(make<KeyboardEvent>(type, key, realKey));
}

} // namespace rt

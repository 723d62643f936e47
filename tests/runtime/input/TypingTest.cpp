/*
 * Tests typing into the runtime's own text field and into a native one. A tap gives a field the
 * focus and raises the soft keyboard, keys then go to that field, and losing the focus lowers the
 * keyboard again. The tests read the text, the keyboard's state and the events recorded.
 */
#include "runtime/input/NativeTextField.h"
#include "runtime/input/SoftKeyboardEvent.h"
#include "runtime/text/TextField.h"
#include "tests/runtime/input/InputScene.h"

namespace {

using namespace rt;

struct Typing : test::InputScene {
    Ref<TextField> addField() {
        const auto field = stage.addNew<TextField>();
        field->setName("field");
        field->setType(TextFieldType::Input);
        return field;
    }

    Ref<NativeTextField> showNativeField() {
        const auto field = rig.make<NativeTextField>();
        // Taps at 210,10 land inside this area.
        field->setViewPort({200, 0, 300, 40});
        field->setAttached(true);
        return field;
    }

    void recordKeyboard(EventDispatcher& source) {
        record(source,
               {SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE});
    }

    // Cancels whatever event it is added for.
    const Listener cancel{rig.observer(), [](Event& event) { event.preventDefault(); }};
};

TEST_F(Typing, ATappedFieldTakesKeysAndTheKeyboardUntilItLosesTheFocus) {
    const auto field = addField();
    recordKeyboard(stage);
    finger.tap(field);
    keyboard.type("año%x");
    // Leaves "año%", which is then selected and copied. Without the END key the paste would
    // replace the selection instead of doubling the text.
    keyboard.press(keys::BACKSPACE);
    keyboard.press('A', {.ctrl = true});
    keyboard.press('C', {.ctrl = true});
    keyboard.press(keys::END);
    keyboard.press('V', {.ctrl = true});
    finger.tap({500, 500});
    keyboard.type("lost");
    EXPECT_EQ(field->text(), "año%año%");
    EXPECT_EQ(takeHeard(), "softKeyboardActivate field, softKeyboardDeactivate field");

    finger.tap(field);
    // Removing a focused field must lower the keyboard just as a tap elsewhere does.
    field->removeFromParent();
    EXPECT_FALSE(rig.device().textInput().isShown);
}

TEST_F(Typing, ListenersCanCancelTheKeyboardAndAKey) {
    const auto field = addField();
    stage.addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING, cancel, {.capture = true});
    stage.addEventListener(KeyboardEvent::KEY_DOWN, cancel, {.capture = true});
    finger.tap(field);
    keyboard.type("a");
    // Cancelling the keyboard does not cancel the focus, and cancelling the key down keeps the
    // letter out.
    EXPECT_EQ(stage.focus(), field);
    EXPECT_FALSE(rig.device().textInput().isShown);
    EXPECT_EQ(field->text(), "");
}

TEST_F(Typing, ANativeFieldKeepsKeysAndTouchesFromTheStageExceptAnUnwantedBackKey) {
    const auto field = showNativeField();
    field->setRestrict("0-9");
    field->setMaxChars(2);
    record(*field, {Event::CHANGE});
    recordKeyboard(*field);
    record(stage, {"keyDown", "keyUp", "mouseDown", "mouseUp"}, {.capture = true});

    finger.tap({210, 10});
    // The "a" is not allowed, the 3 exceeds two characters and the line break adds nothing, so two
    // changes are heard. The stage hears neither the keys nor the tap.
    keyboard.type("1a23\n");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(takeHeard(), "softKeyboardActivate, change, change");

    keyboard.press(keys::BACK);
    EXPECT_EQ(takeHeard(), "keyDown, keyUp");
    field->addEventListener(KeyboardEvent::KEY_DOWN, cancel);
    // The field is hidden before the key comes up. The stage must not hear that lone keyUp, as the
    // field has already claimed the press.
    field->addEventListener(KeyboardEvent::KEY_DOWN, {rig.observer(), [&] { field->setVisible(false); }});
    keyboard.press(keys::BACK);
    EXPECT_EQ(takeHeard(), "softKeyboardDeactivate");
}

TEST_F(Typing, ANativeFieldMayBeAbsentOrRaiseNoKeyboard) {
    rig.device().textInput().raisesForNativeFields = false;
    const auto field = showNativeField();
    recordKeyboard(*field);
    // The focus alone must not report a keyboard that the device does not raise.
    field->assignFocus();
    EXPECT_EQ(takeHeard(), "");

    rig.device().textInput().hasNativeFields = false;
    EXPECT_THROW(rig.make<NativeTextField>(), Error);
}

} // namespace

/*
 * Drives a text editor over a focused input field with typing, keys, pointer and wheel, then
 * checks the field and the text that cut and copy return. A CHANGE listener on the stage records
 * the field's whole text at that moment, so the list shows the edits in order and has no entry for
 * an attempt that changed nothing. Text set by code leaves no entry either.
 */
#include "runtime/text/TextEditor.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextEvent.h"
#include "tests/support/Testing.h"

namespace {

using namespace rt;
using Key = TextEditor::Key;
constexpr auto extend = TextEditor::Selection::Extend;

class TextEditorTest : public testing::Test {
protected:
    TextEditorTest() {
        field->setType(TextFieldType::Input);
        stage.addChild(field);
        stage.setFocus(field);
        stage.addEventListener(Event::CHANGE, {rig.observer(), [this] { changes << field->text(); }});
    }

    test::Rig rig;
    Stage& stage = rig.service<Stage>();
    Ref<TextField> field = rig.make<TextField>();
    TextEditor editor{*field};
    QStringList changes;
};

// With abcd in the field, the emoji would need two units and exceed the limit of 5, so it is
// dropped whole. Selecting d frees its place, and of xyz just xy fits: abcxy.
TEST_F(TextEditorTest, TypingObeysTheRestrictionAndTheLimitButCodeDoesNot) {
    field->setRestrict("^ ");
    field->setMaxChars(5);
    editor.type("a b\n\tc");
    editor.type(" ");
    editor.press(Key::Enter);
    editor.type("d😀");
    editor.press(Key::Left, extend);
    editor.type("xyz");
    field->setText("set by the code");
    editor.type("!");
    EXPECT_EQ(changes, QStringList({"abc", "abcd", "abcxy"}));
    EXPECT_EQ(field->text(), "set by the code");
}

TEST_F(TextEditorTest, ACancelledInputAndADynamicFieldChangeNothing) {
    stage.addEventListener(TextEvent::TEXT_INPUT, {rig.observer(), [](TextEvent& event) {
                                                       if (event.text() == "no")
                                                           event.preventDefault();
                                                   }});
    editor.type("no");
    editor.type("yes");
    field->setType(TextFieldType::Dynamic);
    editor.type("more");
    editor.press(Key::Backspace);
    editor.selectAll();
    // Cutting from a dynamic field still returns the selected text but removes nothing, so no
    // second change is recorded.
    EXPECT_EQ(editor.cut(), "yes");
    EXPECT_EQ(changes, QStringList{"yes"});
}

TEST_F(TextEditorTest, KeysMoveAndEraseByWholeCharactersAndLines) {
    field->setMultiline(true);
    editor.type("a😀b");
    editor.press(Key::Enter);
    editor.type("cd");
    editor.press(Key::Up);
    editor.press(Key::End);
    editor.press(Key::Left);
    editor.press(Key::Backspace);
    editor.press(Key::Home);
    // The caret is already at the start, so this erases nothing and records no change.
    editor.press(Key::Backspace);
    editor.press(Key::Down, extend);
    // The selection runs from the start of the first line to the start of the second, so it takes
    // in the break, which is stored as \r but copied as \n.
    EXPECT_EQ(editor.cut(), "ab\n");
    editor.press(Key::Delete);
    EXPECT_EQ(changes.mid(2), QStringList({"a😀b\rcd", "ab\rcd", "cd", "d"}));
}

TEST_F(TextEditorTest, TheViewFollowsTheCaretAndTheMouseFindsItsWayBack) {
    editor.type(QString(40, 'm') + "end");
    EXPECT_GT(field->scrollH(), 0);
    EXPECT_TRUE(field->contentBounds().contains(field->caretBounds()));
    const QPointF end = field->caretBounds().center();
    editor.pointAt(end - QPointF(20, 0));
    editor.pointAt(end + QPointF(50, 50), extend);
    EXPECT_EQ(editor.copy(), "end");

    field->setMultiline(true);
    // The selected "end" is replaced, leaving 30 breaks and so 31 lines, with the caret on an
    // empty line that needs no sideways scroll.
    editor.type(QString(30, '\n'));
    EXPECT_EQ(field->bottomScrollV(), 31);
    EXPECT_EQ(field->scrollH(), 0);
    editor.turnWheel(3);
    EXPECT_EQ(field->bottomScrollV(), 28);
}

TEST_F(TextEditorTest, APasswordIsNeitherShownNorCopied) {
    field->setDisplayAsPassword(true);
    editor.type("iii");
    const double narrow = field->textWidth();
    field->setText("WWW");
    // Narrow and wide letters measure the same because the width is that of the mask.
    EXPECT_EQ(field->textWidth(), narrow);
    editor.selectAll();
    EXPECT_EQ(editor.cut(), "");
    EXPECT_EQ(field->text(), "WWW");
}

TEST_F(TextEditorTest, TheBlinkingCaretDoesNotKeepARemovedFieldAlive) {
    const auto other = [&] {
        const auto made = rig.make<TextField>();
        made->setType(TextFieldType::Input);
        stage.addChild(made);
        stage.setFocus(made);
        // Returning a weak reference drops the local strong one, so after removal nothing but a
        // leftover holder, such as the focus or the caret's timer, could keep the field alive.
        return Weak(made);
    }();
    rig.advance(1200);
    other->removeFromParent();
    EXPECT_FALSE(other);
}

} // namespace

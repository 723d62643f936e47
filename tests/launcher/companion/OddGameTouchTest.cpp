// A game whose classes have the expected names, but not the expected members.

#include "launcher/companion/barra/Chat.h"
#include "runtime/core/DefineClass.h"
#include "tests/launcher/companion/TouchScene.h"

namespace test {
namespace {

constexpr const char* UNIT = "odd-touch";

// Declared with a value type so that getters can return its call, though it always throws.
rt::Value fail() {
    throw rt::Error("averiado");
}

struct ViewPort final : rt::Object {};
// The view port is a loose value, so that a test can put nothing, a text or an object there.
struct Panel final : rt::Sprite {
    rt::Value viewPort;
};
struct Button final : rt::Sprite {};
struct Window final : rt::Sprite {};
struct ChatInput final : rt::Sprite {};
struct ChatBar final : rt::Object {};
struct ChatManager final : rt::Object {};

// Looks like an ordinary input field until something is written to it.
struct StubbornField final : rt::TextField {
    void setText(const QString&) override { fail(); }
};

// A content height of 900 in an extent of 100 makes the panel look scrollable. The failure comes
// when its position is asked for, which is later than a check of sizes.
const auto viewPort = rt::defineClass<ViewPort>(UNIT, "odd.ViewPort")
                          .method("getViewSize", [](ViewPort&) { return QRectF(0, 0, 100, 900); })
                          .method("getExtentSize", [](ViewPort&) { return QRectF(0, 0, 100, 100); })
                          .property("viewPosition", [](ViewPort&) { return fail(); });
const auto panel = rt::defineClass<Panel, rt::Sprite>(UNIT, "com.fennick.ui.controls.ScrollPanel")
                       .field("viewPort", &Panel::viewPort);
const auto button = rt::defineClass<Button, rt::Sprite>(UNIT, "com.fennick.ui.controls.BaseButton")
                        .property("enable", [](Button&) { return fail(); });
const auto frame = rt::defineClass<Window, rt::Sprite>(UNIT, "com.fennick.ui.controls.Frame");
const auto input = rt::defineClass<ChatInput, rt::Sprite>(UNIT, "chat.view.ChatInputViewII");
// A number stands where the chat's input view should be, so following it further finds no object.
const auto bar = rt::defineClass<ChatBar>(UNIT, "mainBar.ChatBar")
                     .singleton("instance")
                     .property("chatInputView", [](ChatBar&) { return 7; });
const auto manager = rt::defineClass<ChatManager>(UNIT, "chat.ChatManager")
                         .singleton("instance")
                         .property("model", [](ChatManager&) { return fail(); });

class OddGameTouchTest : public TouchScene {
protected:
    static constexpr QPointF MIDDLE{400, 400};

    OddGameTouchTest() {
        setGame(testGameMovie(UNIT));
        // The game is entered before the test body runs, so objects are added to a launcher
        // already in play.
        enterGame();
    }

    /// A square of 100 around the middle.
    template <class T>
    rt::Ref<T> show() {
        const auto object = game().addNew<T>();
        object->setPosition(MIDDLE - QPointF(50, 50));
        object->graphics().beginFill(0xFFFFFF).drawRect(0, 0, 100, 100).endFill();
        return object;
    }
};

TEST_F(OddGameTouchTest, FailingPanelsAndButtonsIdleWithinOneCapOfErrorLines) {
    const auto broken = show<Panel>();
    // A drag of 45 upwards ends at y 355, still inside the square that spans 350 to 450.
    const auto drag = [&] { finger.drag(MIDDLE, MIDDLE - QPointF(0, 45)); };
    for (const rt::Value& unusable : {rt::Value(), rt::Value("texto")}) {
        broken->viewPort = unusable;
        drag();
    }
    // Neither a missing view port nor a text is an error. The panel is simply not one that can be
    // dragged.
    EXPECT_THAT(summary(), HasText("(nativo), arrastres 0"));

    broken->viewPort = game().make<ViewPort>();
    for (int i = 0; i < 6; ++i)
        drag();
    EXPECT_EQ(takeErrors("arrastrar: averiado"), 6);

    // The panel has to go, or it would share the button's place.
    broken->removeFromParent();
    show<Button>();
    // The tap falls at x 345, five outside the button's edge at 350, so only the assistance for
    // near misses can reach it.
    for (int i = 0; i < 6; ++i)
        tapAndWait(MIDDLE - QPointF(55, 0));
    // Panels and buttons share one cap of ten lines: the drags used six, which leaves four for six
    // failing taps. The summary still counts all 12 failures.
    EXPECT_EQ(takeErrors("toque asistido: averiado"), 4);
    EXPECT_THAT(summary(), HasText("err 12, arrastres 6, asistidos 0"));
}

TEST_F(OddGameTouchTest, AChatThatCannotBeReadOrWrittenLeavesTheBarUsable) {
    // No field can be reached through the chat bar, so the tap below has to find the one on the
    // stage.
    EXPECT_EQ(piece<launcher::Chat>().campoChat(), nullptr);
    show<ChatInput>()->addNew<StubbornField>()->setType(rt::TextFieldType::Input);
    tapAndWait(MIDDLE);
    // The chat's model throws too, and the layer opens with its text for an empty list.
    EXPECT_TRUE(shows("Chat — «Enviar»") && shows("(sin mensajes todavía)"));

    keyboard.type("más de diez letras");
    tap("✕");
    // The text has 18 characters, more than the ten lines allowed, so the cap shows here. Closing
    // must work although no write succeeded.
    EXPECT_EQ(takeErrors("escribir: averiado"), 10);
    EXPECT_FALSE(layers().capaTeclado);
}

TEST_F(OddGameTouchTest, AWindowWithoutItsMembersLeavesBackToTheMenu) {
    show<Window>();
    keyboard.press(rt::keys::BACK);
    // The window's failure costs one line, and Back then goes on to the menu, so the player is not
    // left stuck.
    EXPECT_EQ(takeErrors("Atrás: ventana com.fennick.ui.controls::Frame: "), 1);
    EXPECT_TRUE(layers().menu);
}

} // namespace
} // namespace test

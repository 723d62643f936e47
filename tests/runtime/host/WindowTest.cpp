/*
 * Tests the link between a real window and the runtime, and the memory figures of the system. Qt
 * events go to the window, StageView passes them on, and the tests read what the stage and the
 * application report. Key events are handled inside sendKey, whereas show has to run the event
 * loop once.
 */
#include "runtime/device/Application.h"
#include "runtime/host/LinuxSystem.h"
#include "runtime/host/StageView.h"
#include "tests/runtime/input/InputScene.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

using namespace rt;

struct HostWindow : test::InputScene {
    void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        QKeyEvent event(type, key, modifiers, text);
        QGuiApplication::sendEvent(&window, &event);
    }

    void show(bool visible) {
        window.setVisible(visible);
        QGuiApplication::processEvents();
    }

    // Declared before the view, which refers to it and so must be destroyed first.
    Window window;
    StageView view{rig.runtime(), window};
};

TEST_F(HostWindow, AKeyComesUpAsWhatItWentDownAs) {
    std::vector<int> codes;
    for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        stage.addEventListener(
            type, {rig.observer(), [&](KeyboardEvent& event) { codes.push_back(event.keyCode()); }});
    const std::tuple<int, Qt::KeyboardModifiers, int> cases[] = {
        {Qt::Key_Escape, {}, keys::BACK},
        {Qt::Key_Escape, Qt::ShiftModifier, keys::ESCAPE},
        {Qt::Key_F10, {}, keys::MENU},
        {Qt::Key_Percent, Qt::ShiftModifier, 0},
        {Qt::Key_Q, {}, 'Q'}};
    for (const auto& [key, modifiers, code] : cases) {
        sendKey(QEvent::KeyPress, key, modifiers);
        // The release is sent without modifiers, as when Shift is let go first. Shift+Escape must
        // still come up as ESCAPE and not as BACK, so the code has to be remembered from the
        // press.
        sendKey(QEvent::KeyRelease, key);
        EXPECT_THAT(std::exchange(codes, {}), testing::ElementsAre(code, code));
    }
}

TEST_F(HostWindow, IsThePhonesScreenAndItsLifecycle) {
    record(rig.service<Application>(), {Event::ACTIVATE, Event::DEACTIVATE, Event::EXITING});
    show(true);
    window.resize(640, 400);
    // The window is visible already; this call is for processing the resize.
    show(true);
    EXPECT_EQ(stage.windowSize(), QSize(640, 400));
    EXPECT_EQ(stage.fullScreenWidth(), 640);
    show(false);
    show(true);
    window.close();
    // The first showing sends no activate, and closing deactivates before it exits.
    EXPECT_EQ(takeHeard(), "deactivate, activate, deactivate, exiting");
}

TEST(LinuxSystem, PrivateMemoryGrowsWithWhatIsUsed) {
    constexpr qint64 amount = 64 << 20;
    const LinuxSystem system;
    const qint64 before = system.figures().privateBytes;
    // Filling the 64 MiB writes to every page, so the memory is really in use. Half of it is
    // enough to pass, which leaves room for other changes in between.
    const QByteArray ballast(amount, 'x');
    EXPECT_GT(system.figures().privateBytes - before, amount / 2);
}

} // namespace

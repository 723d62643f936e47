#pragma once

#include "framework/ui/controls/Frame.h"
#include "framework/ui/controls/IconButton.h"
#include "tests/framework/ui/StyleTest.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"

namespace test {

/// One style sheet with a window, buttons, tips and art, on a white stage that takes real input.
class Showroom : public StyleTest {
public:
    // The colours of the art. The panel's corners are squares of 10 by 10.
    static constexpr unsigned cornerColor = 0xC08020;
    static constexpr unsigned edgeColor = 0x604020;
    static constexpr unsigned panelColor = 0x203040;
    static constexpr unsigned keyColor = 0x306090;

protected:
    Showroom();

    template <class T = framework::BaseButton>
    rt::Ref<T> create(const QString& stylename) {
        return factory().creat(stylename).as<T>();
    }

    /// On the base layer.
    template <class T = framework::BaseButton>
    rt::Ref<T> show(const QString& stylename, QPointF position = {100, 100}) {
        const auto display = create<T>(stylename);
        display->setPosition(position);
        layers().addToLayer(display, framework::LayerManager::GAME_BASE_LAYER);
        return display;
    }

    /// The 400 by 300 window, centred over a black background. Its responses go to `responses`.
    rt::Ref<framework::Frame> openWindow();
    /// Counts the events of that type in `heard`.
    void count(rt::EventDispatcher& source, const char* type);
    unsigned colorAt(QPointF point) { return colorOnScreen(rig, point); }

    Finger finger{rig};
    Keyboard keyboard{rig};
    std::vector<int> responses;
    int heard = 0;
};

} // namespace test

#pragma once

#include "runtime/input/KeyboardEvent.h"
#include "tests/support/Rig.h"

namespace test {

/// Real keys, which go to whatever has the focus, a native field included. No time passes.
class Keyboard {
public:
    explicit Keyboard(Rig& rig) : rig_(rig) {}

    /// A key for each character; "\n" is Enter.
    void type(const QString& text);
    /// Down and up, such as `press(rt::keys::BACK)`.
    void press(int keyCode, rt::Modifiers modifiers = {});

private:
    void stroke(rt::Key key, const QString& text);

    Rig& rig_;
};

} // namespace test

/*
 * Gives input tests a stage, a finger and a keyboard that all act on one rig. Tests put named
 * boxes on the stage, record events as text, and compare what takeHeard returns and clears.
 */
#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"
#include "tests/support/TestDevice.h"
#include "tests/support/Testing.h"

namespace test {

/// A stage, real input, and a record of what was heard.
struct InputScene : testing::Test {
    static rt::Ref<rt::Sprite> addBox(rt::DisplayObjectContainer& parent, const QString& name, QRectF area) {
        const auto box = parent.addNew<rt::Sprite>();
        box->setName(name);
        box->setPosition(area.topLeft());
        // The fill is fully transparent, yet the box is still hit by the finger.
        box->graphics().beginFill(0xFF0000, 0);
        box->graphics().drawRect(0, 0, area.width(), area.height());
        return box;
    }

    /// Notes "type target" for each of these events.
    void record(rt::EventDispatcher& source, std::initializer_list<const char*> types,
                rt::ListenerOptions options = {}) {
        // A target without a name, such as the stage, or one that is no display object leaves just
        // the type, since the trailing space is trimmed.
        const auto note = [this](rt::Event& event) {
            const auto target = event.targetAs<rt::DisplayObject>();
            heard << (event.type() + ' ' + (target ? target->name() : "")).trimmed();
        };
        for (const char* type : types)
            source.addEventListener(type, {rig.observer(), note}, options);
    }

    QString takeHeard() { return std::exchange(heard, {}).join(", "); }

    // Stays first, because the members below are built from it.
    Rig rig;
    rt::Stage& stage = rig.service<rt::Stage>();
    Finger finger{rig};
    Keyboard keyboard{rig};
    QStringList heard;
};

} // namespace test

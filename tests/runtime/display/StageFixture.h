#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tests/support/Testing.h"

namespace test {

/// A rig with its stage, and a quick way to put something on it.
class StageFixture : public testing::Test {
protected:
    /// A sprite at the area's corner that is filled to the area's size.
    rt::Ref<rt::Sprite> box(rt::DisplayObjectContainer& parent, const QRectF& area, unsigned color = 0xFFFFFF,
                            double alpha = 1) {
        const auto sprite = rig.make<rt::Sprite>();
        sprite->graphics().beginFill(color, alpha).drawRect({{}, area.size()}).endFill();
        sprite->setPosition(area.topLeft());
        parent.addChild(sprite);
        return sprite;
    }

    /// Notes the label in `heard` whenever the event comes.
    void record(rt::EventDispatcher& source, const QString& type, const QString& label,
                rt::ListenerOptions options = {}) {
        source.addEventListener(type, {rig.observer(), [this, label] { heard << label; }}, options);
    }

    QString takeHeard() { return std::exchange(heard, {}).join(' '); }

    Rig rig;
    rt::Stage& stage = rig.service<rt::Stage>();
    QStringList heard;
};

} // namespace test

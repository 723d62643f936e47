/*
 * Gives tests a tip of fixed size and colour, drawn from its own origin, so its position is also
 * its top left black pixel.
 */
#pragma once

#include "framework/ui/tip/ITip.h"
#include "runtime/display/Sprite.h"

namespace test {

/// A black tip view of 60 by 30, which styles know as "test.Bubble".
struct Bubble final : rt::Sprite, framework::ITip {
    Bubble() { graphics().beginFill(0).drawRect(0, 0, 60, 30).endFill(); }

    rt::Ref<rt::DisplayObject> asDisplayObject() override { return this; }
    rt::Value tipData() const override { return data; }
    void setTipData(const rt::Value& value) override { data = value; }
    bool isFollowMouse() const override { return false; }
    // The empty setters drop their values, so the getters' answers hold whatever is set.
    void setIsFollowMouse(bool) override {}
    bool isSingleToneTip() const override { return true; }
    void setIsSingleToneTip(bool) override {}
    void setDirection(int) override {}

    rt::Value data;
};

} // namespace test

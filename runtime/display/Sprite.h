#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"

namespace rt {

/// The everyday container, with a vector drawing below its children.
class Sprite : public WithGraphics<DisplayObjectContainer> {
public:
    bool buttonMode() const { return buttonMode_; }
    virtual void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    /// Takes the mouse in place of the sprite's own shape, even when it is invisible. It is not kept alive,
    /// and one without a parent counts as lying in the sprite.
    Ref<Sprite> hitArea() const { return hitArea_.lock(); }
    void setHitArea(const Ref<Sprite>& area) { hitArea_ = area; }

    /// Makes the sprite follow the pointer, at the offset that it has now. One sprite is dragged at a time.
    void startDrag();
    void stopDrag();

    Ref<DisplayObject> mouseShape() const override { return hitArea(); }
    bool showsHandCursor() const override { return buttonMode_ && useHandCursor_; }

private:
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    Weak<Sprite> hitArea_;
};

} // namespace rt

#pragma once

#include "runtime/display/DisplayObject.h"

namespace rt {

/// A display object that can be the target of the mouse and hold the focus.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    virtual void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }

    /// An object whose shape takes the mouse in place of this one's.
    virtual Ref<DisplayObject> mouseShape() const { return {}; }
    virtual bool showsHandCursor() const { return false; }

protected:
    InteractiveObject() = default;

    /// Called just before the "focusIn" and "focusOut" events.
    virtual void focusChanged(bool /*hasFocus*/) {}

private:
    friend class Stage;

    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
};

} // namespace rt

#pragma once

#include "framework/ui/core/IDisplayObject.h"

namespace framework {

/// The view of a tip. One view serves every target of its style.
class ITip : public IDisplayObject {
public:
    virtual rt::Value tipData() const = 0;
    /// The view's size must be final when this returns, because it is placed next.
    virtual void setTipData(const rt::Value& data) = 0;
    virtual bool isFollowMouse() const = 0;
    virtual void setIsFollowMouse(bool follow) = 0;
    virtual bool isSingleToneTip() const = 0;
    virtual void setIsSingleToneTip(bool single) = 0;
    /// The side of its target on which the view stands, as a code of Directions.
    virtual void setDirection(int direction) = 0;
};

} // namespace framework

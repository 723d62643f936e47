#pragma once

#include "framework/ui/core/Disposeable.h"
#include "runtime/display/DisplayObject.h"

namespace framework {

/// Something that draws attention to a display object. It can be played and stopped any number of times, and
/// does nothing once it is disposed of.
class IEffect : public Disposeable {
public:
    virtual void init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) = 0;
    virtual void stop() = 0;
    virtual void play() = 0;

    /// Empty once the effect is disposed of.
    virtual rt::Ref<rt::DisplayObject> target() const = 0;
    virtual int id() const = 0;
    virtual void setId(int id) = 0;
};

} // namespace framework

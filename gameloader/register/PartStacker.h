#pragma once

#include "framework/ui/ComponentFactory.h"
#include "runtime/core/Convert.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace gameloader {

/// Stacks parts from the creation style sheet on a container, and gives them back by their own type.
class PartStacker {
public:
    explicit PartStacker(rt::DisplayObjectContainer& owner)
        : owner_(owner), factory_(owner.singleton<framework::ComponentFactory>()) {}

    rt::Ref<rt::Bitmap> bitmap(const QString& stylename) const {
        return add<rt::Bitmap>(factory_.creatBitmap(stylename));
    }

    template <class T>
    rt::Ref<T> custom(const QString& stylename, const rt::Arguments& args = {}) const {
        return add<T>(factory_.creatCustomObject(stylename, args));
    }

    template <class T>
    rt::Ref<T> component(const QString& stylename) const {
        return add<T>(factory_.creatComponentByStylename(stylename));
    }

private:
    template <class T>
    rt::Ref<T> add(const rt::Value& made) const {
        const auto part = rt::fromValue<rt::Ref<T>>(made);
        owner_.addChild(part);
        return part;
    }

    rt::DisplayObjectContainer& owner_;
    framework::ComponentFactory& factory_;
};

} // namespace gameloader

#pragma once

#include "framework/effect/IEffect.h"

namespace framework {

/// An effect that has a target and an id, and shows nothing.
class BaseEffect : public rt::Object, public IEffect {
public:
    explicit BaseEffect(int id) : id_(id) {}

    void init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments&) override { target_ = target; }
    void stop() override {}
    void play() override {}
    void dispose() override { target_ = nullptr; }

    rt::Ref<rt::DisplayObject> target() const override { return target_; }
    int id() const override { return id_; }
    void setId(int id) override { id_ = id; }

protected:
    /// The target may well own its effect.
    void sever() override { target_ = nullptr; }

    rt::Ref<rt::DisplayObject> target_;

private:
    int id_;
};

} // namespace framework

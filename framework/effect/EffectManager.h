#pragma once

#include "framework/effect/EffectTypes.h"
#include "framework/effect/IEffect.h"

#include <map>

namespace framework {

/// Makes effects and keeps them until they are removed: `singleton<EffectManager>()`. A type that is not one
/// of EffectTypes gives no effect.
class EffectManager final : public rt::Object {
public:
    /// Hands out the next id.
    int getEffectID() { return nextId_++; }
    /// An effect that is neither initialised nor kept.
    rt::Ref<IEffect> creatEffectByEffectType(int type);
    /// An effect that is ready to be played. One that fails to initialise throws an Error and is not kept.
    rt::Ref<IEffect> creatEffect(int type, const rt::Ref<rt::DisplayObject>& target,
                                 const rt::Arguments& data = {});
    /// Any one of the target's effects.
    rt::Ref<IEffect> getEffectByTarget(const rt::Ref<rt::DisplayObject>& target) const;
    /// Disposes of the effect and forgets it; disposing of it directly leaves it here.
    void removeEffect(rt::Ref<IEffect> effect);

private:
    void sever() override { effects_.clear(); }

    std::map<int, rt::Ref<IEffect>> effects_;
    int nextId_ = 0;
};

} // namespace framework

/*
 * Builds effects by type code, numbers them and keeps them in a map by id. creatEffect runs the
 * whole path: creatEffectByEffectType picks the class and draws an id, init binds the target, and
 * the map then holds a reference until removeEffect. The registered creatEffect is a function
 * object instead of a plain method, because it accepts a variable number of arguments.
 */
#include "framework/effect/EffectManager.h"

#include "framework/CodeUnit.h"
#include "framework/effect/AddMovieEffect.h"
#include "framework/effect/AlphaShinerAnimation.h"
#include "framework/effect/ShinerAnimation.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {

/// By name, the data follow the type and the target as any number of further arguments.
rt::Ref<rt::Function> creatEffectFunction(EffectManager& manager) {
    return rt::Function::create([manager = rt::Ref(&manager)](rt::Arguments arguments) -> rt::Value {
        constexpr std::size_t leading = 2;
        // Pads a short call so that both reads below are in range. A call with 2, target and
        // options passes on one data item; a call with only a type passes on none.
        arguments.resize(std::max(arguments.size(), leading));
        return manager->creatEffect(arguments[0].toInt(),
                                    rt::fromValue<rt::Ref<rt::DisplayObject>>(arguments[1]),
                                    rt::Arguments(arguments.begin() + leading, arguments.end()));
    });
}

const auto registration = rt::defineClass<EffectManager>(codeUnit, "com.fennick.effect.EffectManager")
                              .singleton("Instance")
                              .property("creatEffect", &creatEffectFunction)
                              .method("getEffectID", &EffectManager::getEffectID)
                              .method("creatEffectByEffectType", &EffectManager::creatEffectByEffectType)
                              .method("getEffectByTarget", &EffectManager::getEffectByTarget)
                              .method("removeEffect", &EffectManager::removeEffect);

} // namespace

rt::Ref<IEffect> EffectManager::creatEffectByEffectType(int type) {
    // An id is drawn inside the matching case, so an unknown type uses none up.
    switch (type) {
    case EffectTypes::ADD_MOVIE_EFFECT:
        return make<AddMovieEffect>(getEffectID());
    case EffectTypes::SHINER_ANIMATION:
        return make<ShinerAnimation>(getEffectID());
    case EffectTypes::ALPHA_SHINER_ANIMATION:
        return make<AlphaShinerAnimation>(getEffectID());
    default:
        return nullptr;
    }
}

rt::Ref<IEffect> EffectManager::creatEffect(int type, const rt::Ref<rt::DisplayObject>& target,
                                            const rt::Arguments& data) {
    const auto effect = creatEffectByEffectType(type);
    if (effect) {
        effect->init(target, data);
        // Stored after init, so an exception there leaves no entry behind.
        effects_[effect->id()] = effect;
    }
    return effect;
}

rt::Ref<IEffect> EffectManager::getEffectByTarget(const rt::Ref<rt::DisplayObject>& target) const {
    for (const auto& [id, effect] : effects_) {
        // Disposed effects may still be in the map with an empty target, and without the first
        // test an empty argument would match them. The map is ordered by id, so the lowest
        // matching id wins.
        if (target && effect->target() == target)
            return effect;
    }
    return nullptr;
}

void EffectManager::removeEffect(rt::Ref<IEffect> effect) {
    if (!effect)
        return;
    effect->dispose();
    // Erases by the id the effect has now, which must still be the one it was stored under.
    effects_.erase(effect->id());
}

} // namespace framework

/*
 * Registers the effect type codes as runtime constants. They are the same values that
 * EffectManager switches on, so a new kind of effect needs a constant, a registration and a case
 * there.
 */
#include "framework/effect/EffectTypes.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<EffectTypes>(codeUnit, "com.fennick.effect.EffectTypes")
                              .constant("ADD_MOVIE_EFFECT", EffectTypes::ADD_MOVIE_EFFECT)
                              .constant("SHINER_ANIMATION", EffectTypes::SHINER_ANIMATION)
                              .constant("ALPHA_SHINER_ANIMATION", EffectTypes::ALPHA_SHINER_ANIMATION);
} // namespace

} // namespace framework

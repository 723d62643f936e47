/*
 * Registers the base of the effects with the runtime. The method pointers name virtual functions,
 * so a call through them reaches the override of the actual effect, and subclasses need not
 * register init, play, stop or dispose again.
 */
#include "framework/effect/BaseEffect.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<BaseEffect>(codeUnit, "com.fennick.effect.BaseEffect")
                              .constructor<int>()
                              .property("target", &BaseEffect::target)
                              .property("id", &BaseEffect::id, &BaseEffect::setId)
                              .method("init", &BaseEffect::init)
                              .method("stop", &BaseEffect::stop)
                              .method("play", &BaseEffect::play)
                              .method("dispose", &BaseEffect::dispose);
} // namespace

} // namespace framework

/*
 * Makes the palette names available to the runtime as constants of a registered class. Each entry
 * pairs a constant's name with the lower-case text from the header, so "AQUA" yields "aqua". The
 * list is kept by hand: a palette added to the header needs its own line here to be registered
 * too.
 */
#include "framework/effect/EffectColorType.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<EffectColorType>(codeUnit, "com.fennick.effect.EffectColorType")
                              .constant("AQUA", EffectColorType::AQUA)
                              .constant("BLUE", EffectColorType::BLUE)
                              .constant("GOLD", EffectColorType::GOLD)
                              .constant("GREEN", EffectColorType::GREEN)
                              .constant("ICE", EffectColorType::ICE)
                              .constant("NEON", EffectColorType::NEON)
                              .constant("OCEAN", EffectColorType::OCEAN)
                              .constant("SILVER", EffectColorType::SILVER)
                              .constant("SPARK", EffectColorType::SPARK)
                              .constant("YELLOW", EffectColorType::YELLOW);
} // namespace

} // namespace framework

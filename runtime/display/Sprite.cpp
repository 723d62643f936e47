/*
 * Registers Sprite with the runtime as a constructible container, with button mode, hand cursor
 * and hit area as writable properties. The drag methods are not registered.
 */
#include "runtime/display/Sprite.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration = defineClass<Sprite, DisplayObjectContainer>(runtimeUnit, "runtime.Sprite")
                              .constructor()
                              .property("buttonMode", &Sprite::buttonMode, &Sprite::setButtonMode)
                              .property("useHandCursor", &Sprite::useHandCursor, &Sprite::setUseHandCursor)
                              .property("hitArea", &Sprite::hitArea, &Sprite::setHitArea);
}

} // namespace rt

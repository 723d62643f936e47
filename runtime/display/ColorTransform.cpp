/*
 * Carries the plain ColorTransform struct into a `Value` and back, by way of an object that has
 * the struct as a base. Both directions copy, so changing the object's fields leaves the transform
 * it was made from as it was, until the object is assigned back.
 */
#include "runtime/display/ColorTransform.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {

/// Stands for a ColorTransform where it is reached by name.
struct ColorTransformObject final : Object, ColorTransform {
    explicit ColorTransformObject(const ColorTransform& transform)
        : Object(PlainData{}), ColorTransform(transform) {}
};

using Factor = std::optional<double>;

// Omitted multipliers become 1 and omitted offsets 0, so a call without arguments gives the
// transform that changes nothing.
const auto registration =
    defineClass<ColorTransformObject>(runtimeUnit, "runtime.ColorTransform")
        .factory([](Factor red, Factor green, Factor blue, Factor alpha, Factor redOffset, Factor greenOffset,
                    Factor blueOffset, Factor alphaOffset) {
            return ColorTransform{red.value_or(1),        green.value_or(1),      blue.value_or(1),
                                  alpha.value_or(1),      redOffset.value_or(0),  greenOffset.value_or(0),
                                  blueOffset.value_or(0), alphaOffset.value_or(0)};
        })
        .field("redMultiplier", &ColorTransform::redMultiplier)
        .field("greenMultiplier", &ColorTransform::greenMultiplier)
        .field("blueMultiplier", &ColorTransform::blueMultiplier)
        .field("alphaMultiplier", &ColorTransform::alphaMultiplier)
        .field("redOffset", &ColorTransform::redOffset)
        .field("greenOffset", &ColorTransform::greenOffset)
        .field("blueOffset", &ColorTransform::blueOffset)
        .field("alphaOffset", &ColorTransform::alphaOffset);

} // namespace

Value Convert<ColorTransform>::wrap(const ColorTransform& transform) {
    return Ref<ColorTransformObject>::adopt(new ColorTransformObject(transform));
}

// The return slices the object: just its ColorTransform base is copied out, and the result does
// not depend on the object's lifetime.
ColorTransform Convert<ColorTransform>::unwrap(const Value& value) {
    return fromValue<ColorTransformObject&>(value);
}

} // namespace rt

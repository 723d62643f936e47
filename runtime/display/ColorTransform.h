#pragma once

namespace rt {

class Value;
template <class T>
struct Convert;

/// Each channel (0 to 255) is multiplied and then raised by its offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// True when it does more than fade.
    bool changesColors() const { return *this != ColorTransform{.alphaMultiplier = alphaMultiplier}; }
    bool operator==(const ColorTransform&) const = default;
};

/// As a "runtime.ColorTransform" object with the same fields.
template <>
struct Convert<ColorTransform> {
    static constexpr const char* typeName = "Object";
    static Value wrap(const ColorTransform& transform);
    static ColorTransform unwrap(const Value& value);
};

} // namespace rt

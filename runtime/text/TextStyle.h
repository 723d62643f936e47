#pragma once

#include "runtime/core/Conversions.h"

#include <array>
#include <optional>

namespace rt {

enum class TextAlign { Left, Center, Right, Justify };

template <>
struct EnumNames<TextAlign> {
    static constexpr std::array names{"left", "center", "right", "justify"};
};

/// How text looks: `{.font = "_sans", .size = 21, .bold = true}`. Applying a style changes only what it sets,
/// and a member that varies over a stretch of text reads as unset. Lengths are in the field's units.
struct TextStyle {
    /// A family, or "_sans", "_serif" or "_typewriter". One that is not installed counts as "_sans".
    std::optional<QString> font;
    std::optional<double> size;
    /// 0xRRGGBB.
    std::optional<unsigned> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<double> letterSpacing;

    // A paragraph takes these from its first character.
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    /// The extra room below each line.
    std::optional<double> leading;

    /// What a new field starts with. Every member is set.
    static TextStyle initial();

    /// This style with everything that `changes` sets.
    TextStyle with(const TextStyle& changes) const;
    /// Only what the two agree on.
    TextStyle sharedWith(const TextStyle& other) const;

    bool operator==(const TextStyle&) const = default;
};

} // namespace rt

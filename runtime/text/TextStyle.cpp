#include "runtime/text/TextStyle.h"

#include <cmath>
#include <tuple>

namespace rt {

namespace {

constexpr std::tuple members{&TextStyle::font,          &TextStyle::size,   &TextStyle::color,
                             &TextStyle::bold,          &TextStyle::italic, &TextStyle::underline,
                             &TextStyle::letterSpacing, &TextStyle::align,  &TextStyle::leftMargin,
                             &TextStyle::rightMargin,   &TextStyle::indent, &TextStyle::leading};

/// Calls `combine(own, other)` for each pair of members of a copy of `style`.
template <class Combine>
TextStyle combined(TextStyle style, const TextStyle& other, Combine combine) {
    std::apply([&](auto... member) { (combine(style.*member, other.*member), ...); }, members);
    return style;
}

} // namespace

TextStyle TextStyle::initial() {
    return {.font = "_sans",
            .size = 12,
            .color = 0x000000,
            .bold = false,
            .italic = false,
            .underline = false,
            .letterSpacing = 0,
            .align = TextAlign::Left,
            .leftMargin = 0,
            .rightMargin = 0,
            .indent = 0,
            .leading = 0};
}

TextStyle TextStyle::with(const TextStyle& changes) const {
    return combined(*this, changes, [](auto& own, const auto& changed) {
        if constexpr (std::same_as<decltype(*own), double&>) {
            // A length that is no number would spoil every measure of the field.
            if (changed && !std::isfinite(*changed))
                return;
        }
        if (changed)
            own = changed;
    });
}

TextStyle TextStyle::sharedWith(const TextStyle& other) const {
    return combined(*this, other, [](auto& own, const auto& others) {
        if (own != others)
            own.reset();
    });
}

} // namespace rt

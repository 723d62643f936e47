#include "runtime/text/TextFormat.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {

using Length = std::optional<double>;
using Flag = std::optional<bool>;

Ref<TextFormat> create(Domain& domain, std::optional<QString> font, Length size,
                       std::optional<unsigned> color, Flag bold, Flag italic, Flag underline, const Value&,
                       const Value&, const Value& align, Length leftMargin, Length rightMargin, Length indent,
                       Length leading) {
    return domain.make<TextFormat>(TextStyle{
        .font = font,
        .size = size,
        .color = color,
        .bold = bold,
        .italic = italic,
        .underline = underline,
        .align = align.toString().isEmpty() ? std::nullopt : std::optional(fromValue<TextAlign>(align)),
        .leftMargin = leftMargin,
        .rightMargin = rightMargin,
        .indent = indent,
        .leading = leading});
}

const auto registration = defineClass<TextFormat>(runtimeUnit, "runtime.TextFormat")
                              .factory(&create)
                              .field("font", &TextFormat::font)
                              .field("size", &TextFormat::size)
                              .field("color", &TextFormat::color)
                              .field("bold", &TextFormat::bold)
                              .field("italic", &TextFormat::italic)
                              .field("underline", &TextFormat::underline)
                              .field("letterSpacing", &TextFormat::letterSpacing)
                              .field("align", &TextFormat::align)
                              .field("leftMargin", &TextFormat::leftMargin)
                              .field("rightMargin", &TextFormat::rightMargin)
                              .field("indent", &TextFormat::indent)
                              .field("leading", &TextFormat::leading);

} // namespace

} // namespace rt

#pragma once

#include "runtime/core/Object.h"
#include "runtime/text/TextStyle.h"

namespace rt {

/// A TextStyle as an object, for style sheets and other callers by name: "runtime.TextFormat". Its arguments
/// there are font, size, colour, bold, italic, underline, two that are ignored, alignment, left margin, right
/// margin, indent and leading; each may be a text.
class TextFormat final : public Object, public TextStyle {
public:
    explicit TextFormat(TextStyle style = {}) : TextStyle(std::move(style)) {}
};

} // namespace rt

#pragma once

#include "runtime/text/RichText.h"

namespace rt {

/// Reads the tags b, i, u, br, p (align), font (face, size, color, letterspacing) and textformat (leftmargin,
/// rightmargin, indent, leading), and character entities. Other tags are dropped, white space stays as it is,
/// and no markup is an error. Tags break lines with a carriage return.
RichText parseMarkup(const QString& markup, const TextStyle& base);

/// Escapes "&", "<" and ">", so that the text shows as it is between tags.
QString escapeMarkup(QString text);

} // namespace rt

#pragma once

#include "runtime/text/TextStyle.h"

#include <QFont>

namespace rt {

/// The font of a style, with fallbacks for symbols and Chinese. It is not fitted to pixels, so text measures
/// the same at every scale.
QFont fontFor(const TextStyle& style);

} // namespace rt

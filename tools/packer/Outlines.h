#pragma once

#include "tools/packer/Source.h"

#include <QPainterPath>

namespace packer {

/// The outline of a "rect", "ellipse", "polygon", "star", "path" or "text" around its own origin. Nothing for
/// any other element.
std::optional<QPainterPath> outlineOf(const Element& element);

} // namespace packer

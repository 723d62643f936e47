#pragma once

#include "runtime/movie/Drawing.h"
#include "tools/packer/Source.h"

namespace packer {

/// "#rgb", "#rrggbb", "#rrggbbaa" or a colour's name.
QRgb parseColor(const Element& element, const QString& text);

/// "none", a colour, "linear(angle, stop, ...)" or "radial(stop, ...)". A gradient spans `bounds`.
std::optional<rt::movie::Paint> parsePaint(const Element& element, const QString& text, const QRectF& bounds);

} // namespace packer

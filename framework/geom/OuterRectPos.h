#pragma once

#include "runtime/core/Object.h"

#include <QPointF>

namespace framework {

/// A layout rule that gives a child's position inside an outer size: centred at the top, or fixed.
class OuterRectPos final : public rt::Object {
public:
    OuterRectPos(int posX, int posY, int lockDirection) : pos_(posX, posY), lockDirection_(lockDirection) {}

    /// The origin for a code without a rule.
    QPointF getPos(int sourceW, int sourceH, int outerW, int outerH) const;

private:
    QPointF pos_;
    int lockDirection_;
};

} // namespace framework

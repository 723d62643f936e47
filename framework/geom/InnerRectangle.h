#pragma once

#include "runtime/core/Object.h"

#include <QRectF>

namespace framework {

/// A layout rule: four numbers, whose meaning the lock code gives, that place a part inside an outer size.
class InnerRectangle final : public rt::Object {
public:
    InnerRectangle(int para1, int para2, int para3, int para4, int lockDirection = 0)
        : para1(para1), para2(para2), para3(para3), para4(para4), lockDirection(lockDirection) {}

    int para1;
    int para2;
    int para3;
    int para4;
    /// One of LockDirectionTypes.
    int lockDirection;

    bool equals(const rt::Ref<InnerRectangle>& other) const;
    /// Empty for a code without a rule. Nothing is clamped, so a side may be negative.
    QRectF getInnerRect(int outerWidth, int outerHeight) const;
};

} // namespace framework

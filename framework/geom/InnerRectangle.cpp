/*
 * Works out where a part lies inside an outer size from four numbers and a lock code. The code
 * selects one formula in getInnerRect, and the numbers have no meaning without it. The factory
 * checks the argument count for callers from the runtime, while C++ callers are held to it by the
 * constructor.
 */
#include "framework/geom/InnerRectangle.h"

#include "framework/CodeUnit.h"
#include "framework/geom/LockDirectionTypes.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {

rt::Ref<InnerRectangle> create(rt::Domain& domain, int para1, int para2, int para3, std::optional<int> para4,
                               int lockDirection, const rt::Value& excess) {
    // The fourth number is optional in the signature so that its absence can be reported here, and
    // the last parameter exists to catch a sixth argument.
    if (!para4 || !excess.isNull())
        throw rt::Error("ArgumentError", rt::errors::badArgument, "An InnerRectangle takes 4 or 5 numbers.");
    return domain.make<InnerRectangle>(para1, para2, para3, *para4, lockDirection);
}

const auto registration = rt::defineClass<InnerRectangle>(codeUnit, "com.fennick.geom.InnerRectangle")
                              .factory(&create)
                              .field("para1", &InnerRectangle::para1)
                              .field("para2", &InnerRectangle::para2)
                              .field("para3", &InnerRectangle::para3)
                              .field("para4", &InnerRectangle::para4)
                              .field("lockDirection", &InnerRectangle::lockDirection)
                              .method("equals", &InnerRectangle::equals)
                              .method("getInnerRect", &InnerRectangle::getInnerRect);

} // namespace

bool InnerRectangle::equals(const rt::Ref<InnerRectangle>& other) const {
    // The lock code is compared too, as the same four numbers place a part differently under
    // another code.
    return other && para1 == other->para1 && para2 == other->para2 && para3 == other->para3 &&
           para4 == other->para4 && lockDirection == other->lockDirection;
}

QRectF InnerRectangle::getInnerRect(int outerWidth, int outerHeight) const {
    using Lock = LockDirectionTypes;
    // Floating point keeps the halves in the centred rules: a width of 101 and a part of 40 leave
    // 30.5 on the left, where integers would give 30.
    const double w = outerWidth, h = outerHeight;
    const double p1 = para1, p2 = para2, p3 = para3, p4 = para4;

    // The style sheets are written for these very rules, though the numbers change roles from one to the
    // next.
    // clang-format off
    switch (lockDirection) {
    //                                  x                  y                  width        height
    case Lock::UNLOCK:          return {p1,                p3,                w - p1 - p2, h - p3 - p4};
    case Lock::LOCK_T:          return {p1,                p3,                w - p1 - p2, p4};
    case Lock::LOCK_L:          return {p1,                p3,                p2,          h - p3 - p4};
    case Lock::LOCK_R:          return {w - p1 - p2,       p3,                p1,          h - p3 - p4};
    case Lock::LOCK_B:          return {p1,                h - p3 - p4,       w - p1 - p2, p3};
    // Here the last two numbers are the whole amounts taken off the width and height, not margins
    // of one side.
    case Lock::LOCK_TL:         return {p1,                p2,                w - p3,      h - p4};
    // Centred across, then shifted by the fourth number: in a width of 100, a part of 40 with a
    // shift of 5 starts at 35.
    case Lock::NO_SCALE_T:      return {(w - p1) / 2 + p4, p3,                p1,          p2};
    case Lock::NO_SCALE_B:      return {(w - p1) / 2 + p3, h - p4 - p2,       p1,          p2};
    case Lock::NO_SCALE_L:      return {p1,                (h - p4) / 2 + p2, p3,          p4};
    case Lock::NO_SCALE_R:      return {w - p2 - p3,       (h - p3) / 2 + p1, p3,          p4};
    case Lock::NO_SCALE_TL:     return {p1,                p3,                p2,          p4};
    case Lock::NO_SCALE_TR:     return {w - p1 - p2,       p3,                p1,          p4};
    case Lock::NO_SCALE_BL:     return {p1,                h - p4 - p3,       p2,          p3};
    case Lock::NO_SCALE_BR:     return {w - p1 - p2,       h - p4 - p3,       p1,          p3};
    case Lock::NO_SCALE_C:      return {(w - p2) / 2 + p1, (h - p4) / 2 + p3, p2,          p4};
    case Lock::LOCK_OUTER_DOWN: return {p1,                p2,                w - p3,      std::abs(p4)};
    // The margins point outwards, so 10, 20, 5, 5 around 100 by 50 give (-10, -5) and 130 by 60.
    case Lock::UNLOCK_OUTSIDE:  return {-p1,               -p3,               w + p1 + p2, h + p3 + p4};
    default:                    return {};
    }
    // clang-format on
}

} // namespace framework

/*
 * Computes a child's position from a stored offset and a lock code, and registers the class with a
 * factory that checks its arguments.
 */
#include "framework/geom/OuterRectPos.h"

#include "framework/CodeUnit.h"
#include "framework/geom/LockDirectionTypes.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {

rt::Ref<OuterRectPos> create(rt::Domain& domain, int posX, int posY, std::optional<int> lockDirection,
                             const rt::Value& excess) {
    // The count is enforced here: a missing third argument or a fourth that isn't null raises the
    // error.
    if (!lockDirection || !excess.isNull())
        throw rt::Error("ArgumentError", rt::errors::badArgument, "An OuterRectPos takes 3 numbers.");
    return domain.make<OuterRectPos>(posX, posY, *lockDirection);
}

const auto registration = rt::defineClass<OuterRectPos>(codeUnit, "com.fennick.geom.OuterRectPos")
                              .factory(&create)
                              .method("getPos", &OuterRectPos::getPos);

} // namespace

QPointF OuterRectPos::getPos(int sourceW, int, int outerW, int) const {
    // With an outer width of 500, a source width of 201 and posX 10, x is 149.5 + 10 = 159.5. The
    // cast keeps the half.
    if (lockDirection_ == LockDirectionTypes::LOCK_T)
        return pos_ + QPointF((static_cast<double>(outerW) - sourceW) / 2, 0);
    return lockDirection_ == LockDirectionTypes::LOCK_TL ? pos_ : QPointF();
}

} // namespace framework

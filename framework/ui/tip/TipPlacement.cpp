/*
 * Works out where a tip stands beside its target and which of the target's listed directions suits
 * the stage best. tipPosition turns a direction code into an offset from the target's origin.
 * getTipPriorityDirction adds that offset to the given origin, measures the shift that would bring
 * the tip onto the stage, and keeps the direction with the smallest one. Directions that cannot
 * work get DirectionPos::hopeless as their shift, so a single comparison covers both cases.
 */
#include "framework/ui/tip/TipPlacement.h"

#include "framework/instance/IManualSize.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/tip/IManualTipTargetSize.h"
#include "framework/utils/Directions.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/core/Domain.h"

namespace framework {

namespace {

// The order matters for a target that implements both interfaces: the size stated for tips wins
// over the general one, and the display's own size is the last resort.
QSizeF sizeOf(ITipedDisplay& target) {
    if (const auto* manual = dynamic_cast<const IManualTipTargetSize*>(&target))
        return {manual->manualWidth(), manual->manualHeight()};
    if (const auto* manual = dynamic_cast<const IManualSize*>(&target))
        return manual->viewRectangle().size();
    const auto display = target.asDisplayObject();
    return {display->width(), display->height()};
}

// On a stage 1000 wide, a box from 950 to 1040 gives -40 and one that starts at -15 gives 15. A
// box that overflows both ends is aligned to the start, which is tested first.
int shiftInto(double start, double end, int stageLength) {
    if (start < 0)
        return rt::toInt(-start);
    return end > stageLength ? rt::toInt(stageLength - end) : 0;
}

int hopelessIf(bool overflows) {
    return overflows ? DirectionPos::hopeless : 0;
}

/// A tip may slide along its target's side, but never towards or away from the target.
QPoint shiftToFit(rt::Domain& domain, const QRectF& box, int direction) {
    const int width = domain.singleton<StageReferance>().stageWidth();
    const int height = domain.singleton<StageReferance>().stageHeight();
    const int slideX = shiftInto(box.left(), box.right(), width);
    const int slideY = shiftInto(box.top(), box.bottom(), height);
    switch (direction) {
    case Directions::DIRECTION_T:
        // Just the edge facing away from the target is tested on this axis; the other axis is
        // settled by sliding.
        return {slideX, hopelessIf(box.top() < 0)};
    case Directions::DIRECTION_L:
        return {hopelessIf(box.left() < 0), slideY};
    case Directions::DIRECTION_R:
        return {hopelessIf(box.right() > width), slideY};
    case Directions::DIRECTION_B:
        return {slideX, hopelessIf(box.bottom() > height)};
    default:
        // Diagonal tips may not slide at all, and unknown codes are treated alike. Two opposite
        // corners on the stage are enough to place the whole box there.
        const int both = hopelessIf(!DisplayUtils::isInTheStage(domain, box.topLeft()) ||
                                    !DisplayUtils::isInTheStage(domain, box.bottomRight()));
        return {both, both};
    }
}

} // namespace

// For a tip of 100 by 40, a target of 60 by 20 and gaps of 5, code 0 gives (-20, -45): centred and
// above. A code outside 0 to 7 gives no offset.
QPointF tipPosition(QSizeF tip, ITipedDisplay& target, int direction) {
    const QSizeF size = sizeOf(target);
    const double left = -tip.width() - target.tipGapH();
    const double centre = (size.width() - tip.width()) / 2;
    const double right = size.width() + target.tipGapH();
    const double above = -tip.height() - target.tipGapV();
    const double middle = (size.height() - tip.height()) / 2;
    const double below = size.height() + target.tipGapV();

    // In the order of the codes of Directions.
    const std::array<QPointF, 8> corners{{{centre, above},
                                          {left, middle},
                                          {right, middle},
                                          {centre, below},
                                          {left, above},
                                          {right, above},
                                          {left, below},
                                          {right, below}}};
    return direction >= 0 && direction < std::ssize(corners) ? corners[direction] : QPointF();
}

rt::Ref<DirectionPos> getTipPriorityDirction(QSizeF tip, ITipedDisplay& target, QPointF origin) {
    rt::Domain& domain = target.asDisplayObject()->domain();
    const auto best = domain.make<DirectionPos>();
    // Any finite cost is below infinity, so the first listed direction is always taken and the
    // result has a direction even if all are hopeless.
    double lowestCost = std::numeric_limits<double>::infinity();
    for (const QString& code : target.tipDirctions().split(u',')) {
        const int direction = rt::Value(code).toInt();
        const QPoint shift =
            shiftToFit(domain, {origin + tipPosition(tip, target, direction), tip}, direction);
        // The strict comparison lets the earlier direction win a tie, so costs of 12, 0 and 0 pick
        // the second. Adding as floating point keeps two large shifts from overflowing an int.
        if (const double cost = QPointF(shift).manhattanLength(); cost < lowestCost) {
            lowestCost = cost;
            best->offsetX = shift.x();
            best->offsetY = shift.y();
            best->direction = direction;
        }
    }
    return best;
}

} // namespace framework

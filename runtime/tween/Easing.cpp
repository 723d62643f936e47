#include "runtime/tween/Easing.h"

#include <QEasingCurve>

#include <cmath>

namespace rt {

double ease(Easing easing, double start, double end, double progress) {
    constexpr std::array curves{QEasingCurve::Linear,    QEasingCurve::InQuad, QEasingCurve::OutQuad,
                                QEasingCurve::InOutQuad, QEasingCurve::InSine, QEasingCurve::OutSine,
                                QEasingCurve::InOutSine};
    static_assert(curves.size() == EnumNames<Easing>::names.size());

    // The curves are not exact at their ends, where callers compare with the values that they gave.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? start : end;
    const QEasingCurve curve(curves.at(static_cast<std::size_t>(easing)));
    return std::lerp(start, end, curve.valueForProgress(progress));
}

} // namespace rt

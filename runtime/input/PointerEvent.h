#pragma once

#include "runtime/core/Event.h"

#include <QPointF>

namespace rt {

/// An event that happened at a point.
class PointerEvent : public Event {
public:
    /// In the target's own coordinates.
    QPointF localPoint() const { return local_; }
    double localX() const { return local_.x(); }
    double localY() const { return local_.y(); }

    /// For a synthetic event, the local point as seen from the stage.
    QPointF stagePoint() const;
    double stageX() const { return stagePoint().x(); }
    double stageY() const { return stagePoint().y(); }

    /// For real input, whose place on the stage does not move with the target.
    void pinToStage(QPointF point) { stage_ = point; }

protected:
    PointerEvent(QString type, QPointF local, EventFlags flags)
        : Event(std::move(type), flags), local_(local) {}

private:
    QPointF local_;
    std::optional<QPointF> stage_;
};

} // namespace rt

#pragma once

#include "framework/ui/core/IDisplayObject.h"

namespace framework {

/// A display that carries a hover tip.
class ITipedDisplay : public IDisplayObject {
public:
    /// The style that the tip's view is made from.
    virtual QString tipStyle() const = 0;
    virtual void setTipStyle(const QString& style) = 0;
    /// What the tip shows; an empty value shows no tip.
    virtual rt::Value tipData() const = 0;
    virtual void setTipData(const rt::Value& data) = 0;
    /// The codes of Directions that a placed tip tries in order, separated by commas.
    virtual QString tipDirctions() const = 0;
    virtual void setTipDirctions(const QString& directions) = 0;
    virtual int tipGapV() const = 0;
    virtual void setTipGapV(int gap) = 0;
    virtual int tipGapH() const = 0;
    virtual void setTipGapH(int gap) = 0;
    /// Whether the tip follows the pointer in place of standing beside its target.
    virtual bool isFollowMouse() const = 0;
    virtual void setIsFollowMouse(bool follow) = 0;
    /// The point, in the target's own coordinates, from which a placed tip is measured.
    virtual QPointF startPoint() const = 0;
    virtual void setStartPoint(QPointF point) = 0;
};

} // namespace framework

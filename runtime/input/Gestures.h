#pragma once

#include "runtime/input/GestureEvent.h"

namespace rt {

/// Two-finger gestures, as a service. While they are enabled, single touches still arrive as mouse events.
class Gestures final : public Object {
public:
    bool isSupported() const;
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    /// For the host, in the window's pixels.
    void zoom(QPointF centre, double factor);
    void pan(QPointF centre, QPointF offset);

private:
    void send(const QString& type, QPointF centre, GestureChange change);

    bool isEnabled_ = false;
};

} // namespace rt

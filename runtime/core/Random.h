#pragma once

#include "runtime/core/Object.h"

#include <QRandomGenerator>

namespace rt {

/// The service that hands out randomness.
class Random final : public Object {
public:
    /// From 0 up to, but not including, 1. Not for secrets.
    double next() { return generator_.generateDouble(); }
    /// Makes `next` repeatable.
    void seed(quint32 seed) { generator_.seed(seed); }

private:
    QRandomGenerator generator_ = QRandomGenerator::securelySeeded();
};

} // namespace rt

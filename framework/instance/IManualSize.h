#pragma once

#include <QRectF>

namespace framework {

/// Anything that states its own size in place of being measured.
class IManualSize {
public:
    virtual ~IManualSize() = default;

    virtual QRectF viewRectangle() const = 0;
};

} // namespace framework

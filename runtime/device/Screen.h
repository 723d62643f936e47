#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace rt {

/// Sizes are in physical pixels.
struct ScreenFacts {
    QSize resolution;
    /// 0 when it is unknown.
    double dpi = 0;
    bool composedByGpu = false;
    int layers3D = 0;
};

/// The screen, and the part of it that no camera or rounded corner cuts into; in physical pixels.
struct ScreenAreas {
    QRectF bounds;
    std::optional<QRectF> safeArea;
};

/// What a request for a 3D context came to.
struct Context3DReport {
    bool created = false;
    QString driver;
    QString profile;
    QString errorText;
    int errorNumber = 0;
};

/// The screen that the stage is shown on.
class Screen {
public:
    virtual ~Screen() = default;

    virtual ScreenFacts facts() const = 0;
    virtual ScreenAreas areas() const = 0;
    /// Makes a 3D context and drops it again; see Layers3D. Empty when the driver does not answer.
    virtual std::optional<Context3DReport> probe3D() = 0;
};

} // namespace rt

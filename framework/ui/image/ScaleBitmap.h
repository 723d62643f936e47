#pragma once

#include "framework/ui/core/Disposeable.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace framework {

/// A bitmap that redraws its source in nine slices at any size. It owns whatever pixels it is handed.
class ScaleBitmap : public rt::Bitmap, public Disposeable {
public:
    explicit ScaleBitmap(const rt::Ref<rt::BitmapData>& bmpData,
                         rt::PixelSnapping snapping = rt::PixelSnapping::Auto, bool smoothing = false);

    /// Takes a new source, and frees `data`.
    void setBitmapData(const rt::Ref<rt::BitmapData>& data) override;
    const rt::Ref<rt::BitmapData>& getOriginalBitmapData() const { return source_; }

    /// With a grid, the size is never less than the fixed borders need.
    void setSize(double w, double h);
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// In the source's pixels. A grid that reaches beyond its right or bottom edge throws an Error.
    std::optional<QRectF> scale9Grid() const override { return grid_; }
    void setScale9Grid(const std::optional<QRectF>& grid) override;

    void dispose() override;

protected:
    virtual void resizeBitmap(double w, double h);

private:
    bool fitsSource(const QRectF& grid) const;
    void show(const rt::Ref<rt::BitmapData>& pixels);

    rt::Ref<rt::BitmapData> source_;
    std::optional<QRectF> grid_;
};

} // namespace framework

/*
 * Declares a display object that holds a picture and is listed with it as a viewer. Setting
 * another picture moves that listing.
 */
#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

enum class PixelSnapping { Auto, Always, Never };

template <>
struct EnumNames<PixelSnapping> {
    // In the order of the enumerators: Always has the value 1, so its name stands second.
    static constexpr std::array names{"auto", "always", "never"};
};

/// Shows a BitmapData, and follows its changes. Its whole rectangle takes hits.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data = {}, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);
    ~Bitmap() override;

    const Ref<BitmapData>& bitmapData() const { return data_; }
    virtual void setBitmapData(const Ref<BitmapData>& data);
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    QRectF contentBounds() const override;
    void paintContent(Canvas& canvas) const override;

private:
    friend class BitmapData;

    // Null when there is nothing to show. The picture points back without owning, so the two don't
    // keep each other alive.
    Ref<BitmapData> data_;
    PixelSnapping snapping_;
    bool smoothing_;
};

} // namespace rt

#include "gameloader/utils/CopyBitmapDataUtils.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace gameloader {

void CopyBitmapDataUtils::getNumberView(double value, rt::DisplayObjectContainer& parentContainer,
                                        const rt::BitmapData& numBitmapData,
                                        const DigitLayout& layout) const {
    parentContainer.removeChildren();
    if (value < 0)
        return;

    const QString text = (layout.digit == 2 && value < 10 ? "0" : "") + rt::toText(value);
    const auto number = parentContainer.addNew<rt::Sprite>();
    for (int place = 0; place < text.size(); ++place) {
        const auto index = static_cast<int>(layout.numStr.indexOf(text[place]));
        const auto cell = make<rt::BitmapData>(layout.w, layout.h, true, 0);
        cell->copyPixels(numBitmapData, QRectF(index * layout.equalWidth, 0, layout.w, layout.h), {}, true);
        number->addNew<rt::Bitmap>(cell)->setX(place * layout.bitX);
    }
}

} // namespace gameloader

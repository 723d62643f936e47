/*
 * Exercises the display helpers on small objects whose bounds, hit areas and text lines can be
 * worked out by hand.
 */
#include "framework/utils/DisplayUtils.h"
#include "framework/utils/PNGHitAreaFactory.h"
#include "tests/framework/ui/StyleTest.h"

namespace framework {
namespace {

using DisplayUtilities = test::StyleTest;
using testing::ElementsAre;

TEST_F(DisplayUtilities, MeasureAndCover) {
    const auto holder = rig.make<rt::Sprite>();
    holder->addChild(box(20, 20))->setPosition(10, 20);
    // The size reaches from the holder's origin to the child's far corner: 10 + 20 wide and 20 +
    // 20 high.
    EXPECT_EQ(DisplayUtils::getVisibleSize(*holder), QRectF(10, 20, 30, 40));
    // Covering takes the larger of the two scales, here 4 rather than 2, so 200x100 becomes
    // 800x400 and overflows to the right.
    EXPECT_EQ(DisplayUtils::fullInRect(*box(200, 100), {5, 5, 400, 400}), QRectF(5, 5, 800, 400));
    EXPECT_EQ(DisplayUtils::fullInRect(*box(200, 100), {0, 0, 50, 50}, false), QRectF(0, 0, 200, 100));
}

TEST_F(DisplayUtilities, HitAreasFollowTheSampledPixels) {
    const auto pixels = rig.make<rt::BitmapData>(3, 10);
    EXPECT_EQ(DisplayUtils::getHitArea(*pixels)->getBounds(), QRectF(0, 0, 4, 10));
    EXPECT_EQ(DisplayUtils::getHitArea(*pixels, 0)->getBounds(), QRectF(0, 0, 3, 10));

    const auto outline = PNGHitAreaFactory::getPointAroundImage(*rig.make<rt::Bitmap>(pixels));
    // Four commands go with four points: (1,1), (2,1), (2,9) and (1,9).
    EXPECT_THAT(outline.commands, ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(outline.coordinates, ElementsAre(1, 1, 2, 1, 2, 9, 1, 9));

    pixels->fillRect(pixels->rect(), 0);
    EXPECT_TRUE(PNGHitAreaFactory::drawHitArea(*rig.make<rt::Bitmap>(pixels))->getBounds().isEmpty());
}

TEST_F(DisplayUtilities, FindTheCaretAndTheWidestLine) {
    const auto field = rig.make<rt::TextField>();
    field->setText("one\rtwo\r");
    EXPECT_EQ(DisplayUtils::getTextFieldCareLinePosY(*field), 0);
    // Index 8 lies after the second break, on an empty third line, hence two line heights down.
    field->setSelection(8, 8);
    EXPECT_EQ(DisplayUtils::getTextFieldCareLinePosY(*field),
              2 * DisplayUtils::getTextFieldLineHeight(*field));

    const auto widest = [&](const char* text) {
        return DisplayUtils::getTextFieldMaxLineWidth(rig.domain(), text, nullptr, true);
    };
    EXPECT_EQ(widest("short<BR>the longer one"), widest("the longer one"));
}

} // namespace
} // namespace framework

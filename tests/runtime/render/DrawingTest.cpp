/*
 * Builds small scenes on the fixture's stage and reads single screen pixels back to pin down how
 * fills, masks, filters, grids, smoothing and bitmaps must look. Sampled colours compare as
 * 0xRRGGBB over a background that is black unless a test sets another. Sample points sit on either
 * side of an edge, so moving a box or changing a filter's size means working out the points again.
 * Several tests change the scene between samples, and their later expectations rest on the earlier
 * steps.
 */
#include "runtime/core/List.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Filters.h"
#include "tests/runtime/display/StageFixture.h"
#include "tests/support/Screenshot.h"

#include <numbers>

namespace {

using namespace rt;

class Drawing : public test::StageFixture {
protected:
    unsigned at(double x, double y) { return test::colorOnScreen(rig, {x, y}); }

    Ref<BitmapFilter> filterByName(const QString& name, const Arguments& arguments) {
        return rig.domain().getDefinition("runtime." + name)->instantiate(arguments).as<BitmapFilter>();
    }
};

TEST_F(Drawing, FillsGradientsOpacityAndColorTransforms) {
    stage.setColor(0x000080);
    // Half of red 0xFF gives 0x80, and half of the background's blue 0x80 gives 0x40.
    box(stage, {0, 0, 10, 10}, 0xFF0000)->setAlpha(0.5);
    // The multiplier works before the offset and on its own channel: red 0x40 * 2 = 0x80, green
    // 0x40 + 16 = 0x50, blue stays 0x40.
    box(stage, {20, 0, 10, 10}, 0x404040)->setColorTransform({.redMultiplier = 2, .greenOffset = 16});
    // The quarter turn makes the gradient run down from y = 20 to y = 80. Above it the first stop
    // goes on as pure red (y = 10), halfway at y = 50 green is about 0x80, and below it the last
    // stop goes on (y = 90).
    box(stage, {40, 0, 0, 0})
        ->graphics()
        .beginGradientFill({.stops = {{0xFF0000, 1, 0}, {0x00FF00, 1, 255}},
                            .box = {0, 20, 200, 60},
                            .rotation = std::numbers::pi / 2})
        .drawRect(0, 0, 200, 100);

    EXPECT_NEAR(qRed(at(5, 5)), 0x80, 1);
    EXPECT_NEAR(qBlue(at(5, 5)), 0x40, 1);
    EXPECT_EQ(at(25, 5), 0x805040u);
    EXPECT_EQ(at(200, 10), 0xFF0000u);
    EXPECT_NEAR(qGreen(at(50, 50)), 0x80, 4);
    EXPECT_EQ(at(50, 90), 0x00FF00u);
}

TEST_F(Drawing, AMaskCountsByShapeOrWhenBothAreCachedByOpacity) {
    const auto picture = box(stage, {0, 0, 100, 100});
    // The mask is a child of the picture and overlaps it only from 50 to 100. (40, 60) lies
    // outside the mask, and (120, 120) inside the mask but outside the picture.
    const auto mask = box(*picture, {50, 50, 100, 100}, 0xFF0000, 0.25);
    picture->setMask(mask);
    EXPECT_EQ(at(60, 60), 0xFFFFFFu);
    EXPECT_EQ(at(40, 60), 0u);
    EXPECT_EQ(at(120, 120), 0u);
    picture->setCacheAsBitmap(true);
    mask->setCacheAsBitmap(true);
    // With both cached the mask's opacity counts: 0.25 * 255 is about 0x40. Before that its shape
    // alone let the full white through.
    EXPECT_EQ(at(60, 60), 0x404040u);
}

TEST_F(Drawing, FiltersComeFromTextArguments) {
    // Four rows of five: entries 0, 5 and 10 feed red into all three colours and entry 18 keeps
    // alpha, so 0x800000 becomes 0x808080.
    const auto grey = List::create(std::vector<Value>(20, "0"));
    grey->items()[0] = grey->items()[5] = grey->items()[10] = grey->items()[18] = "1";
    const std::vector<unsigned> gold{0, 0xFF8000, 0xFFC000, 0xFFFF00};
    const Filters filters{
        filterByName("GlowFilter", {"0x00FF00", "1", "8", "8", "10", "1", "false", "false"}),
        filterByName("DropShadowFilter", {"10", "0", "0x0000FF", "1", "0", "0"}),
        filterByName("BlurFilter", {"10", "0"}),
        filterByName("ColorMatrixFilter", {grey}),
        filterByName("GlowFilter", {"0x00FF00", "1", "8", "8", "10", "1", "true"}),
        rig.make<GradientGlowFilter>(0, 45, gold, std::vector<double>{0, 1, 1, 1},
                                     std::vector{0, 63, 126, 255}, 10, 10, 1, 15, "outer")};
    // Box n spans x from 100n + 20 to 100n + 60, which places the samples below. The null after
    // each filter must be skipped without harm.
    for (int index = 0; index < std::ssize(filters); ++index)
        box(stage, {100.0 * index + 20, 40, 40, 40}, 0x800000)->setFilters({filters[index], nullptr});
    test::screenshot(rig, "filters");

    EXPECT_EQ(at(40, 60), 0x800000u);
    EXPECT_EQ(at(61, 60), 0x00FF00u);
    // The second box ends at 160 and its unblurred shadow lies 10 further right, so blue ends at
    // 170.
    EXPECT_EQ(at(169, 60), 0x0000FFu);
    EXPECT_EQ(at(171, 60), 0u);
    // The centre of pixel 260 is half a pixel past the edge. A blur 10 wide still covers 4.5 of
    // the box there: 0.45 * 0x80 is about 0x3A.
    EXPECT_NEAR(qRed(at(260, 60)), 0x3A, 2);
    EXPECT_EQ(at(340, 60), 0x808080u);
    EXPECT_EQ(at(458, 60), 0x00FF00u);
    EXPECT_EQ(at(461, 60), 0u);
    EXPECT_GT(qGreen(at(561, 60)), 0x60);
}

TEST_F(Drawing, ALongListOfFiltersDrawsItsFirstOnesWithinTheReachOfOne) {
    // Each shadow falls from the picture and the shadows before it, a copy further on at every step.
    stage.setWindowSize({1400, 200});
    // Without scaling or centring, stage coordinates are window pixels, which the distances below
    // rely on.
    stage.setScaleMode(StageScaleMode::NoScale);
    stage.setAlign(StageAlign::TopLeft);
    const unsigned background = at(1390, 150);
    struct Case {
        double distance;
        int shadows;
        double lastDrawn;
        double firstCut;
    };
    // Copy n starts at n * distance and is 40 wide. At 10 the sixteenth ends at 200, while forty
    // would cover 300. At 100 the eleventh spans 1100 to 1140, and a twelfth would cover 1220.
    for (const auto& [distance, shadows, lastDrawn, firstCut] : {
             Case{10, 40, 170, 300},    // Sixteen are drawn.
             Case{100, 16, 1120, 1220}, // They reach no farther than one shadow can, 1110 beyond the picture.
         }) {
        stage.removeChildren();
        Filters filters;
        for (int shadow = 0; shadow < shadows; ++shadow)
            filters.push_back(rig.make<DropShadowFilter>(distance, 0, 0x0000FF, 1, 0, 0));
        box(stage, {0, 40, 40, 40}, 0xFF0000)->setFilters(filters);
        EXPECT_EQ(at(20, 60), 0xFF0000u) << distance;
        EXPECT_EQ(at(lastDrawn, 60), 0x0000FFu) << distance;
        EXPECT_EQ(at(firstCut, 60), background) << distance;
    }

    // A large picture affords fewer: fourteen, where each covers 1400 by 800 pixels.
    stage.removeChildren();
    // Each filter adds 8 to red, so the final red tells how many ran: 16 * 8 = 0x80 for the small
    // box, 14 * 8 = 0x70 for the large one.
    Filters reddening;
    for (int filter = 0; filter < 16; ++filter)
        reddening.push_back(rig.make<ColorMatrixFilter>(
            std::vector<double>{1, 0, 0, 0, 8, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    box(stage, {0, 0, 40, 40}, 0)->setFilters(reddening);
    box(stage, {0, 100, 1400, 800}, 0)->setFilters(reddening);
    EXPECT_EQ(at(20, 20), 0x800000u);
    EXPECT_EQ(at(20, 150), 0x700000u);
}

TEST_F(Drawing, AGridKeepsTheBorderThin) {
    const auto panel = box(stage, {0, 0, 30, 30}, 0xFF0000);
    box(*panel, {5, 5, 20, 20}, 0x00FF00);
    // The outer 10 units keep their size while the middle 10 stretch to 280. The child's right
    // edge, 5 from the border, therefore lands at 295 instead of 250.
    panel->setScale9Grid(QRectF(10, 10, 10, 10));
    panel->setWidth(300);
    EXPECT_EQ(at(4, 15), 0xFF0000u);
    EXPECT_EQ(at(5, 15), 0x00FF00u);
    EXPECT_EQ(at(294, 15), 0x00FF00u);
    EXPECT_EQ(at(299, 15), 0xFF0000u);
}

TEST_F(Drawing, QualityDecidesWhatIsSmoothed) {
    // The right edge covers half of pixel column 10, which turns grey only when edges are
    // smoothed.
    box(stage, {0, 0, 10.5, 10});
    const auto data = rig.make<BitmapData>(2, 1, false, 0);
    data->setPixel32(1, 0, 0xFFFFFF);
    const auto bitmap = stage.addNew<Bitmap>(data, PixelSnapping::Auto, true);
    bitmap->setPosition(0, 20);
    // One black and one white pixel now meet at x = 20, so column 19 is a blend only if the bitmap
    // itself is smoothed.
    bitmap->setScale(20);
    const auto isBlend = [&](double x, double y) { return at(x, y) != 0 && at(x, y) != 0xFFFFFF; };

    for (const auto quality : {StageQuality::Low, StageQuality::Medium, StageQuality::High}) {
        stage.setQuality(quality);
        EXPECT_EQ(isBlend(10, 5), quality != StageQuality::Low);
        EXPECT_EQ(isBlend(19, 30), quality == StageQuality::High);
    }
}

TEST_F(Drawing, TheSourceRectangleIsDrawnSmallAndStretched) {
    box(stage, {100, 100, 50, 50});
    stage.setFullScreenSourceRect(QRectF(100, 100, 120, 60));
    const QImage window = test::screenshot(rig);
    EXPECT_EQ(window.pixel(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(window.pixel(510, 200), 0xFF000000);
    // The 120 by 60 source is stretched ten times. The centre of pixel 500 maps to 50.05, between
    // the white sample at 49.5 and the black one at 50.5, which leaves 45% white, or 0x73.
    EXPECT_NEAR(qRed(window.pixel(500, 200)), 0x73, 8) << "an edge drawn at full resolution would be sharp";
}

TEST_F(Drawing, IntoABitmapIgnoresTheSourcesOwnPlacement) {
    const auto source = box(stage, {500, 500, 0, 0});
    box(*source, {10, 20, 20, 20}, 0x336699);
    source->setVisible(false);
    const auto data = rig.make<BitmapData>(100, 100, true, 0xFF0000);
    data->draw(*source);
    // The mask looks at alpha alone, so these are the bounds of whatever is not fully transparent.
    EXPECT_EQ(data->getColorBoundsRect(0xFF000000, 0, false), QRect(10, 20, 20, 20));
    EXPECT_EQ(data->getPixel32(10, 20), 0xFF336699);
    EXPECT_EQ(data->getPixel32(-1, 20), 0u);

    // Drawing a bitmap into itself must read the old pixels. The square doubles to (20, 40, 40,
    // 40), the clip cuts it at x = 50, and together with the original it spans 10 to 50 by 20 to
    // 80.
    data->draw(*data, {.matrix = QTransform::fromScale(2, 2), .clip = QRectF(0, 0, 50, 100)});
    EXPECT_EQ(data->getColorBoundsRect(0xFF000000, 0, false), QRect(10, 20, 40, 60));

    stage.addNew<Bitmap>(data);
    EXPECT_EQ(at(15, 25), 0x336699u);
    // The displayed bitmap still refers to the data and must then draw nothing.
    data->dispose();
    EXPECT_EQ(at(15, 25), 0u);
    EXPECT_THROW(rig.make<BitmapData>(0, 10), Error);
    EXPECT_THROW(rig.make<BitmapData>(100'000, 100'000), Error);
}

} // namespace

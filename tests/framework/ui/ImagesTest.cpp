/*
 * Builds displays from style strings and checks the sizes, pixels and text that come out. The
 * fixture loads a 12 by 12 red bitmap with a blue square in its middle, which the bitmap tests
 * stretch or reassign under the name asset.Box. The text test registers its own formats, filter
 * and component styles instead.
 */
#include "framework/ui/image/ScaleBitmap.h"
#include "framework/ui/image/ScaleBitmapImage.h"
#include "framework/ui/text/FilterFrameText.h"
#include "tests/framework/ui/StyleTest.h"
#include "tests/support/Movies.h"

namespace framework {
namespace {

constexpr unsigned red = 0xFFFF0000;
constexpr unsigned blue = 0xFF0000FF;

struct Images : test::StyleTest {
    Images() {
        test::loadMovie(rig, test::packMovie(R"(<movie><bitmapData class="asset.Box" width="12" height="12">
            <rect width="12" height="12" fill="#f00"/><rect x="4" y="4" width="4" height="4" fill="#00f"/>
            </bitmapData></movie>)"));
    }
};

TEST_F(Images, APlainImageTakesItsResourcesSizeAndANineSliceItsOwn) {
    addStyles(R"(<component stylename="plain" classname="com.fennick.ui.image.Image" resourceLink="asset.Box"
                            width="100" height="40"/>
                 <component stylename="sliced" parentStyle="plain" scaleGridString="4,4,8,8"
                            classname="com.fennick.ui.image.ScaleBitmapImage"/>)");
    EXPECT_EQ(factory().creat("plain").as<Image>()->width(), 12);

    // The grid 4,4,8,8 cuts the art into 4 pixel borders around a blue centre. At 100 by 40 the
    // borders keep their 4 pixels, so blue runs from 4 to 95 across and from 4 to 35 down.
    const auto sliced = factory().creat("sliced").as<Image>();
    const auto pixels = sliced->display().as<rt::Bitmap>()->bitmapData();
    EXPECT_EQ(pixels->rect(), QRect(0, 0, 100, 40));
    EXPECT_EQ(pixels->getPixel32(3, 3), red);
    EXPECT_EQ(pixels->getPixel32(4, 4), blue);
    EXPECT_EQ(pixels->getPixel32(95, 35), blue);
    EXPECT_EQ(pixels->getPixel32(96, 36), red);

    // The two borders, 4 + 4, are the least width the image can show.
    sliced->setWidth(1);
    EXPECT_EQ(sliced->displayWidth(), 8);
    // The right grid line at 13 lies beyond art that is 12 wide.
    EXPECT_THROW(sliced->setScaleGridString("4,4,13,8"), rt::Error);
}

TEST_F(Images, AScaleBitmapSurvivesBeingGivenItsOwnSource) {
    const auto bitmap = rig.make<ScaleBitmap>(factory().creatBitmap("asset.Box")->bitmapData());
    // Old and new source are the same object here, so letting go of the old one must not destroy
    // the new one.
    bitmap->setBitmapData(bitmap->getOriginalBitmapData());
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(5, 5), blue);
    EXPECT_EQ(bitmap->getOriginalBitmapData()->width(), 12);
}

TEST_F(Images, ATextIsCutOrGrowsOnceAndFollowsItsFrames) {
    addStyles(R"(<set stylename="small" type="runtime.TextFormat" args="_sans,12,0xffffff"/>
                 <set stylename="gold" type="runtime.TextFormat" args="_sans,12,0xffcc00"/>
                 <set stylename="glow" type="runtime.GlowFilter" args="0,1,2,2"/>
                 <component stylename="grown" classname="com.fennick.ui.text.FilterFrameText" autoSize="none"
                            width="60" height="20" textFormatStyle="small,gold" filterString="null,glow"/>
                 <component stylename="cut" parentStyle="grown" isAutoFitLength="true"/>)");
    const QString sentence = "A rather long sentence";
    const auto cut = factory().creat("cut").as<FilterFrameText>();
    cut->setText(sentence);
    EXPECT_TRUE(cut->text().startsWith("A ra") && cut->text().endsWith("...")) << cut->text();

    const auto grown = factory().creat("grown").as<FilterFrameText>();
    // The box starts at 60 and grows to the first sentence plus 8. The doubled text is longer
    // still but must not widen it again.
    grown->setText(sentence);
    const double width = grown->textWidth() + 8;
    grown->setText(sentence + sentence);
    EXPECT_DOUBLE_EQ(grown->width(), width);

    // The two share their filters, which the first must not take along.
    cut->dispose();
    // Frames count from 1, so 2 picks the second entry of both lists, gold and glow.
    grown->setFrame(2);
    EXPECT_EQ(grown->getTextFormat().color, 0xffcc00u);
    EXPECT_EQ(grown->filters().size(), 1u);
}

} // namespace
} // namespace framework

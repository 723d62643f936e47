/*
 * Runs the packer end to end: XML sources are packed and loaded into a player, and the tests then
 * look at pixels, classes, timelines and error messages there. The fixture's define() packs and
 * loads a set of symbols, after which create() makes instances of them by class name, so define()
 * has to come first. The last two tests check the wrapping steps and the work on folders through
 * the packer's functions directly.
 */
#include "tools/packer/Packer.h"

#include "BuildSettings.h"
#include "runtime/codec/Zip.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "tests/support/Movies.h"
#include "tests/support/Testing.h"
#include "tools/packer/Files.h"

namespace test {
namespace {

struct PackerTest : testing::Test {
    Rig rig;

    // Wraps the symbols in a root without attributes, so the manifest is left at its defaults.
    void define(const QString& symbols) { loadMovie(rig, packMovie("<movie>" + symbols + "</movie>")); }

    template <class T>
    rt::Ref<T> create(const QString& name, const rt::Arguments& arguments = {}) {
        return rig.domain().getDefinition(name)->instantiate(arguments).as<T>();
    }
};

// The same drawing goes through both routes: rasterised while packing, and drawn by the player
// from a clip's shape. Its $left gets its value from the "use" element, so this also covers
// variables.
TEST_F(PackerTest, ADrawingLooksTheSameAsBitmapDataAndAsAClip) {
    define(R"xml(
        <drawing id="art">
          <rect width="40" height="10" fill="linear(0, $left 0.5, blue 0.51)"/>
          <g x="20" y="20" rotation="90" scale="2"><path d="M0 0h5v5H0z" fill="#00ff0080"/></g>
          <ellipse x="30" y="30" r="6" stroke="white" strokeWidth="4"/>
        </drawing>
        <bitmapData class="a.Data" width="40" height="40"><use drawing="art" left="red"/></bitmapData>
        <clip class="a.Clip"><use drawing="art" left="red"/></clip>)xml");
    const auto fromClip = rig.make<rt::BitmapData>(40, 40, true, 0);
    fromClip->draw(*create<rt::MovieClip>("a.Clip"));

    for (const auto& picture : {create<rt::BitmapData>("a.Data"), fromClip}) {
        // The gradient spans the 40 wide rect, so its stops at 0.5 and 0.51 lie at x = 20 and
        // 20.4. Column 17 is clear of the change on the red side, column 23 on the blue one.
        EXPECT_EQ(picture->getPixel32(17, 5), 0xFFFF0000);
        EXPECT_EQ(picture->getPixel32(23, 5), 0xFF0000FF);
        // The 5 by 5 square is doubled, turned by 90 degrees about its origin and moved to (20,
        // 20), so it covers x 10 to 20 and y 20 to 30.
        EXPECT_EQ(picture->getPixel32(12, 28), 0x8000FF00);
        // A stroke 4 wide on a radius of 6 covers the distances 4 to 8 from (30, 30), which leaves
        // the centre empty.
        EXPECT_EQ(picture->getPixel32(36, 30), 0xFFFFFFFF);
        EXPECT_EQ(picture->getPixel32(30, 30), 0u);
    }
}

TEST_F(PackerTest, SymbolsBecomeClassesWithInstancesOfTheirOwn) {
    define(R"(<bitmapData class="a.Data" width="4" height="3"/>
              <bitmap class="a.Picture" width="5" height="6"/>
              <button class="a.Button"><up><place symbol="a.Data"/></up></button>)");
    const auto data = create<rt::BitmapData>("a.Data", {0, 0});
    EXPECT_EQ(data->qualifiedClassName(), "a::Data");
    EXPECT_EQ(data->classInfo().base()->name, "runtime.BitmapData");
    data->dispose();

    // The size comes from the symbol and not from the arguments, and disposing of the first
    // instance has not touched this one.
    EXPECT_EQ(create<rt::BitmapData>("a.Data", {9, 9})->rect(), QRect(0, 0, 4, 3));
    EXPECT_EQ(create<rt::Bitmap>("a.Picture")->height(), 6);
    EXPECT_EQ(create<rt::SimpleButton>("a.Button")->width(), 4);
}

TEST_F(PackerTest, ClipsFollowTheirKeysLabelsAndStops) {
    define(R"(
        <clip class="a.Clip" frames="20" stop="1 15">
          <label name="half" frame="6"/>
          <place symbol="box" name="bar" y="3"><key frame="11" x="100"/><key frame="13" alpha="0"/></place>
          <field name="txt" width="50" height="20" from="5" to="9">ready</field>
        </clip>
        <clip id="box"><rect width="5" height="5" fill="red"/></clip>)");
    const auto clip = create<rt::MovieClip>("a.Clip");
    // Both children are looked up on frame 1, although the field shows only on frames 5 to 9.
    const auto bar = clip->child("bar");
    const auto text = clip->child<rt::TextField>("txt");
    rig.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(text->visible());
    EXPECT_EQ(text->text(), "ready");

    text->setX(7);
    clip->gotoAndStop("half");
    // Frame 6 is halfway between the keys on frames 1 and 11, so x is halfway from 0 to 100. The y
    // of 3 carries over from the element to its keys.
    EXPECT_EQ(bar->position(), QPointF(50, 3));
    EXPECT_TRUE(text->visible());
    // The position set by hand outlasts the jump to another frame.
    EXPECT_EQ(text->x(), 7);

    clip->gotoAndStop(1);
    // Frame 1 is a stop frame, yet playing from it must get away and run on to the next stop,
    // frame 15.
    clip->gotoAndPlay(1);
    rig.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_EQ(bar->x(), 100);
    EXPECT_EQ(bar->alpha(), 0);
}

// The "use" and the "place" of a.A fail by different routes: the first runs into the depth limit,
// the second meets a class that is still being built.
TEST_F(PackerTest, MistakesInASourceAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect width="1" height="1" fill="red" radius="2"/>)",
         R"(clip[a.A]/rect: "radius" has no effect)"},
        {R"(<rect width="1" height="1" fill="rde"/>)", "not a colour"},
        {R"(<path d="M0 0 L1" fill="red"/>)", "ends too early"},
        {R"(<path d="M0 0 z 1 1" fill="red"/>)", "command"},
        {R"(<circle/>)", "no such element"},
        {R"(<use drawing="a.A"/>)", "contains itself"},
        {R"(<place symbol="a.A"/>)", "contains itself"},
        {R"(<place symbol="b"/>)", "not defined"},
        {R"(<clip><key frame="2"/></clip>)", "frame that it does not have"},
    };
    for (const auto& [content, complaint] : cases) {
        EXPECT_THAT([&] { packMovie(rt::format(R"(<movie><clip class="a.A">{}</clip></movie>)", content)); },
                    testing::ThrowsMessage<rt::Error>(testing::HasSubstr(complaint)));
    }
}

TEST_F(PackerTest, ModulesArePaddedScrambledAndWrappedAsTheirReadersExpect) {
    const QByteArray movie = packMovie(R"(<movie minSize="1001"/>)");
    EXPECT_GT(movie.size(), 1000);
    EXPECT_TRUE(loadMovie(rig, movie)->content());

    const QByteArray scrambled = packer::scramble(movie).mid(build::SCRAMBLE_OFFSET);
    // Scrambling drops the signature and moves the first block to the end, so putting both back
    // must give the movie again.
    EXPECT_EQ("CWS" + scrambled.right(build::SCRAMBLE_BLOCK) + scrambled.chopped(build::SCRAMBLE_BLOCK),
              movie);
    // Skips the five characters of the mark; what follows is the MD5 digest of "abc" in hex, then
    // the payload.
    EXPECT_EQ(packer::wrap("abc").mid(5), "900150983cd24fb0d6963f7d28e17f72abc");
}

TEST_F(PackerTest, ReadsIncludesAndArchivesFromAFolder) {
    const QString folder = rig.packageDirectory();
    const QByteArray art = R"(<art><drawing id="d" width="4" height="2"/></art>)";
    packer::writeFile(folder + "/b.xml", art);
    packer::writeFile(folder + "/a/c.xml", "<c/>");
    packer::writeFile(folder + "/notes.txt", "");

    EXPECT_EQ(packer::renderDrawing(R"(<art><include file="b.xml"/></art>)", "d", 2, folder).size(),
              QSize(8, 4));
    // The entries are sorted by their relative path, and notes.txt is left out.
    EXPECT_TRUE(rt::readZip(packer::zipXmlFiles(folder)) ==
                (std::vector<rt::ZipEntry>{{"a/c.xml", "<c/>"}, {"b.xml", art}}));
}

} // namespace
} // namespace test

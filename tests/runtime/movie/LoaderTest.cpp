/*
 * Loads movies and pictures from bytes or from the package, including damaged and hostile ones,
 * and checks that a load ends in the right events. A movie is packed from XML or built directly as
 * a Movie, then passed to load, which returns the names of the events that came. Refused input
 * must end in an error event and leave no class defined.
 */
#include "runtime/core/DefineClass.h"
#include "runtime/display/Bitmap.h"
#include "runtime/movie/Body.h"
#include "runtime/movie/MovieFile.h"
#include "runtime/movie/Picture.h"
#include "tests/support/Movies.h"
#include "tests/support/Testing.h"
#include "tools/packer/Files.h"

namespace test {
namespace {

using namespace rt::movie;

struct Code : rt::Object {};
const auto registration = rt::defineClass<Code>("loaderTest", "test.Code");

// Mixes gradient, stroke, bitmap, mask, key, field and button so that damage can strike many parts
// of the format. The braces take the compression's name.
constexpr char everyKindOfSymbol[] = R"xml(
    <movie width="1000" height="600" frameRate="25" compression="{}">
      <clip class="a.Clip" frames="3" stop="3">
        <label name="end" frame="3"/>
        <ellipse r="4" fill="radial(red, blue)" stroke="black"/>
        <bitmap name="hole" width="2" height="2"/>
        <field width="20" height="10" mask="hole">a<key frame="2" x="1"/></field>
        <button><up/></button>
      </clip>
    </movie>)xml";

QImage blank(int width, int height) {
    // One bit per pixel keeps even the 5000 by 5000 picture at about 3 MB. QImage leaves new
    // pixels unset, hence the fill.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    return image;
}

ClipSymbol holding(SymbolIndex symbol, std::size_t copies = 1) {
    return {.children = std::vector(copies, Placement{.symbol = symbol, .keys = {Key()}})};
}

/// Each clip holds the one before it.
Movie nested(int levels, std::size_t copies) {
    // Index 0 is an empty symbol, and the clip made for a level lands at that level plus one, so
    // holding(level) refers to the entry before it.
    Movie movie{.library = {Symbol()}};
    for (int level = 0; level < levels; ++level)
        movie.library.push_back({.content = holding(level, copies)});
    return movie;
}

struct LoaderTest : testing::Test {
    Rig rig;
    rt::Ref<rt::Loader> loader = rig.make<rt::Loader>();
    rt::Ref<rt::LoaderInfo> info = loader->contentLoaderInfo();
    // A child domain, so that classes from a movie can be told apart from those of the rig's own
    // domain.
    rt::Ref<rt::LoaderContext> context = rig.make<rt::LoaderContext>(rig.domain().createChild());
    QStringList events;

    LoaderTest() {
        for (const char* type : {"init", "complete", "ioError", "securityError"})
            info->addEventListener(type, {rig.observer(), [this, type] { events << type; }});
    }

    QString outcome() {
        // Callers must be able to add listeners after starting a load, so events may come no
        // earlier than the next step.
        EXPECT_TRUE(events.isEmpty()) << "an event came inside the call";
        rig.advance();
        return std::exchange(events, {}).join(' ');
    }

    QString load(const QByteArray& bytes) {
        loader->loadBytes(bytes, context);
        return outcome();
    }
};

TEST_F(LoaderTest, EachContainerLoadsWholeAndFailsWhenCutOrDamaged) {
    for (const auto& [compression, signature] :
         {std::pair{"none", "FWS"}, {"zlib", "CWS"}, {"lzma", "ZWS"}}) {
        const QByteArray movie = packMovie(rt::format(everyKindOfSymbol, compression));
        EXPECT_TRUE(movie.startsWith(signature));
        ASSERT_EQ(load(movie), "init complete");
        EXPECT_EQ(QSize(info->width(), info->height()), QSize(1000, 600));
        EXPECT_EQ(info->frameRate(), 25);

        // Each position is tried twice: the movie cut off before that byte, and the byte with all
        // its bits flipped, which is sure to change it. Position 0 gives the empty input.
        for (qsizetype at = 0; at < movie.size(); ++at) {
            ASSERT_EQ(load(movie.left(at)), "ioError") << signature << " cut at " << at;
            QByteArray damaged = movie;
            damaged[at] = static_cast<char>(~damaged[at]);
            ASSERT_EQ(load(damaged), "ioError") << signature << " damaged at " << at;
        }
    }
    // The last load failed, and the content of the good load before it must not linger.
    EXPECT_FALSE(loader->content());
}

TEST_F(LoaderTest, ABodyDamagedBehindAGoodDigestIsRefusedOrUsable) {
    // Damages the body alone and packs it again, so that the fault gets past the container's own
    // check and reaches the reading and building of symbols.
    const QByteArray body = writeBody(readMovie(packMovie(rt::format(everyKindOfSymbol, "none"))));
    for (qsizetype at = 0; at < body.size(); ++at) {
        QByteArray damaged = body;
        damaged[at] = static_cast<char>(~damaged[at]);
        Movie movie;
        try {
            movie = readBody(damaged);
        } catch (const rt::Error&) {
            // Refusing the body at once is a valid result.
            continue;
        }
        // Makes the last symbol the root, so that loading builds it and does not merely read it.
        movie.manifest.rootClass = movie.library.back().className;
        EXPECT_THAT(load(writeMovie(movie)), testing::AnyOf("init complete", "ioError"));
    }
}

TEST_F(LoaderTest, HostileMoviesFailAndDefineNothing) {
    const std::pair<const char*, Movie> cases[] = {
        {"unknown unit", {.manifest = {.units = {"loaderTest", "nowhere"}}}},
        {"unknown root", {.manifest = {.rootClass = "a.Missing", .units = {"loaderTest"}}}},
        {"no number", {.manifest = {.frameRate = std::nan("")}}},
        {"holds itself", {.library = {{.content = holding(0)}}}},
        {"hold each other", {.library = {{.content = holding(1)}, {.content = holding(0)}}}},
        {"too deep", nested(1000, 1)},
        {"multiplies", nested(10, 10)},
        {"huge count", {.library = {{.content = ClipSymbol{.stopFrames = std::vector(1'000'001, 1)}}}}},
        {"huge picture", {.library = {{.content = BitmapSymbol{blank(5000, 5000)}}}}},
        {"huge inflation", {.filler = QByteArray(65 << 20, 0)}},
    };
    // With code allowed, each case has to fail for its own reason and not for want of permission.
    context->allowsCode = true;
    for (const auto& [name, movie] : cases)
        EXPECT_EQ(load(writeMovie(movie)), "ioError") << name;
    EXPECT_FALSE(context->classDomain().hasDefinition("test.Code"));
}

TEST_F(LoaderTest, CodeNeedsThePermissionOrThePackage) {
    const QByteArray movie = packMovie(R"(<movie units="loaderTest"/>)");
    EXPECT_EQ(load(movie), "securityError");
    EXPECT_FALSE(context->classDomain().hasDefinition("test.Code"));

    loader->loadFromPackage("code.swf");
    // The file does not exist yet. Once written, the same movie that was refused as bytes loads
    // without the permission, because it comes from the package.
    EXPECT_EQ(outcome(), "ioError");
    packer::writeFile(rig.packageDirectory() + "/code.swf", movie);
    loader->loadFromPackage("code.swf");
    EXPECT_EQ(outcome(), "init complete");
    EXPECT_TRUE(info->classDomain()->hasDefinition("test.Code"));
    // The class belongs to the loaded movie's domain and must not spread to the rig's.
    EXPECT_FALSE(rig.domain().hasDefinition("test.Code"));

    context->set("allowsCode", true);
    EXPECT_EQ(load(movie), "init complete");
}

TEST_F(LoaderTest, PicturesArriveAsBitmapsUnlessTheyAreCut) {
    for (const char* format : {"png", "jpeg"}) {
        const QByteArray picture = encodePicture(blank(300, 200), format);
        ASSERT_EQ(load(picture), "init complete") << format;
        EXPECT_EQ(loader->content().as<rt::Bitmap>()->bitmapData()->rect(), QRect(0, 0, 300, 200));
        // Without its last 20 bytes a picture must fail, not arrive in part.
        EXPECT_EQ(load(picture.chopped(20)), "ioError") << format;
    }
}

TEST_F(LoaderTest, UnloadingEndsALoadWhereverItStands) {
    const QByteArray movie = packMovie("<movie/>");
    loader->loadBytes(movie, context);
    // Nothing has been delivered yet, so the load must end without any event, not even an error.
    loader->unload();
    EXPECT_EQ(outcome(), "");

    // Unloads from within the init event. The fixture's listener was added earlier and still notes
    // "init", but "complete" must not follow.
    info->addEventListener("init", {loader.get(), &rt::Loader::unloadAndStop});
    EXPECT_EQ(load(movie), "init");
    EXPECT_EQ(loader->numChildren(), 0);
}

} // namespace
} // namespace test

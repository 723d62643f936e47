/*
 * Runs pictures, modules, avatars and packed text through the load queue and checks what reaches
 * the receiver, the game's domain and the cache. The helpers build sound files in memory, the
 * fixture serves and lists them, and a test then fetches an address under a loader type, which
 * decides what is made of the bytes. Content that cannot be made arrives as null. A module address
 * keeps its record once it has completed, so a test that wants it loaded again has to call
 * forget() or start the next run.
 */
#include "framework/loader/AvatarResources.h"
#include "framework/loader/LoaderHeaderList.h"
#include "framework/loader/ModuleLoader.h"
#include "framework/loader/UiConfigAnalyzer.h"
#include "runtime/codec/Compression.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Bitmap.h"
#include "runtime/movie/MovieFile.h"
#include "runtime/movie/Picture.h"
#include "tests/framework/loader/QueueTest.h"
#include "tools/packer/Packer.h"

namespace framework {
namespace {

constexpr int moduleType = LoaderInfo::MODULE_LOADER;
constexpr int avatarType = LoaderInfo::DOMAIN_RESOURCE_LOADER;

struct ModuleCode final : rt::Object {};
const auto registration = rt::defineClass<ModuleCode>("moduleCode", "test.ModuleCode");

// The unit is the name under which ModuleCode is registered above; the symbol is the class name
// that a test later looks for with defines().
QByteArray movieWith(const QString& symbol) {
    return rt::movie::writeMovie({.manifest = {.width = 10, .height = 10, .units = {"moduleCode"}},
                                  .library = {{symbol, rt::movie::ClipSymbol{}}}});
}

QByteArray picture() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return rt::movie::encodePicture(image, "png");
}

// Tag 01 is followed by one signed byte, where fe is -2. Tag 02 has a two-byte length, 2, before
// 61 62, and tag 05 a four-byte number, 1 * 256 + 2 = 258. The length after tag 10 is zero, which
// here means up to the end of the file.
QByteArray avatarFile() {
    // A size type of -2, an unknown tag, the text "ab", a name position of 258, and a movie of all the rest.
    return QByteArray::fromHex("01fe 7f 0200026162 0500000102 1000000000") +
           movieWith("asset.role_101.S_0_0");
}

struct ContentLoadersTest : test::QueueTest {
    void serveListed(const QString& file, const QByteArray& bytes) {
        list(file);
        server().serve(file, bytes);
    }

    /// Lists the file with the digest that the sound one carries.
    void listWrapped(const QString& file, const QByteArray& sound) {
        // The digest is cut out of the sound bytes themselves, so a damaged copy can be served
        // under the digest its sound version would have.
        const QString md5 = sound.mid(ComponentSetting::wrappedDigestOffset, digest.size());
        list(file, md5);
        settings().MD5_OBJECT->items().push_back(md5);
    }

    void loadAvatar() {
        queue().load(base + "role/101.bswf", avatarType, 8, {rig.observer(), [&] { ++completions; }});
    }

    bool defines(const QString& name) { return ModuleLoader::hasDefinition(rig.domain(), name); }
    AvatarResources& avatars() { return singleton<AvatarResources>(); }

    int completions = 0;
};

TEST_F(ContentLoadersTest, DisplayLoadsAreTheirReceiversOwnAndStayOutOfTheGamesDomain) {
    serveListed("a.png", picture());
    // The fetched value is a temporary and only a weak reference outlives the statement, so the
    // bitmap must be gone by the next line. A loader or cache that kept the decoded bitmap would
    // fail here.
    const rt::Weak<rt::Bitmap> dropped = fetch("a.png", LoaderInfo::DISPLAY_LOADER).as<rt::Bitmap>();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(fetch("a.png", LoaderInfo::DISPLAY_LOADER).as<rt::Bitmap>()->width(), 3);

    serveListed("a.swf", movieWith("asset.Shown"));
    EXPECT_TRUE(fetch("a.swf", LoaderInfo::DISPLAY_LOADER).isObject());
    EXPECT_FALSE(defines("asset.Shown"));
}

TEST_F(ContentLoadersTest, PlainScrambledAndWrappedModulesDefineTheirClassesOnce) {
    serveListed("plain.swf", movieWith("asset.plain"));
    serveListed("scrambled.swf", packer::scramble(movieWith("asset.scrambled")));
    const QByteArray wrapped = packer::wrap(packer::scramble(movieWith("asset.wrapped")));
    server().serve("wrapped.swf", wrapped);
    listWrapped("wrapped.swf", wrapped);

    for (const QString name : {"plain", "scrambled", "wrapped"}) {
        EXPECT_TRUE(fetch(name + ".swf", moduleType).isObject()) << name;
        EXPECT_TRUE(defines("asset." + name));
        // An address differing only in case and query counts as the same file. Its module is
        // already loaded, so the fetch completes with null and the count below stays at one
        // request per file.
        EXPECT_EQ(fetch(name.toUpper() + ".swf?again", moduleType), nullptr);
    }
    EXPECT_EQ(server().count(), 3);
}

TEST_F(ContentLoadersTest, AWrappedModuleMustBeNearItsListedSize) {
    const QByteArray wrapped = packer::wrap(movieWith("asset.Sized"));
    // The listed size may exceed the real one by 2999 bytes but not by 3000, so the two entries
    // sit on either side of the limit.
    const QString sizes = rt::format("<r><Item name='near' size='{}'/><Item name='far' size='{}'/></r>",
                                     wrapped.size() + 2999, wrapped.size() + 3000);
    rig.make<UiConfigAnalyzer>(nullptr)->analyze(sizes);
    for (const QString file : {"near", "far"}) {
        server().serve(file, wrapped);
        listWrapped(file, wrapped);
        EXPECT_EQ(fetch(file, moduleType).isObject(), file == "near");
    }
}

TEST_F(ContentLoadersTest, AModuleGivesTheLauncherOneFrameToAllowCode) {
    moduleContext().allowsCode = false;
    serveListed("refused.swf", movieWith("asset.Refused"));
    EXPECT_EQ(fetch("refused.swf", moduleType), nullptr);
    // A module refused for lack of permission is not a damaged file, so its bytes stay in the
    // cache, unlike those in the damage test below.
    EXPECT_TRUE(cache().checkIsCached(base + "refused.swf"));

    server().setLatency(0);
    // Permission is still missing when the load begins and arrives with the next frame, so the
    // module succeeds only if the loader waits that frame before giving up.
    stage().addEventListener(rt::Event::ENTER_FRAME,
                             {rig.observer(), [&] { moduleContext().allowsCode = true; }});
    serveListed("early.swf", movieWith("asset.Early"));
    EXPECT_TRUE(fetch("early.swf", moduleType).isObject());
}

TEST_F(ContentLoadersTest, AFailedModuleCountsAsLoadedUntilItIsForgotten) {
    serveListed("2.png", "error page");
    fetch("2.png", moduleType);
    // Sound bytes on the server change nothing yet: the failed load left a record, and the
    // repeated fetch completes with null because of it.
    serveListed("2.png", movieWith("asset.Client"));
    EXPECT_EQ(fetch("2.png", moduleType), nullptr);

    queue().forget(base + "2.png");
    // The completion forgets its own address while it is being reported. The last fetch gets an
    // object rather than null only if that removal holds once the load has wound up.
    queue().load(base + "2.png", moduleType, 8, {rig.observer(), [&] { queue().forget(base + "2.png"); }});
    settle();
    EXPECT_TRUE(defines("asset.Client"));
    EXPECT_TRUE(fetch("2.png", moduleType).isObject());
}

TEST_F(ContentLoadersTest, DamagedFilesCompleteWithNullAndLeaveTheCache) {
    const QByteArray movie = movieWith("asset.Damaged");
    const struct {
        QString name;
        int type;
        QByteArray sound;
    } kinds[] = {
        {"wrapped", moduleType, packer::wrap(movie)},
        {"scrambled", moduleType, packer::scramble(movie)},
        {"movie", LoaderInfo::DISPLAY_LOADER, movie},
        {"avatar", avatarType, avatarFile()},
        {"text", LoaderInfo::COMPRESS_TEXT_LOADER, rt::zlibDeflate(movie.toHex())},
    };
    for (const auto& [name, type, sound] : kinds) {
        QByteArrayList damaged{"<html>An error page</html>", sound, sound};
        // Inverting byte 30 damages the front of the file and inverting the ninth byte from the
        // end damages its tail, so a check of one end alone is not enough.
        damaged[1][30] = static_cast<char>(~sound[30]);
        damaged[2][sound.size() - 9] = static_cast<char>(~sound[sound.size() - 9]);
        // Cuts at each length from 1 to 40, then at 53, 66 and so on, so that the short headers
        // are broken at each byte without making the loop long.
        for (qsizetype length = 1; length < sound.size(); length += length < 40 ? 1 : 13)
            damaged << sound.left(length);

        for (qsizetype number = 0; number < damaged.size(); ++number) {
            const QString file = rt::format("{}/{}.bswf", name, number);
            // Each copy gets a name of its own, such as wrapped/2.bswf, so no record or cached
            // bytes of an earlier copy can answer for it.
            serveListed(file, damaged[number]);
            if (name == "wrapped")
                listWrapped(file, sound);
            EXPECT_EQ(fetch(file, type), nullptr) << file;
            EXPECT_FALSE(cache().checkIsCached(base + file)) << file;
        }
    }
    EXPECT_FALSE(defines("asset.Damaged"));

    // Spaces deflate to very little, so the file itself is small and sound; it is the 17 MiB of
    // inflated text that has to be refused.
    serveListed("huge.txt", rt::zlibDeflate(QByteArray(17 * 1024 * 1024, ' ')));
    EXPECT_EQ(fetch("huge.txt", LoaderInfo::COMPRESS_TEXT_LOADER), nullptr) << "a text that inflates too far";
    EXPECT_FALSE(cache().checkIsCached(base + "huge.txt"));
}

TEST_F(ContentLoadersTest, ABadCopyThatWasStoredDoesNotOutliveTheRunThatFindsIt) {
    serveListed("18.png", "error page");
    // As plain bytes the error page is acceptable content, which is how it gets into the cache and
    // then into storage. Only the module fetch finds it bad and must also remove the stored copy,
    // or the next run would read it again under the same digest.
    fetch("18.png", LoaderInfo::BYTE_LOADER);
    cache().saveFilesToLocal();
    settle();
    EXPECT_EQ(fetch("18.png", moduleType), nullptr);

    nextRun();
    serveListed("18.png", movieWith("asset.Mended"));
    EXPECT_TRUE(fetch("18.png", moduleType).isObject());
}

TEST_F(ContentLoadersTest, AnAvatarsHeaderAndClassesAreKeptUntilTheClear) {
    server().serve("101.bswf", avatarFile());
    loadAvatar();
    // The second load joins while the first is in progress, and the third comes after the avatar
    // is ready and completes without another settle().
    loadAvatar();
    settle();
    loadAvatar();
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(avatars().hasDomainResource(base + "Role/101.bswf"));
    EXPECT_FALSE(defines("asset.role_101.S_0_0"));

    const rt::Value header = singleton<LoaderHeaderList>().avatarShowNamePos->value(base + "role/101.bswf");
    // The unknown tag 7f leaves no entry and does not stop the tags after it from being read.
    const rt::Dictionary::Entries expected{{"sizeType", -2}, {"standsPara", "ab"}, {"showNamePosY", 258}};
    EXPECT_EQ(header.as<rt::Dictionary>()->entries(), expected);

    avatars().clearDomainResource();
    EXPECT_FALSE(avatars().hasDomainResource(base + "role/101.bswf"));
}

TEST_F(ContentLoadersTest, OnlyAnAvatarWhoseMovieFailsGoesMissing) {
    // The first file gives its movie a length of -1, so its header cannot be read to the end and
    // nothing is recorded. The second announces two bytes, 01 02, which are no movie: its header
    // is kept and the address goes into notExist.
    server().serve("negative.bswf", QByteArray::fromHex("0101 10ffffffff 0102"));
    server().serve("foreign.bswf", QByteArray::fromHex("0101 1000000002 0102 03"));
    fetch("negative.bswf", avatarType);
    fetch("foreign.bswf", avatarType);
    EXPECT_EQ(queue().notExist->keys(), QStringList{base + "foreign.bswf"});
    EXPECT_EQ(singleton<LoaderHeaderList>().avatarShowNamePos->keys(), QStringList{base + "foreign.bswf"});
}

TEST_F(ContentLoadersTest, ClearingTheAvatarsCompletesTheLoadsInProgress) {
    serveListed("role/101.bswf", avatarFile());
    // Fetching the plain bytes first puts the file in the cache, so the avatar loads are past the
    // download and still making the movie when the clear comes.
    fetch("role/101.bswf", LoaderInfo::BYTE_LOADER);
    loadAvatar();
    loadAvatar();
    ASSERT_EQ(completions, 0);

    avatars().clearDomainResource();
    EXPECT_EQ(completions, 2);
    // The interrupted work may still finish here; it must neither complete the two loads a second
    // time nor bring the resource back.
    settle();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(avatars().hasDomainResource(base + "role/101.bswf"));
    EXPECT_TRUE(cache().checkIsCached(base + "role/101.bswf"));
}

} // namespace
} // namespace framework

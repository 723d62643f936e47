#include "launcher/shell/Recarga.h"
#include "runtime/codec/Compression.h"
#include "runtime/display/MovieClip.h"
#include "tests/road/RoadTest.h"

namespace test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// The files asked for once the ticket has been, in order.
QStringList filesAfterTicket(const TestTransport& transport) {
    QStringList files;
    for (const SentRequest& request : transport.requests()) {
        if (request.path().endsWith("/ticket"))
            files.clear();
        else if (!request.path().startsWith("/api/"))
            files << request.url.fileName();
    }
    return files;
}

TEST_F(RoadTest, GoesFromTheFormThroughTheQueueIntoTheGame) {
    transport.setLatency(200);
    start();
    signIn(standin::demo::QUEUED);

    ASSERT_TRUE(rig.advanceUntil([this] { return shows("Calculating..."); }));
    screenshot(rig, "road-queue");
    ASSERT_TRUE(rig.advanceUntil([this] { return shows("Uploading... 2.png"); }));
    EXPECT_FALSE(shows("Minutes"));
    screenshot(rig, "road-loading");
    ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));
    screenshot(rig, "road-game");

    EXPECT_TRUE(client.isUp());
    EXPECT_FALSE(shows("Total Progress"));
    EXPECT_NE(rig.device().pointer().shape, rt::PointerShape::Hidden);
    EXPECT_THAT(filesAfterTicket(transport).mid(0, 11),
                ElementsAre("LoadingAir.swf", "config.xml", "loginselectlist", "login", "login", "login",
                            "resouececheck.sq", "mainloading.swf", "background.jpg", "2.png", "xml.png"));
    expectNoSecrets();
}

TEST_F(RoadTest, TakesAConfigurationAddressAsTheGameAsksForIt) {
    // The game's request writes escaped what an address may not hold as it stands, and reads the scheme in
    // any case.
    const QString web = server.addresses().web;
    const QString configs[] = {web + "/config.xml?v=1|2&d=50%", web.section("://", 0, 0).toUpper() + "://" +
                                                                    web.section("://", 1) + "/config.xml"};
    for (const QString& config : configs) {
        server.webService().settings().ticket = {{"config", config}};
        transport.forgetRequests();
        forgetJournal();
        loadGame();
        ASSERT_TRUE(waitForLine("JUEGO ARRANCADO")) << config.toStdString();
        EXPECT_TRUE(logged("ticket: HTTP 200 OK · config " + config)) << config.toStdString();
        EXPECT_EQ(transport.count("/config.xml"), 1) << config.toStdString();
        kill();
    }
}

TEST_F(RoadTest, AGopherIsHitByOneTapThatAimsAndOneThatStrikes) {
    transport.inject("/resa/2.png", Fault::Stall);
    loadGame();
    const auto gopher = [this]() -> rt::Ref<rt::MovieClip> {
        for (const auto& object : gameClass("Loading")->domain().objects()) {
            if (object->qualifiedClassName() == "asset.loading::susliksAsset1")
                return object.as<rt::MovieClip>();
        }
        return nullptr;
    };
    ASSERT_TRUE(
        rig.advanceUntil([&] { return gopher() && gopher()->stage() && gopher()->currentFrame() == 8; }));

    const QPointF target = centreOf(gopher()->getChildByName("hitarea"));
    finger.tap(target);
    EXPECT_LT(gopher()->currentFrame(), 20);
    rig.advance(150);
    finger.tap(target);

    EXPECT_GT(gopher()->currentFrame(), 20);
    EXPECT_TRUE(shows("100"));
}

TEST_F(RoadTest, AReloadAtAnyStepLeavesNothingOfTheOldGame) {
    transport.setLatency(100);
    loadGame();
    for (const char* step : {"loginselectlist", "/login", "resouececheck.sq", "mainloading.swf",
                             "background.jpg", "/resa/2.png", "xml.png", "core.swf"}) {
        transport.forgetRequests();
        ASSERT_TRUE(rig.advanceUntil([&] { return transport.count(step) > 0; })) << step;
        const rt::Ref<rt::Domain> oldGame = &gameClass("Loading")->domain();
        piece<launcher::Recarga>().recargarJuego("botón");
        rig.advance();
        EXPECT_THAT(oldGame->objects(), ::testing::IsEmpty()) << step;
    }

    EXPECT_TRUE(waitForLine("JUEGO ARRANCADO"));
}

TEST_F(RoadTest, ALaterRunDownloadsOnlyWhatHasNoDigestOrHasChanged) {
    const auto playAnotherRun = [this] {
        rig.advance(2'000);
        kill();
        transport.forgetRequests();
        enterGame();
        return filesAfterTicket(transport);
    };
    const QStringList uncached{"config.xml", "loginselectlist", "login", "resouececheck.sq",
                               "background.jpg"};
    enterGame();
    // The client turns the cache on, so only the second run stores what the loader fetches before it.
    EXPECT_THAT(playAnotherRun(),
                ::testing::Not(::testing::Contains(::testing::AnyOf("LoadingAir.swf", "core.swf"))));
    EXPECT_EQ(playAnotherRun(), uncached);

    server.resources().set("5.png", server.resources().file("ui/en_us/swf/army.swf").value());
    EXPECT_EQ(playAnotherRun(), uncached + QStringList{"5.png"});
}

/// A list whose text begins with a byte order mark is read as UTF-8 text is, and its version goes back to the
/// service as it came, a mark at its start included, so that the service can answer that it still holds.
TEST_F(RoadTest, TakesAMarkedListAndOffersItsVersionAsTheServiceWroteIt) {
    const QByteArray version = "\xEF\xBB\xBF"
                               "v001";
    server.webService().settings().cacheList =
        rt::zlibDeflate("\xEF\xBB\xBFQFCACHE1\t" + version + "\na.png\tabc\t1\n");
    enterGame();
    ASSERT_TRUE(logged("1 archivos se pueden guardar en el móvil"));
    kill();
    transport.forgetRequests();
    enterGame();
    // As the form carries it: decoded, the mark would not show.
    EXPECT_THAT(transport.requests("/api/app/cache").back().body.split('&'), Contains("tengo=%EF%BB%BFv001"));
}

} // namespace
} // namespace test

/*
 * Follows one extra file through the launcher's download in advance: stored in the first run,
 * served from the cache in the second, fetched again once the panel has cleared the cache. The
 * file is requested through the game's own queue, and the transport's record tells whether it came
 * from the network. Each new run forgets the earlier requests first, so the lists and counts cover
 * that run alone.
 */
#include "framework/loader/LoaderManagerII.h"
#include "framework/ui/ComponentSetting.h"
#include "launcher/companion/hud/Hud.h"
#include "tests/road/RoadTest.h"

namespace test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// The whole road, with one more file on the launcher's list, which the client never asks for by itself.
class PreDownloadTest : public RoadTest {
protected:
    // `name` and `content` are declared last but are initialised before this body runs, and the
    // file is on the server before the first start.
    PreDownloadTest() { server.resources().set(name, content); }

    void playAnotherRun() {
        kill();
        transport.forgetRequests();
        enterGame();
    }

    /// Through the game's download queue, and long enough for the launcher to notice.
    QByteArray loadInGame() {
        // Filled by the callback while the rig advances; it stays empty if no answer comes within
        // the six seconds.
        QByteArray loaded;
        const auto keep = [&](framework::LoaderInfo&, const rt::Value& bytes) { loaded = bytes.toBytes(); };
        const QString base = client.domain().singleton<framework::ComponentSetting>().RESOURCE_PATH;
        client.domain().singleton<framework::LoaderManagerII>().load(base + name, 1, 8,
                                                                     {rig.observer(), keep});
        rig.advance(6'000);
        return loaded;
    }

    // Keeps the folders after "/resa/", so a path ending in "/resa/equip/helmet.png" gives
    // "equip/helmet.png" and can be compared with `name`.
    QStringList downloads() const {
        QStringList names;
        for (const SentRequest& request : transport.requests("/resa/"))
            names << request.path().section("/resa/", 1);
        return names;
    }

    void openPanel() {
        finger.tap(piece<launcher::Hud>().zona().topLeft() + QPointF(10, 10));
        rig.advance(600);
    }

    void choose(const QString& label) {
        tap(label);
        rig.advance(600);
    }

    const QString name = "equip/helmet.png";
    const QByteArray content = "a helmet";
};

TEST_F(PreDownloadTest, ServesTheNextRunUntilThePanelClearsTheCache) {
    enterGame();
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado)"));
    EXPECT_EQ(transport.count(name), 1);

    playAnotherRun();
    // The content arrives, yet the list of downloads below does not name the file, so it came from
    // the cache.
    EXPECT_EQ(loadInGame(), content);
    ASSERT_TRUE(waitForLine("descarga completa: 0 archivos por bajar"));
    EXPECT_THAT(downloads(), ElementsAre("resouececheck.sq", "background.jpg")) << "Neither has a version.";

    openPanel();
    EXPECT_TRUE(shows("(1 MB) sin bajar."));
    choose("Borrar 1 MB");
    EXPECT_TRUE(logged("caché de recursos borrada (desde el panel)"));
    EXPECT_EQ(privateFile("cache/indice.json"), "{}");

    playAnotherRun();
    ASSERT_TRUE(waitForLine("cola hecha"));
    ASSERT_FALSE(logged(": 0 archivos por bajar")) << "The game's index still names the files that went.";
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado)"));
    EXPECT_THAT(downloads(), Contains(name));

    openPanel();
    choose("No");
    EXPECT_EQ(privateFile("cache/indice.json"), "{}");
    // Forgotten here so that the helmet found below can only come from the load that follows, not
    // from the download in advance earlier in this run.
    transport.forgetRequests();
    EXPECT_EQ(loadInGame(), content);
    EXPECT_THAT(downloads(), Contains(name));

    choose("Guardar");
    EXPECT_EQ(transport.count("/api/app/cache"), 1);
    rig.advance(1'000);
    EXPECT_EQ(count("versión puesta a"), 2);
}

} // namespace
} // namespace test

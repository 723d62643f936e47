// Hiding and combat effects against clients that are not what the launcher expects.

#include "runtime/core/DefineClass.h"
#include "runtime/core/Dictionary.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

// The classes below are registered under this name, and a test gets them by loading the game movie
// with it. The first test does not, and so runs without them.
constexpr const char* UNIT = "odd-client";

/// It has an account, and none of the flags.
struct Settings final : rt::Object {
    // The number returns as the end of the key "efectos_hecho_7".
    int userId = 7;
};
struct Bus final : rt::EventDispatcher {};
struct Notice final : rt::Event {};

// Its map view is filled in by the test, and its model holds a text where a dictionary of armies
// is expected.
struct WorldMap final : rt::Object {
    rt::Value mapView;
    rt::Value model = rt::Dictionary::create({{"allArmyDict", "no dictionary"}});
};

// Well formed, so that its hiding can be seen to work while its neighbours fail.
struct Tasks final : rt::Sprite {
    rt::Ref<rt::Sprite> taskTraceView = make<rt::Sprite>();
};

struct StubbornQueue final : rt::Sprite {
    // Throws a standard exception and not one of the runtime's, so the launcher has to catch both
    // kinds.
    void setAlpha(double) override { throw std::runtime_error("no"); }
};
struct Chat final : rt::Sprite {};

// These constants register their classes while the program starts, before any test runs.
const auto settingsClass = rt::defineClass<Settings>(UNIT, "dravik.manager.SharedManager")
                               .singleton("instance")
                               .field("userId", &Settings::userId);
const auto busClass = rt::defineClass<Bus, rt::EventDispatcher>(UNIT, "dravik.manager.NotificationManager")
                          .singleton("instance");
const auto noticeClass = rt::defineClass<Notice, rt::Event>(UNIT, "dravik.events.NotificationEvent");
const auto mapClass = rt::defineClass<WorldMap>(UNIT, "map.outercity.manager.OuterCityManager")
                          .singleton("instance")
                          .field("mapView", &WorldMap::mapView)
                          .field("model", &WorldMap::model);
const auto tasksClass = rt::defineClass<Tasks, rt::Sprite>(UNIT, "ui.tasktracebar.TaskTraceBar")
                            .field("taskTraceView", &Tasks::taskTraceView);
const auto queueClass = rt::defineClass<StubbornQueue, rt::Sprite>(UNIT, "ui.queuebar.QueueBar");
const auto chatClass = rt::defineClass<Chat, rt::Sprite>(UNIT, "mainBar.ChatBar");

class OddClient : public OptionsFixture {
protected:
    OddClient() {
        // Everything is asked to be hidden before a game is loaded, so the first passes already
        // meet the odd objects.
        for (const char* thing : {"misiones", "eventos", "avisos", "chat", "jugadores"})
            storeSetting(QString("ocultar_") + thing, "1");
    }

    template <class T>
    rt::Ref<T> show() {
        const auto panel = game().make<T>();
        stage().addChild(panel);
        return panel;
    }
};

TEST_F(OddClient, WithoutTheClassesNothingIsSaid) {
    enterGame();
    rig.advance(5000);
    // Both lists are joined, so a single line of either kind fails the comparison.
    EXPECT_EQ(journal("jugadores (") + journal("efectos de combate:"), QStringList());
    // The effects belong to an account. Without one the choice is kept for later and reported as
    // such, not as an error.
    choose("Mínimos");
    EXPECT_TRUE(logged("minimos (se aplica cuando el juego tenga la cuenta)"));
}

TEST_F(OddClient, FailuresAreCappedAndDoNotStopTheRest) {
    setGame(testGameMovie(UNIT));
    loadGame();
    // The objects are on the stage before the game counts as started, so that the launcher finds
    // them from then on.
    game().singleton<WorldMap>().mapView = show<rt::Sprite>();
    const auto tasks = show<Tasks>();
    show<StubbornQueue>();
    const auto chat = show<Chat>();
    ASSERT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado; }));
    rig.advance(5000);

    // Five seconds of repeated passes leave a small fixed number of lines for each source of
    // failure, not one line per pass.
    EXPECT_EQ(takeErrors("jugadores (Vellmoor): "), 2);
    EXPECT_EQ(takeErrors("jugadores (mapa del mundo): "), 1);
    // The chat was added after the queue that throws, and is hidden all the same: one failing
    // object does not end the pass.
    EXPECT_FALSE(tasks->taskTraceView->visible());
    EXPECT_EQ(chat->alpha(), 0);

    choose("Mínimos");
    EXPECT_EQ(takeErrors("efectos de combate (panel): "), 1);
    // The colon right after "combate" keeps the panel's line, counted above, out of this number.
    EXPECT_EQ(takeErrors("efectos de combate: "), 3);
    // Nothing took effect, so the account must not be marked as done.
    EXPECT_EQ(stored("efectos_hecho_7"), "");
}

} // namespace
} // namespace test

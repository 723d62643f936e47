/*
 * Follows a game from its load to its end and checks that nothing of it goes on running. prepare
 * loads a small movie whose root is Game, which starts timers, tweens, listeners and a request,
 * and everything they do is written to the diary. The tests then unload the game, make it throw or
 * load a module beside it. Loading finishes during rig.advance, so listeners may still be added
 * after prepare.
 */
#include "runtime/core/DefineClass.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/StartupParameters.h"
#include "runtime/net/HttpLoader.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/support/Movies.h"
#include "tests/support/TestTransport.h"
#include "tests/support/Testing.h"

namespace test {
namespace {

using testing::ElementsAre;

/// What the games of a test have done. As a service it outlives them.
struct Diary : rt::Object {
    QStringList lines;
};

// Made as a singleton of the game's domain, so the count begins again with a new domain.
struct Starts : rt::Object {
    int count = 0;
};

/// Keeps something of every kind running.
class Game : public rt::Sprite {
    void construct() override {
        // The loader context's parameters arrive here; a faulty user fails before anything is
        // started.
        const QString user = singleton<rt::StartupParameters>().values.value("user");
        if (user == "faulty")
            throw rt::Error("bad start");
        note(rt::format("start {} for {}", ++singleton<Starts>().count, user));

        auto& stage = service<rt::Stage>();
        // Sits on the stage itself and not under the game's root, so unloading must find and
        // remove it separately.
        stage.addChild(make<rt::Sprite>());
        stage.addEventListener(rt::Event::ENTER_FRAME, {this, [this] { note("frame"); }});
        stage.addEventListener("poke", {this, [this] { note("poke"); }});
        addEventListener(rt::Event::REMOVED_FROM_STAGE, {this, [this] { note("removed"); }});
        every(100, [this] { note("timer"); });
        service<rt::TweenEngine>().start(
            this,
            {.duration = 500, .to = {{"x", 9}}, .yoyo = true, .onUpdate = {this, [this] { note("tween"); }}});
        request_->addEventListener(rt::Event::COMPLETE, {this, [this] { note("answer"); }});
        // Answered after 1000 ms, so the request is still open when a test ends the game after
        // 200.
        request_->load({.url = "http://game.test/slow"});
    }

    void note(const QString& line) { service<Diary>().lines << line; }

    rt::Ref<rt::HttpLoader> request_ = make<rt::HttpLoader>();
};

// Lets a movie that names the unit "lifeTest" use this class as its root.
const auto registration = rt::defineClass<Game, rt::Sprite>("lifeTest", "test.Game").constructor();

/// A button of the game that takes itself apart in its own handler, after that handler has ended the game.
class Button : public rt::Sprite {
public:
    std::function<void()> endGame;

    // Runs on after endGame has unloaded the game and its domain, so this object and its picture
    // must stay usable until the handler returns.
    void onPoke() {
        removeFromParent();
        endGame();
        dispose();
        setX(1);
    }

    void dispose() {
        // The same object and method as in construct identify the listener to remove.
        removeEventListener("poke", {this, &Button::onPoke});
        picture_->bitmapData()->dispose();
        removeChildren();
    }

private:
    void construct() override { addEventListener("poke", {this, &Button::onPoke}); }

    rt::Ref<rt::Bitmap> picture_ = addNew<rt::Bitmap>(make<rt::BitmapData>(4, 4));
};

struct GameLifeTest : testing::Test {
    Rig rig;
    rt::Stage& stage = rig.service<rt::Stage>();
    QStringList& diary = rig.service<Diary>().lines;
    rt::Ref<rt::Loader> loader;
    rt::Ref<rt::Domain> domain;

    void prepare(const QString& user) {
        rig.transport().serve("/slow", Answer{.latency = 1000});
        // Each call makes a new domain, which the fixture keeps so that it can be examined after
        // the game has ended.
        domain = rig.runtime().createDomain();
        const auto context = rig.make<rt::LoaderContext>(domain);
        // The movie names a unit of code, which is refused without this permission.
        context->allowsCode = true;
        context->parameters = {{"user", user}};
        loader = rig.make<rt::Loader>();
        stage.addChild(loader);
        loader->loadBytes(packMovie(R"(<movie root="test.Game" units="lifeTest"/>)"), context);
    }

    void record(rt::EventDispatcher& source, const QString& type, const QString& line) {
        source.addEventListener(type, {rig.observer(), [this, line] { diary << line; }});
    }
};

TEST_F(GameLifeTest, AGameUnloadedByItsOwnListenerFallsSilentAndStartsAfresh) {
    prepare("ana");
    rig.advance(200);
    EXPECT_THAT(diary, testing::IsSupersetOf({"start 1 for ana", "frame", "timer", "tween"}));

    loader->content().as<Game>()->addNew<Button>()->endGame = [&] {
        loader->unloadAndStop();
        // Drops the fixture's reference too, while an event from inside the loader's content is
        // still being handled.
        std::exchange(loader, nullptr)->removeFromParent();
    };
    diary.clear();
    // The event bubbles on from the button towards the stage, where the game listens for "poke" as
    // well. By then the game has ended, so that listener must stay silent.
    loader->content().as<Game>()->getChildAt(0)->dispatch("poke", rt::EventFlags{.bubbles = true});
    rig.advance(5000);

    // Not even "removed" may appear, although the game left the stage.
    EXPECT_THAT(diary, ElementsAre());
    EXPECT_EQ(domain->objects().size(), 0u);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(rig.service<rt::TweenEngine>().count(), 0);
    EXPECT_EQ(rig.transport().inFlight(), 0);

    prepare("bea");
    rig.advance(1100);
    // The number is 1 again, and 1100 ms are enough for the answer that takes 1000.
    EXPECT_THAT(diary, testing::IsSupersetOf({"start 1 for bea", "answer"}));
}

TEST_F(GameLifeTest, ErrorsPassEveryHookAndTheNextFrameRuns) {
    prepare("ana");
    const QString uncaught = rt::UncaughtErrorEvent::UNCAUGHT_ERROR;
    record(loader->contentLoaderInfo()->uncaughtErrorEvents(), uncaught, "hook of content");
    record(loader->uncaughtErrorEvents(), uncaught, "hook of loader");
    record(rig.domain().uncaughtErrorEvents(), uncaught, "hook of launcher");
    rig.advance();

    const auto game = loader->content();
    game->addEventListener("fail", {game.get(), [] { throw rt::Error("in listener"); }});
    // Throws during the next step and not here, so that error meets the cancelling listener added
    // below.
    game->after(0, [] { throw rt::Error("in timer"); });
    diary.clear();
    game->dispatch("fail");
    // The error goes from the content outwards and does not leave dispatch, so the test carries
    // on.
    EXPECT_THAT(diary, ElementsAre("hook of content", "hook of loader", "hook of launcher"));
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText("in listener")));

    loader->contentLoaderInfo()->uncaughtErrorEvents().addEventListener(
        uncaught, {rig.observer(), [](rt::Event& event) { event.preventDefault(); }});
    rig.advance(100);
    // One from the listener and one from the timer: cancelling at the content's hook does not keep
    // the outer hooks from hearing the error.
    EXPECT_EQ(diary.count("hook of launcher"), 2);
    // A frame was noted after the last error, so throwing did not stop the clock.
    EXPECT_GT(diary.lastIndexOf("frame"), diary.lastIndexOf("hook of launcher"));
}

TEST_F(GameLifeTest, ARootThatThrowsIsAnUncaughtErrorAndAFailedLoad) {
    prepare("faulty");
    record(*loader->contentLoaderInfo(), rt::IOErrorEvent::IO_ERROR, "failed");
    rig.advance();
    EXPECT_THAT(diary, ElementsAre("failed"));
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText("bad start")));

    // The load failed, but unloading still has to close the domain made for it.
    loader->unloadAndStop();
    EXPECT_TRUE(domain->isClosed());
}

TEST_F(GameLifeTest, UnloadingAModuleStopsItsClipsAndKeepsItsClassesAndTheGame) {
    prepare("ana");
    rig.advance();
    const auto moduleLoader = rig.make<rt::Loader>();
    moduleLoader->loadBytes(
        packMovie(R"(<movie root="a.Clip"><clip class="a.Clip"><clip frames="9"/></clip></movie>)"),
        rig.make<rt::LoaderContext>(domain));
    rig.advance();
    // The clip inside the root, to show that stopping reaches deeper than the module's top clip.
    const auto inner = moduleLoader->content().as<rt::MovieClip>()->getChildAt(0).as<rt::MovieClip>();
    EXPECT_TRUE(inner->isPlaying());

    moduleLoader->unloadAndStop();
    rig.advance(100);
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_TRUE(domain->hasDefinition("a.Clip"));
    EXPECT_FALSE(domain->isClosed());
    EXPECT_EQ(domain->singleton<rt::StartupParameters>().values.value("user"), "ana");
}

} // namespace
} // namespace test

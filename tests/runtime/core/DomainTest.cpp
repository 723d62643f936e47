/*
 * Registers a small class under a script name and drives it through domains, each standing for one
 * running game. Members are reached by name through Class and Value, which convert arguments to
 * the C++ types. The later tests cover what a domain owns: its static state, its listeners and
 * timers, and the route of its uncaught errors. Time moves only through rig.advance, so the order
 * of deferred work is exact.
 */
#include "runtime/core/DefineClass.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/WeakMap.h"
#include "tests/support/Testing.h"

namespace rt {
namespace {

struct Counter : EventDispatcher {
    explicit Counter(int start = 7) : count(start) {}
    int add(int amount) { return count += amount; }

    int count;
    QPointF place;
    Callback<int(int)> hook;
};

// Has no registration of its own, so it goes by the name of its nearest registered base.
struct UnlistedCounter final : Counter {};

// Runs during static initialisation, before any test. The static members are ordinary members of
// Counter applied to the domain's one shared instance, so "total" and "addToTotal" work on its
// count, which starts at 7.
const auto registration = defineClass<Counter, EventDispatcher>("counters", "test.counters.Counter")
                              .constructor<int>()
                              .field("count", &Counter::count)
                              .field("place", &Counter::place)
                              .field("hook", &Counter::hook)
                              .property("twice", [](Counter& counter) { return counter.count * 2; })
                              .method("add", &Counter::add)
                              .staticField("total", &Counter::count)
                              .staticMethod("addToTotal", &Counter::add)
                              .staticMethod("isOpen", [](Domain& domain) { return !domain.isClosed(); })
                              .constant("NAME", "counter")
                              .singleton("instance");

struct Domains : testing::Test {
    Ref<Domain> newGame() {
        const Ref<Domain> domain = rig.runtime().createDomain();
        // The names of a unit can be looked up in a domain only after the unit is defined there.
        domain->defineUnit("counters");
        return domain;
    }

    // Must stay above game, whose initialiser uses it; it is also destroyed after game.
    test::Rig rig;
    Ref<Domain> game = newGame();
};

TEST_F(Domains, MembersAreReachedByNameAndConvertedByTheirTypes) {
    // Looked up through a child, which finds what its parent domain defines.
    const Ref<Class> type = game->createChild()->getDefinition("test.counters.Counter");
    EXPECT_EQ(type->instantiate()->get("count"), 7);

    // The text "3.9" becomes the int 3 and "0x10" becomes 16, so add gives 19 and twice gives 38.
    const Value counter = type->instantiate({"3.9"});
    EXPECT_EQ(counter.call("add", {"0x10"}), 19);
    EXPECT_EQ(counter.get("twice"), 38);
    counter.set("place", toValue(QPointF(1, 2)));
    EXPECT_EQ(counter.get("place").get("y"), 2);
    // A callback held in a field can be called by name like a method.
    counter.set("hook", toValue(Callback<int(int)>(rig.observer(), [](int number) { return -number; })));
    EXPECT_EQ(counter.call("hook", {4}), -4);
    EXPECT_EQ(type->call("isOpen"), true);
    EXPECT_EQ(game->make<UnlistedCounter>()->qualifiedClassName(), "test.counters::Counter");
}

TEST_F(Domains, WhatIsMissingIsACatchableError) {
    const Value counter = game->make<Counter>();
    // The unit was defined in the game's domain, and the rig's own domain does not see it.
    EXPECT_THROW(rig.domain().getDefinition("test.counters.Counter"), Error);
    EXPECT_THROW(counter.get("nothing"), Error);
    // In turn: a number is not callable, a computed property cannot be set, a text is not a point,
    // and an unset callback has no members.
    EXPECT_THROW(counter.call("count"), Error);
    EXPECT_THROW(counter.set("twice", 1), Error);
    EXPECT_THROW(counter.set("place", "here"), Error);
    EXPECT_THROW(counter.get("hook").get("further"), Error);
}

TEST_F(Domains, EachGameHasItsOwnStaticState) {
    const Ref<Class> type = game->getDefinition("test.counters.Counter");
    type->call("addToTotal", {1});
    EXPECT_EQ(type->get("instance").get("count"), 8);
    // A child domain shares its parent's static state, while a new game starts again from 7.
    EXPECT_EQ(game->createChild()->singleton<Counter>().count, 8);
    EXPECT_EQ(newGame()->getDefinition("test.counters.Counter")->get("total"), 7);
}

TEST_F(Domains, ClosingFromInsideSilencesAtOnceAndFreesLater) {
    const auto outside = rig.make<EventDispatcher>();
    int lateCalls = 0;
    Weak<Counter> watched;
    {
        const auto inside = game->make<Counter>();
        watched = inside;
        // These captures form cycles, and one hangs on an object that outlives the game.
        inside->addEventListener("own", {inside.get(), [inside] {}});
        // Closes the game in the middle of a dispatch. The captured object and the singleton must
        // stay usable until this listener returns.
        outside->addEventListener("e", {inside.get(), [inside] {
                                            inside->domain().close();
                                            inside->singleton<Counter>().add(1);
                                        }});
        // Already on the list being dispatched, yet it must not run, because the listener before
        // it has closed its receiver's game.
        outside->addEventListener("e", {inside.get(), [&] { ++lateCalls; }});
        inside->every(10, [&] { ++lateCalls; });
    }

    outside->dispatch("e");
    // Closing does not free the object under the running code; that happens when time next
    // advances, cycles included.
    EXPECT_TRUE(watched);
    rig.advance(100);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_TRUE(game->objects().empty());
}

TEST_F(Domains, AnErrorGoesAsOneObjectToTheMovieItsLoaderAndTheLauncher) {
    const auto loaderHooks = rig.make<EventDispatcher>();
    game->setLoaderErrorEvents(loaderHooks);
    std::vector<std::shared_ptr<const Error>> seen;
    for (auto* hooks :
         {&game->uncaughtErrorEvents(), loaderHooks.get(), &rig.domain().uncaughtErrorEvents()}) {
        hooks->addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR,
                                {rig.observer(), [&](UncaughtErrorEvent& event) {
                                     seen.push_back(event.error());
                                     event.preventDefault();
                                 }});
    }

    game->make<Counter>()->after(5, [] {
        // The frame is gone once the throw unwinds, yet its name must appear in the error's stack
        // text.
        const StackFrame frame("Counter/tick");
        throw Error("broken");
    });
    rig.advance(5);
    ASSERT_EQ(seen.size(), 3u);
    // Compares shared pointers, so all three listeners must have received the same object, not
    // equal copies.
    EXPECT_THAT(seen, testing::Each(seen[0]));
    EXPECT_EQ(seen[0]->stackText(), "Error #0: broken\n\tat Counter/tick()");
}

TEST_F(Domains, TimersRunInOrderAndKeepTheirOwnerAlive) {
    QStringList ticks;
    Task repeating;
    Weak<Counter> owner;
    {
        const auto counter = game->make<Counter>();
        owner = counter;
        // Ticks at 20 and 40 and is cancelled at 50, before the tick at 60. The other timer falls
        // between them at 30.
        repeating = counter->every(20, [&] { ticks << toText(rig.clock().now()); });
        counter->after(50, [&] { repeating.cancel(); });
        counter->after(30, [&] { ticks << "once"; });
    }
    rig.advance(1000);
    EXPECT_THAT(ticks, testing::ElementsAre("20", "once", "40"));
    // The timers alone held the counter after the block above, so it goes once none is pending.
    EXPECT_FALSE(owner);
}

TEST_F(Domains, AWeakMapForgetsDeadKeys) {
    WeakMap<Counter, int> map;
    // The key is a temporary and dies with this statement. The successor may be given the same
    // address and must not inherit the entry.
    map[*game->make<Counter>()] = 1;
    const auto successor = game->make<Counter>();
    EXPECT_FALSE(map.contains(*successor));
    map[*successor] = 2;
    EXPECT_THAT(map.keys(), testing::ElementsAre(successor));
}

} // namespace
} // namespace rt

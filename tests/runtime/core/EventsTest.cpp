/*
 * Sends events through a two-node tree and compares the words its listeners record with the
 * expected order. The fixture makes root the parent of child, so an event dispatched on child
 * passes root while capturing and, if it bubbles, again afterwards. The remaining tests change
 * listeners, drop nodes or throw while events are under way.
 */
#include "runtime/core/ErrorEvent.h"
#include "runtime/core/EventDispatcher.h"
#include "tests/support/Testing.h"

namespace rt {
namespace {

using testing::ElementsAre;

struct Node final : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent.get(); }
    void count() { ++calls; }

    // Weak, so a child does not keep its parent alive; eventParent then gives null and the path
    // ends there.
    Weak<Node> parent;
    int calls = 0;
};

struct Events : testing::Test {
    Events() { child->parent = root; }

    // Makes a listener that records its word and then, if asked, calls a method such as
    // stopPropagation on the event.
    Listener note(const char* word, void (Event::*then)() = nullptr) {
        return {rig.observer(), [this, word, then](Event& event) {
                    heard << word;
                    if (then)
                        (event.*then)();
                }};
    }

    test::Rig rig;
    Ref<Node> root = rig.make<Node>();
    Ref<Node> child = rig.make<Node>();
    QStringList heard;
};

TEST_F(Events, GoThroughThePhasesByPriority) {
    root->addEventListener("e", note("bubble"));
    root->addEventListener("e", note("capture"), {.capture = true});
    child->addEventListener("e", note("low"), {.priority = -1});
    child->addEventListener("e", note("first"));
    child->addEventListener("e", note("second"));
    child->addEventListener("e", note("high"), {.priority = 5});
    // A capturing listener is skipped on the target itself.
    child->addEventListener("e", note("never"), {.capture = true});

    child->dispatch("e", EventFlags{.bubbles = true});
    EXPECT_THAT(heard, ElementsAre("capture", "high", "first", "second", "low", "bubble"));
}

TEST_F(Events, StopAfterTheNodeOrAtOnce) {
    root->addEventListener("e", note("stop", &Event::stopPropagation), {.capture = true});
    root->addEventListener("e", note("at once", &Event::stopImmediatePropagation), {.capture = true});
    root->addEventListener("e", note("never"), {.capture = true});
    child->addEventListener("e", note("never"));

    // The event does not bubble, but capturing still takes it past root. "stop" lets root's other
    // listeners run, "at once" ends them too, and child is not reached either way.
    child->dispatch("e");
    EXPECT_THAT(heard, ElementsAre("stop", "at once"));
}

TEST_F(Events, AListenerIsItsReceiverAndMethod) {
    root->addEventListener("e", {child.get(), &Node::count});
    // The same receiver and method again is no second listener, so one removal is enough and calls
    // stays at 1.
    root->addEventListener("e", {child.get(), &Node::count});
    root->dispatch("e");
    root->removeEventListener("e", {child.get(), &Node::count});
    root->dispatch("e");
    EXPECT_EQ(child->calls, 1);

    root->addEventListener("e", {child.get(), &Node::count});
    // Drops the last reference to the node: a listener does not keep its receiver alive, and a
    // dead one no longer counts.
    child = nullptr;
    EXPECT_FALSE(root->hasEventListener("e"));
}

TEST_F(Events, ANodesListIsFixedWhenItsTurnBegins) {
    const Listener removed = note("removed");
    child->addEventListener("e", {rig.observer(), [&] {
                                      child->removeEventListener("e", removed);
                                      child->addEventListener("e", note("added"));
                                      // Drops the test's reference in the middle of the node's own
                                      // dispatch, which must still finish. The removed listener is
                                      // heard and the added one is not.
                                      child = nullptr;
                                  }});
    child->addEventListener("e", removed);

    child->dispatch("e");
    EXPECT_THAT(heard, ElementsAre("removed"));
}

TEST_F(Events, AThrowOrAnUnheardErrorEventIsAnUncaughtError) {
    // The exception is caught per listener, so "next" still runs.
    child->addEventListener("e", {rig.observer(), [] { throw std::runtime_error("broken"); }});
    child->addEventListener("e", note("next"));
    child->dispatch("e");
    // Nobody listens for this type, and an unheard error event is reported like a thrown error.
    child->dispatch<IOErrorEvent>("gone", IOErrorEvent::streamError);

    EXPECT_THAT(heard, ElementsAre("next"));
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(test::HasText("broken"), test::HasText("#2044")));
}

} // namespace
} // namespace rt

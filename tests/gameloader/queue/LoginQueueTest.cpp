/*
 * Drives the login queue with scripted answers on the rig's clock. While an answer holds a queue
 * message, the loader shows the place and asks again after a delay that grows with the place. An
 * answer without one either signs the player in or ends in the error callback.
 */
#include "gameloader/queue/LoginQueue.h"

#include "gameloader/queue/LoginQueueView.h"
#include "runtime/text/TextField.h"
#include "tests/gameloader/LoaderRun.h"
#include "tests/support/Screenshot.h"

namespace gameloader {
namespace {

using LoginQueueTest = test::LoaderTest;

TEST_F(LoginQueueTest, WaitsLongerFurtherBackAndShowsThePlace) {
    struct Case {
        QByteArray message;
        rt::Millis delay;
        QString time;
        QString total;
        int cells;
    };
    // A message holds the place, the wait in milliseconds and the total. The delay steps up past
    // places 100, 200 and 300. The minutes are the whole ones plus one, so 59999 gives 1 and 60000
    // gives 2. A negative wait is still being calculated, "x" reads as 0, and a missing total
    // shows as 0.
    const Case cases[] = {
        {"301|-2|400", 30'000, "Calculating...", "400", 3},
        {"300|60000|390", 20'000, "2  Minutes", "390", 3},
        {"201|59999|380", 20'000, "1  Minutes", "380", 3},
        {"200|0", 10'000, "1  Minutes", "0", 3},
        {"101|x|7", 10'000, "1  Minutes", "7", 3},
        {"100|0|7", 5'000, "1  Minutes", "7", 3},
        {"5|0|7", 5'000, "1  Minutes", "7", 2},
        {"-1|0|7", 5'000, "1  Minutes", "7", 0},
    };
    // Of the answers that are served once, the one registered last is used first, so the table is
    // registered backwards.
    for (auto next = std::rbegin(cases); next != std::rend(cases); ++next)
        transport.serve("/login", {.body = "<r message='" + next->message + "'/>"}, 1);
    start();
    ASSERT_TRUE(waitForRequest("/login"));

    for (const Case& next : cases) {
        SCOPED_TRACE(next.message.toStdString());
        const test::SentRequest before = transport.requests("/login").back();
        // When the next request goes out, the panel still shows the answer before it, which is
        // this case's.
        ASSERT_TRUE(waitForRequest("/login", transport.count("/login") + 1));
        const test::SentRequest after = transport.requests("/login").back();
        // The delay counts from the answer's arrival, so the latency comes on top of it.
        EXPECT_EQ(after.time - before.time, transport.latency() + next.delay);
        EXPECT_EQ(after.field("p"), before.field("p"));
        EXPECT_NE(after.field("rnd"), before.field("rnd"));

        const auto panel = find<LoginQueueView>()->getChildAt(0).as<rt::MovieClip>();
        EXPECT_EQ(panel->child<rt::TextField>("timeTxt")->text(), next.time);
        EXPECT_EQ(panel->child<rt::TextField>("countTxt")->text(), next.total);
        // Three cells give 50 and two give 35; a negative place shows no number.
        EXPECT_EQ(panel->child("numberPos")->width(), next.cells ? 15 * next.cells + 5 : 0);
        test::screenshot(rig, "login-queue-" + next.total);
    }

    stage().setWindowSize({395, 620});
    EXPECT_EQ(find<LoginQueueView>()->position(), QPointF(-3, 200));

    // The scripted answers are used up, so the server's ordinary one lets the login go on and the
    // queue's view has to leave.
    ASSERT_TRUE(waitForRequest("resouececheck.sq"));
    EXPECT_FALSE(find<LoginQueueView>());
}

TEST_F(LoginQueueTest, SignsInOnlyWithAUserIdAndWithoutARefusal) {
    const std::pair<QByteArray, bool> cases[] = {
        {"<r userId='7'/>", true},
        {"<r userId='7' value='false'/>", false},
        {"<r userId='0' value='true' message='Login Succeed'/>", false},
        {"", false},
    };
    for (const auto& [answer, isSignedIn] : cases) {
        transport.serve("https://game/login", answer);
        QList<bool> outcomes;
        const auto queue = rig.make<LoginQueue>("https://game/login", rt::FormFields());
        queue->backCall = {rig.observer(), [&] { outcomes << true; }};
        queue->errorCall = {rig.observer(), [&] { outcomes << false; }};
        queue->load();
        // A minute is twice the longest delay, so a second callback or a repeated attempt would
        // show in the outcomes.
        rig.advance(60'000);
        EXPECT_THAT(outcomes, ::testing::ElementsAre(isSignedIn)) << answer.toStdString();
    }
}

} // namespace
} // namespace gameloader

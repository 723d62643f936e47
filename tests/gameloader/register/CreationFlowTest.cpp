/*
 * Follows a new character from the typed name to the launch of a scripted client. The name is
 * checked locally, sent to the creation service, and on success the progress is saved, the page
 * and the portal are told and the client is launched. The transport's scripted answers and faults
 * show which failures give the name view back to the player and which are passed over. Most cases
 * reach the name view through the player helper, whose submit leaves one second for the answer.
 */
#include "gameloader/RegisterLuncher.h"
#include "gameloader/loading/RegisterLoading.h"
#include "gameloader/manager/AgentFilterManager.h"
#include "gameloader/manager/FilterWordManager.h"
#include "gameloader/register/CreationNotices.h"
#include "tests/gameloader/ScriptedClient.h"
#include "tests/gameloader/register/Creator.h"

namespace {

using namespace gameloader;
using test::Fault;
using test::HasText;
using testing::ElementsAre;

// The transport finds requests by a part of their address, so these fragments are enough to serve,
// fail or count them.
constexpr char CREATE[] = "visualizeregister";
constexpr char SAVE[] = "updateplayernovice";

class CreationFlowTest : public test::ScriptedClientTest {
protected:
    test::Creator player{*this};
    test::Keyboard keyboard{rig};

    // The scripted client notes the calls made to it, and this one marks the hand-over from the
    // loader.
    bool clientIsLaunched() { return !client().calls.filter("lunch(").isEmpty(); }
    // The button is off while a request is out, so its return tells that the attempt has ended.
    bool canConfirm() { return player.nameView()->enterGame()->enable(); }
};

TEST_F(CreationFlowTest, ANameIsTestedBeforeItIsSent) {
    ASSERT_TRUE(player.openNameView());
    EXPECT_EQ(player.alert(), "Choose a name for your character.");
    // With this on, spaces inside a name cannot hide a forbidden word.
    EXPECT_TRUE(singleton<FilterWordManager>().filterTrim);

    const std::pair<const char*, const char*> refusals[] = {
        {"  ", "Please type a name. Use 4 to 12 letters."},
        {"theAdmin", "That name holds a forbidden word or sign."},
        {"abc", "That name is too short. Use 4 to 12 letters."},
        {"ab@cd", "That name holds a forbidden word or sign."},
        {"abcdefghijklm", "That name is too long. Use 4 to 12 letters."},
        {"cheapgold", "That name holds a forbidden word or sign."}};
    for (const auto& [name, alert] : refusals) {
        // Set by code, as the launcher's text bar does, a name gets past the field's own guard.
        player.nameView()->inputTxt()->setText(name);
        // The Enter key runs the same checks as the button and must send nothing for a refused
        // name.
        keyboard.press(rt::keys::ENTER);
        EXPECT_EQ(player.alert(), alert) << name;
    }
    EXPECT_EQ(transport.count(CREATE), 0);

    // A refusal keeps the name view open, so that a second name can be submitted.
    transport.serve(CREATE, R"(<r value="false"/>)");
    // "ññ" has two letters but counts as four, the shortest length taken. The next name has
    // exactly twelve, the longest.
    player.submit("ññ");
    player.submit("abcdefghijkl");
    EXPECT_EQ(transport.count(CREATE), 2);
}

TEST_F(CreationFlowTest, EachRoleHasItsSexAndIcon) {
    // The refusal keeps the loader in the creation screen, so that one run can go through the six
    // roles.
    transport.serve(CREATE, R"(<r value="false"/>)");
    ASSERT_TRUE(player.open());
    QStringList sent;
    for (int index = 1; index <= 6; ++index) {
        player.tapRole(index);
        player.tapConfirm();
        player.settle();
        player.submit("Clarissa");
        // Each pass sends exactly one request, so role n is found at n - 1.
        const auto request = transport.requests(CREATE).at(index - 1);
        sent << request.field("sex") + '/' + request.field("icon");
        player.tapBack();
        player.settle();
    }
    // Odd roles send sex 1 with icons 1, 3 and 2, and even roles send sex 0 with icons 4, 6 and 5.
    EXPECT_THAT(sent, ElementsAre("1/1", "0/4", "1/3", "0/6", "1/2", "0/5"));
}

TEST_F(CreationFlowTest, AnyAnswerButASuccessLetsThePlayerTryAgain) {
    ASSERT_TRUE(player.openNameView());
    // Success needs the exact text "true" and a type that is not 0 or 1. An answer that is not
    // well-formed XML counts as a refusal without a message, so the alert is empty.
    const std::pair<const char*, const char*> refusals[] = {
        {R"(<r value="True" message="Capital"/>)", "Capital"},
        {R"(<r value="true" type="0")", ""},
        {R"(<r value="true" type="1" message="Type"/>)", "Type"},
        {"Bad gateway", ""}};
    for (const auto& [answer, alert] : refusals) {
        transport.serve(CREATE, answer);
        player.submit("Clarissa");
        EXPECT_EQ(player.alert(), alert) << answer;
        EXPECT_TRUE(canConfirm()) << answer;
    }
    EXPECT_EQ(transport.count(SAVE), 0);

    // Type 3 passes, and the name view that was refused four times still works.
    transport.serve(CREATE, R"(<r value="true" type="3"/>)");
    player.submit("Clarissa");
    EXPECT_EQ(transport.requests(SAVE).at(0).field("noviceprocess"), "0");
    EXPECT_TRUE(clientIsLaunched());
}

TEST_F(CreationFlowTest, AnOutageDoesNotSilenceLaterAttempts) {
    ASSERT_TRUE(player.openNameView());
    transport.inject(CREATE, Fault::Unreachable);
    player.submit("Clarissa");
    // The failure may take longer to be reported than the second that submit waits, so the clock
    // runs on until the button is back.
    ASSERT_TRUE(rig.advanceUntil([&] { return canConfirm(); }));
    EXPECT_EQ(player.alert(), "");

    transport.clearFaults();
    player.submit("Clarissa");
    EXPECT_TRUE(clientIsLaunched());
}

TEST_F(CreationFlowTest, AFailedProgressSaveStillLeadsIntoTheGame) {
    // The character exists by the time its progress is saved, so a failure there must not keep the
    // player out.
    transport.inject(SAVE, Fault::Unreachable);
    ASSERT_TRUE(player.openNameView());
    player.submit("Clarissa");
    EXPECT_TRUE(clientIsLaunched());
}

TEST_F(CreationFlowTest, OneRequestIsSentAndItsAnswerCountsAfterGoingBack) {
    // The answer takes five seconds, so the further attempts and the way back all fall within the
    // wait.
    transport.serve(CREATE, {.body = R"(<r value="true"/>)", .latency = 5'000});
    ASSERT_TRUE(player.openNameView());
    // The name field has the focus once the view is open. The second Enter and the submit after it
    // meet a request that is already out.
    keyboard.type("Clarissa\n\n");
    player.submit("Clarissa");
    player.tapBack();
    player.settle();
    EXPECT_TRUE(player.choice()->visible());

    // Going back does not cancel the request: its answer still launches the client from the role
    // view.
    EXPECT_TRUE(rig.advanceUntil([&] { return clientIsLaunched(); }));
    EXPECT_EQ(transport.count(CREATE), 1);
    EXPECT_EQ(transport.count(SAVE), 1);
}

TEST_F(CreationFlowTest, ThePageAndThePortalHearOfTheCharacter) {
    const auto& page = rig.device().hostInPage();
    parameters["site"] = "lurden_7";
    ASSERT_TRUE(player.openNameView());
    // The host has to be set before the submit, since the notice goes out on success. The site's
    // number takes the place of {}, so site 7 gives assist7.
    singleton<CreationNotices>().assistHost = "assist{}.example";
    player.submit("Clarissa");

    // The notices carry the account's name, clara, and not the character's.
    EXPECT_THAT(page.calls.last(3), ElementsAre("kesvora.sendevent(playercreated, lurden_7, clara)",
                                                "setFirstLeave()", "CompleteRegistration(lurden_7)"));
    // The address is compared up to "rnd=0." because the rest of the number is random.
    EXPECT_THAT(transport.requests("playerNotify").at(0).url.toString(),
                HasText("http://assist7.example/playerNotify?username=clara&site=lurden_7&type=4&rnd=0."));
    EXPECT_TRUE(clientIsLaunched());
}

TEST_F(CreationFlowTest, OnlyThePortalsOwnSitesAreReportedToIt) {
    // A site without a number after the underscore reports to host 0, and the rest of its name
    // must not get into the address. The prefix has to match whole and in its case, and an empty
    // setting turns the report off.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"lurden", "a{}.example", "a0.example"},
        {"lurden_x.org/", "a{}.example", "a0.example"},
        {"lurden7_1", "a{}.example", ""},
        {"Lurden_1", "a{}.example", ""},
        {"lurden_1", "", ""}};
    const auto notices = rig.make<CreationNotices>();
    const auto userInfo = rig.make<UserInfo>();
    for (const auto& [site, setting, host] : cases) {
        // With the earlier requests gone, the first one left belongs to this case, and a count of
        // zero means that nothing was sent.
        transport.forgetRequests();
        userInfo->site = site;
        notices->assistHost = setting;
        notices->announce(*userInfo);
        player.settle();
        EXPECT_EQ(transport.count() ? transport.requests().front().url.host() : "", host) << site;
    }
}

TEST_F(CreationFlowTest, MissingTextFilesLeaveTheManagersEmpty) {
    // The fault covers the word lists and the translations alike, so the first alert is empty as
    // well.
    transport.inject(".txt", Fault::Unreachable);
    ASSERT_TRUE(player.openNameView());
    EXPECT_EQ(player.alert(), "");
    // A missing file still counts as set up, with no words in it, or the loader would go on
    // waiting.
    EXPECT_TRUE(singleton<AgentFilterManager>().hasSetup());
    player.submit("theAdmin");
    // The empty lists let the name through, and with no translations loaded this text can only
    // come from the service's answer.
    EXPECT_EQ(player.alert(), "That name is not allowed.");
}

TEST_F(CreationFlowTest, TheDownloadsFillTheSecondHalfOfTheLoadingScreen) {
    // The module's real bytes are served, so that it is still valid when its late second piece
    // arrives.
    const QByteArray module = server.resources().file("ui/en_us/swf/mainloadingii.swf").value();
    transport.serve("mainloadingii.swf", {.body = module, .latency = 8'000, .pieces = 2});
    start(standin::demo::WITHOUT_CHARACTER);
    // Three of the four files are in, and half of the last.
    EXPECT_TRUE(rig.advanceUntil([&] { return shows("68"); }));
}

TEST_F(CreationFlowTest, AMissingModuleIsAnUncaughtError) {
    transport.inject("mainloadingii.swf", Fault::Unreachable);
    start(standin::demo::WITHOUT_CHARACTER);
    // Half a minute leaves time for the download to be given up before the errors are read.
    rig.advance(30'000);
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText("registration module mainloadingii")));
}

TEST_F(CreationFlowTest, ItsOwnLoadingScreenShowsOnlyWhenTheFilesAreSlow) {
    startWithoutLogin();
    // The stalled request holds up the loader's own sequence while the luncher is driven by hand.
    transport.inject("resouececheck.sq", Fault::Stall);
    // At a latency of 2,000 the files are still out when the screen falls due at 1,500; at 10 they
    // are in long before.
    for (const auto& [latency, isShown] : {std::pair{2'000, true}, {10, false}}) {
        transport.setLatency(latency);
        const auto screen = RegisterLoading::instance(game());
        const auto luncher = game().make<RegisterLuncher>();
        int endings = 0;
        luncher->lunch(config(), game().make<UserInfo>(), stage(), true,
                       {rig.observer(), [&] { ++endings; }});
        rig.advance(1'499);
        EXPECT_FALSE(screen->stage());
        rig.advance(1);
        EXPECT_EQ(screen->stage() != nullptr, isShown);

        EXPECT_TRUE(rig.advanceUntil([&] { return player.choice() != nullptr; }));
        EXPECT_FALSE(screen->stage());
        luncher->unload();
        // A second unload must not report the end again.
        luncher->unload();
        EXPECT_EQ(endings, 1);
    }
}

} // namespace

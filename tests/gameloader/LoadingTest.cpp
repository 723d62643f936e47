/*
 * Runs the real loader from its start-up parameters to the client's loading screen and checks what
 * it sends, shows and opens. Tests first change the served configuration, the account or the
 * parameters, then call start and advance the rig, as nothing moves by itself. Results are read
 * from the recorded requests, the visible text, the opened links and the uncaught errors. Tests
 * that start several runs call kill between them, while the transport's request counts carry on
 * across runs.
 */
#include "framework/ui/ComponentSetting.h"
#include "gameloader/UserInfo.h"
#include "gameloader/utils/CrytoUtils.h"
#include "runtime/device/PageBridge.h"
#include "runtime/movie/Picture.h"
#include "standin/server/game/LoginCipher.h"
#include "standin/server/resources/Pictures.h"
#include "tests/gameloader/LoaderRun.h"
#include "tests/support/Screenshot.h"

namespace gameloader {
namespace {

using test::HasText;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Link = test::TestShell::Link;

class LoadingTest : public test::LoaderTest {
protected:
    /// Serves the server's configuration with every match of the pattern replaced.
    void editConfig(const QString& pattern, const QString& replacement) {
        // Starts from the server's own configuration each time, so edits made by successive calls
        // do not add up.
        transport.serve(
            "config.xml",
            server.gameRequests().config().replace(QRegularExpression(pattern), replacement).toUtf8());
    }

    // A reference to the shell's own list, so emptying it here also clears it for the next run.
    std::vector<Link>& opened = rig.device().shell().opened;
};

TEST_F(LoadingTest, SignsInAndRecordsWhatTheGameNeeds) {
    // Of these, playfb and p2 travel with the login, whereas rid and sid do not and are only kept
    // in UserInfo.
    parameters = {{"playfb", "fb"}, {"p2", "undefined"}, {"rid", "r"}, {"sid", "s"}};
    start();
    ASSERT_TRUE(waitForRequest("resouececheck.sq"));

    EXPECT_EQ(stage().scaleMode(), rt::StageScaleMode::NoScale);
    EXPECT_THAT(transport.requests("loginselectlist").at(0).fields().names(),
                ElementsAre("username", "site", "rnd"));
    const test::SentRequest login = transport.requests("/login").at(0);
    EXPECT_THAT(login.fields().names(), ElementsAre("p", "site", "playfb", "p2", "client", "rnd"));
    EXPECT_EQ(login.field("client"), "false");
    EXPECT_EQ(transport.connections(843).size(), 1u);

    const auto info = find<UserInfo>();
    const standin::Account& account = *server.accounts().named(standin::demo::ACTIVE);
    EXPECT_EQ(info->get("userId"), account.id);
    EXPECT_EQ(info->key, account.gameKey);
    // Joined so that one comparison covers three fields: fb, r and s.
    EXPECT_EQ(info->playfb + info->rid + info->sid, "fbrs");

    const auto& settings = singleton<framework::ComponentSetting>();
    EXPECT_EQ(settings.VERTION_PATH, server.addresses().web + "/resa/template/version.xml");
    EXPECT_EQ(transport.requests("resouececheck.sq").at(0).field("rnd"), rt::toText(settings.LOGIN_RND));
}

TEST_F(LoadingTest, EncryptsALongLoginWithAnEscapedName) {
    const standin::LoginCipher cipher;
    // Puts the modulus of the test's own cipher into the configuration, so that the test can
    // decrypt what the loader encrypts.
    editConfig(R"(PublicKeyModulus="[^"]*")", "PublicKeyModulus=\"" + cipher.modulus().toBase64() + '"');
    // A key this long makes the loader use /login2 instead of /login.
    const QString key(400, 'k');
    parameters = {{"user", "Añ a|~@-_.*+/%"}, {"key", key}, {"p2", "x"}};
    start();
    ASSERT_TRUE(waitForRequest("/login2"));

    const auto decrypt = [&](const QString& p) {
        return cipher.decrypt(QByteArray::fromBase64(p.toLatin1()));
    };
    // The plain text is name, key, temporary password and 0, split by bars. A bar inside the name
    // is escaped as %7C, so it cannot be taken for a separator.
    EXPECT_EQ(
        decrypt(transport.requests("/login2").at(0).field("p")),
        rt::format("A%C3%B1%20a%7C%7E@-_.*+/%25|{}|{}|0", key, find<UserInfo>()->tempPassword).toUtf8());
    // The length is given because the first byte is zero, which would otherwise end the literal.
    // The last two bytes are ñ in UTF-8.
    EXPECT_EQ(decrypt(CrytoUtils::rsaEncry(cipher.modulus().toBase64(), cipher.exponent().toBase64(), "ñ")),
              QByteArray("\0\2\xC3\xB1", 4));
}

TEST_F(LoadingTest, FallsBackOnTheDefaultConfigurationAndSecuresItsAddresses) {
    // Turns the served addresses into plain http, so that only the http parameter can bring them
    // back to https.
    editConfig("https:", "http:");
    parameters = {{"config", "x"}, {"http", "https:"}};
    start();

    ASSERT_TRUE(waitForRequest("resouececheck.sq"));
    // Equal counts mean that no request went to any other address.
    EXPECT_EQ(transport.count(server.addresses().web), transport.count());
}

TEST_F(LoadingTest, TellsAPortalsPageAndItsDesktopClient) {
    test::TestPage& page = rig.device().hostInPage();
    parameters["site"] = "tolvex_1";
    start();
    // The page's answer has to arrive before the login is sent, as it decides the client field:
    // true here, false in a start without a page.
    rig.service<rt::PageBridge>().answer("SetIsDesktop");
    ASSERT_TRUE(waitForRequest("resouececheck.sq"));

    const test::SentRequest login = transport.requests("/login").at(0);
    EXPECT_EQ(login.field("client"), "true");
    EXPECT_THAT(page.calls, ElementsAre("isSafeRuntime(1,2,3,0)", "setSelfAdapting()", "IsDesktop()",
                                        "SetTitleText(Quenfield)", "SetVerText(1)",
                                        "CheckLogin(tolvex_1, " + login.field("p") + ", Login Succeed)"));
}

TEST_F(LoadingTest, ShowsARefusalAndReturnsHome) {
    struct Case {
        QString code;
        QString steam;
        QString text;
        QString home;
    };
    // The first code is translated into a message, while the second has no translation and is
    // shown as it came. The steam parameter changes only the page returned to.
    for (const Case& next : {Case{"Ip Is Forbid ", "", "This IP address is banned.", "/"},
                             Case{"Check Code Failed 1", "1", "Check Code Failed 1", "/#/steam"}}) {
        server.accounts().named(standin::demo::ACTIVE)->refusal = next.code;
        parameters["steam"] = next.steam;
        start();
        ASSERT_TRUE(
            rig.advanceUntil([&] { return shows(next.text + "，Redirecting to login screen in 3"); }));
        // Just short of the three seconds announced, so nothing may have opened yet.
        rig.advance(2'999);
        EXPECT_THAT(opened, IsEmpty());
        rig.advance(60'000);
        // Taking the list out leaves it empty for the next case, and a single entry after a whole
        // minute shows that the return happens once.
        EXPECT_THAT(std::exchange(opened, {}), ElementsAre(Link{server.addresses().web + next.home, "_top"}));
        kill();
    }
    // One login for each of the two cases, so a refusal is not tried again.
    EXPECT_EQ(transport.count("/login"), 2);
}

TEST_F(LoadingTest, ReturnsHomeOnlyToAWebAddress) {
    // With a mailto address as the site, the refusal is still shown, but going home ends in a
    // SecurityError and opens nothing.
    editConfig(R"(<SITE value="[^"]*")", R"(<SITE value="mailto:a@example.test?attach=/data/x")");
    server.accounts().named(standin::demo::ACTIVE)->refusal = "Ip Is Forbid ";
    start();
    rig.advance(60'000);

    EXPECT_TRUE(shows("This IP address is banned."));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText("SecurityError")));
}

TEST_F(LoadingTest, AnUnknownSiteAsksNothingAndOpensNothing) {
    parameters["site"] = "nowhere";
    start();
    rig.advance(10'000);

    EXPECT_TRUE(shows("Unable to find site:nowhere ,Redirecting to login screen in 3 seconds..."));
    // The single request is the one for the configuration, since the site is looked up in its
    // content.
    EXPECT_EQ(transport.count(), 1);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(LoadingTest, AnUnusableConfigurationEndsTheStart) {
    // Pattern, replacement and expected error. The rows rename the config element, rename the key
    // element and remove the modulus attribute.
    const std::array<QString, 3> cases[] = {
        {"config>", "other>", "SELECTLIST_LOAD_ERROR: Load config file fail! Please try again later!"},
        {"RSAKey", "Other", "no usable RSA key"},
        {R"(PublicKeyModulus="[^"]*")", "", "no usable RSA key"},
    };
    for (const auto& [pattern, replacement, error] : cases) {
        editConfig(pattern, replacement);
        start();
        rig.advance(10'000);
        EXPECT_THAT(rig.takeUncaughtErrors(), ElementsAre(HasText(error)));
        kill();
    }
    // Holds over all the runs together: none of them asked for anything but the configuration.
    EXPECT_EQ(transport.count(), transport.count("config.xml"));
}

TEST_F(LoadingTest, TheMainLoadingScreenShowsTheDownloadedBackgroundWhenItFits) {
    const QPoint inPicture(450, 150);
    // Runs the loader up to its main loading screen and answers the colour at that point of the
    // picture. The colour has to be read before kill ends the run.
    const auto shownInPicture = [&] {
        // The client's own files never come, so the screen stays.
        transport.inject("/resa/2.png", test::Fault::Stall);
        start();
        EXPECT_TRUE(rig.advanceUntil([this] { return shows("Total Progress"); }));
        // The 1000x600 picture is centred, so its corner lies at half the spare space: a stage of
        // 1200x800 gives a margin of 100 each way and samples (550, 250).
        const QSizeF margin = (stage().stageSize() - QSizeF(1000, 600)) / 2;
        const unsigned color = test::colorOnScreen(rig, QPointF(margin.width(), margin.height()) + inPicture);
        kill();
        return color;
    };
    // The stand-in's own picture is one of a size that the screen takes as it is.
    EXPECT_EQ(shownInPicture(), QImage::fromData(standin::backgroundPicture()).pixel(inPicture) & 0xFFFFFF);

    // A single flat colour, so one sampled point is enough to tell whether the served picture is
    // shown.
    constexpr unsigned downloaded = 0x19C37D;
    // Sizes from 900x500 to 1000x600 fit, both ends included, and one pixel beyond either end is
    // refused. The empty size stands for a missing file, answered with 404.
    const std::pair<QSize, bool> cases[] = {
        {{1000, 600}, true}, {{900, 500}, true}, {{1001, 600}, false}, {{900, 499}, false}, {{}, false}};
    for (const auto& [size, isShown] : cases) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(downloaded);
        transport.serve("background.jpg",
                        size.isEmpty() ? test::Answer{.status = 404}
                                       : test::Answer{.body = rt::movie::encodePicture(picture, "png")});
        // A picture that is refused must leave some other colour at the sampled point.
        EXPECT_EQ(shownInPicture() == downloaded, isShown) << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace gameloader

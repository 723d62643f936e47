/*
 * Checks the services that face the device: leaving the application, opening links, saving through
 * a dialog and talking to a hosting page. A test rig stands in for the device and records quits,
 * opened addresses, save requests and page calls, which the tests read back. Results that must
 * come later are checked twice, before and after rig.advance, and a restart of the rig shows what
 * was really stored.
 */
#include "runtime/device/Application.h"
#include "runtime/device/Navigation.h"
#include "runtime/device/PageBridge.h"
#include "runtime/device/SaveDialog.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/support/TestDevice.h"
#include "tests/support/Testing.h"

#include <QFile>

namespace {

using namespace rt;
using testing::ElementsAre;

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(Application, WhatListenersStoreOnLeavingSurvivesAKill) {
    // Each way of leaving gets a fresh rig, so the second cannot pass on what the first one
    // stored.
    for (const auto& [type, leave] : {std::pair{Event::DEACTIVATE, &Application::deactivate},
                                      std::pair{Event::EXITING, &Application::exit}}) {
        test::Rig rig;
        // Opens the object anew at each call, so the check after the restart reads what was kept
        // and not a held copy.
        const auto data = [&] { return rig.service<LocalObjects>().open("notes")->data(); };
        // The listener only changes the data and asks for no save, so leaving must write it out
        // after the listeners have run.
        rig.service<Application>().addEventListener(type,
                                                    {rig.observer(), [&] { data()->insert("last", 7); }});
        (rig.service<Application>().*leave)();
        rig.restart();
        EXPECT_EQ(data()->value("last").toInt(), 7) << type;
    }
}

TEST(Application, ExitsOnceEvenWhenAListenerAsksAgain) {
    test::Rig rig;
    Application& application = rig.service<Application>();
    // Asks for exit from inside exit. Without a guard this would recurse or quit a second time.
    application.addEventListener(Event::EXITING, {rig.observer(), [&] { application.exit(); }});
    application.exit();
    EXPECT_EQ(rig.device().lifecycle().quits, 1);
}

TEST(Application, ReadsTheDescriptor) {
    test::Rig rig;
    const Application& application = rig.service<Application>();
    const QString file = rig.packageDirectory() + '/' + Application::descriptorFile;
    // An absent descriptor throws, and so does one that breaks off in the middle; neither is taken
    // as having an empty value.
    EXPECT_THROW(application.descriptorValue("versionNumber"), Error);
    writeFile(file, "<application><versionNumber>");
    EXPECT_THROW(application.descriptorValue("versionNumber"), Error);
    writeFile(file, "<application xmlns='urn:a'><initialWindow><renderMode> GPU "
                    "</renderMode></initialWindow></application>");
    // Elements are found although the document declares a default namespace, and the text " GPU "
    // comes back trimmed. A path that leads nowhere gives an empty text, not an error.
    EXPECT_EQ(application.descriptorValue("initialWindow/renderMode"), "GPU");
    EXPECT_EQ(application.descriptorValue("android/displayCutoutMode"), "");
}

TEST(Navigation, OpensOnlyWebAddressesAndPlainMailLinks) {
    // Web takes http and https in any letter case and needs a host, so "http:/etc/passwd" is
    // refused. Mail goes by the names of the fields after decoding them: "%61ttachment" reads as
    // "attachment" and is refused, while "To" passes despite its capital. One unwelcome field
    // refuses the whole link.
    enum Way { Web, Mail };
    const struct {
        Way way;
        const char* address;
        bool opens;
    } cases[] = {
        {Web, "HTTPS://example.test/#/a", true},
        {Web, "http://example.test:8080/x?y=1", true},
        {Web, "mailto:a@example.test", false},
        {Web, "file:///bin/sh", false},
        {Web, "javascript:alert(1)", false},
        {Web, "intent://scan/#Intent;scheme=zxing;end", false},
        {Web, "http:/etc/passwd", false},
        {Web, "/etc/passwd", false},
        {Web, "", false},
        {Mail, "mailto:?subject=a%20b&body=c", true},
        {Mail, "mailto:a@example.test?cc=b@example.test&To=c@example.test", true},
        {Mail, "mailto:a@example.test?attach=/data/x", false},
        {Mail, "mailto:a@example.test?subject=a&%61ttachment=/data/x", false},
        {Mail, "mailto:?bcc=b@example.test", false},
        {Mail, "https://example.test/", false},
    };
    test::Rig rig;
    auto& opened = rig.device().shell().opened;
    for (const auto& [way, address, opens] : cases) {
        const auto open = [&] {
            if (way == Web)
                navigateTo(*rig.observer(), address);
            else
                openMailLink(*rig.observer(), address);
        };
        // The cases share one rig, so the record is cleared to count this address alone.
        opened.clear();
        if (opens)
            EXPECT_NO_THROW(open()) << address;
        else
            EXPECT_THROW(open(), Error) << address;
        // A refused address must throw and also leave the shell untouched.
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << address;
    }
}

TEST(SaveDialog, ReportsEachOutcomeOnALaterTurn) {
    using Kind = SaveOutcome::Kind;
    test::Rig rig;
    // No path means the user cancelled, and a path in a folder that does not exist makes the write
    // fail.
    const std::pair<std::optional<QString>, Kind> cases[] = {
        {std::nullopt, Kind::Cancelled},
        {rig.dataDirectory() + "/missing/report.txt", Kind::Failed},
        {rig.dataDirectory() + "/report.txt", Kind::Saved}};
    for (const auto& [path, expected] : cases) {
        std::optional<Kind> kind;
        rig.service<SaveDialog>().save(
            "Save", "report.txt", "body",
            {rig.observer(), [&](const SaveOutcome& outcome) { kind = outcome.kind; }});
        // Answers the latest request. The outcome must not arrive inside this call, so that the
        // receiver is not entered while its caller is still running; it comes with the next
        // advance.
        rig.device().shell().saveRequests.back().choose(path);
        EXPECT_FALSE(kind);
        rig.advance();
        EXPECT_EQ(kind, expected);
    }
    EXPECT_EQ(rig.service<Files>().storage().read("report.txt"), "body");
}

TEST(PageBridge, SkipsAnAbsentPageAndForgetsAnEndedGame) {
    test::Rig rig;
    PageBridge& bridge = rig.service<PageBridge>();
    // With no page to call, the result is null and not an error.
    EXPECT_TRUE(bridge.callPage("early").isNull());

    test::TestPage& page = rig.device().hostInPage();
    page.functions["agent"] = [] { return "browser"; };
    EXPECT_EQ(bridge.callPage("agent", {"a", 2}).toString(), "browser");
    // A function the page lacks gives null as well, but the call does reach the page and is
    // recorded. "early" is absent from the record, as there was no page then.
    EXPECT_TRUE(bridge.callPage("missing").isNull());
    EXPECT_THAT(page.calls, ElementsAre("agent(a, 2)", "missing()"));

    int answers = 0;
    const Ref<Domain> game = rig.runtime().createDomain();
    // The receiver belongs to the game's domain, which ties the callback to the life of that game.
    bridge.addCallback("ping", {game->make<EventDispatcher>().get(), [&] { ++answers; }});
    EXPECT_TRUE(bridge.answer("ping"));
    game->close();
    rig.advance();
    // After the close, answer returns false and the count stays at 1: the callback was dropped,
    // not just ignored.
    EXPECT_FALSE(bridge.answer("ping"));
    EXPECT_EQ(answers, 1);
}

} // namespace

#include "framework/ui/ComponentSetting.h"
#include "launcher/shell/Recarga.h"
#include "runtime/codec/Zip.h"
#include "tests/road/RoadTest.h"

namespace test {
namespace {

using Replacement = std::pair<QString, QString>;

/// The whole road, with the client's style sheet changed as a careless or hostile server might.
class StyleSheetTest : public RoadTest {
protected:
    void serveSheetWith(std::initializer_list<Replacement> replacements) {
        // Starts from the shipped bytes, so the replacements of separate calls do not add up.
        std::vector<rt::ZipEntry> entries = rt::readZip(shipped);
        QString sheet = QString::fromUtf8(entries.at(0).content);
        for (const auto& [text, replacement] : replacements) {
            // A text that the sheet lacks would leave it unchanged and the test would prove
            // nothing. The fatal assertion returns from this method only, not from the test that
            // called it.
            ASSERT_TRUE(sheet.contains(text)) << text.toStdString();
            sheet.replace(text, replacement);
        }
        entries.at(0).content = sheet.toUtf8();
        server.resources().set(archive, rt::writeZip(entries));
    }

    void serveTheShippedSheet() { server.resources().set(archive, shipped); }

    bool madeAButton() const { return client.find("players") != nullptr; }

    static constexpr const char* archive = "ui/en_us/xml/xml.png";
    // Read while the fixture is built, before a test replaces the file. The wrapper in front of
    // the payload is cut off, so the bytes can go straight to readZip.
    const QByteArray shipped =
        server.resources().file(archive).value().mid(framework::ComponentSetting::wrappedPayloadOffset);
};

TEST_F(StyleSheetTest, AButtonMadeAsAPartOfItselfEndsInAnErrorLineAtEveryStartAndTheLauncherGoesOn) {
    serveSheetWith({{R"(backStyle="buttonBack")", R"(backStyle="button")"}});
    // A later start meets the same sheet again, and must go on as the first did.
    for (int run = 1; run <= 2; ++run) {
        if (run > 1)
            kill();
        loadGame();
        ASSERT_TRUE(rig.advanceUntil([this] {
            return takeErrors("error sin capturar: Error #0: The style button is made as a part of itself: "
                              "button > button.") > 0;
        })) << "run "
            << run;
        EXPECT_TRUE(client.isUp());
        EXPECT_TRUE(waitForLine("latido")) << "The frames go on.";
    }

    serveTheShippedSheet();
    // The launcher is not killed here: a reload from the running launcher must be enough to
    // recover once the sheet is good again.
    piece<launcher::Recarga>().recargarJuego("botón");
    EXPECT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado && madeAButton(); }));
}

TEST_F(StyleSheetTest, ASheetNestedDeepWithALongChainOfParentsBringsTheGameUp) {
    constexpr int depth = 100'000;
    constexpr int parents = 100'000;
    // link0 names link1 as its parent, and so on up to link100000, which has no parent.
    QString chain;
    for (int link = 0; link < parents; ++link)
        chain += rt::format(R"(<component stylename="link{}" parentStyle="link{}"/>)", link, link + 1);
    const QString buttonClass = R"(classname="com.fennick.ui.controls.AbstractTextButton")";
    // The button's class is all that the end of the chain gives it.
    chain += rt::format(R"(<component stylename="link{}" {}/>)", parents, buttonClass);
    // The button gives up its own class for the parent link0, so it can be made only if the class
    // is found at the far end of the chain. The nested elements wrap all the components, so
    // reading the sheet has to cope with that depth too.
    serveSheetWith({
        {"<components>", "<components>" + QString("<g>").repeated(depth)},
        {"</components>", QString("</g>").repeated(depth) + "</components>"},
        {R"(<component stylename="button" )" + buttonClass,
         chain + R"(<component stylename="button" parentStyle="link0")"},
    });

    enterGame();
    EXPECT_TRUE(madeAButton());
}

} // namespace
} // namespace test

#include "tests/game_support/StandinGame.h"
#include "tests/gameloader/register/Creator.h"
#include "tests/support/Screenshot.h"

namespace {

using test::HasText;

using NewPlayerTest = test::LoaderTest;

TEST_F(NewPlayerTest, CreatesACharacterAndEntersTheGame) {
    // A reference into the server's accounts, so the later checks see what the requests have
    // changed.
    const standin::Account& account = *server.accounts().named(standin::demo::WITHOUT_CHARACTER);
    test::Creator player(*this);
    parameters["playfb"] = "fb";
    ASSERT_TRUE(player.open());
    // Files that the game needs later are fetched during the creation; /2.png is counted again at
    // the end to show that it is not loaded twice.
    for (const char* preloaded : {"/2.png", "/xml.png", "/core.swf", "/army.swf", "/5.png"})
        EXPECT_EQ(transport.count(preloaded), 1) << preloaded;

    player.tapRole(3);
    // The finger leaves the card, so that its hover effect is not in the picture.
    test::Finger(rig).moveTo({5, 5});
    player.settle();
    test::screenshot(rig, "creation-roles");
    player.tapConfirm();
    player.settle();
    player.submit("Anariel");
    EXPECT_EQ(player.alert(), "That name is taken.");
    test::screenshot(rig, "creation-name");

    // The "\n" submits by the Enter key, without the button.
    player.typeName("Clarión\n");
    ASSERT_TRUE(rig.advanceUntil([&] { return shows("Total Progress"); }));
    EXPECT_FALSE(shows("Clarión"));
    test::screenshot(rig, "creation-bars");
    EXPECT_EQ(account.character, "Clarión");
    // The order of the fields is part of the check, as is ó in its UTF-8 form %C3%B3. Role 3 gives
    // sex 1 and icon 3, and the random number is compared up to its "0.".
    EXPECT_THAT(
        QString(transport.requests("visualizeregister").back().target()),
        HasText("?client=false&userid=1003&username=clara&playfb=fb&nickname=Clari%C3%B3n&sex=1&camp=1"
                "&icon=3&site=quenfield&key=" +
                account.gameKey + "&ran=0."));
    const auto save = transport.requests("updateplayernovice").at(0);
    EXPECT_THAT(save.fields().names(), testing::ElementsAre("op", "userid", "noviceprocess", "key", "rnd"));
    EXPECT_EQ(account.noviceProcess, 19000);

    ASSERT_TRUE(rig.advanceUntil([&] { return test::StandinGame(rig).isUp(); }));
    player.settle();
    EXPECT_EQ(transport.count("/2.png"), 1);
    // Once the game is up, no object of a creation class may still be alive in its domain.
    for (const auto& object : game().objects()) {
        EXPECT_FALSE(object->qualifiedClassName().contains("register", Qt::CaseInsensitive))
            << object->qualifiedClassName();
    }
}

} // namespace

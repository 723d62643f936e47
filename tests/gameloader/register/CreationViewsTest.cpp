/*
 * Checks the role and name panels of the creation screen through taps, typed keys and the rig's
 * clock. The player helper opens a panel and lets its motions end; a case that looks at a motion
 * halfway advances the clock itself. Selection is read from the playing frames and the portrait
 * containers, and leftover motion from the tween engine's count.
 */
#include "gameloader/RegisterLuncher.h"
#include "runtime/text/TextEditor.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/gameloader/ScriptedClient.h"
#include "tests/gameloader/register/Creator.h"

namespace {

using namespace gameloader;
using testing::AnyOf;
using testing::ElementsAre;

class CreationViewsTest : public test::ScriptedClientTest {
protected:
    test::Creator player{*this};
    test::Finger finger{rig};
    test::Keyboard keyboard{rig};

    rt::Ref<rt::MovieClip> portraits() { return find<RoleInfoView>()->getChildAt(0).as<rt::MovieClip>(); }
};

TEST_F(CreationViewsTest, TheDefaultIsOneOfTheEvenRoles) {
    ASSERT_TRUE(player.open());
    EXPECT_THAT(player.selectedRoles(), ElementsAre(AnyOf(2, 4, 6)));
    // Odd roles put their portrait in contain_1 and even ones in contain_2, so the default fills
    // the second alone.
    EXPECT_EQ(portraits()->child("contain_1")->numChildren(), 0);
    EXPECT_EQ(portraits()->child("contain_2")->numChildren(), 1);

    QSet<int> defaults;
    // If the three roles are equally likely, the chance that 60 draws miss one is about 3 ×
    // (2/3)^60, under one in ten billion.
    for (int draw = 0; draw < 60; ++draw) {
        player.choice()->initDefault();
        player.settle();
        defaults << player.selectedRoles().value(0);
    }
    EXPECT_EQ(defaults, QSet({2, 4, 6}));
}

TEST_F(CreationViewsTest, OnlyTheCardOfAnotherRoleChangesTheSelection) {
    ASSERT_TRUE(player.open());
    player.tapRole(1);
    EXPECT_EQ(player.role(1)->alpha(), 0.5);
    EXPECT_TRUE(portraits()->isPlaying());
    player.settle();
    EXPECT_THAT(player.selectedRoles(), ElementsAre(1));
    EXPECT_EQ(portraits()->child("contain_1")->numChildren(), 1);
    // The portrait of the role that was left stays in its container.
    EXPECT_EQ(portraits()->child("contain_2")->numChildren(), 1);

    // Neither a tap on the selected role nor one through the clear corner above it may start a
    // change.
    player.tapRole(1);
    // The clear corner of the second card's picture lies over the first card.
    finger.tap(player.role(2)->localToGlobal({12, 20}));
    EXPECT_FALSE(portraits()->isPlaying());
    EXPECT_EQ(rig.service<rt::TweenEngine>().count(), 0);

    finger.moveTo({5, 5});
    EXPECT_EQ(player.role(1)->alpha(), 1);
}

TEST_F(CreationViewsTest, ARoleThatIsLeftWhileItFadesInStartsNoEffect) {
    ASSERT_TRUE(player.open());
    // The two pauses leave role 1 at an early and a later point of its fade. An effect that still
    // started would leave its frame playing beside that of role 3.
    for (const int pause : {50, 300}) {
        player.tapRole(1);
        rig.advance(pause);
        player.tapRole(3);
        player.settle();
        EXPECT_THAT(player.selectedRoles(), ElementsAre(3)) << pause;
    }
}

TEST_F(CreationViewsTest, ThePanelsTakeTurnsAndReturnAsTheyWere) {
    ASSERT_TRUE(player.open());
    // Off the cards, the finger's hover effect cannot alter the bounds that are compared later.
    finger.moveTo({5, 5});
    const QRectF place = player.choice()->getBounds(&stage());

    player.tapConfirm();
    // At 720 ms the first panel has gone and the second is yet to come.
    rig.advance(720);
    EXPECT_FALSE(player.choice()->visible());
    EXPECT_FALSE(player.nameView()->visible());
    player.settle();
    EXPECT_EQ(stage().focus(), player.nameView()->inputTxt());

    player.tapBack();
    player.settle();
    EXPECT_FALSE(player.nameView()->visible());
    EXPECT_TRUE(player.choice()->visible());
    EXPECT_EQ(player.choice()->getBounds(&stage()), place);
    EXPECT_EQ(player.choice()->alpha(), 1);
    EXPECT_TRUE(player.choice()->filters().empty());
}

TEST_F(CreationViewsTest, UnloadingInMidMotionLeavesNoTweenAndNoView) {
    ASSERT_TRUE(player.open());
    player.tapRole(1);
    player.tapConfirm();
    const auto luncher = find<RegisterLuncher>();
    luncher->unload();
    // The luncher can be unloaded twice, even with a role change and a panel change under way.
    luncher->unload();
    EXPECT_EQ(rig.service<rt::TweenEngine>().count(), 0);
    player.settle();
    EXPECT_FALSE(find<MainFigureView>());
    EXPECT_FALSE(find<RoleItem>());
}

TEST_F(CreationViewsTest, TheNameFieldTakesTwelveBytesAndNoSpace) {
    ASSERT_TRUE(player.openNameView());
    keyboard.type("abc def ghijklmn");
    // Without its spaces the text has 14 letters, of which the last two no longer fit.
    EXPECT_EQ(player.nameView()->nickName(), "abcdefghijkl");

    player.typeName("ñandú");
    // The word takes 7 bytes in UTF-8, so a second one would make 14. Inserted in one piece it is
    // refused whole, not cut to fit.
    rt::TextEditor(*player.nameView()->inputTxt()).type("ñandú");
    EXPECT_EQ(player.nameView()->nickName(), "ñandú");
}

} // namespace

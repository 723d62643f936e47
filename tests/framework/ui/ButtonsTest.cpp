/*
 * Drives styled buttons with a simulated pointer and clock, then checks pixel colours, positions
 * and counted events. A typical test shows a style, moves or presses the finger, advances the time
 * where a delay matters and compares the outcome. The last two tests work on nested creation
 * instead: one expects errors for styles that contain themselves, the other lets a class build a
 * subtree of its own style through the factory.
 */
#include "tests/framework/ui/Bubble.h"
#include "tests/framework/ui/Showroom.h"

namespace framework {
namespace {

using rt::MouseEvent;

/// A node of a tree, which makes its branches of its own style while it is made, down to the tree's depth.
struct Node final : BaseButton {
    // Recursive through the factory: creating a branch applies the same style, whose branches
    // attribute calls this setter on the new node. With depth 3 and two branches, levels 1 to 3
    // each add children and level 4 adds none, which gives 1 + 2 + 4 + 8 = 15 nodes.
    void setBranches(int count) {
        if (++level <= depth) {
            for (int branch = 0; branch < count; ++branch)
                addChild(singleton<ComponentFactory>().creat(stylename()).as<Node>());
        }
        // Undoes the increment even where the depth stopped the growth, so level is 0 again for
        // the next tree.
        --level;
    }

    // Static because the factory creates the nodes, which leaves no constructor argument to pass
    // the depth in. Set it before the root is made.
    static inline int depth = 0;
    static inline int level = 0;
};

// The property has no getter; it exists so that a style attribute can start the branching.
const auto registration = rt::defineClass<Node, BaseButton>(test::StyleTest::unit, "test.Node")
                              .constructor()
                              .property("branches", nullptr, &Node::setBranches);

// The inside point is the middle of an 80 by 40 button placed at home.
struct Buttons : test::Showroom {
    static constexpr QPointF inside{140, 120};
    static constexpr QPointF outside{600, 400};
    static constexpr QPointF home{100, 100};
};

TEST_F(Buttons, ShowTheirFourLooksAndShiftWhilePressed) {
    const auto button = show("button");
    const auto expectLook = [&](const char* moment, unsigned color, QPointF position) {
        EXPECT_EQ(colorAt(inside), color) << moment;
        EXPECT_EQ(button->position(), position) << moment;
    };
    const unsigned light = keyColor + 0x202020;
    const unsigned dark = keyColor - 0x202020;
    const QPointF shifted(101, 101);

    expectLook("at rest", keyColor, home);
    finger.moveTo(inside);
    expectLook("pointer over", light, home);
    finger.press(inside);
    expectLook("pressed", dark, shifted);
    finger.release();
    expectLook("released on it", light, home);
    finger.press(inside);
    // A held button keeps its pressed look when the pointer leaves. The release then decides:
    // outside it goes back to rest, not to the look for a pointer over it.
    finger.moveTo(outside);
    expectLook("held outside", dark, shifted);
    finger.release();
    expectLook("released outside", keyColor, home);
    // A press that can be cancelled leaves the button at rest, unlike the finger's presses above.
    button->dispatch<MouseEvent>(MouseEvent::MOUSE_DOWN, rt::MouseState{},
                                 rt::EventFlags{.cancelable = true});
    expectLook("a cancellable press", keyColor, home);
    finger.press(inside);
    // Disabling during a press must also undo the one pixel shift, not just change the colour.
    button->setEnable(false);
    finger.release();
    expectLook("disabled while held", 0x606060, home);
}

TEST_F(Buttons, RepeatWhileHeld) {
    const auto button = show("repeater");
    count(*button, rt::Event::CHANGE);
    finger.press(inside);
    // The press itself counts as the first change. The second comes at 600 ms, and two more follow
    // by 800 ms, which makes 4.
    rig.advance(599);
    EXPECT_EQ(heard, 1);
    rig.advance(201);
    EXPECT_EQ(heard, 4);

    // Ways to end the repeating. Leaving the button and coming back while still held does not
    // resume it.
    const std::function<void()> interruptions[] = {
        [&] { finger.release(); },
        [&] { finger.moveTo(outside), finger.moveTo(inside); },
        [&] { button->setPressEnable(false), finger.release(); },
    };
    for (const auto& interrupt : interruptions) {
        // Ends a press left over from before the loop or from the interruption that keeps holding,
        // so that the next press is a new one.
        finger.release();
        heard = 0;
        finger.press(inside);
        rig.advance(600);
        interrupt();
        rig.advance(1000);
        // One change from the press and one at 600 ms; the further second adds none.
        EXPECT_EQ(heard, 2);
    }
}

TEST_F(Buttons, SwallowEachClickThatComesTooSoonAfterTheOneBefore) {
    const auto button = show("debounced");
    count(stage(), MouseEvent::CLICK);
    // The second number is the running total of clicks that reach the stage. The third tap comes
    // 300 ms after the one that passed but only 150 ms after a swallowed one, and is swallowed
    // too: the pause is measured from the latest click, passed or not.
    for (const auto& [pause, passed] : {std::pair{300, 1}, {150, 1}, {150, 1}, {300, 2}}) {
        rig.advance(pause);
        finger.tap(button);
        EXPECT_EQ(heard, passed);
    }
}

TEST_F(Buttons, CanTakeTheMouseOnOpaquePixelsOnly) {
    const auto gem = show("gem");
    count(*gem, MouseEvent::CLICK);
    // Two pixels in from the corner, where the gem is transparent. The same point counts once the
    // transparency check is switched off.
    finger.tap({102, 102});
    EXPECT_EQ(heard, 0);
    finger.tap(gem);
    EXPECT_EQ(heard, 1);
    gem->setTransparentEnable(false);
    finger.tap({102, 102});
    EXPECT_EQ(heard, 2);
}

TEST_F(Buttons, LayOutTheirTextIconAndBackground) {
    const auto worded = show<AbstractTextButton>("textButton");
    worded->setText("A much longer text");
    const auto text = worded->textField().as<rt::TextField>();
    EXPECT_EQ(text->position(), QPointF(20, 6));
    // The button grows with its text: 30 wider and 10 higher than the text field, whatever the
    // text measures.
    EXPECT_NEAR(worded->width(), text->width() + 30, 1);
    EXPECT_NEAR(worded->height(), text->height() + 10, 1);
    finger.moveTo(test::centreOf(worded));
    EXPECT_EQ(text->textColor(), 0xFFFF00u);

    const auto pictured = create<IconButton>("iconButton");
    pictured->setOffSetX(3);
    // The x of 33 includes the offset of 3 set above. Switching the centring off changes the
    // icon's size as well as its place.
    EXPECT_EQ(pictured->icon()->getBounds(pictured), QRectF(33, 10, 20, 20));
    pictured->setAutoCenter(false);
    EXPECT_EQ(pictured->icon()->getBounds(pictured), QRectF(4, 5, 30, 10));

    const auto turned = show("button", {300, 300});
    turned->setBackgoundRotation(90);
    // The turned background is moved back to the origin, so the bounds swap 80 by 40 for 40 by 80
    // without going negative.
    EXPECT_EQ(turned->getBounds().toRect(), QRect(0, 0, 40, 80));
}

TEST_F(Buttons, ShowTheirTipWhereItFitsUntilTheyAreClicked) {
    const auto button = show("tipped");
    const auto tips = layers().getLayerByType(LayerManager::STAGE_TOP_LAYER);
    // At home the tip fits above: 65 plus its height of 30 ends 5 short of the button's top at
    // 100. With the button at the top edge there is no room above, so the tip goes to its right.
    for (const auto& [place, tipPlace] : {std::pair{home, QPointF(110, 65)}, {{100, 0}, {188, 5}}}) {
        button->setPosition(place);
        // Leaving first makes the next move a fresh entry at the button's new place.
        finger.moveTo(outside);
        finger.moveTo(test::centreOf(button));
        EXPECT_EQ(tips->getChildAt(0).as<test::Bubble>()->position(), tipPlace);
        EXPECT_EQ(colorAt(tipPlace), 0x000000u);
        finger.tap(button);
        EXPECT_EQ(colorAt(tipPlace), 0xFFFFFFu);
    }
}

TEST_F(Buttons, AStyleThatIsAPartOfItselfIsAnError) {
    addStyles(R"(<component stylename="self" parentStyle="button" backStyle="self"/>
                 <component stylename="a" parentStyle="textButton" textStyle="b"/>
                 <component stylename="b" parentStyle="button" backStyle="c"/>
                 <component stylename="c" parentStyle="iconButton" iconStyle="a"/>)",
              "loops");
    // A chain without a loop: the depth limit of 32 ends it long before deep99 names a part that
    // has no style.
    QString deep;
    for (int part = 0; part < 100; ++part)
        deep += rt::format(R"(<component stylename="deep{}" parentStyle="button" backStyle="deep{}"/>)", part,
                           part + 1);
    addStyles(deep, "deep");

    const std::pair<const char*, const char*> cases[] = {
        {"self", "The style self is made as a part of itself: self > self."},
        {"a", "The style a is made as a part of itself: a > b > c > a."},
        {"b", "The style b is made as a part of itself: b > c > a > b."},
        {"deep0", "The style deep0 has parts within parts more than 32 deep."},
    };
    for (const auto& [style, error] : cases) {
        try {
            factory().creat(style);
            ADD_FAILURE() << style;
        } catch (const rt::Error& thrown) {
            EXPECT_EQ(thrown.message(), error);
        }
        // A failed creation must leave no trace of the styles it was in the middle of, or this
        // plain button would fail as well.
        EXPECT_TRUE(show("button")) << "after " << style;
    }
}

TEST_F(Buttons, ANodeOfATreeMakesItsBranchesOfItsOwnStyle) {
    // Deeper than parts may lie within parts, and each node has a background of its own.
    addStyles(R"(<component stylename="node" parentStyle="button" classname="test.Node" branches="2"/>
                 <component stylename="thin" parentStyle="node" branches="1"/>)",
              "tree");
    for (const auto& [style, depth, nodes] : {std::tuple{"node", 3, 15}, {"thin", 40, 41}}) {
        // Branches are children made by code, not parts named by a style, so neither 40 levels nor
        // the repeated style counts as an error.
        Node::depth = depth;
        const auto tree = create<Node>(style);
        int counted = 0;
        for (std::vector<rt::Ref<Node>> level{tree}; !level.empty();) {
            counted += std::ssize(level);
            std::vector<rt::Ref<Node>> below;
            for (const auto& node : level) {
                EXPECT_TRUE(node->backgound()) << style;
                for (int child = 0; child < node->numChildren(); ++child) {
                    // Children that are not nodes, such as the background, give null here and stay
                    // out of the count.
                    if (const auto branch = node->getChildAt(child).as<Node>())
                        below.push_back(branch);
                }
            }
            level = std::move(below);
        }
        EXPECT_EQ(counted, nodes) << style;
    }
}

} // namespace
} // namespace framework

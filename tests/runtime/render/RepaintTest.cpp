/*
 * Checks that a renderer kept from frame to frame repaints no more than it must and still ends up
 * with the right picture. The first tests count paints and look at the region that render()
 * returns. The random ones apply seeded changes to a tree of sprites and compare the renderer's
 * image with a screenshot after each step. A render() with nothing changed since the last must
 * return an empty region, so the order of changes and render() calls matters.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Filters.h"
#include "runtime/render/Renderer.h"
#include "tests/runtime/display/StageFixture.h"
#include "tests/support/Screenshot.h"

#include <QRandomGenerator>

namespace {

using namespace rt;

/// Counts how often it is painted.
struct Probe final : Shape {
    void paintContent(Canvas& canvas) const override {
        ++paints;
        Shape::paintContent(canvas);
    }

    // Mutable because paintContent() is const.
    mutable int paints = 0;
};

class Repaint : public test::StageFixture {
protected:
    Ref<Probe> probe(DisplayObjectContainer& parent, QPointF position) {
        const auto shape = parent.addNew<Probe>();
        shape->graphics().beginFill(0xFFFFFF).drawRect(0, 0, 20, 20);
        shape->setPosition(position);
        return shape;
    }

    // One renderer serves the whole test, since what it repaints depends on what it drew before.
    Renderer renderer{stage};
};

TEST_F(Repaint, TouchesOnlyWhatChanged) {
    const auto moving = probe(stage, {100, 100});
    const auto still = probe(stage, {500, 100});
    still->setMask(box(stage, {500, 100, 10, 10}));
    // Nothing has been drawn yet, so the first frame covers the whole window.
    EXPECT_EQ(renderer.render(), QRegion(0, 0, 1200, 600));

    // Setting a position to the value it already has must not count as a change, nor must time
    // passing.
    moving->setX(100);
    rig.advance(100);
    EXPECT_TRUE(renderer.render().isEmpty());

    moving->setX(110);
    // The old place and the new one both need repainting, together x from 100 to 130 and y from
    // 100 to 120. The rectangle allows a margin of 5 around that.
    EXPECT_TRUE(QRect(95, 95, 40, 30).contains(renderer.render().boundingRect()));
    EXPECT_EQ(moving->paints, 2);
    EXPECT_EQ(still->paints, 1);
}

TEST_F(Repaint, KeepsAFilteredPictureWhileItOnlyMovesOrFades) {
    const auto glowing = box(stage, {100, 100, 5, 5});
    const auto inner = probe(*glowing, {0, 0});
    glowing->setFilters({rig.make<GlowFilter>()});
    renderer.render();
    // Even a fractional move must reuse the filtered picture: the region is not empty, yet the
    // child is not painted again.
    glowing->setPosition(130.3, 90);
    glowing->setAlpha(0.5);
    EXPECT_FALSE(renderer.render().isEmpty());
    EXPECT_EQ(inner->paints, 1);
    // A change inside the filtered sprite does make the kept picture stale.
    inner->setX(1);
    renderer.render();
    EXPECT_EQ(inner->paints, 2);
}

class RandomChanges : public Repaint, public testing::WithParamInterface<int> {
protected:
    RandomChanges() {
        stage.setWindowSize({360, 180});
        for (int index = 0; index < 20; ++index) {
            // The first eight go on the stage and later ones into any earlier sprite. anySprite()
            // needs a non-empty list, which holds by then.
            auto& parent = index < 8 ? stage : static_cast<DisplayObjectContainer&>(*anySprite());
            sprites.push_back(
                box(parent, {anyPoint(index < 8 ? 500 : 100), QSizeF(90, 70)}, anyColor(), 0.8));
            if (index % 2 == 0)
                sprites.back()->addNew<Bitmap>(picture, PixelSnapping::Auto, true)->setPosition(anyPoint(80));
        }
    }

    bool coin() { return random.bounded(2) == 0; }
    unsigned anyColor() { return random.generate(); }
    // Braces evaluate from left to right, so x takes its random number before y and a seed keeps
    // its meaning.
    QPointF anyPoint(double range) { return {random.bounded(range), random.bounded(range)}; }
    Ref<Sprite> anySprite() { return sprites[random.bounded(static_cast<int>(sprites.size()))]; }
    std::optional<QRectF> anyArea() {
        return coin() ? std::optional(QRectF(anyPoint(30), QSizeF(50, 40))) : std::nullopt;
    }

    void changeSomething() {
        const auto sprite = anySprite();
        const auto other = anySprite();
        // One of these runs per call. The sprite and the other may be the same one, and a removed
        // sprite stays in the list, so a later change can bring it back. The contains() test keeps
        // a container from being added to its own descendant.
        const std::function<void()> changes[] = {
            [&] { sprite->setPosition(anyPoint(300)); },
            [&] { sprite->setScaleX(0.5 + random.bounded(1.5)); },
            [&] { sprite->setRotation(random.bounded(4) ? 0 : random.bounded(360.0)); },
            [&] { sprite->setAlpha(random.bounded(4) / 3.0); },
            [&] { sprite->setVisible(random.bounded(4) != 0); },
            [&] {
                // A radius of up to 90 around (30, 30) can reach well beyond the sprite's first
                // box, so the old bounds must be repainted too.
                sprite->graphics().clear().beginFill(anyColor()).drawCircle(30, 30, random.bounded(90.0));
            },
            [&] { sprite->setFilters(coin() ? Filters{rig.make<DropShadowFilter>(20)} : Filters()); },
            [&] { sprite->setColorTransform({.redOffset = coin() ? 90.0 : 0.0}); },
            [&] { sprite->setCacheAsBitmap(coin()); },
            [&] { sprite->setMask(random.bounded(4) ? nullptr : other); },
            [&] { sprite->setScrollRect(anyArea()); },
            [&] { sprite->setScale9Grid(anyArea()); },
            [&] { sprite->removeFromParent(); },
            [&] { stage.addChildAt(sprite, random.bounded(stage.numChildren() + 1)); },
            [&] { stage.addChild(sprite); },
            [&] { sprite->contains(other) ? other : other->addChild(sprite); },
            [&] {
                // The corner stays below 40 and the size is 20, so the fill fits the 60 by 60
                // picture. Many bitmaps share it, and each one on screen must follow.
                picture->fillRect({anyPoint(40), QSizeF(20, 20)}, anyColor());
            },
            [&] { stage.setFullScreenSourceRect(random.bounded(6) ? std::nullopt : std::optional(zoomed)); },
        };
        changes[random.bounded(static_cast<int>(std::size(changes)))]();
    }

    /// Qt's rounding depends a little on where a span starts, so pixels may be slightly off.
    static int clearDifferences(const QImage& one, const QImage& other) {
        constexpr int tolerance = 12;
        if (one == other)
            return 0;
        // Counts bytes, not pixels, and walks both images in step, so they need the same size and
        // format.
        const uchar* theirs = other.constBits();
        int count = 0;
        for (const uchar mine : std::span(one.constBits(), one.sizeInBytes()))
            count += std::abs(mine - *theirs++) > tolerance;
        return count;
    }

    const QRectF zoomed{20.5, 10, 300, 150};
    // Seeded from the test parameter, so a failing seed can be run again.
    QRandomGenerator random{static_cast<quint32>(GetParam())};
    Ref<BitmapData> picture = rig.make<BitmapData>(60, 60, true, 0x80C08040);
    std::vector<Ref<Sprite>> sprites;
};

TEST_P(RandomChanges, LeaveTheSamePictureAsAFullRepaint) {
    for (int step = 0; step < 250; ++step) {
        // The upper bound is exclusive: one to three changes are gathered into a frame.
        for (int count = random.bounded(1, 4); count > 0; --count)
            changeSomething();
        renderer.render();
        ASSERT_EQ(clearDifferences(renderer.image(), test::screenshot(rig)), 0) << "step " << step;
        // Nothing changed since the render above, so a second one must find no leftover work.
        ASSERT_TRUE(renderer.render().isEmpty()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChanges, testing::Range(1, 5));

} // namespace

/*
 * Draws and moves the scene that the frame benchmarks paint. The `scene` functions give its
 * pictures, places and sizes without keeping any state, so another painter can show the same
 * frames. SpriteScene puts the pictures on a stage and keeps the sprites to move them, and
 * `paintSpriteScene` wraps it as a workload that moves and paints once per iteration.
 */
#include "bench/SpriteScene.h"

#include "runtime/display/Sprite.h"
#include "tests/support/Rig.h"

#include <QPainter>

namespace bench {

namespace {
constexpr int spriteSide = 48;
}

QImage scene::background() {
    QImage image(size, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setStops({{0, QColor(0x1B2A49)}, {1, QColor(0x7FA8C9)}});
    // The temporary painter ends with this statement, before the image is returned.
    QPainter(&image).fillRect(image.rect(), sky);
    return image;
}

QImage scene::sprite() {
    QImage image(spriteSide, spriteSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QRadialGradient glow(QRectF(image.rect()).center(), spriteSide / 2.0);
    glow.setStops({{0, QColor(255, 220, 120, 220)}, {1, QColor(200, 60, 20, 60)}});
    QPainter(&image).fillRect(image.rect(), glow);
    return image;
}

// Wraps so that a sprite stays wholly inside the scene: x below 1333 - 48 = 1285, y below 552.
// Sprite 20 in frame 0 has x = 1946.2 - 1285 = 661.2 and y = 823.4 - 552 = 271.4.
QPointF scene::positionOf(int sprite, int frame) {
    // The steps have no common measure with the sides, which spreads the sprites evenly.
    return {std::fmod(sprite * 97.31 + frame * 1.7, size.width() - spriteSide),
            std::fmod(sprite * 41.17 + frame * 0.9, size.height() - spriteSide)};
}

QSize scene::windowSize(double scale) {
    return size * scale;
}

SpriteScene::SpriteScene(rt::Stage& stage, rt::DisplayObjectContainer& parent, double scale)
    : renderer_(stage) {
    stage.setAlign(rt::StageAlign::TopLeft);
    stage.setWindowSize(scene::windowSize(scale));
    const auto show = [&](const rt::Ref<rt::BitmapData>& picture) {
        return parent.addNew<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
    };
    show(parent.make<rt::BitmapData>(scene::background()));
    // One picture is shared by all the sprites.
    const auto picture = parent.make<rt::BitmapData>(scene::sprite());
    for (int index = 0; index < scene::spriteCount; ++index)
        sprites_.push_back(show(picture));
    // Places every sprite and paints the full scene once, so that this first paint falls outside
    // the timed loop. Sprites that are not moved later stay where this puts them.
    move();
    paint();
}

// `count` must not exceed the number of sprites, as the index is not checked.
void SpriteScene::move(int count) {
    ++frame_;
    for (int index = 0; index < count; ++index)
        sprites_[index]->setPosition(scene::positionOf(index, frame_));
}

Workload paintSpriteScene(double scale, int movingSprites) {
    return [=](benchmark::State& state) {
        test::Rig rig;
        auto& stage = rig.service<rt::Stage>();
        const auto root = rig.make<rt::Sprite>();
        stage.addChild(root);
        SpriteScene sprites(stage, *root, scale);
        for (auto _ : state) {
            sprites.move(movingSprites);
            benchmark::DoNotOptimize(sprites.paint());
        }
    };
}

} // namespace bench

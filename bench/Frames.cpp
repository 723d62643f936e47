// What a frame costs, against the same scene painted by QGraphicsScene.

#include "bench/Ratio.h"
#include "bench/SpriteScene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

namespace bench {

namespace {

Workload reference(double scale) {
    // What stands before the loop over `state` is set-up and is not timed.
    return [=](benchmark::State& state) {
        QGraphicsScene items(QRectF({}, scene::size));
        // An index only slows a scene down in which everything moves.
        items.setItemIndexMethod(QGraphicsScene::NoIndex);
        const auto show = [&](const QPixmap& picture) {
            QGraphicsPixmapItem* item = items.addPixmap(picture);
            // Smoothed like the sprites of the other side, or the two would not do the same work.
            item->setTransformationMode(Qt::SmoothTransformation);
            return item;
        };
        show(QPixmap::fromImage(scene::background()));
        const QPixmap picture = QPixmap::fromImage(scene::sprite());
        std::vector<QGraphicsItem*> sprites;
        for (int index = 0; index < scene::spriteCount; ++index)
            sprites.push_back(show(picture));

        // An image in memory takes the place of the window. At scale 1.8 it is 2399 by 1080
        // pixels.
        QImage window(scene::windowSize(scale), QImage::Format_RGB32);
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int index = 0; index < scene::spriteCount; ++index)
                sprites[index]->setPos(scene::positionOf(index, frame));
            QPainter painter(&window);
            // Rounding leaves the window slightly off the scene's proportions, so the aspect ratio
            // is ignored to fill it to the edges.
            items.render(&painter, window.rect(), items.sceneRect(), Qt::IgnoreAspectRatio);
        }
    };
}

const Ratio scaled("frame_scaled", paintSpriteScene(scene::phoneScale, scene::spriteCount),
                   reference(scene::phoneScale));
const Ratio unscaled("frame_unscaled", paintSpriteScene(1, scene::spriteCount), reference(1));
// Only our side moves a single sprite here; the reference still moves all 2000 and renders the
// whole scene.
const Ratio sparse("frame_sparse", paintSpriteScene(scene::phoneScale, 1), reference(scene::phoneScale));

} // namespace

} // namespace bench

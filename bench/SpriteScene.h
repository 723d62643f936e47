#pragma once

#include "bench/Ratio.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

#include <QImage>

namespace bench {

/// The scene of the frame benchmarks: a background and many translucent, smoothed sprites.
namespace scene {

inline constexpr QSize size{1333, 600};
inline constexpr int spriteCount = 2000;
inline constexpr double phoneScale = 1.8;

QImage background();
QImage sprite();
QPointF positionOf(int sprite, int frame);
QSize windowSize(double scale);

} // namespace scene

/// That scene in a container on the stage, with a renderer for a window that shows it at the given scale.
class SpriteScene {
public:
    SpriteScene(rt::Stage& stage, rt::DisplayObjectContainer& parent, double scale);

    /// Moves the first so many sprites on by a frame.
    void move(int count = scene::spriteCount);
    QRegion paint() { return renderer_.render(); }

private:
    std::vector<rt::Ref<rt::Bitmap>> sprites_;
    rt::Renderer renderer_;
    int frame_ = 0;
};

/// One frame of that scene in each iteration.
Workload paintSpriteScene(double scale, int movingSprites);

} // namespace bench

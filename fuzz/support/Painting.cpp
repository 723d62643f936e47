/*
 * Steps a rig's virtual clock and draws what the stage then shows, so that fuzz input passes
 * through loading, rendering and native text painting.
 */
#include "fuzz/support/Painting.h"

#include "runtime/display/Stage.h"
#include "runtime/input/NativeTextLayer.h"
#include "runtime/render/Renderer.h"
#include "tests/support/Movies.h"

#include <QPainter>

namespace fuzz {

namespace {
// Whole-number division gives 16, so the six frames of a loaded file move the clock on by 96 ms.
constexpr rt::Millis FRAME = 1000 / 60;
}

void playAndPaint(test::Rig& rig, int frames) {
    rt::Renderer renderer(rig.service<rt::Stage>());
    for (int frame = 0; frame < frames; ++frame) {
        rig.advance(FRAME);
        renderer.render();
        QImage picture = renderer.image();
        QPainter painter(&picture);
        rig.service<rt::NativeTextLayer>().paint(painter);
    }
}

void loadAndShow(test::Rig& rig, QByteArrayView file) {
    {
        // The block lets go of the loader before the errors are taken below.
        const auto loader = test::loadMovie(rig, file.toByteArray());
        rig.service<rt::Stage>().addChild(loader);
        playAndPaint(rig, 6);
        loader->unloadAndStop();
        rig.advance();
    }
    // A damaged file is reported as an error event, and nobody listens for those here.
    std::ignore = rig.takeUncaughtErrors();
}

} // namespace fuzz

/*
 * Paints the stage with a renderer of its own, adds the native text fields on top, and keeps or
 * samples the picture.
 */
#include "tests/support/Screenshot.h"

#include "runtime/display/Stage.h"
#include "runtime/input/NativeTextLayer.h"
#include "runtime/render/Renderer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QtMath>

namespace test {

QImage screenshot(Rig& rig, const QString& name) {
    rt::Renderer renderer(rig.service<rt::Stage>());
    renderer.render();
    QImage picture = renderer.image();
    QPainter painter(&picture);
    rig.service<rt::NativeTextLayer>().paint(painter);
    // The painter must let go of the picture before it is saved and returned.
    painter.end();
    keepScreenshot(picture, name);
    return picture;
}

void keepScreenshot(const QImage& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("QUENFIELD_SCREENSHOTS");
    // Without a folder or a name nothing is written, so `colorOnScreen`, which gives no name,
    // never leaves a file.
    if (!folder.isEmpty() && !name.isEmpty()) {
        const QString path = QDir(folder).filePath(name + ".png");
        EXPECT_TRUE(QDir().mkpath(folder) && picture.save(path)) << "cannot save " << qPrintable(path);
    }
}

unsigned colorOnScreen(Rig& rig, QPointF stagePoint) {
    const QPointF pixel = rig.service<rt::Stage>().stageToWindow().map(stagePoint);
    // Rounds down to the pixel that contains the point, so 10.7 reads pixel 10, and masks off the
    // alpha. The point must lie inside the window.
    return screenshot(rig).pixel(qFloor(pixel.x()), qFloor(pixel.y())) & RGB_MASK;
}

} // namespace test

#pragma once

#include "tests/support/Rig.h"

#include <QImage>

namespace test {

/// The window as it looks now, painted afresh. When the environment variable QUENFIELD_SCREENSHOTS names a
/// folder, a picture that is given a name is also saved there as `<name>.png`.
QImage screenshot(Rig& rig, const QString& name = {});

/// Saves any picture in that way.
void keepScreenshot(const QImage& picture, const QString& name);

/// The colour, as 0xRRGGBB, that the window shows at a point of the stage.
unsigned colorOnScreen(Rig& rig, QPointF stagePoint);

} // namespace test

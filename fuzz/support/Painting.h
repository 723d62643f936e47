#pragma once

#include "tests/support/Rig.h"

namespace fuzz {

/// Plays `frames` frames of the rig's stage and paints each, native text included, as the window would.
void playAndPaint(test::Rig& rig, int frames);

/// Loads a downloaded file, a movie or a picture, as the game's files are loaded, and shows and plays it for
/// some frames. An error event that the file causes is taken from the rig.
void loadAndShow(test::Rig& rig, QByteArrayView file);

} // namespace fuzz

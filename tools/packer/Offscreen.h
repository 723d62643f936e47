#pragma once

namespace packer {

/// Lets a program draw, real text included, without a display. Call it before the application is made.
void useOffscreenPlatform();

} // namespace packer

#pragma once

// What every fuzz target begins with. A target makes a `test::Rig` for each input, as a test does: the real
// runtime on a virtual clock, with a test device and transport. At the rig's end an uncaught error or an
// object left alive stops the program with a report, so take the errors that the input may rightly cause.

#include "tests/support/Rig.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// Makes the one application, on the offscreen platform, the first time; the runtime draws through it.
void startApplication();

/// A member to declare before a rig, so that the application is there when the rig is made.
struct Application {
    Application() { startApplication(); }
};

/// The input as it stands, without a copy.
inline QByteArrayView bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

} // namespace fuzz

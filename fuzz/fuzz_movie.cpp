#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Painting.h"

// A movie file as a download gives it, loaded as the game's movies are, shown and played for some frames.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startApplication();
    test::Rig rig;
    fuzz::loadAndShow(rig, fuzz::bytes(data, size));
    return 0;
}

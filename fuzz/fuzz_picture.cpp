#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Painting.h"

// A PNG or JPEG picture as a download gives it, through the loader of movies, which decodes it, and shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startApplication();
    test::Rig rig;
    fuzz::loadAndShow(rig, fuzz::bytes(data, size));
    return 0;
}

#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Painting.h"

#include "runtime/display/Stage.h"
#include "tests/support/Movies.h"

// A movie file as a download gives it, loaded as the game's movies are, shown and played for some frames.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startApplication();
    test::Rig rig;
    {
        const auto loader = test::loadMovie(rig, fuzz::bytes(data, size).toByteArray());
        rig.service<rt::Stage>().addChild(loader);
        fuzz::playAndPaint(rig, 6);
        loader->unloadAndStop();
        rig.advance();
    }
    // A damaged movie is reported as an error event that nobody listens to here.
    std::ignore = rig.takeUncaughtErrors();
    return 0;
}

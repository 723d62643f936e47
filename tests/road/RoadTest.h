#pragma once

#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {

/// The launcher with the real loader movie, the framework and the stand-in client behind it.
class RoadTest : public LauncherTest {
protected:
    RoadTest() {
        const QString folder = standin::Server::builtResourceFolder();
        setGame(standin::Resources(folder).file(standin::Resources::LOADER_MOVIE).value());
    }

    TestTransport& transport = rig.transport();
    StandinGame client{rig};
};

} // namespace test

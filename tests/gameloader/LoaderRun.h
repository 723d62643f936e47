#pragma once

#include "runtime/display/Stage.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestTransport.h"
#include "tests/support/Testing.h"

namespace test {

/// The real loader movie on the rig, against the stand-in server and without the launcher. Nothing runs until
/// `start`, so a test can prepare files, faults and parameters first.
class LoaderRun {
public:
    Rig rig;
    standin::Server& server = mountStandinServer(rig);
    TestTransport& transport = rig.transport();
    /// Start-up parameters that add to, or replace, those of the ticket.
    QMap<QString, QString> parameters;

    /// Loads the movie with a valid ticket of that account. The configuration has been asked for, no more.
    void start(const QString& user = standin::demo::ACTIVE);
    /// Ends the run as a kill would; `start` begins the next.
    void kill();

    rt::Stage& stage() { return rig.service<rt::Stage>(); }
    rt::Domain& game() { return *game_; }
    template <class T>
    T& singleton() {
        return game_->singleton<T>();
    }
    /// The game's oldest living object of that class; empty when there is none.
    template <class T>
    rt::Ref<T> find() {
        for (const rt::Ref<rt::Object>& object : game_->objects()) {
            if (rt::Ref<T> found = object.as<T>())
                return found;
        }
        return nullptr;
    }

    /// Whether a visible text on the stage holds the piece.
    bool shows(const QString& piece);
    /// Advances until the transport has seen that many requests of the pattern.
    [[nodiscard]] bool waitForRequest(const QString& pattern, int count = 1);

private:
    rt::Ref<rt::Domain> game_;
};

class LoaderTest : public ::testing::Test, public LoaderRun {};

} // namespace test

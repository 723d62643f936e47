#pragma once

#include "fuzz/support/Fuzzing.h"
#include "launcher/Lanzador.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"
#include "tests/support/StandinServer.h"

#include <QByteArray>

#include <cstdint>

namespace fuzz {

/// The launcher on the rig, against the stand-in server, with the shipped package and the test game as the
/// loader movie. Nothing runs until `start`, so that a target can first put its input where the launcher
/// will read it.
class LauncherRig {
public:
    LauncherRig();
    /// Ends the launcher, and takes the uncaught errors that a bad input rightly causes; any object left
    /// alive still stops the run.
    ~LauncherRig();

private:
    Application application_;

public:
    test::Rig rig;
    standin::Server& server = test::mountStandinServer(rig);
    test::Finger finger{rig};
    test::Keyboard keyboard{rig};

    void writePackageFile(const QString& name, const QByteArray& content);
    void writePrivateFile(const QString& name, const QByteArray& content);
    /// Stores an option as an earlier run would have.
    void storeSetting(const QString& key, const QString& value);

    /// Starts the launcher and lets its first requests end.
    void start();
    /// Types the demo account into the start screen, as a player would, and sends it.
    void signIn();
    /// Goes on until the launcher has seen the game come up and played a few of its frames, or for so long.
    void play(rt::Millis limit);

    template <class T>
    T& piece() {
        return lanzador_->pieza<T>();
    }

private:
    rt::Ref<launcher::Lanzador> lanzador_;
};

/// One of the names, picked by the input's length, so that the input itself stays exactly the file's bytes.
template <std::size_t N>
const char* pickByLength(const char* const (&names)[N], std::size_t size) {
    return names[size % N];
}

} // namespace fuzz

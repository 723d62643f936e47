#pragma once

#include "fuzz/support/Fuzzing.h"
#include "runtime/codec/Xml.h"
#include "tests/support/TestTransport.h"

#include <QByteArray>

#include <cstdint>

namespace fuzz {

/// The input of a target as bytes, copied.
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return bytes(data, size).toByteArray();
}

/// A game domain with the framework's and the loader's classes in it, set up as the loader movie sets it up:
/// the stage, the layers, and the download queue with its file cache switched on. Declare it before any
/// reference into the game.
class GameRig {
public:
    /// Where the game's resources come from; the transport knows no other server.
    static inline const QString base = "http://res.fuzz/";

    GameRig();
    /// Takes the uncaught errors, which a bad input rightly causes; any object left alive still stops the
    /// run.
    ~GameRig() { rig.takeUncaughtErrors(); }

private:
    Application application_;

public:
    test::Rig rig;

    rt::Domain& game() { return rig.domain(); }
    template <class T>
    T& singleton() {
        return rig.domain().singleton<T>();
    }

    /// Serves these bytes for every address that ends with the file's name.
    void serve(const QString& file, const QByteArray& bytes);
    /// Lets the downloads, the frames and what they started run for so long.
    void settle(rt::Millis duration = 2'000) { rig.advance(duration); }
    /// Paints the stage as the window would show it, and runs one frame.
    void paint();
};

} // namespace fuzz

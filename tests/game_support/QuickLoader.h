#pragma once

#include "runtime/movie/Loader.h"
#include "standin/server/core/Server.h"
#include "tests/support/Rig.h"

namespace test {

/// Makes the server hand out, as the game's loader movie, one that has no screens and skips the RSA login and
/// its queue. It reads the configuration and the checksum list, loads the client and its styles, and starts
/// the client, without its welcome window, for the launcher's user. Answers the movie.
QByteArray installQuickLoader(standin::Server& server);

/// Runs the stand-in game through that movie without a launcher, as the active demo account, until it is up.
/// The loader, which is on the stage, can end the game again.
rt::Ref<rt::Loader> startGameAlone(Rig& rig, standin::Server& server);

} // namespace test

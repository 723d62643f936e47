#pragma once

#include "BuildSettings.h"
#include "standin/server/core/Server.h"

namespace test {

class Rig;
struct Answer;
struct SentRequest;

/// Where the launcher looks when the package has no servidor.txt, and the game port that tickets then name.
inline standin::Addresses builtInAddresses() {
    return {.web = build::SERVIDOR, .policyPort = 843, .gamePort = 5000};
}

/// Puts a stand-in server, with the files that the build has packed, on the rig's transport: its web address,
/// its policy port and its game port. The server lives as long as the rig, through its restarts.
standin::Server& mountStandinServer(Rig& rig, const standin::Addresses& addresses = builtInAddresses());
/// The server's own answer to a request, for a test that delivers it in its own way.
Answer relay(standin::Server& server, const SentRequest& sent);

} // namespace test

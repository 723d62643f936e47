#pragma once

#include "runtime/core/Object.h"

namespace rt {

inline constexpr int SOCKET_POLICY_PORT = 843;

/// "<policy-file-request/>" and a zero byte.
QByteArray socketPolicyRequest();

/// Asks a server for its socket policy, in the domain of `asker`, as servers expect before a game connects.
/// An installed app may open sockets whatever the answer, so neither it nor a failure is reported.
void loadSocketPolicy(const Object& asker, const QString& host, int port = SOCKET_POLICY_PORT);

} // namespace rt

#pragma once

#include "runtime/net/Transport.h"

namespace rt {

/// The host's real network; it needs a running Qt event loop. Certificates are checked against the system's
/// roots and, when SSL_CERT_FILE names a file, against those in it.
std::unique_ptr<Transport> makeSystemTransport();

} // namespace rt

/*
 * Draws random bytes from OpenSSL and derives evenly spread whole numbers from them by rejecting
 * some draws.
 */
#include "runtime/codec/SecureRandom.h"

#include "runtime/codec/OpenSsl.h"
#include "runtime/core/Error.h"

#include <QtEndian>

#include <openssl/rand.h>

#include <limits>

namespace rt {

QByteArray secureRandomBytes(int count) {
    QByteArray bytes(count, 0);
    if (RAND_bytes(openssl::output(bytes), count) != 1)
        throw Error("The system has no secure randomness.");
    return bytes;
}

int secureRandomBelow(int bound) {
    if (bound <= 0)
        throw Error("RangeError", errors::outOfRange, "A random number needs a bound above 0.");
    // Draws from the incomplete last round of remainders would favour the small ones.
    const quint32 fairLimit = std::numeric_limits<quint32>::max() / bound * bound;
    // For a bound of 10 the limit is 4294967290, so the six highest draws are repeated. Fewer than
    // half are rejected for any bound.
    for (;;) {
        const auto draw = qFromUnaligned<quint32>(secureRandomBytes(sizeof(quint32)).constData());
        if (draw < fairLimit)
            return static_cast<int>(draw % bound);
    }
}

} // namespace rt

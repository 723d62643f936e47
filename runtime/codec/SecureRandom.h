#pragma once

#include <QByteArray>

/// Randomness that is fit for secrets. Both functions throw an Error when the system has none to give.
namespace rt {

QByteArray secureRandomBytes(int count);
/// From 0 up to, but not including, `bound`, each equally likely.
int secureRandomBelow(int bound);

} // namespace rt

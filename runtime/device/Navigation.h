#pragma once

#include <QString>

namespace rt {

class Object;

/// Opens a web address, "http:" or "https:", in the system's browser. Addresses come from the network, and
/// any other kind could start a local program or hand over a file, so they throw a SecurityError.
void navigateTo(const Object& caller, const QString& address, const QString& window = "_blank");

/// Opens a "mailto:" link as a new message. It may name its recipients (to, cc), a subject and a body, and
/// nothing else: another field could attach a file of the phone. Any other link throws a SecurityError.
void openMailLink(const Object& caller, const QString& link);

} // namespace rt

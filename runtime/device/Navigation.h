#pragma once

#include <QString>

namespace rt {

class Object;

/// Opens a web address in the system's browser, or a "mailto:" link as a new message. Throws an Error for any
/// other kind of address, since addresses come from the network and could otherwise start a local program.
void navigateTo(const Object& caller, const QString& address, const QString& window = "_blank");

} // namespace rt

#pragma once

#include <QByteArray>

namespace test {

/// A resource list as the web service sends it, before it is compressed: that many entries whose `rel` has so
/// many bytes, in folders of a file system's longest names, each with a version of its own.
QByteArray resourceListText(int entries, int pathBytes);

} // namespace test

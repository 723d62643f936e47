#pragma once

#include <QByteArray>

namespace standin {

/// "background.jpg": hills at dusk, which the main loading screen shows.
QByteArray backgroundPicture();

/// A small PNG picture of a gem, in another colour for each number.
QByteArray iconPicture(int number);

} // namespace standin

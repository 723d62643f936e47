#pragma once

#include "launcher/Lanzador.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Rig.h"

namespace test {

/// Types a user name and a password into the start screen, as a player would, and sends them. Nothing
/// happens when the start screen has no form. It needs no test framework, so the fuzz targets share it.
void typeSignIn(Rig& rig, Finger& finger, Keyboard& keyboard, launcher::Lanzador& lanzador,
                const QString& user, const QString& password);

} // namespace test

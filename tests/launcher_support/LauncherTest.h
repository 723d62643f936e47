#pragma once

// What every test file of the launcher begins with.

#include "tests/launcher_support/App.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Testing.h"

namespace test {

class LauncherTest : public ::testing::Test, public App {};

} // namespace test

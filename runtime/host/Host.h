#pragma once

#include <functional>

namespace rt {

class Runtime;

/// Runs the app in a desktop window until it exits, and answers the process's exit code. `start` puts the app
/// on the stage, which already has the window's size.
int runInWindow(const char* title, char* programPath, const std::function<void(Runtime&)>& start);

} // namespace rt

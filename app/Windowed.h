// Windowed: the game in a desktop window (touch, mouse, keyboard, gamepad and sound).
#pragma once

#include "app/Options.h"

namespace app {

// Opens the window at the menu (or, with --level, the gameplay scene at that level) and runs
// until it is closed, or for --frames frames; returns the exit code.
int RunWindowed(const Options& opt);

}  // namespace app

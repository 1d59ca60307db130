// Windowed: the game in a desktop window (touch, mouse, keyboard, gamepad and sound).
#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// Opens the window at the menu (or, with --level, the gameplay scene at that level) and runs
// until it is closed, or for --frames frames; returns the exit code. With --autoplay the bot
// plays the level in the window at fixed 1/60 s frames, as it does headless, printing each
// objective; the run ends with its result (0 only on success) and --screenshot writes the last
// frame drawn (frame N with --frames N, else the success or stuck screen).
int RunWindowed(const Options& opt);

// Why no window can be opened here (no X11 or Wayland display to show it on), or "" when one
// can. SDL would otherwise fall back to a driver that shows nothing and run unseen.
std::string NoDisplayReason();

}  // namespace app

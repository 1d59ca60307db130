// Headless: the game run without a window, for tests, bots and benchmarks.
#pragma once

#include <cstdint>
#include <string>

#include "app/Options.h"
#include "app/bot/Autoplay.h"

namespace app {

// The build index to start in: the menu, or the gameplay scene with --level (which it stores
// under "currentLevel" for the bootstrap).
int StartScene(const Options& opt);

// Frames an autoplay run may take without --frames: an hour of game time.
inline constexpr int kAutoplayFrameLimit = 60 * 60 * 60;

// Runs the menu (or, with --level, the gameplay scene at that level) for opt.frames frames in
// the current data folder and prints what ran; returns the exit code. With --autoplay the bot
// plays the level instead, printing each objective as it appears, and the exit code is 0 only
// when the level succeeded.
int RunHeadless(const Options& opt);

// Prints how a bot's run ended (success, stuck, or out of frames with its last objective) and
// returns the exit code: 0 only on success.
int PrintAutoplayResult(PlayState state, double gameSeconds, std::uint64_t frames,
                        const std::string& lastObjective);

// Prints the level table, one line per level starting with its number (index + 1).
void PrintLevelTable();

}  // namespace app

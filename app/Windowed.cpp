#include "app/Windowed.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/Headless.h"
#include "app/bot/Autoplay.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "frontend/Frontend.h"
#include "game/core/AsyncLoading.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// How long a watched run keeps the end on screen before the window closes.
constexpr int kHoldEndFrames = 120;

// Keeps a watched run at the game's own pace: never ahead of one frame per 1/60 s of real
// time (vsync alone would run it faster on a faster screen), never catching up when behind.
class Pacer {
public:
    void Wait() {
        next_ += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(kFrameSeconds));
        const Clock::time_point now = Clock::now();
        if (next_ > now)
            std::this_thread::sleep_until(next_);
        else
            next_ = now;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_ = Clock::now();
};

std::string LastText(const Autoplay& bot) {
    return bot.objectives().empty() ? "(none)" : bot.objectives().back().text;
}

// Prints how the bot's run ended, as the headless run does; returns the exit code.
int Report(const Autoplay& bot, double gameSeconds, std::uint64_t frames, bool closed) {
    if (closed) {
        fmt::print(
            "Autoplay: the window was closed after {} frames ({:.1f} s); last objective: {}\n",
            frames, gameSeconds, LastText(bot));
        return 1;
    }
    return PrintAutoplayResult(bot.state(), gameSeconds, frames, LastText(bot));
}

// The bot plays the level in the window: it feeds the pointer router before each frame exactly
// as headless, and the window draws what it does.
int RunAutoplay(engine::World& world, frontend::WindowOptions window, const Options& opt) {
    // The bot plays on while the viewer looks at another window.
    window.pauseOnFocusLoss = false;
    auto opened = frontend::Session::Open(world, window);
    if (!opened) {
        engine::LogError("FRONTEND: cannot open the window: {}", opened.error());
        return 1;
    }
    frontend::Session& session = *opened.value();
    // The bot's first look happens before the first frame sets the screen size.
    engine::Camera::screenSize = glm::vec2(session.drawableSize());

    const content::LevelEntry* entry = content::FindLevel(*opt.level);
    fmt::print("Autoplay: level {} ({})\n", entry->index + 1, entry->script);
    std::fflush(stdout);
    Autoplay bot(world);
    bot.onObjective = [](const Objective& o) {
        fmt::print("[{:6.1f} s] {}\n", o.time, o.text);
        std::fflush(stdout);
    };

    // A picture run is drawn as fast as the renderer goes (the frames are fixed either way).
    const bool shot = opt.screenshot.has_value();
    Pacer pacer;
    auto frame = [&](frontend::Capture capture) {
        const bool open = session.Frame(kFrameSeconds, capture);
        if (!shot)
            pacer.Wait();
        return open;
    };
    const std::uint64_t limit =
        opt.framesGiven ? static_cast<std::uint64_t>(opt.frames) : kAutoplayFrameLimit;
    std::uint64_t frames = 0;
    bool open = true;
    while (frames < limit && bot.Step() == PlayState::Playing) {
        const bool last = shot && frames + 1 == limit;
        open = frame(last ? frontend::Capture::Yes : frontend::Capture::No);
        if (!open)
            break;
        ++frames;
    }
    const double gameSeconds = world.time().time;
    if (open && bot.state() != PlayState::Playing) {
        // The end stays up: one more frame for the picture, or a moment for the viewer.
        for (int i = 0; open && i < (shot ? 1 : kHoldEndFrames); ++i)
            open = frame(shot ? frontend::Capture::Yes : frontend::Capture::No);
    }
    const int code = Report(bot, gameSeconds, frames, !open);
    if (shot && open) {
        if (engine::Status st = session.SaveScreenshot(*opt.screenshot); !st) {
            engine::LogError("FRONTEND: {}", st.error());
            return 1;
        }
        engine::Log("FRONTEND: wrote {}", *opt.screenshot);
    }
    return code;
}

}  // namespace

std::string NoDisplayReason() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // A driver the user picked (SDL_VIDEODRIVER=x11, offscreen, ...) is theirs to choose.
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return {};
    return "there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not "
           "set); run with --headless to play without a window, or under xvfb-run";
}

int RunWindowed(const Options& opt) {
    engine::World world;
    content::RegisterScenes();
    world.LoadSceneImmediately(StartScene(opt));

    // The loading screen waits for the space bar before it shows the loaded scene.
    game::AsyncLoading::spacePressed = [] { return frontend::IsKeyHeld("Space"); };

    frontend::WindowOptions window;
    window.width = opt.windowWidth;
    window.height = opt.windowHeight;
    window.mode =
        opt.fullscreen ? frontend::WindowMode::Fullscreen : frontend::WindowMode::Windowed;
    window.frames = opt.framesGiven ? opt.frames : 0;
    if (opt.screenshot)
        window.screenshotPath = *opt.screenshot;
    const int code =
        opt.autoplay ? RunAutoplay(world, window, opt) : frontend::RunWindowed(world, window);
    game::AsyncLoading::spacePressed = nullptr;
    return code;
}

}  // namespace app

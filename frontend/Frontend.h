// Frontend: the desktop game window: SDL2, OpenGL ES 3, sound, and input feeding the engine.
//
// A Session owns the window, the GL context, the renderers, the input mapper and the mixer for
// one world. Each Frame reads SDL's events, feeds them to the engine's pointer router, ticks the
// world, and draws in the world's render phase: the 3D view of every camera, then the canvases
// on top. Camera::screenSize follows the drawable size (pixels, not window points, so high-DPI
// screens are sharp). Losing focus or going to the background pauses the game (time scale 0
// and the listener's pause, both restored on return); F11 toggles fullscreen. A hidden session
// draws into an offscreen target of the asked size, for screenshots on machines without a
// visible display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Result.h"
#include "frontend/FrameStats.h"
#include "frontend/InputBindings.h"

namespace engine {
class World;
}

namespace frontend {

class InputMapper;
class MixerBackend;

enum class WindowMode : std::uint8_t { Windowed, Fullscreen, Hidden };
enum class Capture : std::uint8_t { No, Yes };

struct WindowOptions {
    int width = 1280;
    int height = 720;
    WindowMode mode = WindowMode::Windowed;
    bool vsync = true;
    bool sound = true;
    bool pauseOnFocusLoss = true;
    int frames = 0;                        // RunWindowed stops after this many; 0 = until closed
    std::filesystem::path screenshotPath;  // RunWindowed writes the last frame here when set
    std::string title = "Dayshift";
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";
    InputBindings bindings;
};

class Session {
public:
    // Opens the window and GL context and hooks the frontend into `world`'s frame loop.
    static engine::Result<std::unique_ptr<Session>> Open(engine::World& world,
                                                         const WindowOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One frame of `seconds`: events, input, the world's tick (which draws), and presenting.
    // With Capture::Yes the drawn frame is kept for ReadPixels. False once the window closed
    // or the game asked to quit (World::RequestQuit).
    bool Frame(double seconds, Capture capture = Capture::No);
    // The last captured frame, RGBA with the top row first (empty before any capture).
    const std::vector<std::uint8_t>& capturedPixels() const { return pixels_; }
    // Writes the last captured frame as a PNG.
    engine::Status SaveScreenshot(const std::filesystem::path& path) const;

    // Pixels drawn into (the window's drawable, or the offscreen target).
    glm::ivec2 drawableSize() const;
    // The window in points (what SDL's mouse coordinates use).
    glm::ivec2 windowSize() const;
    const FrameStats& lastFrame() const { return stats_; }
    InputMapper& input() { return *input_; }
    MixerBackend& audio() { return *mixer_; }
    // True while the game is held because the window lost focus.
    bool focusPaused() const { return focusPaused_; }
    bool fullscreen() const;
    void ToggleFullscreen();
    // Off: the frames are drawn without the texts' glyphs (their plates stay), to see what lies
    // behind them.
    void ShowGlyphs(bool on);

private:
    struct Impl;
    Session(engine::World& world, const WindowOptions& options);
    engine::Status Init();
    void HandleWindowEvent(int kind);
    void PauseForFocus();
    void ResumeFromFocus();
    void Draw();
    void ReadBack();

    engine::World& world_;
    WindowOptions options_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<InputMapper> input_;
    std::unique_ptr<MixerBackend> mixer_;
    std::vector<std::uint8_t> pixels_;
    glm::ivec2 capturedSize_{0};
    FrameStats stats_;
    bool focusPaused_ = false;
    float savedTimeScale_ = 1.0f;
    bool savedListenerPause_ = false;
    bool quit_ = false;
};

// Runs the game in a window until it is closed (or options.frames have run), then writes
// options.screenshotPath if set. Returns the process exit code.
int RunWindowed(engine::World& world, const WindowOptions& options);
// Whether the key of this SDL name ("Space", "Return", "A") is held while a window is open.
bool IsKeyHeld(const char* keyName);
// Renders `frames` frames of 1/60 s offscreen at width x height and writes the last to `path`.
engine::Status RenderToPng(engine::World& world, const std::filesystem::path& path, int frames,
                           int width, int height);

}  // namespace frontend

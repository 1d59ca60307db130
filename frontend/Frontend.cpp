/*
 * Runs one world in an SDL window with an OpenGL ES 3 context, or offscreen. Opening brings up
 * SDL, the window, the context, the shader programs and the two renderers in that order, and only
 * then gives the world an audio backend and a draw hook, so a failed opening leaves neither
 * behind. In a frame, control passes from SDL's events through the input mapper to the world's
 * tick, which calls back into drawing through the hook; read-back and presenting follow. A nonzero
 * offscreen framebuffer id marks a hidden session throughout.
 */
#include "frontend/Frontend.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "frontend/Gl.h"
#include "frontend/InputMapper.h"
#include "frontend/MixerBackend.h"
#include "frontend/Png.h"
#include "frontend/SceneRenderer.h"
#include "frontend/ShaderPrograms.h"
#include "frontend/UiRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

// Mesa, X11 and SDL keep driver allocations until the process ends; they are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this by name at startup; each "leak:" line drops reports whose stack has
    // a matching function or module.
    return "leak:libGLX\nleak:libGLX_mesa\nleak:libEGL\nleak:libEGL_mesa\nleak:libgallium\n"
           "leak:libGLESv2\nleak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:swrast\n"
           "leak:libLLVM\nleak:libglapi\nleak:libasound\nleak:libpulse\nleak:libdrm\n";
}
#endif

namespace frontend {
namespace {

// Mesa unloads its driver when the display closes, and a leak report from an unloaded library
// names no library, so no suppression can match it; keeping the driver mapped lets them match.
void PinGlDriver() {
#if defined(__SANITIZE_ADDRESS__)
    // RTLD_NODELETE keeps the library mapped even after its last dlclose. The result is ignored,
    // so a path that is absent on this machine just pins nothing.
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
#endif
}

}  // namespace

// Draws in the world's render phase, after LateUpdate, so the frame shows what this frame did.
class RenderHook final : public engine::EngineSystem {
public:
    explicit RenderHook(std::function<void()> draw) : draw_(std::move(draw)) {}
    void Render() override { draw_(); }

private:
    // Calls back into the Session that made it, so the hook must leave the world before that
    // Session goes.
    std::function<void()> draw_;
};

// Holds the SDL and GL state here so that the header needs neither library's types.
struct Session::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<ShaderPrograms> programs = std::make_unique<ShaderPrograms>();
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    // The world is handed a raw pointer to this, while ownership stays here.
    std::unique_ptr<RenderHook> hook;
    GLuint framebuffer = 0;  // offscreen target of a hidden session
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    glm::ivec2 offscreenSize{0};
    // Cleared before each tick and set by Draw, so Frame can tell whether the hook ran.
    bool drawnThisFrame = false;
};

Session::Session(engine::World& world, const WindowOptions& options)
    : world_(world), options_(options), impl_(std::make_unique<Impl>()) {}

engine::Result<std::unique_ptr<Session>> Session::Open(engine::World& world,
                                                       const WindowOptions& options) {
    // The constructor is private, so make_unique cannot reach it. If Init fails, the destructor
    // runs on the half-built session and releases whatever was made so far.
    std::unique_ptr<Session> s(new Session(world, options));
    if (engine::Status st = s->Init(); !st)
        return engine::Result<std::unique_ptr<Session>>::Fail(st.error());
    return s;
}

engine::Status Session::Init() {
    // GL calls go straight to libGLESv2, so the context must come from EGL, not GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Done before SDL loads the driver, so that it stays mapped from its first use.
    PinGlDriver();
    // Stops SDL from also sending mouse input as touches; otherwise one click would reach the
    // mapper twice, as the mouse pointer and as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        return engine::Status::Fail(std::string("SDL: ") + SDL_GetError());
    // Missing audio is logged and the game goes on silent; only the video, event and gamepad
    // start-up above is fatal.
    if (options_.sound && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        engine::Log("AUDIO: SDL audio unavailable ({})", SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.mode == WindowMode::Hidden)
        flags |= SDL_WINDOW_HIDDEN;
    if (options_.mode == WindowMode::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A full-screen window is made at the screen's size: without a window manager to resize
    // it (Xvfb, a bare X server) it would stay at the windowed size while SDL reports the
    // screen's, and the game would lay out and draw for a size it does not have.
    int width = options_.width, height = options_.height;
    SDL_DisplayMode desktop;
    if (options_.mode == WindowMode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
    }
    // Also used for a hidden session: its window is never shown, but the GL context still needs
    // one.
    impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!impl_->window)
        return engine::Status::Fail(std::string("SDL window: ") + SDL_GetError());
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context)
        return engine::Status::Fail(std::string("GL ES 3.0 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // The swap interval belongs to the current context, hence after MakeCurrent. A refusal is only
    // logged, and only if vsync was asked for.
    if (SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0) != 0 && options_.vsync)
        engine::Log("FRONTEND: no vsync here ({})", SDL_GetError());
    engine::Log("FRONTEND: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // Built first because both renderers take the programs in their Init.
    if (engine::Status st = impl_->programs->Build(); !st)
        return st;
    impl_->scene = std::make_unique<SceneRenderer>();
    if (engine::Status st = impl_->scene->Init(*impl_->programs); !st)
        return st;
    impl_->ui = std::make_unique<UiRenderer>();
    if (engine::Status st = impl_->ui->Init(*impl_->programs, options_.fontDir); !st)
        return st;

    // The pixels of a window that is not shown are not guaranteed to hold what was drawn, so a
    // hidden session draws into its own colour and depth buffers of exactly the asked size.
    if (options_.mode == WindowMode::Hidden) {
        Impl& d = *impl_;
        d.offscreenSize = {options_.width, options_.height};
        glGenFramebuffers(1, &d.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
        glGenRenderbuffers(1, &d.colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, d.colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, options_.width, options_.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  d.colorBuffer);
        glGenRenderbuffers(1, &d.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, d.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, options_.width,
                              options_.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  d.depthBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            return engine::Status::Fail("offscreen framebuffer is incomplete");
    }

    input_ = std::make_unique<InputMapper>(options_.bindings);
    mixer_ = std::make_unique<MixerBackend>();
    // From here on nothing can fail, so the world gets its pointers to the mixer and the hook only
    // from a session that opened.
    world_.Service<engine::AudioSystem>().SetBackend(mixer_.get());
    impl_->hook = std::make_unique<RenderHook>([this] { Draw(); });
    world_.AddSystem(impl_->hook.get());
    return engine::Status::Ok();
}

// Detaches from the world first, while everything it might call still exists, and then frees the
// SDL and GL objects.
Session::~Session() {
    if (impl_->hook)
        world_.RemoveSystem(impl_->hook.get());
    // Cleared only if the backend is still this session's mixer, so one set by somebody else
    // meanwhile stays in place.
    if (auto* audio = world_.FindService<engine::AudioSystem>();
        audio && audio->backend() == mixer_.get())
        audio->SetBackend(nullptr);
    // The world outlives the session and must not be left with its time stopped and its listener
    // paused.
    if (focusPaused_)
        ResumeFromFocus();
    mixer_.reset();
    // The mapper closes its gamepads as it goes, which has to happen before SDL_Quit.
    input_.reset();
    // GL objects can only be deleted while their context exists. The renderers go before the
    // programs they were initialised with, and the context goes last.
    if (impl_->context) {
        impl_->ui.reset();
        impl_->scene.reset();
        if (impl_->framebuffer) {
            glDeleteFramebuffers(1, &impl_->framebuffer);
            glDeleteRenderbuffers(1, &impl_->colorBuffer);
            glDeleteRenderbuffers(1, &impl_->depthBuffer);
        }
        impl_->programs.reset();
        SDL_GL_DeleteContext(impl_->context);
    }
    if (impl_->window)
        SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

glm::ivec2 Session::drawableSize() const {
    // A hidden session reports its fixed target size, whatever size the window got.
    if (impl_->framebuffer)
        return impl_->offscreenSize;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Session::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {w, h};
}

bool Session::fullscreen() const {
    // The desktop flag contains the plain full-screen bit, so the test holds for either kind of
    // full screen.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Session::ToggleFullscreen() {
    SDL_SetWindowFullscreen(impl_->window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Session::PauseForFocus() {
    // Minimizing can bring both a focus loss and a minimize event. Without this check the second
    // would save the already stopped time scale 0 and the paused listener as the state to return
    // to.
    if (focusPaused_ || !options_.pauseOnFocusLoss)
        return;
    savedTimeScale_ = world_.time().timeScale;
    savedListenerPause_ = world_.Service<engine::AudioSystem>().listenerPaused();
    world_.time().timeScale = 0.0f;
    world_.Service<engine::AudioSystem>().SetListenerPaused(true);
    focusPaused_ = true;
    engine::Log("FRONTEND: focus lost, game paused");
}

void Session::ResumeFromFocus() {
    // Focus and restore events also come when nothing was paused, at start-up for instance, and
    // must then leave the game's speed alone.
    if (!focusPaused_)
        return;
    // The game may have changed its own speed meanwhile (its pause menu); keep that.
    if (world_.time().timeScale == 0.0f)
        world_.time().timeScale = savedTimeScale_;
    world_.Service<engine::AudioSystem>().SetListenerPaused(savedListenerPause_);
    focusPaused_ = false;
    engine::Log("FRONTEND: focus back, game resumed");
}

void Session::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            PauseForFocus();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            ResumeFromFocus();
            break;
        default:
            break;
    }
}

bool Session::Frame(double seconds, Capture capture) {
    // A run with both a screenshot path and a frame count ignores the player's input; window
    // events and F11 are still handled.
    const bool feedInput = options_.screenshotPath.empty() || options_.frames == 0;
    // Set before the events are read, because the mapper uses these sizes to turn their positions
    // into pixels.
    input_->SetScreen(windowSize(), drawableSize());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window.event);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                PauseForFocus();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                ResumeFromFocus();
                break;
            case SDL_KEYDOWN:
                // Only the first press toggles, not the repeats of a held key. Other keys fall
                // through to the mapper.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    ToggleFullscreen();
                    break;
                }
                [[fallthrough]];
            default:
                if (feedInput)
                    input_->Handle(e);
                break;
        }
    }
    // Closing the window ends the loop without another tick, draw or capture.
    if (quit_)
        return false;
    // Read again after the events, since a resize or F11 may just have changed it, and before the
    // input and the tick that work in these pixels.
    engine::Camera::screenSize = glm::vec2(drawableSize());
    input_->Update(static_cast<float>(seconds));
    impl_->drawnThisFrame = false;
    world_.Tick(seconds);
    // Covers a tick in which the hook was not called, so that there is a fresh image to capture
    // and present.
    if (!impl_->drawnThisFrame)
        Draw();
    // Must come before the swap, after which the back buffer's contents are undefined.
    if (capture == Capture::Yes)
        ReadBack();
    if (!impl_->framebuffer)
        SDL_GL_SwapWindow(impl_->window);
    // The game asked to end (the menu's Quit): this was its last frame.
    return !world_.quitRequested();
}

void Session::ShowGlyphs(bool on) {
    if (impl_->ui)
        impl_->ui->showGlyphs = on;
}

void Session::Draw() {
    impl_->drawnThisFrame = true;
    // Both renderers add to the same counts, so they start from zero at each draw.
    stats_ = {};
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // Id 0 is the window's own framebuffer, which is what a visible session has here.
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->framebuffer);
    const glm::ivec2 size = drawableSize();
    impl_->scene->Draw(size, stats_);
    // After the scene, so that the canvases cover it.
    impl_->ui->Draw(size, stats_);
    if (auto* audio = world_.FindService<engine::AudioSystem>())
        mixer_->Follow(*audio);
}

void Session::ReadBack() {
    const glm::ivec2 size = drawableSize();
    std::vector<std::uint8_t> raw(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->framebuffer);
    // Rows are packed without padding, so each is exactly width * 4 bytes, as the copy below
    // expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL reads bottom row first; images are stored top row first.
    pixels_.resize(raw.size());
    const size_t row = static_cast<size_t>(size.x) * 4;
    // With a height of 720, GL's row 0 lands in image row 719 and its row 719 in image row 0.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(raw.data() + static_cast<size_t>(y) * row, row,
                    pixels_.data() + static_cast<size_t>(size.y - 1 - y) * row);
    // Kept with the pixels, so a resize after the capture cannot make SaveScreenshot use the wrong
    // dimensions.
    capturedSize_ = size;
}

engine::Status Session::SaveScreenshot(const std::filesystem::path& path) const {
    return WritePng(path, capturedSize_.x, capturedSize_.y, pixels_);
}

bool IsKeyHeld(const char* keyName) {
    const SDL_Scancode code = SDL_GetScancodeFromName(keyName);
    // An unknown key name, or a call before SDL's video is up, counts as not held.
    if (code == SDL_SCANCODE_UNKNOWN || !SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    int count = 0;
    // SDL refreshes this array as events are pumped, so within a session the answer dates from the
    // latest Frame.
    const Uint8* state = SDL_GetKeyboardState(&count);
    return state && code < count && state[code] != 0;
}

int RunWindowed(engine::World& world, const WindowOptions& options) {
    auto session = Session::Open(world, options);
    if (!session) {
        engine::LogError("FRONTEND: cannot open the window: {}", session.error());
        return 1;
    }
    // A screenshot run is reproducible: fixed frame times, no input.
    const bool capture = !options.screenshotPath.empty();
    // Started after the session is open, so the loading time is not charged to the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real =
            static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        // Live frame times are held between 0.1 ms and a quarter of a second: after a 3 s stall
        // the game advances 0.25 s rather than jumping, and the step is never zero.
        const double dt = capture ? 1.0 / 60.0 : std::clamp(real, 1e-4, 0.25);
        // With frames = 3 this is true for frame index 2, the one that is captured.
        const bool lastFrame = options.frames > 0 && frame == options.frames - 1;
        if (!session.value()->Frame(dt, capture && lastFrame ? Capture::Yes : Capture::No))
            break;
    }
    if (capture) {
        if (engine::Status st = session.value()->SaveScreenshot(options.screenshotPath); !st) {
            engine::LogError("FRONTEND: {}", st.error());
            return 1;
        }
        engine::Log("FRONTEND: wrote {}", options.screenshotPath.string());
    }
    return 0;
}

engine::Status RenderToPng(engine::World& world, const std::filesystem::path& path, int frames,
                           int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.mode = WindowMode::Hidden;
    options.vsync = false;
    options.sound = false;
    // Focus events must not stop the clock here, or the frames would show a paused game.
    options.pauseOnFocusLoss = false;
    auto session = Session::Open(world, options);
    if (!session)
        return engine::Status::Fail(session.error());
    // Zero or a negative count still renders one frame, so that there is something to capture.
    const int n = std::max(1, frames);
    for (int i = 0; i < n; ++i)
        session.value()->Frame(1.0 / 60.0, i == n - 1 ? Capture::Yes : Capture::No);
    return session.value()->SaveScreenshot(path);
}

}  // namespace frontend

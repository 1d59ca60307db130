// The scrambled eggs played through the window with a keyboard and a mouse: the autoplay bot's
// eyes, but its hands are SDL events (WASD to walk, the right button held and the mouse moved
// to look, left clicks on the offered buttons), so the desktop controls carry a whole level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "app/bot/Hands.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/PointerRouter.h"
#include "frontend/Frontend.h"
#include "game/core/PrefKeys.h"
#include "tests/frontend/SdlEvents.h"
#include "tests/frontend/XvfbDisplay.h"
#include "tests/shared/MorningLevels.h"
#include "tests/shared/ScrambledEggs.h"

namespace frontend::test {
namespace {

// A player at a desktop: the stick is the WASD keys, the look area a right-button drag, the
// buttons left clicks. Everything goes in as SDL events for the session's next frame.
class KeyboardMouseHands final : public app::Hands {
public:
    explicit KeyboardMouseHands(Session& session) : session_(session) {}

    void Look(engine::GameObject* area, const glm::vec2& pixels) override {
        if (!area) {
            ReleaseLook();
            return;
        }
        if (!lookHeld_) {
            PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, Middle());
            lookHeld_ = true;
        }
        // Motion comes in whole points; the rest is carried to the next frame.
        const glm::vec2 points = pixels / PixelsPerPoint() + carry_;
        const glm::vec2 whole = glm::trunc(points);
        carry_ = points - whole;
        if (whole == glm::vec2(0.0f))
            return;
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_RMASK;
        e.motion.xrel = static_cast<int>(whole.x);
        e.motion.yrel = -static_cast<int>(whole.y);  // window y grows downwards
        const glm::ivec2 at = Middle();
        e.motion.x = at.x;
        e.motion.y = at.y;
        SDL_PushEvent(&e);
    }

    void Walk(engine::GameObject* /*stick*/, const glm::vec2& tilt) override {
        std::set<SDL_Scancode> want;
        if (tilt.y > kKeyTilt)
            want.insert(SDL_SCANCODE_W);
        if (tilt.y < -kKeyTilt)
            want.insert(SDL_SCANCODE_S);
        if (tilt.x > kKeyTilt)
            want.insert(SDL_SCANCODE_D);
        if (tilt.x < -kKeyTilt)
            want.insert(SDL_SCANCODE_A);
        HoldKeys(want);
    }

    bool Tap(const engine::GameObject* widget) override {
        const auto* router = engine::World::Get().FindService<engine::PointerRouter>();
        if (!router || !router->IsReachable(widget))
            return false;
        const glm::ivec2 at = ToWindow(engine::PointerRouter::CenterOf(widget));
        PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at);
        PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, at);
        ++clicks;
        return true;
    }

    void LiftAll() override {
        HoldKeys({});
        ReleaseLook();
    }

    int clicks = 0;
    std::set<SDL_Scancode> everHeld;

private:
    static constexpr float kKeyTilt = 0.3f;

    glm::vec2 PixelsPerPoint() const {
        return glm::vec2(session_.drawableSize()) / glm::vec2(session_.windowSize());
    }
    glm::ivec2 Middle() const { return session_.windowSize() / 2; }
    glm::ivec2 ToWindow(glm::vec2 p) const {
        const glm::vec2 scale = 1.0f / PixelsPerPoint();
        return {static_cast<int>(p.x * scale.x),
                static_cast<int>((static_cast<float>(session_.drawableSize().y) - p.y) * scale.y)};
    }
    void ReleaseLook() {
        if (!lookHeld_)
            return;
        PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, Middle());
        lookHeld_ = false;
        carry_ = glm::vec2(0.0f);
    }
    void HoldKeys(const std::set<SDL_Scancode>& want) {
        for (SDL_Scancode k : held_)
            if (!want.count(k))
                PushKey(SDL_KEYUP, k);
        for (SDL_Scancode k : want)
            if (!held_.count(k)) {
                PushKey(SDL_KEYDOWN, k);
                everHeld.insert(k);
            }
        held_ = want;
    }

    Session& session_;
    bool lookHeld_ = false;
    glm::vec2 carry_{0.0f};
    std::set<SDL_Scancode> held_;
};

// What a window playthrough by keyboard and mouse ended with.
struct WindowPlay {
    app::PlayState state = app::PlayState::Playing;
    int frames = 0;
    std::vector<std::string> objectives;
    int clicks = 0;
    std::set<SDL_Scancode> keys;
};

// Plays level `index` in a 640x360 window with the bot's keyboard and mouse hands, for at most
// `maxFrames` frames of 1/60 s.
WindowPlay PlayInTheWindow(int index, int maxFrames) {
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, index);
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
    engine::World world;
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.vsync = false;
    options.sound = false;
    options.pauseOnFocusLoss = false;  // the test's own events never take focus away
    auto opened = Session::Open(world, options);
    EXPECT_TRUE(opened) << opened.error();
    WindowPlay out;
    if (!opened)
        return out;
    std::unique_ptr<Session> session = std::move(opened.value());
    KeyboardMouseHands hands(*session);
    app::Autoplay player(world, hands, app::AutoplaySettings{});
    while (player.Step() == app::PlayState::Playing && out.frames < maxFrames) {
        if (!session->Frame(1.0 / 60.0))
            break;
        ++out.frames;
    }
    out.state = player.state();
    for (const app::Objective& o : player.objectives())
        out.objectives.push_back(o.text);
    out.clicks = hands.clicks;
    out.keys = hands.everHeld;
    return out;
}

TEST(HandPlay, ScrambledEggsCompleteThroughTheWindowWithKeyboardAndMouse) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    // Twice the bot's touch playthrough, in frames, before calling it lost.
    const WindowPlay play = PlayInTheWindow(eggs->index, 2 * 60 * 60);
    ASSERT_EQ(play.state, app::PlayState::Succeeded)
        << "after " << play.frames << " frames; last objective: "
        << (play.objectives.empty() ? "(none)" : play.objectives.back());
    EXPECT_EQ(play.objectives, test_shared::kScrambledEggsObjectives);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax, 0), eggs->index + 1);
    EXPECT_GT(play.clicks, 20) << "every pick, place and switch was a mouse click";
    EXPECT_TRUE(play.keys.count(SDL_SCANCODE_W)) << "she walked with the keyboard";
}

TEST(HandPlay, FirstLevelCompletesThroughTheWindowWithKeyboardAndMouse) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    const WindowPlay play = PlayInTheWindow(0, 2 * 60 * 60);
    ASSERT_EQ(play.state, app::PlayState::Succeeded)
        << "after " << play.frames << " frames; last objective: "
        << (play.objectives.empty() ? "(none)" : play.objectives.back());
    EXPECT_EQ(play.objectives, std::vector<std::string>(test_shared::kLevel1Objectives.begin(),
                                                        test_shared::kLevel1Objectives.end()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax, 0), 1);
    EXPECT_GE(play.clicks, 3) << "two doors and two picks were mouse clicks";
    EXPECT_TRUE(play.keys.count(SDL_SCANCODE_W)) << "she walked with the keyboard";
}

}  // namespace
}  // namespace frontend::test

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

TEST(HandPlay, ScrambledEggsCompleteThroughTheWindowWithKeyboardAndMouse) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, eggs->index);
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, eggs->index);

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
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<Session> session = std::move(opened.value());

    KeyboardMouseHands hands(*session);
    app::AutoplaySettings settings;
    app::Autoplay player(world, hands, settings);
    // Twice the bot's touch playthrough, in frames, before calling it lost.
    constexpr int kMaxFrames = 2 * 60 * 60;
    int frames = 0;
    while (player.Step() == app::PlayState::Playing && frames < kMaxFrames) {
        ASSERT_TRUE(session->Frame(1.0 / 60.0));
        ++frames;
    }
    std::vector<std::string> seen;
    for (const app::Objective& o : player.objectives())
        seen.push_back(o.text);
    ASSERT_EQ(player.state(), app::PlayState::Succeeded)
        << "after " << frames << " frames; last objective: " << player.lastObjective();
    EXPECT_EQ(seen, test_shared::kScrambledEggsObjectives);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax, 0), eggs->index + 1);
    EXPECT_GT(hands.clicks, 20) << "every pick, place and switch was a mouse click";
    EXPECT_TRUE(hands.everHeld.count(SDL_SCANCODE_W)) << "she walked with the keyboard";
}

}  // namespace
}  // namespace frontend::test

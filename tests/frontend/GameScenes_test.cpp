// The game's own scenes through the window: the menu, and the scrambled-eggs kitchen level with
// its HUD and the glowing pan, drawn by the real renderer under Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/bot/Autoplay.h"
#include "app/bot/Fingers.h"
#include "content/LevelTable.h"
#include "content/menu/TouchSize.h"
#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Frontend.h"
#include "game/core/PrefKeys.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/OutlineAnimation.h"
#include "game/ui/Goal_Marker.h"
#include "tests/frontend/Contrast.h"
#include "tests/frontend/SdlEvents.h"
#include "tests/frontend/XvfbDisplay.h"
#include "tests/shared/ScrambledEggs.h"

namespace frontend::test {
namespace {

struct Rgb {
    int r, g, b;
};

class GameScenesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        XvfbDisplay& x = XvfbDisplay::Get();
        if (!x.available())
            GTEST_SKIP() << "no X server for window tests: " << x.problem();
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        content::RegisterScenes();
        WindowOptions options;
        options.width = windowSize.x;
        options.height = windowSize.y;
        options.vsync = false;
        options.sound = false;
        auto opened = Session::Open(world, options);
        ASSERT_TRUE(opened) << opened.error();
        session = std::move(opened.value());
    }
    void TearDown() override { session.reset(); }

    void Frames(int n, const char* shot) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(session->Frame(1.0 / 60.0, i == n - 1 ? Capture::Yes : Capture::No));
        if (const char* dir = std::getenv("DAYSHIFT_SHOT_DIR"))
            (void)session->SaveScreenshot(std::filesystem::path(dir) / shot);
    }
    Rgb Pixel(glm::vec2 fromBottomLeft) const {
        return PixelOf(session->capturedPixels(), fromBottomLeft);
    }
    Rgb PixelOf(const std::vector<std::uint8_t>& rgba, glm::vec2 p) const {
        const glm::ivec2 size = session->drawableSize();
        const int x = std::clamp(static_cast<int>(p.x), 0, size.x - 1);
        const int y = std::clamp(size.y - 1 - static_cast<int>(p.y), 0, size.y - 1);
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Distinct colours on a coarse grid: a blank or one-colour frame has one or two.
    size_t Colours() const {
        std::set<int> seen;
        const glm::ivec2 size = session->drawableSize();
        for (int y = 0; y < size.y; y += 8)
            for (int x = 0; x < size.x; x += 8) {
                const Rgb c = Pixel({x, y});
                seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
            }
        return seen.size();
    }
    // Every text on screen reads against what is drawn behind it. The frame is drawn twice
    // with the clock held, with and without the texts' glyphs: where they differ a glyph is, and
    // there the text's colour keeps at least 4.5:1 against the pixel behind it.
    void ExpectTextsReadable() {
        std::vector<engine::Text*> shown;
        for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
            if (t->isActiveAndEnabled() && !t->plainText().empty() && t->drawColor().a > 0.01f)
                shown.push_back(t);
        ASSERT_FALSE(shown.empty());
        ASSERT_TRUE(session->Frame(0.0, Capture::Yes));
        const std::vector<std::uint8_t> with = session->capturedPixels();
        session->ShowGlyphs(false);
        ASSERT_TRUE(session->Frame(0.0, Capture::Yes));
        const std::vector<std::uint8_t> behind = session->capturedPixels();
        session->ShowGlyphs(true);
        const glm::vec2 screen(session->drawableSize());
        for (engine::Text* t : shown) {
            const engine::UiRect rect = engine::PointerRouter::RectOf(t->rectTransform());
            const glm::vec2 lo = glm::max(rect.min, glm::vec2(0.0f));
            const glm::vec2 hi = glm::min(rect.max(), screen - 1.0f);
            float worst = 21.0f;
            int glyphPixels = 0;
            for (float y = lo.y; y <= hi.y; y += 1.0f)
                for (float x = lo.x; x <= hi.x; x += 1.0f) {
                    const Rgb a = PixelOf(with, {x, y});
                    const Rgb b = PixelOf(behind, {x, y});
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 6)
                        continue;
                    ++glyphPixels;
                    const glm::vec3 under = glm::vec3(b.r, b.g, b.b) / 255.0f;
                    worst = std::min(worst, ContrastRatio(Over(t->drawColor(), under), under));
                }
            EXPECT_GT(glyphPixels, 0) << "'" << t->plainText() << "' is drawn";
            EXPECT_GE(worst, 4.5f) << "'" << t->plainText() << "' (" << t->gameObject->name
                                   << ") at " << rect.min.x << ", " << rect.min.y;
        }
    }
    // The first object of that name in the active scene, inactive ones included.
    static engine::GameObject* Named(const std::string& name) {
        for (engine::GameObject* root : engine::World::Get().activeScene().GetRootGameObjects())
            if (engine::GameObject* go = Below(root, name))
                return go;
        return nullptr;
    }
    static engine::GameObject* Below(engine::GameObject* go, const std::string& name) {
        if (go->name == name)
            return go;
        for (engine::Transform* child : go->transform()->children())
            if (engine::GameObject* found = Below(child->gameObject, name))
                return found;
        return nullptr;
    }

    // Both pause panels carry a Settings button a finger can take, and the settings open over
    // the level (their texts are read in the menu's window test).
    void PauseOpensSettings(const std::string& size) {
        const struct {
            int level;
            const char* pause;
        } cases[] = {{0, "PauseButton"},
                     {test_shared::ScrambledEggsLevel()->index, "Pause_Button"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pause);
            engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, c.level);
            world.LoadSceneImmediately(content::kGameplayScene);
            Frames(30, "level.png");
            for (const char* name : {c.pause, "SettingsButton"}) {
                engine::GameObject* go = world.FindObject(name);
                ASSERT_NE(go, nullptr) << name;
                world.Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(go));
                Frames(3, ("pause-" + size + "-" + name + ".png").c_str());
            }
            const engine::UiRect r = engine::PointerRouter::RectOf(
                Named("SettingsButton")->GetComponent<engine::RectTransform>());
            const float dp = content::PixelsPerDp(glm::vec2(session->drawableSize()));
            EXPECT_GE(std::min(r.size.x, r.size.y) / dp, content::kMinTouchDp);
            ASSERT_NE(world.FindObject("SettingsPanel"), nullptr);
        }
    }

    glm::ivec2 windowSize{1280, 720};
    engine::World world;
    std::unique_ptr<Session> session;
};

// The smallest window: texts still read.
class SmallGameScenesWindow : public GameScenesWindow {
protected:
    SmallGameScenesWindow() { windowSize = {480, 270}; }
};

TEST_F(GameScenesWindow, MenuDrawsItsHomePanelAndPlayButton) {
    world.LoadSceneImmediately(content::kMenuScene);
    Frames(5, "menu.png");
    EXPECT_GT(Colours(), 8u) << "not a blank screen";
    ExpectTextsReadable();
    engine::GameObject* play = Named("PlayButton");
    ASSERT_NE(play, nullptr);
    const engine::UiRect rect =
        engine::PointerRouter::RectOf(play->GetComponent<engine::RectTransform>());
    ASSERT_GT(rect.size.x, 100);
    const Rgb inside = Pixel(rect.min + glm::vec2(8));
    const Rgb outside = Pixel(rect.min - glm::vec2(12));
    EXPECT_GT(std::abs(inside.r - outside.r) + std::abs(inside.g - outside.g) +
                  std::abs(inside.b - outside.b),
              60)
        << "the button stands out from the panel behind it";
}

TEST_F(GameScenesWindow, KitchenLevelOffersPickOnTheGlowingPan) {
    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, eggs->index);
    world.LoadSceneImmediately(content::kGameplayScene);
    // The recipe turns the view onto the pan in its first frames; the look ray then offers Pick.
    Frames(60, "kitchen.png");
    EXPECT_GT(Colours(), 12u);
    ExpectTextsReadable();

    engine::GameObject* pick = Named("Pick_Button");
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->activeInHierarchy()) << "Pick is offered on the pan";
    const engine::UiRect rect =
        engine::PointerRouter::RectOf(pick->GetComponent<engine::RectTransform>());
    ASSERT_GT(rect.size.x, 60);
    auto isPickGreen = [](Rgb c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; };
    // The button is round: above and below its label, inside; past its corners, not.
    const glm::vec2 up(0.0f, rect.size.y * 0.36f);
    for (glm::vec2 inside : {rect.center() + up, rect.center() - up})
        EXPECT_TRUE(isPickGreen(Pixel(inside))) << inside.x << ", " << inside.y;
    for (glm::vec2 outside : {rect.min - glm::vec2(10), rect.max() + glm::vec2(10)})
        EXPECT_FALSE(isPickGreen(Pixel(outside))) << outside.x << ", " << outside.y;

    // The pan glows: its pixels change when the glow comes off (the glow pulses, so compare the
    // brightest of a few frames with it against a frame without it).
    engine::GameObject* pan = Named("Frying_Pan");
    ASSERT_NE(pan, nullptr);
    auto* glow = pan->GetComponent<game::GlowingMaterial_Setting_Cooking>();
    ASSERT_NE(glow, nullptr);
    auto* renderer = pan->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const glm::vec2 at =
        glm::vec2(engine::Camera::main()->WorldToScreenPoint(renderer->transform->position()));
    std::vector<std::vector<std::uint8_t>> glowing;
    for (int k = 0; k < 6; ++k) {
        Frames(10, "kitchen-glow.png");
        glowing.push_back(session->capturedPixels());
    }
    // The glow at the trough of its pulse, held there.
    ASSERT_NE(glow->_Glow, nullptr);
    auto* pulse = engine::Camera::main()->GetComponent<game::OutlineAnimation>();
    ASSERT_NE(pulse, nullptr);
    pulse->SetEnabled(false);
    glm::vec4 colour = glow->_Glow->GetColor("_Color");
    glow->_Glow->SetColor("_Color", glm::vec4(glm::vec3(colour), 0.0f));
    Frames(2, "kitchen-glow-trough.png");
    const std::vector<std::uint8_t> trough = session->capturedPixels();
    glow->Remove_Glowing();
    Frames(2, "kitchen-noglow.png");
    const std::vector<std::uint8_t> plain = session->capturedPixels();
    int changed = 0;
    for (const auto& frame : glowing)
        for (int dy = -60; dy <= 60; dy += 3)
            for (int dx = -90; dx <= 90; dx += 3) {
                const Rgb a = PixelOf(frame, at + glm::vec2(dx, dy));
                const Rgb b = PixelOf(plain, at + glm::vec2(dx, dy));
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40)
                    ++changed;
            }
    EXPECT_GT(changed, 20) << "the glowing pan differs from the plain one around " << at.x << ", "
                           << at.y;
    // Even at the trough of the pulse the outline is plainly there.
    int outlined = 0;
    for (int dy = -60; dy <= 60; dy += 3)
        for (int dx = -90; dx <= 90; dx += 3) {
            const Rgb a = PixelOf(trough, at + glm::vec2(dx, dy));
            const Rgb b = PixelOf(plain, at + glm::vec2(dx, dy));
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90)
                ++outlined;
        }
    EXPECT_GT(outlined, 20) << "the glow at its trough shows around " << at.x << ", " << at.y;
}

// A right-button drag of the mouse turns the kitchen camera as far at 30, 60 and 144 frames a
// second, however its motion falls against the physics steps.
TEST_F(GameScenesWindow, SameMouseDragTurnsTheKitchenCameraAlikeAtAnyFrameRate) {
    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, eggs->index);
    world.LoadSceneImmediately(content::kGameplayScene);
    Frames(60, "kitchen-look.png");  // the recipe's opening turn is over
    engine::GameObject* camObject = Named("ThirdPersonCam");
    ASSERT_NE(camObject, nullptr);
    auto* cam = camObject->GetComponent<engine::ThirdPersonCamera>();
    ASSERT_NE(cam, nullptr);
    ASSERT_FALSE(cam->lockCamera);

    const glm::ivec2 middle(640, 360);
    const int motions[] = {7, 3, 11, 5, 9, 4};  // points, one burst a frame
    std::vector<float> turns;
    for (const double fps : {30.0, 60.0, 144.0}) {
        const float before = cam->yaw;
        PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, middle);
        ASSERT_TRUE(session->Frame(1.0 / fps));
        for (const int dx : motions) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_RMASK;
            e.motion.xrel = dx;
            e.motion.x = middle.x;
            e.motion.y = middle.y;
            SDL_PushEvent(&e);
            ASSERT_TRUE(session->Frame(1.0 / fps));
        }
        PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, middle);
        for (int f = 0; f < 5; ++f)
            ASSERT_TRUE(session->Frame(1.0 / fps));
        turns.push_back(std::remainder(cam->yaw - before, 360.0f));
    }
    EXPECT_NEAR(turns[0], 39.0f * cam->lookSensitivity, 1e-3f) << "30 fps";
    EXPECT_NEAR(turns[1], turns[0], 1e-3f) << "60 fps";
    EXPECT_NEAR(turns[2], turns[0], 1e-3f) << "144 fps";
}

TEST_F(SmallGameScenesWindow, MenuAndKitchenTextsReadAt480x270) {
    world.LoadSceneImmediately(content::kMenuScene);
    Frames(5, "menu-small.png");
    ExpectTextsReadable();

    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, eggs->index);
    world.LoadSceneImmediately(content::kGameplayScene);
    Frames(60, "kitchen-small.png");
    ExpectTextsReadable();
}

TEST_F(GameScenesWindow, PausePanelsOpenTheSettings) {
    PauseOpensSettings("big");
}

TEST_F(SmallGameScenesWindow, PausePanelsOpenTheSettings) {
    PauseOpensSettings("small");
}

}  // namespace
}  // namespace frontend::test

namespace frontend::test {
namespace {

// Out of view, the kitchen's next target is shown by an arrow drawn at the screen's edge on its
// side: the glowing pan first, then, with the pan in the hand, the stove's placement ghost.
TEST_F(GameScenesWindow, KitchenEdgeArrowShowsTheSideOfTheNextTargetOutOfView) {
    const content::LevelEntry* eggs = test_shared::ScrambledEggsLevel();
    ASSERT_NE(eggs, nullptr);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, eggs->index);
    world.LoadSceneImmediately(content::kGameplayScene);
    Frames(60, "kitchen-arrow.png");
    auto* cam = Named("ThirdPersonCam")->GetComponent<engine::ThirdPersonCamera>();
    ASSERT_FALSE(cam->lockCamera);
    engine::GameObject* guideObject = Named("Kitchen_Goal_Guide");
    engine::GameObject* arrow = Named("Kitchen_Goal_Pointer");
    ASSERT_NE(guideObject, nullptr);
    ASSERT_NE(arrow, nullptr);
    const auto* guide = guideObject->GetComponent<game::Goal_Marker>();
    const glm::vec2 screen(session->drawableSize());

    struct Case {
        const char* where;
        float bearing;  // degrees of the target to the right of the view
        int side;       // which half of the screen the arrow is on; 0: either
    };
    auto expectArrows = [&](const char* target) {
        SCOPED_TRACE(target);
        ASSERT_NE(guide->goal(), nullptr);
        const float heading = engine::HeadingOf(guide->goalPoint() - cam->Pivot());
        for (const Case& c : {Case{"ahead", 0.0f, 0}, Case{"left", -100.0f, -1},
                              Case{"right", 100.0f, 1}, Case{"behind on the left", -160.0f, -1},
                              Case{"behind on the right", 160.0f, 1}, Case{"behind", 180.0f, 0}}) {
            SCOPED_TRACE(c.where);
            if (c.bearing == 0.0f) {
                // Turned onto it as a scripted turn would.
                cam->Lerp_To(guide->goal()->transform(), 0.1f, true);
                Frames(15, "kitchen-arrow-ahead.png");
            } else {
                cam->yaw = heading - c.bearing;
                cam->pitch = 0.0f;
                Frames(8, (std::string("kitchen-arrow-") + c.where + ".png").c_str());
            }
            if (c.bearing == 0.0f) {
                EXPECT_FALSE(arrow->activeInHierarchy());
                continue;
            }
            ASSERT_TRUE(arrow->activeInHierarchy());
            const engine::UiRect rect =
                engine::PointerRouter::RectOf(arrow->GetComponent<engine::RectTransform>());
            const glm::vec2 off = rect.center() - screen * 0.5f;
            if (c.side != 0) {
                EXPECT_GT(static_cast<float>(c.side) * off.x, screen.x * 0.3f) << off.x;
            } else {
                // Turned away: at an edge, not over the view.
                EXPECT_TRUE(std::abs(off.x) > screen.x * 0.3f || std::abs(off.y) > screen.y * 0.15f)
                    << off.x << ", " << off.y;
            }
            int glyph = 0;
            for (float y = rect.min.y; y < rect.max().y; y += 2.0f)
                for (float x = rect.min.x; x < rect.max().x; x += 2.0f) {
                    const Rgb p = Pixel({x, y});
                    glyph += p.r > 200 && p.g > 170 && p.b < 150;
                }
            EXPECT_GT(glyph, 10) << "the arrow is drawn at " << rect.min.x << ", " << rect.min.y;
        }
    };
    // From across the room: near her, a target is only ever below the view.
    engine::Transform* body = Named("ThirdPerson")->transform();
    const glm::vec3 stood = body->position();
    auto standAcross = [&] {
        const glm::vec3 away = stood - guide->goalPoint();
        body->SetPosition(guide->goalPoint() +
                          glm::normalize(glm::vec3(away.x, 0.0f, away.z)) * 3.5f);
        body->SetPosition({body->position().x, stood.y, body->position().z});
        Frames(8, "kitchen-arrow-across.png");
    };
    standAcross();
    expectArrows("the glowing pan");
    engine::GameObject* pan = guide->goal();
    EXPECT_EQ(pan, Named("Frying_Pan"));
    body->SetPosition(stood);

    // In the hand, the pan leaves the stove's ghost as the target: the bot picks it up.
    auto* hub = Named("GameManager")->GetComponent<game::GameManager>();
    app::Fingers fingers(world.Service<engine::PointerRouter>());
    app::Autoplay bot(world, fingers);
    for (int frame = 0; frame < 1200 && !hub->Item_In_Hand; ++frame) {
        bot.Step();
        ASSERT_TRUE(session->Frame(1.0 / 60.0));
    }
    ASSERT_EQ(hub->Item_In_Hand, pan);
    fingers.LiftAll();
    Frames(90, "kitchen-arrow-held.png");
    ASSERT_NE(guide->goal(), nullptr);
    EXPECT_EQ(guide->goal()->tag, "Receive_Able");
    standAcross();
    expectArrows("the stove's ghost");
}

}  // namespace
}  // namespace frontend::test

/*
 * Drives real SDL windows on a private X server and checks, mostly through captured pixels, what a
 * player would see. The fixture builds a demo scene and opens a session on its world; a test then
 * changes the scene or pushes SDL events, runs frames and looks at the last one. World points pass
 * through the camera and canvas rects through PointerRouter, and both end up in drawable pixels
 * counted from the bottom left, which Pixel reads. The last two tests do without the fixture and
 * call the one-shot entry points on worlds of their own. Without an X server the tests are
 * skipped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Frontend.h"
#include "tests/frontend/Contrast.h"
#include "tests/frontend/DemoScene.h"
#include "tests/frontend/SdlEvents.h"
#include "tests/frontend/XvfbDisplay.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace frontend::test {
namespace {

struct Rgb {
    int r, g, b;
};

// Rows are stored top first with four bytes to a pixel, while callers count y from the bottom, so
// y is flipped: at a height of 540, y = 4 reads row 535. Points off the picture are clamped to the
// nearest edge pixel, which needs a size of at least 1x1.
Rgb PixelAt(const std::vector<std::uint8_t>& rgba, glm::ivec2 size, glm::vec2 fromBottomLeft) {
    const int x = std::clamp(static_cast<int>(fromBottomLeft.x), 0, size.x - 1);
    const int y = std::clamp(size.y - 1 - static_cast<int>(fromBottomLeft.y), 0, size.y - 1);
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

// The cap on blue is what tells yellow from white and light grey, whose red and green are just as
// high.
bool IsYellow(Rgb c) {
    return c.r > 200 && c.g > 170 && c.b < 90;
}

// Holds a hand goal as the game's IK code would; LateUpdate runs after the animation phase, so
// the goal is there when the frame is drawn.
class HandPoser final : public engine::Behaviour {
public:
    // Must be set before the first LateUpdate, which uses it directly.
    engine::Animator* animator = nullptr;
    glm::vec3 goal{0.0f};
    void LateUpdate() override {
        animator->SetIKPosition(engine::AvatarIKGoal::RightHand, goal);
        animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
    }
};

class FrontendWindow : public ::testing::Test {
protected:
    // The display comes first because starting it sets DISPLAY and the SDL driver variables that
    // opening a window depends on. A skip or a failed assertion here keeps the test body from
    // running, so tests may use session without checking it.
    void SetUp() override {
        XvfbDisplay& x = XvfbDisplay::Get();
        if (!x.available())
            GTEST_SKIP() << "no X server for window tests: " << x.problem();
        scene = DemoScene::Build(world);
        WindowOptions options;
        options.width = 960;
        options.height = 540;
        options.vsync = false;
        auto opened = Session::Open(world, options);
        ASSERT_TRUE(opened) << opened.error();
        session = std::move(opened.value());
    }
    // Also runs after a skipped SetUp, when session is still empty and the reset does nothing.
    void TearDown() override { session.reset(); }

    // Runs frames and keeps the last one (also as a picture in $DAYSHIFT_SHOT_DIR, to look at).
    void Frames(int n) {
        // Only frame n - 1 is captured, so the pixels show the state after all n steps. The step
        // is a fixed 1/60 s, whatever time the frames really take.
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(session->Frame(1.0 / 60.0, i == n - 1 ? Capture::Yes : Capture::No));
        if (const char* dir = std::getenv("DAYSHIFT_SHOT_DIR")) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            (void)session->SaveScreenshot(std::filesystem::path(dir) /
                                          (std::string(info->name()) + ".png"));
        }
    }
    Rgb Pixel(glm::vec2 fromBottomLeft) const {
        return PixelAt(session->capturedPixels(), session->drawableSize(), fromBottomLeft);
    }
    glm::vec2 OnScreen(const glm::vec3& point) const {
        return glm::vec2(scene.camera->WorldToScreenPoint(point));
    }
    // A point in drawable pixels (origin bottom-left) as SDL window coordinates.
    glm::ivec2 ToWindow(glm::vec2 p) const {
        // The two sizes can differ on a high-density display, hence the scale; SDL counts y from
        // the top, hence the flip. With both at 960x540, {100, 40} becomes {100, 500}.
        const glm::vec2 scale =
            glm::vec2(session->windowSize()) / glm::vec2(session->drawableSize());
        return {static_cast<int>(p.x * scale.x),
                static_cast<int>((static_cast<float>(session->drawableSize().y) - p.y) * scale.y)};
    }
    static void PushWindow(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        SDL_PushEvent(&e);
    }

    engine::World world;
    DemoScene scene;
    std::unique_ptr<Session> session;
};

TEST_F(FrontendWindow, DrawsTheSceneAndItsCanvas) {
    Frames(3);
    EXPECT_EQ(engine::Camera::screenSize, glm::vec2(session->drawableSize()));
    const Rgb box = Pixel(OnScreen(scene.box->transform->position()));
    EXPECT_GT(box.r, 120);
    EXPECT_LT(box.g, 80);
    // Four pixels in from the top left corner, where nothing but the background colour shows.
    const Rgb corner = Pixel({4, static_cast<float>(session->drawableSize().y) - 4});
    EXPECT_NEAR(corner.r, 26, 3);
    EXPECT_NEAR(corner.b, 77, 3);
    const FrameStats& stats = session->lastFrame();
    EXPECT_GT(stats.triangles, 0);
    EXPECT_GE(stats.drawCalls, 3);
    EXPECT_LE(stats.drawCalls, 8) << "one draw per primitive kind plus the canvas";
}

TEST_F(FrontendWindow, PickButtonIsDrawnInsideItsRectOnly) {
    Frames(2);
    const engine::UiRect rect = engine::PointerRouter::RectOf(
        scene.pick->gameObject->GetComponent<engine::RectTransform>());
    // The samples below lie 6 pixels in from the edges, so a rect of 12 or less would put them on
    // or past its middle.
    ASSERT_GT(rect.size.x, 20);
    // Corners inside (away from the label) are the button's yellow; just outside they are not.
    for (glm::vec2 inside : {rect.min + glm::vec2(6), rect.max() - glm::vec2(6),
                             glm::vec2(rect.min.x + 6, rect.max().y - 6)})
        EXPECT_TRUE(IsYellow(Pixel(inside))) << inside.x << ", " << inside.y;
    for (glm::vec2 outside : {rect.min - glm::vec2(6), rect.max() + glm::vec2(6),
                              glm::vec2(rect.min.x - 6, rect.center().y)})
        EXPECT_FALSE(IsYellow(Pixel(outside))) << outside.x << ", " << outside.y;
    // The label is drawn: dark pixels in the middle of the button.
    int dark = 0;
    // Takes 81 samples along the centre row. The button's yellow has red above 200, so red below
    // 100 can only come from something drawn over it.
    for (float dx = -40; dx <= 40; dx += 1)
        if (Pixel(rect.center() + glm::vec2(dx, 0)).r < 100)
            ++dark;
    EXPECT_GT(dark, 3);
}

TEST_F(FrontendWindow, AppendedGlowMaterialOutlinesTheBox) {
    Frames(2);
    // A copy, so it still holds the picture without the glow after the next capture.
    const std::vector<std::uint8_t> plain = session->capturedPixels();
    auto glow = std::make_shared<engine::Material>("GlowShader", "GlowShader");
    glow->SetColor({0.1f, 1.0f, 1.0f, 0.75f});
    scene.box->materials.push_back(glow);
    Frames(1);
    const std::vector<std::uint8_t>& glowing = session->capturedPixels();
    ASSERT_EQ(plain.size(), glowing.size());
    const glm::vec2 centre = OnScreen(scene.box->transform->position());
    int changedNear = 0, changedFar = 0;
    const glm::ivec2 size = session->drawableSize();
    // Looks at every second pixel both ways, so 40 changed samples stand for about 160 pixels. A
    // summed difference below 30 over the three channels does not count as a change, and changes
    // are split by whether they lie within 150 pixels of the box's centre.
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            const Rgb a = PixelAt(plain, size, {x, y});
            const Rgb b = PixelAt(glowing, size, {x, y});
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30)
                continue;
            (glm::distance(glm::vec2(x, y), centre) < 150 ? changedNear : changedFar)++;
        }
    }
    EXPECT_GT(changedNear, 40) << "a rim around the box";
    EXPECT_EQ(changedFar, 0);
    EXPECT_TRUE(IsYellow(Pixel(OnScreen(scene.box->transform->position()))) == false);
}

// The stick stands out from whatever floor is under it: just inside or just outside its rim
// one of the two rings differs from the floor by at least 3:1, all round.
TEST_F(FrontendWindow, JoystickRimShowsOnAnyFloor) {
    const glm::vec3 floors[] = {{1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0.85f, 0.88f, 0.92f}};
    auto* floor = engine::GameObject::Find("Floor")->GetComponent<engine::MeshRenderer>();
    Frames(1);  // lays the canvas out
    const engine::UiRect rect = engine::PointerRouter::RectOf(scene.stick->background);
    ASSERT_GT(rect.size.x, 40);
    const float radius = rect.size.x * 0.5f;
    // Three percent of the width, but at least 1.5 pixels: a width of 45 would give 1.35 and gets
    // 1.5, a width of 100 gives 3.
    const float rim = std::max(1.5f, 0.03f * rect.size.x);
    for (const glm::vec3& ground : floors) {
        SCOPED_TRACE(testing::Message()
                     << "floor " << ground.r << ", " << ground.g << ", " << ground.b);
        // Floor and background get the same colour, so it does not matter which of them lies
        // behind a given part of the stick.
        floor->materials = {engine::MakeMaterial("Floor", glm::vec4(ground, 1), "Unlit/Color")};
        scene.camera->backgroundColor = glm::vec4(ground, 1);
        Frames(2);
        // Here out is the distance in pixels beyond the rim, negative inside it, and turn is a
        // fraction of a circle clockwise from the top: 0 is straight up, 0.25 is to the right.
        auto colour = [&](float out, float turn) {
            const float a = turn * 6.2831853f;
            const Rgb c =
                Pixel(rect.center() + glm::vec2(std::sin(a), std::cos(a)) * (radius + out));
            return glm::vec3(c.r, c.g, c.b) / 255.0f;
        };
        // Sixteen directions; 1/16 is exact in a float, so the sum reaches 1 without drift and the
        // loop ends on time. The floor is read four rim widths out, the stick half a rim width to
        // either side of its edge.
        for (float turn = 0.0f; turn < 1.0f; turn += 1.0f / 16.0f) {
            const glm::vec3 under = colour(rim * 4.0f, turn);
            const float best = std::max(ContrastRatio(colour(rim * 0.5f, turn), under),
                                        ContrastRatio(colour(-rim * 0.5f, turn), under));
            EXPECT_GE(best, 3.0f) << "at " << turn << " of a turn";
        }
    }
}

// However small a text asks to be, it is drawn at least 12 sp: 36 units of the 1920x1080 layout
// (a 640x360 dp phone), so 18 px in this 960x540 window.
TEST_F(FrontendWindow, TinyTextIsDrawnAtTwelveSpAtLeast) {
    scene.title->text = "Hello Dayshift";
    // Draws the same scene with and without glyphs and takes the lowest and highest rows that
    // differ, so whatever lies behind the text cancels out. Both rows count, hence the added 1:
    // rows 100 to 117 make 18. If nothing differs the result is a huge negative number, which
    // fails the first check below.
    auto inkHeight = [&](int fontSize) {
        scene.title->fontSize = fontSize;
        session->ShowGlyphs(true);
        Frames(1);
        const std::vector<std::uint8_t> with = session->capturedPixels();
        session->ShowGlyphs(false);
        Frames(1);
        const std::vector<std::uint8_t>& without = session->capturedPixels();
        const glm::ivec2 size = session->drawableSize();
        const engine::UiRect rect = engine::PointerRouter::RectOf(scene.title->rectTransform());
        float lo = 1e9f, hi = -1e9f;
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max().y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max().x); ++x) {
                const Rgb a = PixelAt(with, size, {x, y});
                const Rgb b = PixelAt(without, size, {x, y});
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) {
                    lo = std::min(lo, static_cast<float>(y));
                    hi = std::max(hi, static_cast<float>(y));
                }
            }
        session->ShowGlyphs(true);
        return hi - lo + 1.0f;
    };
    const float tiny = inkHeight(10);
    // Ink does not fill the whole font size, so 80 percent of 18, or 14.4 pixels, is enough.
    EXPECT_GE(tiny, 18.0f * 0.8f) << "from the top of 'H' to the bottom of 'y'";
    EXPECT_NEAR(inkHeight(36), tiny, 0.5f) << "10 is drawn as 36";
    // At half scale 56 units are 28 pixels, 10 more than the minimum, so the ink must grow
    // clearly. This shows that larger sizes are not held at the minimum too.
    EXPECT_GT(inkHeight(56), tiny + 6.0f);
}

TEST_F(FrontendWindow, BlendShapesBendTheMeshAndHandGoalsShowMarkers) {
    world.BeginConstruction();
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetPosition({0, 2.2f, 0});
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->mesh = engine::Mesh::Box({0.6f, 0.4f, 0.6f});
    skin->materials = {engine::MakeMaterial("Skin", {1.0f, 0.0f, 1.0f, 1.0f}, "Unlit")};
    const int stretch = skin->AddBlendShape("Stretch");
    auto* poser = body->AddComponent<HandPoser>();
    poser->animator = body->AddComponent<engine::Animator>();
    // Stays off for the first capture, so that the hand's spot can be seen without a marker before
    // LateUpdate sets the goal.
    poser->SetEnabled(false);
    world.EndConstruction();
    const glm::vec3 hand{-1.2f, 1.2f, -2.0f};
    poser->goal = hand;
    // Counts over the whole captured frame. The body is plain unlit magenta, so the count measures
    // how much of the screen it covers.
    auto magentaPixels = [&] {
        int n = 0;
        const std::vector<std::uint8_t>& px = session->capturedPixels();
        for (size_t i = 0; i < px.size(); i += 4)
            n += px[i] > 200 && px[i + 1] < 60 && px[i + 2] > 200;
        return n;
    };
    // Green must lie between 110 and 210 here, while magentaPixels wants it below 60, so the body
    // cannot pass for a hand marker.
    auto isHand = [](Rgb c) {
        return c.r > 170 && c.g > 110 && c.g < 210 && c.b > 70 && c.b < 170;
    };

    Frames(2);
    const int plain = magentaPixels();
    EXPECT_FALSE(isHand(Pixel(OnScreen(hand))));
    skin->SetBlendShapeWeight(stretch, 100.0f);
    poser->SetEnabled(true);
    Frames(1);
    // At least a quarter more area: from 1000 pixels it has to grow beyond 1250.
    EXPECT_GT(magentaPixels(), plain * 5 / 4) << "the stretch shape makes the box taller";
    EXPECT_TRUE(isHand(Pixel(OnScreen(hand))));
}

// The sun's shadow map is kept while nothing moves; a box that moves takes its shadow along,
// and the spot it left is lit again.
TEST_F(FrontendWindow, ShadowMapIsKeptWhileStillAndFollowsAMovingBox) {
    engine::Transform* box = scene.box->transform;
    box->SetPosition({0, 1.6f, -2});  // floating, so its shadow lies clear of it on screen
    const engine::Light* sun = world.FindObjectOfType<engine::Light>();
    ASSERT_NE(sun, nullptr);
    // Follows the ray from the box's centre away from the sun down to y = 0. Dividing the height
    // by toSun.y gives the length of that ray: a height of 1.6 and a toSun.y of 0.8 make 2 units.
    // The sun must stand above the horizon, or the division fails or points the wrong way.
    auto shadowOnScreen = [&] {
        const glm::vec3 p = box->position();
        const glm::vec3 toSun = -sun->transform->forward();
        return OnScreen(p - toSun * (p.y / toSun.y));
    };
    // The sum of three channels runs from 0 to 765, so the margin of 60 used below is about 20 per
    // channel.
    auto brightness = [&](glm::vec2 at) {
        const Rgb c = Pixel(at);
        return c.r + c.g + c.b;
    };
    Frames(3);
    EXPECT_EQ(session->lastFrame().shadowMaps, 0) << "a still view draws no new map";
    const glm::vec2 first = shadowOnScreen();
    const int shaded = brightness(first);
    // Ten steps of 0.12 carry the box 1.2 units along x, with a frame after each one so that the
    // renderer sees it in motion and not in a single jump.
    for (int i = 0; i < 10; ++i) {
        box->SetPosition(box->position() + glm::vec3(0.12f, 0, 0));
        Frames(1);
    }
    const glm::vec2 second = shadowOnScreen();
    // The two spots must be well apart, or the old one could still lie under the moved shadow and
    // the comparisons would mean nothing.
    ASSERT_GT(glm::distance(first, second), 40.0f);
    EXPECT_GT(brightness(first), shaded + 60) << "the old spot is in the sun again";
    EXPECT_LT(brightness(second), brightness(first) - 60) << "the shadow came along";
    Frames(40);  // the box stands still long enough to join the still casters
    EXPECT_LT(brightness(second), brightness(first) - 60);
}

TEST_F(FrontendWindow, MouseClickAndTheActionKeyTapThePickButton) {
    int clicks = 0;
    scene.pick->onClick.AddListener([&] { ++clicks; });
    // Lays the canvas out, so that the button has a place on screen before its centre is asked
    // for.
    Frames(1);
    const glm::vec2 centre = engine::PointerRouter::CenterOf(scene.pick->gameObject);
    // Press and release go into separate frames, so the button is held across a frame before the
    // release completes the click.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, ToWindow(centre));
    Frames(1);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, ToWindow(centre));
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // Both key events are queued before a frame runs, so a tap shorter than one frame has to count
    // as well, and exactly once.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_E);
    PushKey(SDL_KEYUP, SDL_SCANCODE_E);
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FrontendWindow, MovementKeysHoldTheJoystick) {
    struct Case {
        std::vector<SDL_Scancode> keys;
        glm::vec2 value;
    };
    // One over the square root of two: two keys held together give a direction of length 1, not
    // {1, -1}, so diagonals are no faster.
    const float d = 0.70710678f;
    const Case cases[] = {
        {{SDL_SCANCODE_W}, {0, 1}},
        {{SDL_SCANCODE_LEFT}, {-1, 0}},
        {{SDL_SCANCODE_S, SDL_SCANCODE_D}, {d, -d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "keys " << c.keys.size() << " to " << c.value.x << ", " << c.value.y);
        for (SDL_Scancode k : c.keys)
            PushKey(SDL_KEYDOWN, k);
        Frames(2);
        EXPECT_NEAR(scene.stick->Horizontal(), c.value.x, 0.02f);
        EXPECT_NEAR(scene.stick->Vertical(), c.value.y, 0.02f);
        for (SDL_Scancode k : c.keys)
            PushKey(SDL_KEYUP, k);
        Frames(2);
        // Compared exactly, not within a tolerance: a released stick rests at zero, and the next
        // case starts without a leftover push.
        EXPECT_EQ(scene.stick->Direction(), glm::vec2(0));
    }
}

TEST_F(FrontendWindow, LosingFocusHoldsTheGameUntilItComesBack) {
    Frames(2);  // the window's own first events (shown, focus gained) come in first
    // A scale other than 1 tells bringing back the earlier value apart from merely resetting it to
    // 1.
    engine::Time::SetTimeScale(0.5f);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_TRUE(session->focusPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_FALSE(session->focusPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST(RenderToPng, WritesTheLastFrameAsAPicture) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    engine::World world;
    DemoScene::Build(world);
    // The process id keeps test processes running side by side from writing to the same file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("dayshift-shot-" + std::to_string(getpid()) + ".png");
    const engine::Status written = RenderToPng(world, path, 3, 640, 360);
    ASSERT_TRUE(written) << written.error();
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb return four channels whatever the file holds, which is why the copy
    // below takes w * h * 4 bytes. The copy is made before the buffer is freed.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    std::vector<std::uint8_t> rgba(data,
                                   data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    std::filesystem::remove(path);
    int sky = 0, other = 0;
    // Steps seven pixels at a time, so 640x360 gives 32915 samples. Red and blue alone decide what
    // counts as background, each within 3 of its value.
    for (size_t i = 0; i < rgba.size(); i += 4 * 7)
        (std::abs(rgba[i] - 26) < 4 && std::abs(rgba[i + 2] - 77) < 4 ? sky : other)++;
    EXPECT_GT(sky, 100) << "the background shows";
    EXPECT_GT(other, 1000) << "so do the floor and the boxes";
}

TEST(RunWindowed, StopsAfterTheFrameLimitAndWritesTheScreenshot) {
    XvfbDisplay& x = XvfbDisplay::Get();
    if (!x.available())
        GTEST_SKIP() << "no X server for window tests: " << x.problem();
    engine::World world;
    DemoScene::Build(world);
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.vsync = false;
    options.frames = 4;
    options.screenshotPath = std::filesystem::temp_directory_path() /
                             ("dayshift-run-" + std::to_string(getpid()) + ".png");
    // Nothing closes the window here, so the limit of 4 frames has to end the run. The frame count
    // read afterwards must match it exactly, so saving the screenshot may not add a frame.
    EXPECT_EQ(RunWindowed(world, options), 0);
    EXPECT_EQ(engine::Time::frameCount(), 4u);
    EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
    std::filesystem::remove(options.screenshotPath);
}

}  // namespace
}  // namespace frontend::test

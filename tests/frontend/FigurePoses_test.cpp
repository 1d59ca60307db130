// People of the art kit in their poses, drawn through the window: standing, sitting, lying on
// her back and reaching out, seen from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/world/Figure.h"
#include "content/world/FigureWalk.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "frontend/Frontend.h"
#include "tests/frontend/XvfbDisplay.h"

namespace frontend::test {
namespace {

constexpr glm::ivec3 kSky{20, 40, 90};
constexpr float kSpacing = 2.5f;  // metres between the figures, along the screen

// One figure's outline on screen: the columns and the top row it covers (pixels, bottom-up).
struct Outline {
    int left = 1 << 20;
    int right = -1;
    int bottom = 1 << 20;
    int top = -1;
    int width() const { return right - left; }
    int height() const { return top - bottom; }
};

TEST(FigurePoses, SitLieAndReachShowInTheirOutlines) {
    XvfbDisplay& display = XvfbDisplay::Get();
    if (!display.available())
        GTEST_SKIP() << "no X server for window tests: " << display.problem();
    engine::World world;
    world.BeginConstruction();
    content::Build eye = content::Build::Object("Main Camera").Tag("MainCamera").At({5.5f, 1, 0});
    eye.transform()->LookAt(glm::vec3(0, 1, 0));
    auto* camera = eye.Add<engine::Camera>();
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = glm::vec4(glm::vec3(kSky) / 255.0f, 1.0f);
    content::Build::Object("Sun").Euler({40, -60, 0}).Add<engine::Light>();
    struct Posed {
        const char* name;
        content::FigurePose pose;
        glm::vec3 at;
        glm::vec3 turn;
    };
    // Along the screen from left to right; the stool lifts the sitter, the lying one is on
    // her back a little over the ground.
    const std::array<Posed, 4> posed = {{
        {"Standing", content::FigurePose::Stand, {0, 0, -1.5f * kSpacing}, {}},
        {"Sitting", content::FigurePose::Sit, {0, -0.43f, -0.5f * kSpacing}, {}},
        {"Lying", content::FigurePose::Lie, {0, 0.15f, 0.5f * kSpacing + 0.86f}, {-90, 0, 0}},
        {"Reaching", content::FigurePose::Reach, {0, 0, 1.5f * kSpacing}, {}},
    }};
    std::vector<content::FigureWalk*> poses;
    for (const Posed& p : posed) {
        content::Build person = content::Build::Object(p.name).At(p.at).Euler(p.turn);
        poses.push_back(content::BuildFigure(person, {}));
        ASSERT_NE(poses.back(), nullptr) << p.name;
    }
    world.EndConstruction();
    for (std::size_t k = 0; k < posed.size(); ++k)
        poses[k]->pose = posed[k].pose;

    WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    options.sound = false;
    auto opened = Session::Open(world, options);
    ASSERT_TRUE(opened) << opened.error();
    std::unique_ptr<Session> session = std::move(opened.value());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(session->Frame(1.0 / 60.0, i == 4 ? Capture::Yes : Capture::No));
    if (const char* dir = std::getenv("DAYSHIFT_SHOT_DIR"))
        (void)session->SaveScreenshot(std::filesystem::path(dir) / "figure-poses.png");

    // Each figure's outline: the drawn pixels nearest to where it stands on screen.
    std::array<float, 4> across{};
    for (std::size_t k = 0; k < posed.size(); ++k)
        across[k] = camera->WorldToScreenPoint(poses[k]->transform->position()).x;
    across[2] = camera->WorldToScreenPoint(posed[2].at - glm::vec3(0, 0, 0.86f)).x;
    const std::vector<std::uint8_t>& rgba = session->capturedPixels();
    const glm::ivec2 size = session->drawableSize();
    std::array<Outline, 4> outline{};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(size.y - 1 - y) * static_cast<std::size_t>(size.x) +
                 static_cast<std::size_t>(x)) *
                4;
            if (std::abs(rgba[i] - kSky.x) + std::abs(rgba[i + 1] - kSky.y) +
                    std::abs(rgba[i + 2] - kSky.z) <
                12)
                continue;
            std::size_t nearest = 0;
            for (std::size_t k = 1; k < across.size(); ++k)
                if (std::abs(static_cast<float>(x) - across[k]) <
                    std::abs(static_cast<float>(x) - across[nearest]))
                    nearest = k;
            Outline& o = outline[nearest];
            o.left = std::min(o.left, x);
            o.right = std::max(o.right, x);
            o.top = std::max(o.top, y);
            o.bottom = std::min(o.bottom, y);
        }
    const Outline& standing = outline[0];
    const Outline& sitting = outline[1];
    const Outline& lying = outline[2];
    const Outline& reaching = outline[3];
    for (const Outline& o : outline)
        ASSERT_GT(o.width(), 0) << "every figure is drawn";
    // Seated, her head is lower; lying, she is longer than high and lower still; reaching, her
    // arm sticks out in front.
    EXPECT_LT(sitting.top, standing.top - 30);
    EXPECT_LT(lying.top, sitting.top - 60);
    EXPECT_GT(lying.width(), 2 * lying.height());
    EXPECT_GT(sitting.width() * 10, standing.width() * 13);
    EXPECT_GT(reaching.width(), standing.width() * 2);
}

}  // namespace
}  // namespace frontend::test

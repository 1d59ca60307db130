/*
 * Checks the projection from world space to canvas units and on to screen pixels. A point at a
 * known angle from the view axis must land at a known offset from the canvas centre, first at the
 * fixture's screen size and then at half of it.
 */
#include "engine/ui/UiProjection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A camera at the origin looking along +Z, 60 degrees tall, on a 16:9 screen.
class UiProjectionTest : public UiTest {
protected:
    // The fixture base is built before these members, so the world and the screen size are in
    // place when the camera and canvas are created.
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("Canvas");
    // Half the view's width at depth 10: tan 30° × 16/9 × 10 ≈ 10.26, which must map to the canvas
    // edge at 960.
    const float halfWidthAt10 = std::tan(glm::radians(30.0f)) * (16.0f / 9.0f) * 10.0f;
};

TEST_F(UiProjectionTest, WorldPointLandsOnTheCanvasFromItsCentre) {
    struct Case {
        glm::vec3 world;
        glm::vec2 canvas;
        float depth;
    };
    const Case cases[] = {
        {{0, 0, 10}, {0, 0}, 10},
        {{halfWidthAt10, 0, 10}, {960, 0}, 10},
        {{-halfWidthAt10 * 0.5f, 0, 10}, {-480, 0}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x);
        const CanvasPoint p = UiProjection::WorldToCanvas(*camera, *canvas, c.world);
        EXPECT_NEAR(p.position.x, c.canvas.x, 1e-2f);
        EXPECT_NEAR(p.position.y, c.canvas.y, 1e-2f);
        EXPECT_NEAR(p.depth, c.depth, 1e-4f);
        EXPECT_TRUE(p.inFront());
    }
    // Behind the camera only the flag is checked, not the position.
    EXPECT_FALSE(UiProjection::WorldToCanvas(*camera, *canvas, {0, 0, -5}).inFront());
}

TEST_F(UiProjectionTest, CanvasUnitsDoNotChangeWithTheScreenSize) {
    Camera::screenSize = {960, 540};  // scale 0.5: the canvas is still 1920x1080 units
    const CanvasPoint p = UiProjection::WorldToCanvas(*camera, *canvas, {halfWidthAt10, 0, 10});
    EXPECT_NEAR(p.position.x, 960, 1e-2f);
    // The screen's middle is 480, so 480 + 960 × 0.5 = 960, its right edge.
    EXPECT_NEAR(UiProjection::CanvasToScreen(*canvas, p.position).x, 960, 1e-2f);
    EXPECT_NEAR(UiProjection::ScreenToCanvas(*canvas, {0, 0}).x, -960, 1e-2f);
}

}  // namespace
}  // namespace engine::test

#include "game/interaction/OutlineAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

// 1/16 s frames: the alpha moves by exactly 0.0625 a frame at Speed 1.
constexpr double kFrame = 1.0 / 16.0;

struct Pulse {
    engine::World world;
    std::shared_ptr<engine::Material> glow =
        engine::MakeMaterial("GlowShader", glm::vec4(1.0f, 1.0f, 0.0f, 0.5f));
    OutlineAnimation* pulse = nullptr;

    Pulse() {
        world.BeginConstruction();
        pulse = engine::GameObject::Create("Camera")->AddComponent<OutlineAnimation>();
        pulse->GlowMaterial = glow;
        world.EndConstruction();
    }
    float Alpha() const { return glow->GetColor("_Color").a; }
};

TEST(OutlineAnimation, AlphaPingPongsBetweenZeroAndThreeQuarters) {
    Pulse p;
    p.world.RunFrames(4, kFrame);  // 0.25 s up
    EXPECT_NEAR(p.Alpha(), 0.75f, 1e-4f);
    EXPECT_EQ(p.pulse->IsInvert, -1);
    p.world.RunFrames(12, kFrame);  // 0.75 s down
    EXPECT_NEAR(p.Alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(p.pulse->IsInvert, 1);
    p.world.RunFrames(3, kFrame);
    EXPECT_NEAR(p.Alpha(), 0.1875f, 1e-4f);
    EXPECT_FLOAT_EQ(p.glow->GetColor("_Color").r, 1.0f);  // only the alpha moves
}

TEST(OutlineAnimation, AlphaStaysWithinOneStepOfTheBounds) {
    Pulse p;
    p.pulse->Speed = 7.0f;  // 0.4375 a frame: never lands on a bound
    for (int i = 0; i < 40; ++i) {
        p.world.RunFrames(1, kFrame);
        EXPECT_GE(p.Alpha(), -0.4375f);
        EXPECT_LE(p.Alpha(), 0.75f + 0.4375f);
    }
}

}  // namespace
}  // namespace game

/*
 * Checks the player that runs clips by name: play, stop, speed, automatic start, marks and
 * refusals. Build makes a door holding the player, the Open and Close swings and a listener; tests
 * then tick the world and read the door's yaw. The swings change linearly over one second, so yaw
 * shows the clip time: Open at 0.25 s is 22.5 degrees.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Listener : public Behaviour {
public:
    Listener() { Expose("Mark", &Listener::Mark); }
    void Mark(const std::string& what) { calls.push_back(what); }
};

// A door that turns about Y from `from` to `to` degrees in one second.
AnimationClipPtr Swing(const std::string& name, float from, float to, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->SetCurve("", AnimatedProperty::EulerY, AnimationCurve::Linear(0, from, 1, to));
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }

    Animation* Build(AnimationClipPtr defaultClip, bool automatic) {
        // Holds lifecycle calls back until EndConstruction, so the player already has its clips
        // and playAutomatically set when it is switched on. Without it, automatic start could find
        // no clip.
        world.BeginConstruction();
        door = GameObject::Create("Door");
        player = door->AddComponent<Animation>();
        player->clip = std::move(defaultClip);
        player->playAutomatically = automatic;
        player->AddClip(Swing("Open", 0, 90));
        player->AddClip(Swing("Close", 90, 0));
        door->AddComponent<Listener>();
        world.EndConstruction();
        return player;
    }
    float Yaw() const { return door->transform()->localEulerAngles().y; }

    World world;
    GameObject* door = nullptr;
    Animation* player = nullptr;
};

TEST_F(AnimationTest, PlaysAClipToItsEndKeepsThePoseAndStops) {
    Build(nullptr, false);
    world.Tick(0.25);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->Play("Open"));
    world.Tick(0.25);
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_NEAR(Yaw(), 22.5f, 1e-3f);
    world.RunFrames(4, 0.25);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(player->GetState("Open")->time(), 0.0);  // rewound
}

TEST_F(AnimationTest, PlayStopsTheOtherClipAndStopRewinds) {
    Build(nullptr, false);
    player->Play("Open");
    world.Tick(0.25);
    player->Play("Close");
    EXPECT_FALSE(player->IsPlaying("Open"));
    world.Tick(0.25);
    // Close starts from its own beginning: 90 - 0.25 * 90 = 67.5.
    EXPECT_NEAR(Yaw(), 67.5f, 1e-3f);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    world.Tick(0.25);
    EXPECT_NEAR(Yaw(), 67.5f, 1e-3f);  // Stop writes no pose
    EXPECT_EQ(player->GetState("Close")->time(), 0.0);
}

TEST_F(AnimationTest, SpeedScalesEachClip) {
    struct Case {
        float speed;
        int framesToEnd;  // frames of 0.1 s
    };
    for (const Case& c : {Case{1.0f, 10}, Case{2.0f, 5}, Case{100.0f, 1}}) {
        // Each case gets a new door; earlier ones stay in the world, but player and Yaw follow the
        // newest.
        Build(nullptr, false);
        EXPECT_TRUE(player->SetSpeed("Open", c.speed));
        player->Play("Open");
        int frames = 0;
        // The cap of 100 keeps a clip that never ends from hanging the test. At speed 100 one
        // frame covers 10 s, yet the pose must stop at the key at 1 s.
        while (player->isPlaying() && frames < 100) {
            world.Tick(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd) << "speed " << c.speed;
        EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    }
    for (const auto& state : player->states())
        state->speed = 100.0f;
    EXPECT_FLOAT_EQ(player->GetState("Close")->speed, 100.0f);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenSwitchedOn) {
    Build(Swing("Turn", 0, 180, /*loop=*/true), true);
    EXPECT_TRUE(player->IsPlaying("Turn"));
    EXPECT_EQ(player->GetClipCount(), 3);
    world.RunFrames(3, 0.25);
    EXPECT_NEAR(Yaw(), 135.0f, 1e-3f);
    world.RunFrames(2, 0.25);  // loops
    // 1.25 s wraps to 0.25 s, and 0.25 * 180 = 45.
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    EXPECT_TRUE(player->isPlaying());

    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    // Switching on starts the default clip afresh; the old position is not resumed.
    player->SetEnabled(true);
    EXPECT_TRUE(player->IsPlaying("Turn"));
    EXPECT_EQ(player->GetState("Turn")->time(), 0.0);
}

TEST_F(AnimationTest, MarksFireOnTheObjectsComponents) {
    auto clip = std::make_shared<AnimationClip>("Knock");
    // No curves here, so the length has to be given.
    clip->SetLength(1.0f);
    clip->AddEvent(0.5f, "Mark", std::string("knock"));
    Build(clip, true);
    // 2.5 s on a clip that does not loop: the mark fires once.
    world.RunFrames(10, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"knock"}));
}

TEST_F(AnimationTest, UnknownClipOrSwitchedOffPlayerIsLoggedAndIgnored) {
    Build(nullptr, false);
    LogCapture log(LogCapture::Quiet);
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_TRUE(log.Contains("no clip 'Missing'"));
    // Play without a name needs a default clip, and Build was given none.
    EXPECT_FALSE(player->Play());
    door->SetActive(false);
    EXPECT_FALSE(player->Play("Open"));
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace

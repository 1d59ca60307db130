/*
 * Runs an animator frame by frame and checks where it stands, whether it is still running and how
 * often it has raised its event. The fixture builds one door and applies a case's settings before
 * construction ends; the test then starts a run and counts frames. Two flags are kept apart: after
 * a button press is_Open on the animator changes before the run is over, while open on the handler
 * becomes true only once the door has settled open.
 */
#include "game/interaction/Custom_Animator.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {
namespace {

// With a 0.25 s leg, progress moves by exactly 0.25 a frame.
constexpr double kFrame = 1.0 / 16.0;

using Step = std::function<void(Custom_Animator&)>;

// A door that slides 4 units along z, counting its Action_Event.
struct Door {
    engine::World world;
    Custom_Animator* anim = nullptr;
    int events = 0;

    explicit Door(const Step& scene = {}) {
        world.BeginConstruction();
        anim = engine::GameObject::Create("Door")->AddComponent<Custom_Animator>();
        anim->_Animation_Handler.Time_To_Complete = 0.25f;
        anim->_Animation_Handler.Final_Position = {0, 0, 4};
        // The callback captures this, so a Door must stay where it was built.
        anim->Action_Event.AddConfigured([this] { ++events; });
        // Settings go in before EndConstruction, so the start pose taken at switch-on already
        // includes them.
        if (scene)
            scene(*anim);
        world.EndConstruction();
    }
    void Frames(int n) { world.RunFrames(n, kFrame); }
    float z() const { return anim->transform->localPosition().z; }
};

TEST(Custom_Animator, BoundaryRules) {
    const Step toggle = [](Custom_Animator& a) { a.Single_Button_On_OFF(); };
    const Step cycle = [](Custom_Animator& a) { a.Do_Complete_Cycle(); };
    // For cases whose Is_Enable is set in the scene, where the run needs no call to start it.
    const Step none = [](Custom_Animator&) {};
    const struct {
        const char* name;
        Step scene;
        Step start;
        int frames;
        bool enabled, open;
        int invert;
        float time, z;
        int events;
        bool isOpen;
    } cases[] = {
        {"one-way open, a frame early", {}, toggle, 3, true, false, 1, 0.75f, 3, 0, true},
        {"one-way open ends", {}, toggle, 4, false, true, 1, 1, 4, 1, true},
        {"one-way close ends below zero",
         [](Custom_Animator& a) {
             // Starts at the far end. Four frames bring the time to 0 and only the fifth, which
             // passes below it, ends the run; the time is then expected at 0.
             a.is_Open = true;
             a._Animation_Handler.Current_Time = 1;
         },
         toggle, 5, false, false, -1, 0, 0, 1, false},
        {"complete cycle while is_Open, at the far end",
         [](Custom_Animator& a) {
             a._Animation_Handler.Is_Complete_Cycle = true;
             a.is_Open = true;
         },
         cycle, 4, true, true, -1, 1, 4, 0, false},
        {"complete cycle while is_Open comes back",
         [](Custom_Animator& a) {
             // Four frames out, four back to 0 and one past it make nine. The event is not raised
             // and open stays true.
             a._Animation_Handler.Is_Complete_Cycle = true;
             a.is_Open = true;
         },
         cycle, 9, false, true, -1, 0, 0, 0, false},
        {"complete cycle while closed stops at the end pose",
         [](Custom_Animator& a) { a._Animation_Handler.Is_Complete_Cycle = true; }, cycle, 5, false,
         false, 1, 0, 4, 0, true},
        {"ping-pong turns at the end",
         [](Custom_Animator& a) {
             a._Animation_Handler.Is_Enable = true;
             a._Animation_Handler.Do_Looping = true;
             a._Animation_Handler.Is_Invert_Loop = true;
         },
         none, 4, true, false, -1, 1, 4, 0, false},
        {"ping-pong turns at the start",
         [](Custom_Animator& a) {
             // The way back turns only once the time is below 0: frame 8 is at 0, frame 9 at
             // -0.25, with the pose held at the start.
             a._Animation_Handler.Is_Enable = true;
             a._Animation_Handler.Do_Looping = true;
             a._Animation_Handler.Is_Invert_Loop = true;
         },
         none, 9, true, false, 1, -0.25f, 0, 0, false},
        {"ping-pong never ends",
         [](Custom_Animator& a) {
             // After frame 9 a round trip takes ten frames, five up from -0.25 to 1 and five down,
             // so frame 199 is at -0.25 and frame 200 at 0.
             a._Animation_Handler.Is_Enable = true;
             a._Animation_Handler.Do_Looping = true;
             a._Animation_Handler.Is_Invert_Loop = true;
         },
         none, 200, true, false, 1, 0, 0, 0, false},
        {"plain loop settled closed runs on and ends",
         [](Custom_Animator& a) {
             // Do_Looping alone does not keep the door going when open starts false; it ends like
             // a one-way run, event included.
             a._Animation_Handler.Is_Enable = true;
             a._Animation_Handler.Do_Looping = true;
         },
         none, 5, false, true, 1, 1, 4, 1, true},
        {"plain loop settled open restarts from the start pose",
         [](Custom_Animator& a) {
             // With open true at the start, reaching 1 on frame 4 restarts from 0 and clears open;
             // two more frames give 0.5. The next case follows the same run until it ends on frame
             // 8.
             a._Animation_Handler.Is_Enable = true;
             a._Animation_Handler.Do_Looping = true;
             a._Animation_Handler.open = true;
         },
         none, 6, true, false, 1, 0.5f, 2, 0, true},
        {"plain loop settled open ends after its second run",
         [](Custom_Animator& a) {
             a._Animation_Handler.Is_Enable = true;
             a._Animation_Handler.Do_Looping = true;
             a._Animation_Handler.open = true;
         },
         none, 8, false, true, 1, 1, 4, 1, true},
    };
    for (const auto& c : cases) {
        Door door(c.scene);
        c.start(*door.anim);
        door.Frames(c.frames);
        const Animation_Handler& h = door.anim->_Animation_Handler;
        EXPECT_EQ(h.Is_Enable, c.enabled) << c.name;
        EXPECT_EQ(h.open, c.open) << c.name;
        EXPECT_EQ(h.Invert, c.invert) << c.name;
        EXPECT_NEAR(h.Current_Time, c.time, 1e-5f) << c.name;
        EXPECT_NEAR(door.z(), c.z, 1e-5f) << c.name;
        EXPECT_EQ(door.events, c.events) << c.name;
        EXPECT_EQ(door.anim->is_Open, c.isOpen) << c.name;
    }
}

TEST(Custom_Animator, OpensInItsTimeAndRaisesTheEventOncePerRun) {
    // At 1/16 s a frame, 0.5 s is eight frames of 0.125 progress each.
    Door door([](Custom_Animator& a) { a.Set_TimeToComplete(0.5f); });
    door.anim->Single_Button_On_OFF();
    door.Frames(8);  // 0.5 s
    EXPECT_FLOAT_EQ(door.z(), 4);
    EXPECT_EQ(door.events, 1);
    door.Frames(20);
    EXPECT_EQ(door.events, 1);

    door.anim->Single_Button_On_OFF();
    door.Frames(9);  // back down, ending one step past the start
    EXPECT_FLOAT_EQ(door.z(), 0);
    EXPECT_EQ(door.events, 2);
}

TEST(Custom_Animator, SwitchOnTakesThePoseAsStartAndMovesTheEndByIt) {
    Door door([](Custom_Animator& a) {
        // The configured end (0, 0, 4) is taken relative to this pose, so it becomes (1, 0, 4).
        a.transform->SetLocalPosition({1, 0, 0});
        a._Animation_Handler.Final_Rotation = {0, 90, 0};
    });
    const Animation_Handler& h = door.anim->_Animation_Handler;
    EXPECT_EQ(h.Ini_Position, glm::vec3(1, 0, 0));
    EXPECT_EQ(h.Final_Position, glm::vec3(1, 0, 4));
    EXPECT_EQ(h.Final_Scale, glm::vec3(1, 1, 1));

    door.anim->Open_Anim();
    door.Frames(2);
    EXPECT_NEAR(door.anim->Out_Rot_Value.y, 45, 1e-4f);
    EXPECT_NEAR(door.anim->transform->localEulerAngles().y, 45, 1e-3f);

    // Switching on again takes the current half-way pose (1, 0, 2) as the start and adds it to the
    // already moved end, so (1, 0, 4) becomes (2, 0, 6).
    door.anim->gameObject->SetActive(false);
    door.anim->gameObject->SetActive(true);
    EXPECT_EQ(h.Ini_Position, glm::vec3(1, 0, 2));
    EXPECT_EQ(h.Final_Position, glm::vec3(2, 0, 6));
}

TEST(Custom_Animator, PickFliesToTheParentsOrigin) {
    Door door;
    engine::Transform* slot = engine::GameObject::Create("Slot")->transform();
    slot->SetPosition({5, 5, 5});
    door.anim->transform->SetParent(slot, true);
    door.anim->transform->SetLocalScale({2, 2, 2});
    // The run must end at the slot's origin with scale 1, not at the end the fixture configured,
    // (0, 0, 4).
    door.anim->Pick_item_Anim();
    door.Frames(4);
    EXPECT_NEAR(glm::distance(door.anim->transform->position(), glm::vec3(5, 5, 5)), 0, 1e-5f);
    EXPECT_EQ(door.anim->transform->localScale(), glm::vec3(1, 1, 1));
    EXPECT_TRUE(door.anim->is_Open);
    EXPECT_EQ(door.events, 1);
}

}  // namespace
}  // namespace game

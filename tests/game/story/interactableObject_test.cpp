/*
 * Covers an object that a press toggles between two clips, with an event for each direction and a
 * close by itself five seconds after opening. Kitchen wires the fridge door to a ray that merely
 * holds the click, counts both events and moves time in exact steps. A press sets the click and
 * calls performAction, which uses the click up when it is accepted. CloseDoor is the path the
 * timer takes, and it can also be called directly.
 */
#include "game/story/interactableObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/raycastModule.h"

namespace game {
namespace {

// A fridge door with its open and close clips; the ray only carries the press here.
struct Kitchen {
    engine::World world;
    raycastModule* ray = nullptr;
    interactableObject* fridge = nullptr;
    engine::Animation* clips = nullptr;
    int firstFired = 0;
    int secondFired = 0;

    Kitchen() {
        ray = engine::GameObject::Create("Cam")->AddComponent<raycastModule>();
        // Disabled so that the ray's own frame work cannot change the click that Press sets.
        ray->SetEnabled(false);
        engine::GameObject* door = engine::GameObject::Create("FridgeDoor");
        clips = door->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
        fridge = door->AddComponent<interactableObject>();
        fridge->_rayCast = ray;
        fridge->firstAnim = Clip("Open");
        fridge->secondAnim = Clip("Close");
        fridge->_firstEvent.AddListener([this] { ++firstFired; });
        fridge->_secondEvent.AddListener([this] { ++secondFired; });
        // A frame of zero length lets the components start while the clock stays at 0, so the
        // times in the tests count from there.
        world.RunFrames(1, 0.0);
    }
    static engine::AnimationClipPtr Clip(const std::string& name) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetLength(1.0f);
        return clip;
    }
    void Press() {
        ray->clicked = true;
        fridge->performAction();
    }
    // Runs until scaled time reaches `t` (quarter-second frames).
    void RunTo(double t) {
        // Ends on the first frame at or past t. Quarter seconds are exact in binary, so the
        // targets used here are hit without drift.
        while (engine::Time::time() < t)
            world.Tick(0.25);
    }
};

TEST(interactableObject, ReopenedBeforeTheCloseItStillGoesBackAtTheFirstOpeningsTime) {
    Kitchen k;
    k.Press();  // opened at 0 s
    EXPECT_TRUE(k.fridge->action);
    EXPECT_TRUE(k.clips->IsPlaying("Open"));
    EXPECT_FALSE(k.ray->clicked);
    k.RunTo(2.0);
    // Closing by a press leaves the timer from the first opening running, unlike CloseDoor, which
    // cancels it.
    k.Press();  // closed at 2 s
    EXPECT_FALSE(k.fridge->action);
    EXPECT_FALSE(k.fridge->triggered);
    EXPECT_TRUE(k.clips->IsPlaying("Close"));
    k.RunTo(3.0);
    k.Press();  // opened again at 3 s
    EXPECT_TRUE(k.fridge->triggered);
    // The first opening's close is due at 0 + 5 = 5 s, so the door is still open at 4.75 s and
    // shut at 5.25 s. Counted from the second opening it would be due at 8 s.
    k.RunTo(4.75);
    EXPECT_TRUE(k.fridge->action);
    k.RunTo(5.25);
    EXPECT_FALSE(k.fridge->action);
    EXPECT_FALSE(k.fridge->triggered);
    EXPECT_TRUE(k.clips->IsPlaying("Close"));
    // Each list fired once; the close by itself fires no second event.
    EXPECT_EQ(k.firstFired, 1);
    EXPECT_EQ(k.secondFired, 1);
    EXPECT_TRUE(k.fridge->firstEventDropped());
}

TEST(interactableObject, ADroppedListNeverFiresAgainEvenWithNewListeners) {
    Kitchen k;
    k.Press();
    // Puts the door back to closed, so the next press is an opening and would fire the first event
    // if its list were still in use.
    k.fridge->CloseDoor();
    int late = 0;
    k.fridge->_firstEvent.AddListener([&] { ++late; });
    k.Press();
    EXPECT_TRUE(k.fridge->action);
    // The list is marked as dropped after its first firing, so a listener added later is accepted
    // but not run.
    EXPECT_EQ(late, 0);
    EXPECT_EQ(k.firstFired, 1);
}

TEST(interactableObject, PressesAreIgnoredWithoutAPressOrWhileInteracted) {
    // The first case has no click and a free object, the second a click and an object already in
    // use; each must be refused for its own reason.
    for (bool interacted : {false, true}) {
        Kitchen k;
        k.fridge->interacted = interacted;
        if (interacted)
            k.ray->clicked = true;
        k.fridge->performAction();
        EXPECT_FALSE(k.fridge->action);
        EXPECT_EQ(k.ray->clicked, interacted);  // the press is left where it was
        EXPECT_EQ(k.firstFired, 0);
    }
}

TEST(interactableObject, TheFirstUseTakesTheGlowOff) {
    Kitchen k;
    auto* glow = k.fridge->gameObject->AddComponent<GlowingMaterial_Setting_WW>();
    auto* mesh = k.fridge->gameObject->AddComponent<engine::MeshRenderer>();
    glow->_Glow = engine::MakeMaterial("GlowShader", glm::vec4(1.0f));
    glow->all_Renders = {mesh};
    glow->Add_Glowing();
    k.Press();
    EXPECT_FALSE(glow->IsGlowing);
    // The mesh had no materials before the glow was added, so an empty list means that the glow
    // material was taken off again.
    EXPECT_TRUE(mesh->materials.empty());
}

TEST(interactableObject, CloseDoorIsCallableByNameAndCancelsTheScheduledClose) {
    Kitchen k;
    k.Press();
    EXPECT_TRUE(k.fridge->IsInvoking("CloseDoor"));
    // The scheduled call is known as CloseDoor and the callable method as closeDoor; the two names
    // differ in case, and both lead to the same close.
    EXPECT_TRUE(k.fridge->CallMethod("closeDoor"));
    EXPECT_FALSE(k.fridge->IsInvoking("CloseDoor"));
    EXPECT_FALSE(k.fridge->action);
    // Closing this way skips the second event, which belongs to a close by a press.
    EXPECT_EQ(k.secondFired, 0);
}

}  // namespace
}  // namespace game

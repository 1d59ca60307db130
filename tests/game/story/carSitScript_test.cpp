/*
 * Drives carSitScript through one whole car entry. Switching the module on swaps the controller,
 * figures and cameras and shuts the door that was used; about four seconds later the seat camera
 * takes over, the other open door is shut and sitEvent fires. The test builds the scene with the
 * module off, attaches its listener, switches it on and samples on both sides of the report.
 */
#include "game/story/carSitScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/story/interactableObject.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(carSitScript, GetsInClosesOpenDoorsAndReportsSeatedOnce) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* module = engine::GameObject::Create("Sit_Module");
    auto* sit = module->AddComponent<carSitScript>();
    auto make = [](const char* name) { return engine::GameObject::Create(name); };
    sit->firstCam = make("FirstCam");
    sit->sitCam = make("SitCam");
    sit->officeLady = make("officeLady");
    sit->thirdPerson = make("ThirdPerson");
    sit->thirdPersonCam = make("ThirdPersonCam");
    sit->fpsController = make("FPSController");
    sit->carEnterPos = make("carEnterPos")->transform();
    sit->carEnterPos->SetPosition({3, 0, 1});
    // These start off, so finding them on later proves that the sequence switched them on.
    for (engine::GameObject* off : {sit->firstCam, sit->sitCam, sit->officeLady})
        off->SetActive(false);
    // Filled in the same order as allCarDoors: index 0 is the front left door that the script also
    // receives through its own fields, 1 stays shut, 2 is the back door.
    std::vector<interactableObject*> doors;
    for (const char* name : {"FrontLeft", "FrontRight", "BackLeft"}) {
        engine::GameObject* door = make(name);
        auto* item = door->AddComponent<interactableObject>();
        item->interactCtrl = door->AddComponent<engine::Animation>();
        item->interactCtrl->playAutomatically = false;
        auto open = std::make_shared<engine::AnimationClip>(std::string(name) + "Open");
        auto close = std::make_shared<engine::AnimationClip>(std::string(name) + "Close");
        open->SetLength(1.0f);
        close->SetLength(1.0f);
        item->firstAnim = open;
        item->secondAnim = close;
        sit->allCarDoors.push_back(door);
        doors.push_back(item);
    }
    sit->carrLeftAnimation = doors[0]->interactCtrl;
    sit->carLeftOpen = doors[0]->firstAnim;
    sit->carLeftClose = doors[0]->secondAnim;
    doors[0]->action = doors[0]->triggered = true;
    doors[2]->action = doors[2]->triggered = true;  // the back door was left open
    // Off before construction ends, so the sequence cannot start until the listener is attached
    // and SetActive(true) runs.
    module->SetActive(false);
    world.EndConstruction();
    int seated = 0;
    sit->sitEvent.AddListener([&] { ++seated; });

    module->SetActive(true);
    world.RunFrames(1);
    EXPECT_FALSE(sit->fpsController->activeSelf());
    EXPECT_TRUE(sit->firstCam->activeSelf());
    EXPECT_TRUE(sit->officeLady->activeSelf());
    EXPECT_EQ(sit->officeLady->transform()->position(), glm::vec3(3, 0, 1));
    EXPECT_FALSE(sit->thirdPerson->activeSelf());
    // At speed 100 the one-second clip lasts 0.01 s, less than a single 1/60 s frame, so the door
    // is open almost at once.
    EXPECT_FLOAT_EQ(sit->carrLeftAnimation->GetState("FrontLeftOpen")->speed, 100.0f);
    // One frame has already run, so this stops near 3.92 s and the next run near 4.12 s, which
    // brackets the report.
    world.RunSeconds(3.9, kFrame);
    EXPECT_EQ(seated, 0);
    EXPECT_FALSE(doors[0]->action);  // shut with its own clip on the way in
    world.RunSeconds(0.2, kFrame);
    EXPECT_EQ(seated, 1);
    EXPECT_TRUE(sit->sitCam->activeSelf());
    EXPECT_FALSE(sit->firstCam->activeSelf());
    for (interactableObject* d : doors)
        EXPECT_FALSE(d->action || d->triggered) << d->name();
    EXPECT_TRUE(doors[2]->interactCtrl->IsPlaying("BackLeftClose"));
    // This door was never open, so it must not be given a close clip.
    EXPECT_FALSE(doors[1]->interactCtrl->isPlaying());
    // The listener is dropped after firing, so another entry would not report to it again.
    EXPECT_EQ(sit->sitEvent.RuntimeCount(), 0u);
}

}  // namespace
}  // namespace game

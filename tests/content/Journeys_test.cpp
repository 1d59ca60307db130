// The trips and the working day played through their items and triggers, as the player's ray
// and body would: what a player notices at each level's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "StoryPlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/PrefKeys.h"
#include "game/story/BackFromWork.h"
#include "game/story/DaycareToHome.h"
#include "game/story/IKControl.h"
#include "game/story/Level10_HotelWay.h"
#include "game/story/Level12_WearingChef_Uniform.h"
#include "game/story/Level7_Leaving.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"
#include "game/story/interactableObject.h"
#include "game/story/level8_DayCareJourney.h"
#include "game/story/mainDoorOpenClose.h"
#include "game/story/raycastModule.h"

namespace {

// Steps such as Engage, Pick, WalkInto and Until come from the base fixture; this class adds
// loading by zero-based index, a full drive, and a ray that tells what stands between her camera
// and an item.
class Journeys : public content::testing::StoryLevelTest {
protected:
    template <class T>
    T* LoadLevel(int index) {
        // The pref is written before Load, so anything that reads it while the scene wakes already
        // sees this level as the furthest unlocked. Indices count from zero: index 7 is the one
        // reported as "level 8" in the last test.
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
        Load(index);
        return engine::FindObjectOfType<T>();
    }

    // Seated in the car: the race button held until she has got out at the other end.
    bool DriveUntilOut(const char* arrivalText, double limit = 60.0) {
        // Works from an event rather than a position: the seat's reachedEvent sets `out`, and the
        // wait ends on that flag or at the limit. The listener has to be added before the first
        // press so that the arrival cannot be missed.
        auto* sit = hub->Sit_Module->GetComponent<game::carSitScript>();
        bool out = false;
        sit->reachedEvent.AddListener([&] { out = true; });
        const bool arrived = Until(
            [&] {
                // The controller is looked up and pressed again at each check, so the hold also
                // works when the controller does not exist yet as the wait begins.
                if (auto* car = game::carTapController::Instance())
                    car->tapButtonDown();
                return out;
            },
            limit);
        // The button is lifted after a timeout as well as after an arrival, so a failed drive does
        // not leave it held.
        if (auto* car = game::carTapController::Instance())
            car->taButtonUp();
        // One more frame runs before the objective is read, which gives the arrival time to change
        // the text.
        Frames(1);
        // A null text means only the arrival counts. With a text given, getting out while another
        // objective is shown returns false too.
        return arrived && (!arrivalText || Objective() == arrivalText);
    }

    // What the player's look ray meets first on its way from her camera to `item`.
    engine::GameObject* FirstHitToward(const engine::GameObject* item) const {
        const glm::vec3 eye = hub->thirdPersonCam->transform()->position();
        const auto* collider = item->GetComponent<engine::Collider>();
        // The collider's centre is in the item's local space. Multiplying it with w = 1 applies
        // the item's translation as well as its rotation and scale, so the ray aims at the
        // collider itself even where that sits away from the item's pivot.
        const glm::vec3 to = glm::vec3(item->transform()->localToWorldMatrix() *
                                       glm::vec4(collider->center(), 1.0f));
        engine::RaycastHit hit;
        // Objects may have moved since the last physics step. Without this sync the ray could meet
        // colliders at their old places.
        engine::Physics::SyncTransforms();
        // The layer mask is the one the game's own look ray uses on this camera, so the answer
        // matches what she can point at. Triggers are passed over. The ray runs on to 100 units,
        // past the item if it misses it, and null means it met nothing.
        if (!engine::Physics::Raycast(
                eye, glm::normalize(to - eye), hit, 100.0f,
                hub->thirdPersonCam->GetComponent<game::raycastModule>()->_layerMask,
                engine::QueryTriggerInteraction::Ignore))
            return nullptr;
        return hit.collider->gameObject;
    }
};

TEST_F(Journeys, LeavingEndsOnThePressThatOpensTheMainDoorWhichThenStaysOpen) {
    auto* level = LoadLevel<game::Level7_Leaving>(6);
    ASSERT_NE(level, nullptr);
    Pick(level->roombaby);
    Engage(level->cotRoom);
    // The carrycot gets up to 1.6 seconds to turn pickable once the baby has been put in; it must
    // be armed before the next line picks it.
    ASSERT_TRUE(Until([&] { return Armed(level->cotRoom, "pickable"); }, 1.6));
    Pick(level->cotRoom);
    Engage(level->feederShelf);
    Pick(level->carKeys);
    // Until she stands by it, the main door is a locked door.
    engine::GameObject* door = level->mainDoor;
    EXPECT_TRUE(door->CompareTag("door"));
    WalkInto(level->finalCheckPoint);
    ASSERT_TRUE(Armed(door, "interactable"));

    Press();
    // The action runs between Press and Release, and success is checked before the release, so a
    // level that ended only on letting go would fail here.
    door->GetComponent<game::interactableObject>()->performAction();
    EXPECT_TRUE(SuccessShown()) << "the same press ends the level";
    Release();
    const auto* swing = door->GetComponent<game::interactableObject>();
    // Ten seconds leave room for an automatic close to show itself; the door must still be in its
    // opened state afterwards.
    Seconds(10);
    EXPECT_TRUE(swing->triggered);
    EXPECT_TRUE(swing->action) << "it does not swing shut again";
    // The whole history is compared, so a missing, repeated or reordered objective fails, and so
    // does a changed trailing space such as the one in the first text.
    EXPECT_EQ(objectives, std::vector<std::string>(
                              {"Pick up the baby from the cot. ", "Put him in the carrycot.",
                               "Now pick the carrycot.", "Go to the kitchen and pick his feeder.",
                               "Go to your bedroom and collect car keys from the table.",
                               "Now go to the main door to leave for work."}));
}

TEST_F(Journeys, GettingInHidesThePanelAndDrivingShowsTheRaceButtonsText) {
    auto* level = LoadLevel<game::level8_DayCareJourney>(7);
    ASSERT_NE(level, nullptr);
    Engage(level->cotCarObj);
    EXPECT_EQ(Objective(), "Drive to the Day Care Center to drop the baby there. ");
    WalkInto(level->checkPoint);
    EXPECT_FALSE(PanelShown()) << "no objective while she gets in";
    // The panel was hidden a moment ago, so its return within six seconds marks the end of getting
    // in; the text is read only after that.
    ASSERT_TRUE(Until([&] { return PanelShown(); }, 6.0));
    EXPECT_EQ(Objective(), "Hold the race button to drive.");
    EXPECT_TRUE(hub->carTapButton->activeInHierarchy());
    EXPECT_TRUE(DriveUntilOut("You have reached the day Care Center."));
    EXPECT_TRUE(Until([&] { return SuccessShown(); }, 1.1));
}

// Held, the car keeps a steady speed along the road and turns a little at a time through the
// bends; the camera behind it rides along at the same place; released, it comes to a stop.
TEST_F(Journeys, TheCarDrivesTheRoadSmoothlyWhileTheRaceButtonIsHeldAndStopsWhenReleased) {
    auto* level = LoadLevel<game::level8_DayCareJourney>(7);
    ASSERT_NE(level, nullptr);
    Engage(level->cotCarObj);
    WalkInto(level->checkPoint);
    ASSERT_TRUE(Until([&] { return hub->carTapButton->activeInHierarchy(); }, 6.0));
    auto* driver = game::carTapController::Instance();
    engine::Transform* car = hub->car->transform();
    engine::Transform* view = driver->followCam->transform();
    // The camera's offset is turned into the car's own frame by undoing the car's rotation. In
    // world space the offset would swing round in a bend even with a perfectly fixed camera, so
    // only the local one can be compared from frame to frame.
    const glm::vec3 behind = glm::inverse(car->rotation()) * (view->position() - car->position());
    driver->tapButtonDown();
    // Along the whole road, bends included: at most a few degrees of turn in any frame, and on
    // the straight, once up to speed, a steady speed.
    float slowest = 1e9f, fastest = 0.0f, sharpest = 0.0f, drift = 0.0f;
    // Samples 300 frames one by one. Pose before and after a frame gives that frame's speed and
    // turn, and only the extremes are kept, so a single jerk anywhere on the road is enough to
    // fail.
    for (int k = 0; k < 60 * 5; ++k) {
        const glm::vec3 at = car->position();
        const glm::vec3 ahead = car->forward();
        Frames(1);
        const float speed = glm::distance(car->position(), at) / static_cast<float>(kFrame);
        // The first 60 frames are left out of the speed range because the car is still gathering
        // speed; turn and camera drift are measured from the very first frame.
        if (k >= 60) {
            slowest = std::min(slowest, speed);
            fastest = std::max(fastest, speed);
        }
        // Rounding can push the dot product of two nearly equal directions just above 1, where
        // acos gives NaN, hence the min. A dot of 0.9945 comes out at about 6 degrees, still under
        // the 6.5 allowed below.
        sharpest = std::max(
            sharpest, glm::degrees(std::acos(std::min(1.0f, glm::dot(ahead, car->forward())))));
        const glm::vec3 now = glm::inverse(car->rotation()) * (view->position() - car->position());
        drift = std::max(drift, glm::distance(now, behind));
    }
    // The slowest and fastest frames must lie between 90% and 105% of the drive speed, which rules
    // out both stutters and surges.
    EXPECT_GT(slowest, game::carTapController::kDriveSpeed * 0.9f);
    EXPECT_LT(fastest, game::carTapController::kDriveSpeed * 1.05f);
    EXPECT_LT(sharpest, 6.5f) << "degrees turned in one frame";
    EXPECT_LT(drift, 1e-3f) << "the camera keeps its place behind the car";
    driver->taButtonUp();
    // The car is not expected to stop dead: it has 4.5 seconds to roll out, and only the second
    // after that must show no movement.
    Seconds(4.5);
    const glm::vec3 stopped = car->position();
    Seconds(1.0);
    EXPECT_LT(glm::distance(car->position(), stopped), 1e-3f);
}

TEST_F(Journeys, TheDayCareGirlWalksOffAndIsGoneFiveSecondsInWhileSheCanAlreadyWalk) {
    auto* level = LoadLevel<game::Level10_HotelWay>(9);
    ASSERT_NE(level, nullptr);
    engine::GameObject* girl = level->dayCareGirl;
    // The start is taken from the marker's position, not from the girl herself, who may already
    // have moved by the time the level has loaded.
    const glm::vec3 from = level->dayCareLadyPos->position();
    EXPECT_TRUE(hub->fpsController->activeInHierarchy());
    EXPECT_TRUE(hub->thirdPerson->activeInHierarchy());
    EXPECT_FALSE(hub->carTapButton->activeInHierarchy());
    // The two waits bracket the five-second mark: she must still be there at 4.8 seconds and be
    // gone at 5.2.
    Seconds(4.8);
    ASSERT_TRUE(girl->activeInHierarchy());
    EXPECT_GT(glm::distance(girl->transform()->position(), from), 1.5f) << "she walked away";
    Seconds(0.4);
    EXPECT_FALSE(girl->activeInHierarchy());
}

TEST_F(Journeys, TheChefUniformIsArmedFromTheStartButOnlyReachableInTheKitchen) {
    auto* level = LoadLevel<game::Level12_WearingChef_Uniform>(11);
    ASSERT_NE(level, nullptr);
    engine::GameObject* suit = level->Chef_OutFit_Obj;
    EXPECT_TRUE(Armed(suit, "pickable"));
    WalkInto(level->checkPoint);
    EXPECT_NE(FirstHitToward(suit), suit) << "a wall stands between the hall and the uniform";
    // The test gives no input after the checkpoint, so whatever brings the uniform into view has
    // to happen by itself during this wait. The same ray that met something else before must then
    // meet the suit first.
    ASSERT_TRUE(Until([&] { return Objective() == "Pick up the chef suit."; }, 12.0));
    EXPECT_EQ(FirstHitToward(suit), suit);
    Pick(suit);
    EXPECT_TRUE(Until([&] { return SuccessShown(); }, 5.0));
}

TEST_F(Journeys, DrivingHomeEndsWithTheMainDoorOpenAndLocked) {
    auto* level = LoadLevel<game::DaycareToHome>(23);
    ASSERT_NE(level, nullptr);
    Engage(level->cotCounter);
    Engage(level->cotCarObj);
    Engage(level->carsittingPos);
    ASSERT_TRUE(Until([&] { return hub->carTapButton->activeInHierarchy(); }, 6.0));
    ASSERT_TRUE(DriveUntilOut("Pick up the baby cot from the car"));
    // The cot's place in the car is engaged twice: once before the drive, and again here, after
    // the arrival text has asked for the cot to be taken out.
    Engage(level->cotCarObj);
    WalkInto(level->HomecheckPoint);
    const auto* door = level->mainDoor->GetComponent<game::mainDoorOpenClose>();
    EXPECT_TRUE(door->open);
    EXPECT_TRUE(door->locked);
    EXPECT_TRUE(SuccessShown());
    Seconds(5);
    EXPECT_TRUE(door->open) << "its automatic close leaves a locked door open";
}

TEST_F(Journeys, BackFromWorkStartsWithTheCotInHandAndItsFirstTextAlreadyReplaced) {
    auto* level = LoadLevel<game::BackFromWork>(24);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->cotHand->activeInHierarchy());
    EXPECT_FALSE(level->cotCarObj->activeSelf());
    EXPECT_TRUE(hub->_IK->ikActive);
    EXPECT_EQ(hub->_IK->rightHandObj, level->cotIk->transform());
    // The recorded list holds just this one entry, so a first text that was replaced while loading
    // must not have been noted as an objective of its own.
    EXPECT_EQ(objectives, std::vector<std::string>({"Put cot on changing Table"}));
    Engage(level->changingTableCot);
    // The cot in the room is armed a little after the changing table is used, so the test waits
    // for that instead of engaging it at once.
    ASSERT_TRUE(Until([&] { return Armed(level->babyCotRoom, "engage"); }, 0.3));
    Engage(level->babyCotRoom);
    Engage(level->Cribe);
    Engage(level->changingTablecotFeeder);
    Engage(level->KitchenShelfFeederIndicator);
    EXPECT_TRUE(Until([&] { return SuccessShown(); }, 1.1));
}

TEST_F(Journeys, TheBabyWearsTheSecondShirtOnTheDayCareTrips) {
    for (const int index : {7, 8, 22}) {
        // The pref is put back to 1 before each load. Otherwise the 2 left by level 8 would let
        // levels 9 and 23 pass without setting anything.
        engine::PlayerPrefs::SetInt(game::PrefKeys::babyClothes, 1);
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
        Load(index);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PrefKeys::babyClothes), 2)
            << "level " << index + 1;
    }
}

}  // namespace

/*
 * Drives Delivery_Receiver through the steps of a delivery and checks what each one leaves behind
 * in the scene. The fixture wires a window, a highlight, a carrier and an animator to the
 * receiver, runs one frame, and then the tests call Delivery_Ready, Delivery_Placed and
 * Delivery_Received themselves. WindowState condenses the three visible effects into one string,
 * so a whole sequence can be compared as a list. The later tests cover the carrier's pose, the
 * dish's attachment to it, the win that follows a received delivery, and calls made with
 * references unset.
 */
#include "game/interaction/Delivery_Receiver.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/GamePlayManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PrefKeys.h"
#include "tests/game/core/StateHolderTestKit.h"

namespace game {
namespace {

// A window two units ahead of the look origin, its highlight, a carrier and a disabled
// delivery animator; the first frame has run.
class DeliveryReceiverTest : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last, and it can catch
    // messages logged while the world is set up or torn down.
    engine::LogCapture log{engine::LogCapture::Quiet};
    engine::World world;
    engine::GameObject* window = nullptr;
    engine::GameObject* indicator = nullptr;
    engine::Transform* carrier = nullptr;
    engine::Animator* animator = nullptr;
    Delivery_Receiver* receiver = nullptr;

    DeliveryReceiverTest() {
        testkit::ResetAll();
        // The receiver's references are assigned before construction ends and before the first
        // frame runs, so its start-up works on a fully wired object.
        world.BeginConstruction();
        window = engine::GameObject::Create("Delivery_Window");
        window->transform()->SetPosition({0.0f, 0.0f, 2.0f});
        window->AddComponent<engine::BoxCollider>();
        indicator = engine::GameObject::Create("Delivery_Indicator");
        carrier = engine::GameObject::Create("Delivery_Taker")->transform();
        animator = engine::GameObject::Create("Waiter")->AddComponent<engine::Animator>();
        animator->SetEnabled(false);
        receiver = engine::GameObject::Create("Delivery")->AddComponent<Delivery_Receiver>();
        receiver->Delivery_Animator = animator->gameObject;
        receiver->Delivery_Taker_Obj = carrier;
        receiver->Delivery_Receiver_Indicator = indicator;
        receiver->Delivery_Main_Object = window;
        world.EndConstruction();
        world.RunFrames(1);
    }
    // A destructor body runs before the members are destroyed, so the reset happens while the
    // world and the log capture still exist.
    ~DeliveryReceiverTest() override { testkit::ResetAll(); }

    // What the player can see and do at the window now.
    std::string WindowState() const {
        // The ray starts at the origin and reaches 3 units along +Z. The window's centre is 2
        // units away, so a hit depends on whether its collider can currently be struck.
        const bool targetable =
            engine::Physics::Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 3.0f);
        return std::string(targetable ? "targetable" : "untargetable") +
               (indicator->activeSelf() ? ", lit" : ", dark") +
               (animator->enabled() ? ", delivering" : ", waiting");
    }
};

TEST_F(DeliveryReceiverTest, WindowGoesIdleThenReadyThenDelivering) {
    engine::GameObject* place = engine::GameObject::Create("Recipe_Place_Pos");
    engine::GameObject* dish = engine::GameObject::Create("Dish");
    // The first entry is taken before any call, so it records what the receiver's own start-up
    // did: the fixture itself switches off the animator but neither the window nor the indicator.
    std::vector<std::string> states{WindowState()};

    receiver->Delivery_Ready(place->transform());
    states.push_back(WindowState());
    receiver->Delivery_Placed(dish);
    states.push_back(WindowState());

    EXPECT_EQ(states,
              (std::vector<std::string>{"untargetable, dark, waiting", "targetable, lit, waiting",
                                        "untargetable, dark, delivering"}));
}

TEST_F(DeliveryReceiverTest, ReadyMovesTheCarrierToThePlacePose) {
    engine::Transform* place = engine::GameObject::Create("Recipe_Place_Pos")->transform();
    place->SetPosition({1.0f, 2.0f, 3.0f});
    place->SetEulerAngles({0.0f, 90.0f, 0.0f});

    receiver->Delivery_Ready(place);

    EXPECT_NEAR(glm::distance(carrier->position(), glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
    // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1
    // for equal poses; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(carrier->rotation(), place->rotation())), 1.0f, 1e-5f);
}

TEST_F(DeliveryReceiverTest, PlacedDishMovesWithTheCarrier) {
    engine::GameObject* dish = engine::GameObject::Create("Dish");
    // The offset shows that attaching keeps the dish's world position. With the carrier at the
    // origin the dish stays 0.5 to its side, so moving the carrier to x = 10 puts it at 10.5;
    // snapping it to the carrier would give 10.
    dish->transform()->SetPosition({0.5f, 0.0f, 0.0f});

    receiver->Delivery_Placed(dish);
    carrier->SetPosition({10.0f, 0.0f, 0.0f});

    EXPECT_EQ(dish->transform()->parent(), carrier);
    EXPECT_NEAR(glm::distance(dish->transform()->position(), glm::vec3(10.5f, 0.0f, 0.0f)), 0.0f,
                1e-5f);
}

TEST_F(DeliveryReceiverTest, DeliveryReceivedByNameWinsTheLevel) {
    world.BeginConstruction();
    engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>()->totalLevels = 5;
    engine::GameObject* dialogue = engine::GameObject::Create("SuccessDialogue");
    // Starts hidden, so finding it active at the end proves that the win opened it.
    dialogue->SetActive(false);
    auto* flow = engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    flow->_SuccessDialouge = dialogue;
    flow->BG_Sounds_Hotel = engine::GameObject::Create("BG_Sounds_Hotel");
    flow->footstepsAudio =
        engine::GameObject::Create("Footsteps")->AddComponent<engine::AudioSource>();
    world.EndConstruction();
    // Level 2 is both the current and the highest unlocked level, so winning it raises unlockedMax
    // to 3, which is still within the 5 levels set above.
    engine::PlayerPrefs::SetInt(PrefKeys::currentLevel, 2);
    engine::PlayerPrefs::SetInt(PrefKeys::unlockedMax, 2);

    // The delivery animation's end mark calls it by name.
    ASSERT_TRUE(receiver->CallMethod("Delivery_Received"));

    EXPECT_TRUE(dialogue->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::unlockedMax, 0), 3);
}

TEST_F(DeliveryReceiverTest, UnsetReferencesAreLoggedAndSkipped) {
    receiver->Delivery_Ready(nullptr);
    // WindowState reads the fixture's own animator pointer, so it still works after the receiver's
    // reference is cleared.
    receiver->Delivery_Animator = nullptr;
    receiver->Delivery_Placed(engine::GameObject::Create("Dish"));
    receiver->Delivery_Received();  // no gameplay flow in this scene

    EXPECT_EQ(WindowState(), "untargetable, dark, waiting");
    // Three calls lacked something they need: a place, an animator and a gameplay flow. Together
    // they log three messages.
    EXPECT_EQ(log.Count("DELIVERY:"), 3u);
}

}  // namespace
}  // namespace game

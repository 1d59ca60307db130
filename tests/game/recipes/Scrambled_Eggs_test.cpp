/*
 * Drives the scrambled egg recipe through its step methods and item events, and reads the results
 * from active flags, colliders, banner text and cameras. The fixture wires the hub first and keeps
 * the recipe root off until it is switched on, because that moment parks the player and the next
 * frame sets up the kitchen. Some recipe listeners must react only once, so several tests raise an
 * event twice and undo the first effect in between. Timed routines are bracketed by frame counts
 * at 60 per second.
 */
#include "game/recipes/Scrambled_Eggs.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/controllers/Rotator.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Utensils_Refrences.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace game {
namespace {

using engine::GameObject;

// The hub with its look camera, player, banner and delivery window, and the egg recipe's root
// (off, as in the scene) with every object its steps touch. Items have a disabled collider, a
// glow and a flight; the other objects start off.
class ScrambledEggsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the world has to stand before the objects created
    // below it.
    engine::World world;
    engine::LogCapture log{engine::LogCapture::Quiet};
    GameObject* cam = GameObject::Create("Main_Camera");
    engine::Camera* lens = cam->AddComponent<engine::Camera>();
    engine::ThirdPersonCamera* rig = cam->AddComponent<engine::ThirdPersonCamera>();
    GameObject* player = GameObject::Create("Player");
    engine::ThirdPersonController* controller =
        player->AddComponent<engine::ThirdPersonController>();
    Objective_FewSec* banner = GameObject::Create("Banner")->AddComponent<Objective_FewSec>();
    Delivery_Receiver* window = nullptr;
    GameManager* hub = nullptr;
    GameObject* root = GameObject::Create("Scrambled_Eggs");
    Scrambled_Eggs* eggs = nullptr;
    Item_Manager* hand = nullptr;

    ScrambledEggsTest() {
        auto* hud = GameObject::Create("Canvas")->AddComponent<UI_Handler>();
        hud->_Objective_FewSec = banner;
        hub = GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->Main_Camera = cam->transform();
        hub->Player = player;
        hub->_UI_Handler = hud;
        // The two masks share no bits, and the lens starts on the one without help, so finding
        // 0xF0 later proves that the recipe changed it.
        hub->Defulat_Cam_Culling_Mask = 0xF0u;
        hub->Without_Help_Cam_Culling_Mask = 0x0Fu;
        lens->cullingMask = 0x0Fu;

        window = GameObject::Create("DeliveryWindow")->AddComponent<Delivery_Receiver>();
        window->Delivery_Taker_Obj = GameObject::Create("Carrier")->transform();
        window->Delivery_Receiver_Indicator = GameObject::Create("Indicator");
        window->Delivery_Main_Object = GameObject::Create("Window");
        window->Delivery_Main_Object->AddComponent<engine::BoxCollider>();
        hub->_Delivery_Receiver = window;

        // Switched off before the script is added, so the recipe does not start while Fill is
        // still setting its fields.
        root->SetActive(false);
        hand = root->AddComponent<Item_Manager>();
        eggs = root->AddComponent<Scrambled_Eggs>();
        Fill();
        // This frame runs with the recipe root still off, which lets the hub and HUD settle before
        // a test begins.
        world.RunFrames(1);
    }

    GameObject* Part(const std::string& name) {
        // Parts start inactive, so one found active later was shown by a step.
        GameObject* go = GameObject::Create(name, root->transform());
        go->SetActive(false);
        return go;
    }
    GameObject* Item(const std::string& name) {
        // Unlike parts, items are active from the start. Their disabled collider is what marks
        // them as not yet on offer.
        GameObject* go = GameObject::Create(name, root->transform());
        go->tag = "Pick_Able";
        go->AddComponent<engine::BoxCollider>()->SetEnabled(false);
        go->AddComponent<GlowingMaterial_Setting_Cooking>();
        go->AddComponent<Pick_Drop_CustomAnimator>();
        return go;
    }
    GameObject* Target(const std::string& name) {
        // A target starts hidden and with its collider off, so a step has to switch on both before
        // the player can aim at it.
        GameObject* go = Part(name);
        go->AddComponent<engine::BoxCollider>()->SetEnabled(false);
        return go;
    }
    // A shaker whose pick and drop always raise entry 0 (one entry each).
    GameObject* Shaker(const std::string& name) {
        GameObject* go = Item(name);
        auto* flight = go->GetComponent<Pick_Drop_CustomAnimator>();
        // Raising the same entry again and again is what lets the shaker test see whether a
        // listener is still bound after its first run.
        flight->Should_Use_Pick_Event_Counter = false;
        flight->Should_Use_Drop_Event_Counter = false;
        // One empty entry each gives the recipe something to bind its listener to.
        flight->Picked_Event.resize(1);
        flight->Drop_Event.resize(1);
        return go;
    }

    void Fill() {
        // Each object made by a helper is named after the field it fills. The tests compare lists
        // of these names, and the shaker test looks its objects up by name under the root, so a
        // renamed object breaks both.
        Scrambled_Eggs& e = *eggs;
        e.Start_Standing_Pos = GameObject::Create("Stand", root->transform());
        e.Start_look_At = GameObject::Create("LookAt", root->transform());
        e.Delivery_Taker_Obj = GameObject::Create("Taker", root->transform())->transform();
        e._Utensils_Refrences = GameObject::Create("Utensils")->AddComponent<Utensils_Refrences>();
        e.Stove_Cam = Part("Stove_Cam");
        e.Frying_Pan = Item("Frying_Pan");
        e.Butter = Item("Butter");
        e.Egg_1 = Item("Egg_1");
        e.Egg_2 = Item("Egg_2");
        e.Egg_3 = Item("Egg_3");
        e.Spoon = Item("Spoon");
        e.Bowl = Item("Bowl");
        e.Big_Spoon = Item("Big_Spoon");
        e.Egg_Plate = Item("Egg_Plate");
        e.Salt = Shaker("Salt");
        e.Pepper = Shaker("Pepper");
        e.Stove_Button = Item("Stove_Button");
        // Item marks its object as something to pick up. The button is pressed and not carried, so
        // the tag is replaced.
        e.Stove_Button->tag = "Open_Able";
        e.Stove_Button->AddComponent<Openable_Behavioue>()->CanUseEvent = true;
        e.Stove_Button->AddComponent<Custom_Animator>();
        e.Dummy_FryingPan_Place_Pos = Target("Dummy_FryingPan_Place_Pos");
        e.Dummy_Butter_Place_Effect = Target("Dummy_Butter_Place_Effect");
        e.Dummy_Egg_Breaking_Effect = Target("Dummy_Egg_Breaking_Effect");
        e.Dummy_Spoon_Stirring_Effect = Target("Dummy_Spoon_Stirring_Effect");
        e.Dummy_Egg_Pan_Adding_Effect = Target("Dummy_Egg_Pan_Adding_Effect");
        e.Dummy_BigSpoon_Stirring_Effect = Target("Dummy_BigSpoon_Stirring_Effect");
        e.Dummy_Plate_Receiver = Target("Dummy_Plate_Receiver");
        e.Dummy_Salt_Pouring_Effect = Target("Dummy_Salt_Pouring_Effect");
        e.Dummy_Pepper_Pouring_Effect = Target("Dummy_Pepper_Pouring_Effect");
        e.Actual_Butter_Place_Effect = Part("Actual_Butter_Place_Effect");
        e.Actual_Egg_Breaking_Effect = Part("Actual_Egg_Breaking_Effect");
        e.Actual_Spoon_Stirring_Effect = Part("Actual_Spoon_Stirring_Effect");
        e.Actual_Egg_Pan_Adding_Effect = Part("Actual_Egg_Pan_Adding_Effect");
        e.Actual_BigSpoon_Stirring_Effect = Part("Actual_BigSpoon_Stirring_Effect");
        e.Actual_Salt_Pouring_Effect = Part("Actual_Salt_Pouring_Effect");
        e.Actual_Pepper_Pouring_Effect = Part("Actual_Pepper_Pouring_Effect");
        e.Frying_Pan_Melted_Butter = Part("Frying_Pan_Melted_Butter");
        e.Frying_Pan_Scrumbled_Egg_UnCoocked = Part("Frying_Pan_Scrumbled_Egg_UnCoocked");
        e.Frying_Pan_Scrumbled_Egg_Coocked = Part("Frying_Pan_Scrumbled_Egg_Coocked");
        e.Bowl_Egg_1 = Part("Bowl_Egg_1");
        e.Bowl_Egg_2 = Part("Bowl_Egg_2");
        e.Bowl_Egg_3 = Part("Bowl_Egg_3");
        e.Bowl_Egg_Mixture = Part("Bowl_Egg_Mixture");
        e.Egg_Plate_Prepared_Egg = Part("Egg_Plate_Prepared_Egg");
        e.Stove_Fire_Effect = Part("Stove_Fire_Effect");
        e.Egg_Coocking_particle_Effect = Part("Egg_Coocking_particle_Effect");
        e.Salt_Particles = Part("Salt_Particles");
        e.Pepper_Particles = Part("Pepper_Particles");
        e.Egg_Rotation_Effect = GameObject::Create("Egg_Rotation_Effect", root->transform())
                                    ->AddComponent<engine::Rotator>();
        // This effect and the mixture animator below are disabled as components while their
        // objects stay active, unlike the parts above.
        e.Egg_Rotation_Effect->SetEnabled(false);
        e.Egg_Mixture_decreasing_Effect =
            GameObject::Create("Egg_Mixture_decreasing_Effect", root->transform())
                ->AddComponent<engine::Animator>();
        e.Egg_Mixture_decreasing_Effect->SetEnabled(false);
        e.Dummy_Bowl_Palce_Pos = GameObject::Create("Bowl_Down", root->transform())->transform();
    }

    // Switches the recipe on and runs its first frame.
    void Begin() {
        // Switching on acts at once and the frame completes the start. The first test does these
        // two stages by hand to check them apart.
        root->SetActive(true);
        world.RunFrames(1);
    }
    static bool Aimable(GameObject* go) {
        return go->GetComponent<engine::BoxCollider>()->enabled();
    }
    // The names of `objects` that are active / whose collider is on.
    static std::vector<std::string> Active(const std::vector<GameObject*>& objects) {
        // The result keeps the order of `objects`, so an expected list has to name its entries in
        // that same order.
        std::vector<std::string> out;
        for (GameObject* go : objects)
            if (go->activeSelf())
                out.push_back(go->name);
        return out;
    }
    static std::vector<std::string> Aimable(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* go : objects)
            if (Aimable(go))
                out.push_back(go->name);
        return out;
    }
    Pick_Drop_CustomAnimator* Flight(GameObject* go) {
        return go->GetComponent<Pick_Drop_CustomAnimator>();
    }
};

TEST_F(ScrambledEggsTest, SwitchOnParksThePlayerAndTheFirstFrameHandsOverTheKitchen) {
    eggs->Start_Standing_Pos->transform()->SetPosition({4.0f, 0.0f, 2.0f});
    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    eggs->Start_Standing_Pos->transform()->SetRotation(facing);
    eggs->Start_look_At->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The entry is stored as off while the object itself is on, so seeing it go off shows that the
    // first frame applied the utensil states.
    GameObject* whisk = GameObject::Create("Whisk");
    eggs->_Utensils_Refrences->_All_Utensils.Add_Utensils(whisk, false);

    // The checks up to the next RunFrames cover what happens at once, before a frame has passed:
    // the controller is off and the player already stands in place.
    root->SetActive(true);
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(player->transform()->position(), glm::vec3(4.0f, 0.0f, 2.0f));
    // The length of the difference allows for rounding but treats q and -q as different, although
    // both describe the same rotation. It passes when the rotation is taken over as it is.
    EXPECT_LT(glm::length(player->transform()->rotation() - facing), 1e-5f);

    world.RunFrames(1);
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(lens->cullingMask, 0xF0u);  // help layer shown
    EXPECT_FALSE(whisk->activeSelf());
    // The fixture never gave the hub an item manager, so the recipe must have handed over its own.
    EXPECT_EQ(hub->_Item_Manager, hand);
    EXPECT_EQ(banner->lastObj_text,
              "Pick up an empty pan from the shelf and place it on the stove.");
    EXPECT_TRUE(Aimable(eggs->Frying_Pan));
    EXPECT_TRUE(rig->lockCamera);

    world.RunFrames(30);  // the 0.25 s turn is over
    // Seen from the origin, the target at (10, 0, 0) lies straight along +x. From the player's
    // spot at (4, 0, 2) the x part would be only about 0.95, below this limit.
    EXPECT_GT(cam->transform()->forward().x, 0.99f);
    EXPECT_FALSE(rig->lockCamera);
}

struct EggCase {
    int counter;
    std::vector<std::string> active;   // after steps 8, 9, 11 and 12
    std::vector<std::string> aimable;  // items offered next
    int counterAfter;
};

TEST_F(ScrambledEggsTest, EggStepsFollowTheCounter) {
    // The counter says which egg is being added. Value 1 hides Egg_1, shows Bowl_Egg_1, offers
    // Egg_2 and moves on to 2; value 3 offers the spoon instead of another egg. Value 4 matches no
    // egg, so the placing target stays up, nothing is offered and the counter holds.
    const std::vector<EggCase> cases = {
        {1, {"Egg_2", "Egg_3", "Bowl_Egg_1"}, {"Egg_2"}, 2},
        {2, {"Egg_1", "Egg_3", "Bowl_Egg_2"}, {"Egg_3"}, 3},
        {3, {"Egg_1", "Egg_2", "Bowl_Egg_3"}, {"Spoon"}, 4},
        {4, {"Egg_1", "Egg_2", "Egg_3", "Dummy_Egg_Breaking_Effect"}, {}, 4},
    };
    Begin();
    Scrambled_Eggs& e = *eggs;
    const std::vector<GameObject*> watched = {e.Egg_1,
                                              e.Egg_2,
                                              e.Egg_3,
                                              e.Bowl_Egg_1,
                                              e.Bowl_Egg_2,
                                              e.Bowl_Egg_3,
                                              e.Actual_Egg_Breaking_Effect,
                                              e.Dummy_Egg_Breaking_Effect};
    // The spoon is watched along with the eggs because it is what the third egg leads to.
    const std::vector<GameObject*> items = {e.Egg_1, e.Egg_2, e.Egg_3, e.Spoon};
    for (const EggCase& c : cases) {
        // Puts the objects back for each case: the three eggs visible, the bowl eggs and breaking
        // effects hidden. Without this, a bowl egg shown by one case would turn up in the next
        // list.
        for (GameObject* go : watched)
            go->SetActive(go == e.Egg_1 || go == e.Egg_2 || go == e.Egg_3);
        for (GameObject* go : items)
            go->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        banner->lastObj_text.clear();
        e.Egg_Added_Counter = c.counter;

        // The state is compared only after the last of the four steps, so the breaking copy has to
        // be off again by then.
        e.Egg_03_Egg_Picked();
        EXPECT_TRUE(Aimable(e.Dummy_Egg_Breaking_Effect));
        e.Egg_031_Add_Egg_to_Bowl();
        e.Egg_033_Egg_Adding_Ended();
        e.Egg_034_Done_Adding_Eggs();

        EXPECT_EQ(Active(watched), c.active) << "counter " << c.counter;
        EXPECT_EQ(Aimable(items), c.aimable) << "counter " << c.counter;
        EXPECT_EQ(e.Egg_Added_Counter, c.counterAfter) << "counter " << c.counter;
        // Comparing two booleans checks both directions: the mixer line must appear for counter 3
        // and must be absent for the others. The text was cleared above so that an old line cannot
        // count.
        EXPECT_EQ(banner->lastObj_text == "Pick up the egg mixer and beat the eggs",
                  c.counter == 3);
    }
}

TEST_F(ScrambledEggsTest, KnobBindingsFireOnce) {
    Begin();
    int configuredPresses = 0;
    auto* press = eggs->Stove_Button->GetComponent<Openable_Behavioue>();
    auto* knob = eggs->Stove_Button->GetComponent<Custom_Animator>();
    // A configured listener must keep working after the recipe's own one is gone. The final count
    // of 2 shows that it ran on both presses.
    press->Open_Behaviour.AddConfigured([&] { ++configuredPresses; });
    eggs->Egg_011_FryingPan_Placed_On_Stove();
    EXPECT_EQ(banner->lastObj_text, "Turn ON the stove.");
    EXPECT_TRUE(Aimable(eggs->Stove_Button));

    press->Open_Behaviour.Invoke();
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_TRUE(eggs->Stove_Cam->activeSelf());
    EXPECT_FALSE(Aimable(eggs->Stove_Button));
    // Undoing the camera swap by hand makes a second reaction visible: a recipe listener still
    // bound would switch the main camera off again.
    cam->SetActive(true);
    press->Open_Behaviour.Invoke();
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(configuredPresses, 2);

    knob->Action_Event.Invoke();
    EXPECT_TRUE(eggs->Stove_Fire_Effect->activeSelf());
    // 130 frames are about 2.17 s, past the routine's last step at about 2 s, so nothing from the
    // first run is pending when the fire is put out by hand.
    world.RunFrames(130);
    eggs->Stove_Fire_Effect->SetActive(false);
    knob->Action_Event.Invoke();
    // Waits just as long again, so that a second routine would have had time to show itself too.
    world.RunFrames(130);
    EXPECT_FALSE(eggs->Stove_Fire_Effect->activeSelf());
}

TEST_F(ScrambledEggsTest, StoveRoutineBringsTheCameraBackThenOffersTheButter) {
    Begin();
    // Sets by hand the camera state that the button press leaves behind, so the routine can be
    // tested without the press.
    cam->SetActive(false);
    eggs->Stove_Cam->SetActive(true);
    eggs->Egg_012_Stove_Button_Activated();
    EXPECT_TRUE(eggs->Stove_Fire_Effect->activeSelf());

    // Two moments are bracketed. Totals of 55 and 65 frames lie around 1 s, when the cameras swap
    // back; 117 and 127 lie around 2 s, when the butter is offered.
    world.RunFrames(55);  // 0.92 s
    EXPECT_FALSE(cam->activeSelf());
    world.RunFrames(10);  // 1.08 s
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_FALSE(eggs->Stove_Cam->activeSelf());
    world.RunFrames(52);  // 1.95 s
    EXPECT_FALSE(Aimable(eggs->Butter));
    world.RunFrames(10);  // 2.12 s
    EXPECT_EQ(banner->lastObj_text,
              "Pick up the butter slice from the plate and place it on the Pan");
    EXPECT_TRUE(Aimable(eggs->Butter));
}

struct ShakerCase {
    // Objects and step are held as names, because the table is the same for both shakers and each
    // name is resolved against the root or the script during the loop.
    const char* shaker;
    const char* offer;  // the step that offers the shaker and binds its pick
    const char* target;
    const char* copy;
};

TEST_F(ScrambledEggsTest, ShakerBindingsFireOnce) {
    const std::vector<ShakerCase> cases = {
        {"Salt", "Egg_071_Plate_Placed", "Dummy_Salt_Pouring_Effect", "Actual_Salt_Pouring_Effect"},
        {"Pepper", "Egg_0723_Done_Adding_Salt", "Dummy_Pepper_Pouring_Effect",
         "Actual_Pepper_Pouring_Effect"},
    };
    Begin();
    for (const ShakerCase& c : cases) {
        GameObject* shaker = root->transform()->Find(c.shaker)->gameObject;
        GameObject* target = root->transform()->Find(c.target)->gameObject;
        GameObject* copy = root->transform()->Find(c.copy)->gameObject;
        // Calling by name returns whether the call was accepted, so a misspelt step in the table
        // fails here and not in a later check.
        EXPECT_TRUE(eggs->CallMethod(c.offer));
        EXPECT_TRUE(Aimable(shaker)) << c.shaker;

        Flight(shaker)->Done_Picking_Item();
        EXPECT_TRUE(target->activeSelf()) << c.shaker;
        // The target is hidden by hand, so its staying off after the next pick shows that the
        // recipe's pick listener ran only once.
        target->SetActive(false);
        Flight(shaker)->Done_Picking_Item();
        EXPECT_FALSE(target->activeSelf()) << c.shaker;

        // The first drop is the pour, where the shaker gives way to its pouring copy. Both are
        // then put back by hand, because the next drop must change neither.
        Flight(shaker)->Done_droping_Item();
        EXPECT_FALSE(shaker->activeSelf()) << c.shaker;
        EXPECT_TRUE(copy->activeSelf()) << c.shaker;
        shaker->SetActive(true);
        copy->SetActive(false);
        Flight(shaker)->Done_droping_Item();  // the flight home
        EXPECT_TRUE(shaker->activeSelf()) << c.shaker;
        EXPECT_FALSE(copy->activeSelf()) << c.shaker;
    }
}

TEST_F(ScrambledEggsTest, PlateSecondPickAsksForDeliveryNotTheTable) {
    Begin();
    auto* flight = Flight(eggs->Egg_Plate);
    // With the counter on, the first finished pick raises entry 0 and the second raises entry 1,
    // unlike the shakers, which stay on entry 0.
    flight->Should_Use_Pick_Event_Counter = true;
    flight->Picked_Event.resize(2);
    // The test binds both entries itself, so it covers the order in which the flight raises them
    // as well as the two steps.
    flight->Picked_Event[0].AddConfigured([this] { eggs->CallMethod("Egg_07_Plate_Picked"); });
    flight->Picked_Event[1].AddConfigured(
        [this] { eggs->CallMethod("Egg_08_Finally_Plate_Picked_For_Delivery"); });
    // The window's carrier starts at the origin, so this position tells the two apart: it must
    // still read zero after the first pick and (1, 2, 3) after the second.
    eggs->Delivery_Taker_Obj->SetPosition({1.0f, 2.0f, 3.0f});

    flight->Done_Picking_Item();
    EXPECT_TRUE(eggs->Dummy_Plate_Receiver->activeSelf());
    EXPECT_EQ(window->Delivery_Taker_Obj->position(), glm::vec3(0.0f));
    // Turned off so that the second pick would be caught if it showed the table spot again.
    eggs->Dummy_Plate_Receiver->SetActive(false);

    flight->Done_Picking_Item();
    EXPECT_FALSE(eggs->Dummy_Plate_Receiver->activeSelf());
    EXPECT_EQ(window->Delivery_Taker_Obj->position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(window->Delivery_Receiver_Indicator->activeSelf());
    EXPECT_EQ(banner->lastObj_text, "Deliver the scrambled eggs to the delivery window.");

    eggs->Egg_081_Place_Delivery();
    // As a child of the window's carrier, the plate moves with it from here on.
    EXPECT_EQ(eggs->Egg_Plate->transform()->parent(), window->Delivery_Taker_Obj);
}

TEST_F(ScrambledEggsTest, AMissingReferenceEndsTheStepThereWithOneLogLine) {
    Begin();
    // Clearing a reference in the middle of the step shows where it stops. Egg_1, handled before
    // the gap, is already hidden, while the breaking effect after it stays off. What was done
    // before the gap is kept, not rolled back.
    eggs->Dummy_Egg_Breaking_Effect = nullptr;
    eggs->Egg_031_Add_Egg_to_Bowl();
    EXPECT_FALSE(eggs->Egg_1->activeSelf());
    EXPECT_FALSE(eggs->Actual_Egg_Breaking_Effect->activeSelf());
    EXPECT_EQ(log.Count("RECIPE: Scrambled_Eggs stops at Egg_031_Add_Egg_to_Bowl"), 1u);
}

}  // namespace
}  // namespace game

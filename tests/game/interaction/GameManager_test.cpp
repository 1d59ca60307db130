/*
 * Exercises the GameManager hub, which casts a ray from the look camera, offers the matching HUD
 * buttons and carries out what they ask for. The fixture builds the camera, HUD and hub; Box
 * places tagged targets around the camera and LookAt turns to them and runs a frame, so that the
 * hub refreshes its current hit. Button presses go through UI_Handler back to the hub, which works
 * on that remembered hit and on Item_In_Hand. Further tests cover level completion, camera
 * switching, layers and the hub's single-instance rule.
 */
#include "game/interaction/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Items_Behaviour.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace game {
namespace {

// A mask holds one bit per layer, so shifting 1 by the index selects exactly that layer; index 3,
// for example, would give 8.
constexpr std::uint32_t kItemsLayerMask = 1u << GameManager::PickAble_Layer_index;

// A look camera at the origin facing +Z, the hub and a HUD with the interaction buttons.
// Objects sit on the kitchen layer two units ahead along a direction the camera turns to.
class GameManagerTest : public ::testing::Test {
protected:
    engine::World world;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // Depends on canvas, and canvas on world, so the declaration order of these members matters.
    UI_Handler* hud = canvas->AddComponent<UI_Handler>();
    GameManager* hub = nullptr;
    std::vector<std::string> record;

    GameManagerTest() {
        cam->AddComponent<engine::Camera>();
        hud->Open_Button = engine::GameObject::Create("Open");
        hud->Close_Button = engine::GameObject::Create("Close");
        hud->Pick_Button = engine::GameObject::Create("Pick");
        hud->Throw_Button = engine::GameObject::Create("Place");
        hud->Garbage_clean_Button = engine::GameObject::Create("Garbage");
        for (auto* b : {hud->Open_Button, hud->Close_Button, hud->Pick_Button, hud->Throw_Button,
                        hud->Garbage_clean_Button})
            b->SetActive(false);
        // The hub's fields are filled in after the component is added but before the first frame,
        // which is when its start step needs them.
        hub = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->Main_Camera = cam->transform();
        hub->_UI_Handler = hud;
        hub->Ray_length = 10.0f;
        hub->_layerMask = kItemsLayerMask;
        world.RunFrames(1);
    }

    // A one-unit box two units away at `yaw` degrees, on the kitchen layer.
    engine::GameObject* Box(const std::string& name, const std::string& tag, float yaw = 0.0f) {
        auto* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->layer = GameManager::PickAble_Layer_index;
        const float r = glm::radians(yaw);
        // Uses the same angle convention as the camera's yaw: 0 gives (0, 0, 2) and 90 gives (2,
        // 0, 0), so LookAt with the same yaw points straight at the box.
        go->transform()->SetPosition({2.0f * std::sin(r), 0.0f, 2.0f * std::cos(r)});
        go->AddComponent<engine::BoxCollider>();
        return go;
    }

    // The frame is needed because the hub updates its hit and its offers as frames run, not when
    // the camera turns.
    void LookAt(float yaw) {
        cam->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        world.RunFrames(1);
    }

    // Which of Open, Pick, Place are shown.
    std::vector<bool> Offered() const {
        return {hud->Open_Button->activeSelf(), hud->Pick_Button->activeSelf(),
                hud->Throw_Button->activeSelf()};
    }
};

struct OfferCase {
    const char* tag;
    bool withAnimator;
    std::vector<bool> offered;  // Open, Pick, Place
};

TEST_F(GameManagerTest, OffersTheButtonOfTheTagUnderTheRay) {
    const std::vector<OfferCase> cases = {
        {"Open_Able", true, {true, false, false}},      {"Open_Able", false, {false, false, false}},
        {"Interact_Able", false, {true, false, false}}, {"Pick_Able", false, {false, true, false}},
        {"Receive_Able", false, {false, false, true}},  {"Untagged", true, {false, false, false}},
    };
    // The six boxes stand at 0, 30, 60, 90, 120 and 150 degrees. At two units' distance that
    // spacing keeps a ray through one box's centre clear of its neighbours, and 180 stays empty
    // for the reset.
    float yaw = 0.0f;
    for (const OfferCase& c : cases) {
        LookAt(180.0f);  // nothing there: every offer taken back
        auto* go = Box(std::string(c.tag) + (c.withAnimator ? "+anim" : ""), c.tag, yaw);
        if (c.withAnimator)
            go->AddComponent<Custom_Animator>();
        LookAt(yaw);
        EXPECT_EQ(Offered(), c.offered) << go->name;
        // Being recognised depends on the tag, not on a button being shown: an Open_Able box
        // without an animator offers nothing but still becomes the current hit.
        const bool recognised = std::string(c.tag) != "Untagged";
        EXPECT_EQ(hub->Current_Hit_Item, recognised ? go : nullptr) << go->name;
        yaw += 30.0f;
    }
}

TEST_F(GameManagerTest, OffersAddUpUntilTheRayMisses) {
    Box("Pan", "Pick_Able", 0.0f);
    auto* fridge = Box("Fridge", "Open_Able", 60.0f);
    fridge->AddComponent<Custom_Animator>();

    LookAt(0.0f);
    LookAt(60.0f);
    // Pick was offered by the pan and Open by the fridge. Moving straight from one hit to another
    // withdraws nothing.
    EXPECT_EQ(Offered(), (std::vector<bool>{true, true, false}));

    // Pick now applies to the fridge, which has no item behaviour: nothing changes.
    hud->Pick_Button_Pressed();
    EXPECT_EQ(hub->Item_In_Hand, nullptr);
    EXPECT_EQ(fridge->transform()->parent(), nullptr);
    EXPECT_TRUE(fridge->activeSelf());

    // Nothing stands at this angle, so the miss hides the buttons and also forgets the hit item
    // and its animator.
    LookAt(-90.0f);
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(hub->Current_Hit_Item, nullptr);
    EXPECT_EQ(hub->_Custom_Animator, nullptr);
}

// A pickable pan with a child handle, a hand slot for pans and the pick-up hint.
class PickTest : public GameManagerTest {
protected:
    // These initialisers run after the base fixture's constructor, so the world and hub already
    // exist, and in this order, because the handle and the item component need the pan.
    engine::GameObject* pan = Box("Pan", "Pick_Able");
    engine::GameObject* handle = engine::GameObject::Create("Handle", pan->transform());
    engine::Transform* slot = engine::GameObject::Create("Pan_Slot")->transform();
    Items_Behaviour* item = pan->AddComponent<Items_Behaviour>();
    engine::Text* hint = engine::GameObject::Create("Hint")->AddComponent<engine::Text>();

    PickTest() {
        pan->AddComponent<Pick_Drop_CustomAnimator>();
        pan->AddComponent<engine::Rigidbody>();
        item->_Item_Type = Item_Types::Fring_Pan;
        auto* items = engine::GameObject::Create("Items")->AddComponent<Item_Manager>();
        // Maps the pan's item type to the hand slot that the pan is parented to when picked.
        items->All_Items = {{Item_Types::Fring_Pan, slot}};
        hub->_Item_Manager = items;
        hud->Pick_up_prompt_text = hint;
        // Makes the pan the current hit, so that tests can press Pick straight away.
        LookAt(0.0f);
    }
};

TEST_F(PickTest, PickEventRunsBeforeTheHandIsFull) {
    // The state is recorded inside the callback because that alone shows the order: Item_In_Hand
    // is still empty when the event runs, though it holds the pan once the press returns.
    item->Item_Action_Event.AddConfigured([this] {
        record.push_back(std::string("event, hand ") + (hub->Item_In_Hand ? "full" : "empty") +
                         ", layer " + std::to_string(handle->layer));
    });
    hud->Pick_Button_Pressed();

    EXPECT_EQ(record, std::vector<std::string>{"event, hand empty, layer 16"});
    EXPECT_EQ(hub->Item_In_Hand, pan);
    EXPECT_EQ(pan->transform()->parent(), slot);
    EXPECT_EQ(pan->layer, GameManager::ItemInHand_Layer_index);
    EXPECT_FALSE(pan->activeSelf());  // DontDisable_Object is false
    // A held item must not block the look ray or be pushed by physics, so its collider is off and
    // its body kinematic.
    EXPECT_FALSE(pan->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(pan->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(hint->gameObject->activeSelf());
}

TEST_F(PickTest, PickWithAFullHandDoesNothing) {
    auto* mug = engine::GameObject::Create("Mug");
    // The mug is put in the hand directly, so the press meets a full hand while the pan is still
    // under the ray.
    hub->Item_In_Hand = mug;
    item->Item_Action_Event.AddConfigured([this] { record.push_back("picked"); });

    hud->Pick_Button_Pressed();
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(hub->Item_In_Hand, mug);
    EXPECT_EQ(pan->transform()->parent(), nullptr);
    // The hint stays up because nothing was picked; a successful pick hides it.
    EXPECT_TRUE(hint->gameObject->activeSelf());
}

TEST_F(PickTest, PlaceOntoAReceiverThatSwitchesItselfOff) {
    // Keeps the pan active in the hand; by default a picked item is deactivated.
    item->DontDisable_Object = true;
    hud->Pick_Button_Pressed();
    auto* stove = Box("Dummy_Pan_On_Stove", "Receive_Able", 90.0f);
    auto* spot = engine::GameObject::Create("Spot", stove->transform())->transform();
    auto* receiver = stove->AddComponent<Receive_item_Behaviour>();
    receiver->Place_Item_here = spot;
    // Captures the local stove by reference, which is fine because the event is raised before this
    // test body ends.
    receiver->Item_Action_Event.AddConfigured([&] {
        record.push_back(std::string("received, stove ") + (stove->activeSelf() ? "on" : "off"));
    });
    LookAt(180.0f);  // a miss takes the Pick offer back
    LookAt(90.0f);
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, true}));

    hud->Throw_Button_Pressed();
    // The event sees the stove still on, so it runs before the receiver deactivates itself. Code
    // attached to the event can rely on an active stove.
    EXPECT_EQ(record, std::vector<std::string>{"received, stove on"});
    EXPECT_FALSE(stove->activeSelf());
    EXPECT_FALSE(stove->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(hub->Item_In_Hand, nullptr);
    // The pan ends with no parent, although the spot it was placed at is a child of the stove that
    // has just been switched off.
    EXPECT_EQ(pan->transform()->parent(), nullptr);
    EXPECT_EQ(pan->layer, GameManager::PickAble_Layer_index);
    // The child is checked too: placing restores the pickable layer through the hierarchy, not
    // just on the root.
    EXPECT_EQ(handle->layer, GameManager::PickAble_Layer_index);
}

TEST_F(PickTest, PlaceNeedsAReceiverUnderTheRay) {
    item->DontDisable_Object = true;
    hud->Pick_Button_Pressed();
    // A Pick_Able target is a valid hit but has no receiver, so the drop is refused and the pan
    // stays in the hand.
    auto* shelf = Box("Shelf", "Pick_Able", 90.0f);
    LookAt(90.0f);
    // Calls the hub directly, so the refusal comes from Drop_Item itself and not from a hidden
    // Place button.
    hub->Drop_Item();
    EXPECT_EQ(hub->Item_In_Hand, pan);
    EXPECT_TRUE(shelf->activeSelf());
}

TEST_F(GameManagerTest, LockedOpenableShowsOpenButDoesNothing) {
    auto* fridge = Box("Fridge", "Open_Able");
    auto* door = fridge->AddComponent<Custom_Animator>();
    auto* openable = fridge->AddComponent<Openable_Behavioue>();
    // With the event enabled, the lock is the one thing that keeps the first press from recording
    // "opened".
    openable->CanUseEvent = true;
    openable->Is_Locked = true;
    openable->Open_Behaviour.AddConfigured([this] { record.push_back("opened"); });
    LookAt(0.0f);
    EXPECT_TRUE(hud->Open_Button->activeSelf());

    hud->Open_Button_Pressed(hud->Open_Button);
    EXPECT_TRUE(record.empty());
    EXPECT_FALSE(door->is_Open);
    // The button is hidden even though the press was refused.
    EXPECT_FALSE(hud->Open_Button->activeSelf());

    openable->Is_Locked = false;
    // No new look is needed: the hub still remembers the fridge, and unlocking it lets the same
    // press run the event and open the door.
    hud->Open_Button_Pressed(hud->Open_Button);
    EXPECT_EQ(record, std::vector<std::string>{"opened"});
    EXPECT_TRUE(door->is_Open);
}

TEST_F(GameManagerTest, LedScreenOffersOpenAndPressingItDoesNothing) {
    auto* drawer = Box("Drawer", "Open_Able", 0.0f);
    drawer->AddComponent<Openable_Behavioue>()->Open_Behaviour.AddConfigured(
        [this] { record.push_back("drawer"); });
    Box("LED", "Interact_Able", 60.0f);
    LookAt(0.0f);
    LookAt(60.0f);  // the openable under the ray before is still remembered
    EXPECT_TRUE(hud->Open_Button->activeSelf());
    // Guards the point of the test. The drawer's component is still stored, so a press that relied
    // on it alone, and not on the current hit, would record "drawer".
    ASSERT_NE(hub->_Openable_Behavioue, nullptr);

    hud->Open_Button_Pressed(hud->Open_Button);
    EXPECT_TRUE(record.empty());
    EXPECT_FALSE(hud->Open_Button->activeSelf());
}

TEST_F(GameManagerTest, UpdateLayerReachesEveryDescendant) {
    auto* tray = engine::GameObject::Create("Tray");
    auto* cup = engine::GameObject::Create("Cup", tray->transform());
    // The spoon sits two levels below the tray, so a change that reached direct children only
    // would miss it.
    auto* spoon = engine::GameObject::Create("Spoon", cup->transform());
    auto* lid = engine::GameObject::Create("Lid", tray->transform());
    hub->Update_layer(tray, GameManager::ItemInHand_Layer_index);
    for (auto* go : {tray, cup, spoon, lid})
        EXPECT_EQ(go->layer, GameManager::ItemInHand_Layer_index) << go->name;
}

TEST_F(GameManagerTest, LevelCompleteShowsItsPanelAfterTheDelayWithTouchesOff) {
    // The level-complete panel is looked up at index 2, so the list needs three entries.
    for (int i = 0; i < 3; ++i)
        hud->UI_Panels.push_back({"Panel", engine::GameObject::Create("Panel")});
    auto* touches = canvas->AddComponent<engine::GraphicRaycaster>();
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<Objective_FewSec>();
    hud->_Objective_FewSec = banner;
    // Set beforehand so that the completion call can be seen clearing it.
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = true;
    hud->UI_Update(UI_Enum::FPS);

    hub->Level_Complete_Invoking(0.25f);
    // The flags, the banner and the touch switch are checked before any frame runs: they change at
    // once, and only the panel waits for the delay.
    EXPECT_TRUE(StaticVariables_Cooking::Is_Level_Complete);
    EXPECT_FALSE(StaticVariables_Cooking::Is_Recipe_Selected_Yet);
    EXPECT_FALSE(banner->gameObject->activeSelf());
    EXPECT_FALSE(touches->enabled());

    // Two steps of 0.1 make 0.2 seconds, short of the 0.25 delay, so the HUD is still on FPS. The
    // next step reaches 0.3 and shows the panel.
    world.RunFrames(2, 0.1);
    EXPECT_EQ(hud->Set_UI, UI_Enum::FPS);
    world.RunFrames(1, 0.1);
    EXPECT_EQ(hud->Set_UI, UI_Enum::Level_Complete);
    EXPECT_TRUE(hud->UI_Panels[2].Mian_UI_Panel->activeSelf());
    // Touches come back with the panel; otherwise the player could not press anything on it.
    EXPECT_TRUE(touches->enabled());
}

TEST_F(GameManagerTest, StartClearsLevelCompleteAndHandsTheHubToTheHud) {
    // The fixture sets just the hub's link to the HUD. The link back is made by the hub in its
    // first frame.
    EXPECT_EQ(hud->_GameManager, hub);
    EXPECT_FALSE(StaticVariables_Cooking::Is_Level_Complete);
    EXPECT_TRUE(StaticVariables_Cooking::Scene_Loaded_Successfully);
}

TEST_F(GameManagerTest, HelpLayersAndRecipeScreenCamera) {
    // The two masks differ in their upper four bits, so each call leaves a distinct value on the
    // camera.
    hub->Defulat_Cam_Culling_Mask = 0xFFu;
    hub->Without_Help_Cam_Culling_Mask = 0x0Fu;
    auto* camera = cam->GetComponent<engine::Camera>();
    hub->Activate_Seeing_Help(false);
    EXPECT_EQ(camera->cullingMask, 0x0Fu);
    hub->Activate_Seeing_Help(true);
    EXPECT_EQ(camera->cullingMask, 0xFFu);

    hub->LED_Cam = engine::GameObject::Create("LED_Cam");
    hub->Show_LED_Cam(true);
    EXPECT_TRUE(hub->LED_Cam->activeSelf());
    // The two cameras swap: showing one turns the other off, and hiding it restores the main view.
    EXPECT_FALSE(camera->enabled());
    hub->Show_LED_Cam(false);
    EXPECT_FALSE(hub->LED_Cam->activeSelf());
    EXPECT_TRUE(camera->enabled());
}

TEST_F(GameManagerTest, LerpToFacesTheTargetAtOnce) {
    auto* target = engine::GameObject::Create("Stove")->transform();
    target->SetPosition({5.0f, 0.0f, 0.0f});
    hub->Lerp_To(target);
    // No frame runs after the call, so the turn is immediate. The target lies along +X from the
    // hub, which gives a forward of (1, 0, 0).
    const glm::vec3 f = hub->transform->forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.z, 0.0f, 1e-4f);
}

TEST_F(GameManagerTest, InstanceIsTheRegisteredHubAndASecondHubDestroysItself) {
    EXPECT_EQ(GameManager::Instance(), hub);
    auto* second = engine::GameObject::Create("Second")->AddComponent<GameManager>();
    // The duplicate is marked as soon as it is added, before any frame. The pointer is not used
    // after the next frame, when the object may be gone.
    EXPECT_TRUE(second->destroying);
    world.RunFrames(1);
    EXPECT_EQ(GameManager::Instance(), hub);
}

// Uses a bare world instead of the fixture, because the fixture would already supply a hub.
TEST(GameManagerInstance, WithoutAHubOneIsMadeOnAnObjectNamedAdsMediator) {
    engine::World world;
    engine::LogCapture quiet(engine::LogCapture::Quiet);  // no "Ads_Mediator" template here
    // This static flag survives from one test to the next, so it is reset to make Instance start
    // from a state with no hub.
    GameManager::instantiated = false;
    GameManager* hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject->name, "Ads_Mediator");
    // A second call returns the hub that was just made instead of creating another.
    EXPECT_EQ(GameManager::Instance(), hub);
}

}  // namespace
}  // namespace game

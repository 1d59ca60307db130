#include "content/scenes/KitchenTestScene.h"

#include <string>

#include "content/Build.h"
#include "content/levels/LevelRoots.h"
#include "content/scenes/SceneAudio.h"
#include "content/scenes/Scenes.h"
#include "content/ui/Hud.h"
#include "content/ui/KitchenHud.h"
#include "content/world/Crowd.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/StaticVariables.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Controller_Marger.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Items_Behaviour.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/interaction/Utensils_Refrences.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace content {

namespace {

// The task's script: one step per event, each announcing the next and lighting what it needs.
class KitchenTask final : public engine::Behaviour {
public:
    game::GameManager* hub = nullptr;
    game::Item_Manager* hands = nullptr;
    engine::GameObject* pan = nullptr;
    engine::GameObject* stovePlace = nullptr;  // off until the pan is in the hand
    engine::GameObject* knob = nullptr;
    engine::GameObject* fire = nullptr;

    // The pan is the first thing to use.
    void Start() override {
        if (hub)
            hub->_Item_Manager = hands;
        Announce(0);
        Light_Up(pan);
    }
    // The pan reached the hand: the stove takes it now.
    void Pan_Picked() {
        stovePlace->SetActive(true);
        Announce(1);
    }
    // The pan is on its way to the burner: the knob is next.
    void Pan_Placed() {
        Announce(2);
        Light_Up(knob);
    }
    // The knob has turned: the flame is lit and the task is done.
    void Knob_Turned() {
        fire->SetActive(true);
        Announce(3);
    }

    void VisitReferences(engine::ReferenceVisitor& v) override {
        v.Required("hub", hub);
        v.Required("hands", hands);
        v.Required("pan", pan);
        v.Required("stovePlace", stovePlace);
        v.Required("knob", knob);
        v.Required("fire", fire);
    }

private:
    void Announce(std::size_t step) {
        if (hub && hub->_UI_Handler && hub->_UI_Handler->_Objective_FewSec)
            hub->_UI_Handler->_Objective_FewSec->Show_Objective(
                std::string(kKitchenTestSteps[step]));
    }
    // Only the next thing to use can be aimed at, and it glows.
    static void Light_Up(engine::GameObject* object) {
        if (auto* collider = object->GetComponent<engine::Collider>())
            collider->SetEnabled(true);
        if (auto* glow = object->GetComponent<game::GlowingMaterial_Setting_Cooking>())
            glow->Add_Glowing();
    }
};

// The highlight takes every renderer of the object and its children.
void Glows(Build& b) {
    b.Add<game::GlowingMaterial_Setting_Cooking>([&](game::GlowingMaterial_Setting_Cooking& g) {
        g.Use_Animation = false;
        for (auto* r : b.go()->GetComponentsInChildren<engine::MeshRenderer>(true))
            g.all_Renders.push_back(r);
    });
}

engine::GameObject* Pan(engine::Transform* task, KitchenTask& script) {
    // On the middle shelf by the fridge.
    Build pan = Build::Object("Task_Pan", task)
                    .At({5.6f, 1.45f, 0.5f})
                    .Cylinder(0.3f, 0.06f, paint::Black)
                    .Tag("Pick_Able")
                    .Layer(kKitchenItemsLayer)
                    .BoxCollider({0.4f, 0.16f, 0.4f}, ColliderUse::Trigger);
    Build::Object("Handle", pan).At({0, 0, -0.28f}).Box({0.05f, 0.03f, 0.28f}, paint::Black);
    pan.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    pan.Add<game::Items_Behaviour>([](game::Items_Behaviour& item) {
        item._Item_Type = game::Item_Types::Fring_Pan;
        // It stays in view while it flies to the hand.
        item.DontDisable_Object = true;
    });
    pan.Add<game::Pick_Drop_CustomAnimator>([&](game::Pick_Drop_CustomAnimator& flight) {
        flight._Animation_Handler.Time_To_Complete = 0.5f;
        flight.Picked_Event.resize(1);
        flight.Drop_Event.resize(1);
        Bind(flight.Picked_Event[0], &script, &KitchenTask::Pan_Picked);
    });
    Glows(pan);
    return pan;
}

engine::GameObject* StovePlace(engine::Transform* task, KitchenTask& script) {
    // Over the front-left burner, with a ghost of the pan where it will stand.
    Build place = Build::Object("Task_Stove_Place", task)
                      .At({-0.3f, 0.98f, -4.7f})
                      .Tag("Receive_Able")
                      .Layer(kKitchenItemsLayer)
                      .BoxCollider({0.5f, 0.2f, 0.5f}, ColliderUse::Trigger);
    Build::Object("Ghost", place).Cylinder(0.3f, 0.06f, paint::Glass);
    place.Add<game::Receive_item_Behaviour>([&](game::Receive_item_Behaviour& r) {
        r.Place_Item_here = place.transform();
        Bind(r.Item_Action_Event, &script, &KitchenTask::Pan_Placed);
    });
    place.Off();
    return place;
}

engine::GameObject* Knob(engine::Transform* task, KitchenTask& script) {
    // On the counter's face below the hob; it turns a quarter round about its face.
    Build knob = Build::Object("Task_Stove_Knob", task)
                     .At({0.0f, 0.72f, -4.1f})
                     .Tag("Open_Able")
                     .Layer(kKitchenItemsLayer)
                     .BoxCollider({0.22f, 0.22f, 0.12f}, ColliderUse::Trigger);
    Build::Object("Dial", knob).Euler({90, 0, 0}).Cylinder(0.12f, 0.05f, paint::Black);
    Build::Object("Mark", knob).At({0, 0.035f, 0.03f}).Box({0.015f, 0.05f, 0.01f}, paint::White);
    knob.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    knob.Add<game::Openable_Behavioue>([](game::Openable_Behavioue& o) { o.CanUseEvent = true; });
    knob.Add<game::Custom_Animator>([&](game::Custom_Animator& turn) {
        turn._Animation_Handler.Final_Rotation = {0.0f, 0.0f, -90.0f};
        turn._Animation_Handler.Time_To_Complete = 0.4f;
        Bind(turn.Action_Event, &script, &KitchenTask::Knob_Turned);
    });
    Glows(knob);
    return knob;
}

void Task(const SharedWorld& w, game::GameManager* hub) {
    Build root = Build::Object("KitchenTask", w.kitchen);
    auto* script = root.Add<KitchenTask>();
    script->hub = hub;
    // The hand: below and right of the view, just ahead of the player's head.
    Build slot = Build::Object("Task_Hand", w.thirdPersonCam).At({0.4f, -0.6f, 2.4f});
    script->hands = root.Add<game::Item_Manager>();
    script->hands->All_Items.push_back({game::Item_Types::Fring_Pan, slot.transform()});
    script->pan = Pan(root.transform(), *script);
    script->stovePlace = StovePlace(root.transform(), *script);
    script->knob = Knob(root.transform(), *script);
    script->fire = Build::Object("Task_Stove_Fire", root)
                       .At({-0.3f, 0.955f, -4.7f})
                       .Cylinder(0.26f, 0.03f, paint::Fire)
                       .Off();
}

}  // namespace

void BuildKitchenTestScene() {
    Build::Object("StaticVariables").Add<game::StaticVariables>();
    Build::Object("StaticVariables_Cooking").Add<game::StaticVariables_Cooking>();

    SharedWorld w;
    Build env = Build::Object("Environment");
    Build::Object("Sun", env).Euler({50, -30, 0}).Add<engine::Light>([](engine::Light& l) {
        l.type = engine::LightType::Directional;
        l.intensity = 1.1f;
    });
    BuildHotel(w, env.transform());
    BuildPlayer(w);
    Build::Object("AudioListener").Add<engine::AudioListener>();
    BuildItemSounds();
    engine::AudioSource* footsteps =
        MakeSource(w.thirdPerson->transform(), "Footsteps", Looping::Once, "Footsteps");

    Hud hud;
    BuildCookingCanvas(hud, footsteps);
    game::GameManager* hub = BuildKitchenHub(w.kitchenCamera, w.thirdPerson, hud);
    hub->_Utensils_Refrences = w.kitchenProps[0]->GetComponent<game::Utensils_Refrences>();
    if (engine::Transform* window =
            w.kitchenStaticProps->transform()->Find("Stations/DeliveryWindow"))
        hub->_Delivery_Receiver = window->gameObject->GetComponent<game::Delivery_Receiver>();
    // No day around it: Next does what the kitchen HUD alone does, as Restart does.
    Bind(hud.levelCompleteNextButton->onClick, hud.uiHandler,
         &game::UI_Handler::Lev_Comp_Menu_Next);

    // The kitchen side on, as the level bootstrap switches it for a kitchen level.
    hud.cookingCanvas->SetActive(true);
    hud.cookingInput->SetEnabled(true);
    Task(w, hub);
}

void RegisterScenesWithKitchenTest() {
    engine::SceneManager::SetBuildList(
        {{std::string(kMenuSceneName), BuildMenuScene},
         {std::string(kGameplaySceneName), BuildGameplayScene},
         {std::string(kKitchenTestSceneName), BuildKitchenTestScene}});
    RegisterLevelTemplates();
    RegisterCrowdTemplates();
}

}  // namespace content

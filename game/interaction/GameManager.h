// GameManager: the kitchen's interaction hub: look ray, hand, pick, place, open and interact.
//
// Every frame one ray goes straight ahead from the look camera; the tag of what it meets
// decides which HUD button is offered ("Open_Able" and "Interact_Able" the Open button,
// "Pick_Able" Pick, "Receive_Able" Place). Offers add up while the ray stays on recognised
// objects; only a miss or an unknown tag takes them all back. The presses come back here:
// a pick parents the item to its hand slot and moves it to the held layer (16), a place flies
// it onto the receiver's spot and back to the world layer (13). Recipe scripts follow the
// player through the events the item behaviours raise, and call the scripted pick and drop
// directly. The hub also ends a kitchen level, swaps the camera's culling masks and switches
// to the recipe-screen camera. There is one per gameplay scene; a second copy destroys itself.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
class Transform;
class Button;
}  // namespace engine

namespace game {

class UI_Handler;
class Custom_Animator;
class Openable_Behavioue;
class Items_Behaviour;
class Item_Manager;
class Utensils_Refrences;
class Delivery_Receiver;
class BG_Music_Manager;
class Recipe_Manager;

class GameManager final : public engine::Behaviour {
public:
    // The kitchen items' layer and the held item's layer.
    static constexpr int PickAble_Layer_index = 13;
    static constexpr int ItemInHand_Layer_index = 16;

    // The last cast: from the camera, along its forward direction.
    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
    };

    // The registered hub; reads none once its object is gone.
    static inline engine::Ref<GameManager> _GameManager_Instance;
    static inline bool instantiated = false;
    // Never set: the hub lives and dies with its scene.
    static inline bool IsPersistent = false;
    bool destroying = false;

    UI_Handler* _UI_Handler = nullptr;
    Custom_Animator* _Custom_Animator = nullptr;        // of the openable under the ray
    Openable_Behavioue* _Openable_Behavioue = nullptr;  // of the openable under the ray
    Items_Behaviour* _Items_Behaviour = nullptr;        // kept for other scripts
    Utensils_Refrences* _Utensils_Refrences = nullptr;  // kept for other scripts
    Delivery_Receiver* _Delivery_Receiver = nullptr;    // kept for other scripts
    BG_Music_Manager* _BG_Music_Manager = nullptr;      // never used
    Item_Manager* _Item_Manager = nullptr;              // hand slot per item type
    Recipe_Manager* _Recipe_Manager = nullptr;

    engine::GameObject* Current_Hit_Item = nullptr;  // under the ray this frame
    engine::GameObject* Item_In_Hand = nullptr;      // held, or none
    bool Is_Hand_full = false;                       // never consulted

    engine::Transform* Main_Camera = nullptr;  // origin and direction of the look ray
    Ray _ray;
    engine::RaycastHit _raycastHit;
    float Ray_length = 3.0f;
    float Ray_Radius = 0.05f;  // editor-only debug sphere
    std::uint32_t _layerMask = 1u << PickAble_Layer_index;

    engine::GameObject* Player = nullptr;
    engine::GameObject* Main_Canvas = nullptr;
    engine::GameObject* LED_Cam = nullptr;  // the camera on the recipe screens
    std::uint32_t Defulat_Cam_Culling_Mask = 0xFFFFFFFFu;
    std::uint32_t Without_Help_Cam_Culling_Mask = 0xFFFFFFFFu;

    // Set by the tutorials; the look check does not consult them.
    engine::GameObject* T_Interactable_Obj = nullptr;
    bool Pause_Tutorial_interaction = true;
    int counter = 0;

    GameManager();

    // The registered hub, else the first in the loaded scenes, else one made from the
    // "Ads_Mediator" template or on a new object of that name; nullptr (logged) if all fail.
    static GameManager* Instance();

    // Registers this hub, or destroys this object when another hub already exists.
    void Awake() override;
    // Clears the level-complete flag, reports the scene loaded and hands itself to the HUD.
    void Start() override;
    // Runs the look check.
    void Update() override;

    // Casts the look ray and offers or takes back the HUD buttons by the hit's tag.
    void Check_For_Intractables();
    // Pick button: takes the object under the ray when the hand is empty.
    void Pick_Object();
    // Takes `_this` into its hand slot (recipe scripts use it directly).
    void Pick_New_Item(engine::GameObject* _this);
    // Place button: puts the held object onto the receiver under the ray.
    void Drop_Item();
    // The same as Drop_Item().
    void Place_Item();
    // Scripted drop of `This_Item` onto `This_Place` (or back to where it was created).
    void Drop_Item(engine::GameObject* This_Item, engine::Transform* This_Place);
    // Open button: runs the interaction or toggles the openable under the ray.
    void Unlocking_Door(engine::GameObject* this_Button);
    // Puts `_Parent` and all its descendants on layer `Layer_index`.
    void Update_layer(engine::GameObject* _Parent, int Layer_index);
    // Ends the kitchen level: the level-complete panel after `Delay_time` scaled seconds.
    void Level_Complete_Invoking(float Delay_time);
    // The camera mask with the help layers (true) or without them.
    void Activate_Seeing_Help(bool Can_See);
    // Switches to the recipe-screen camera (true) or back to the look camera.
    void Show_LED_Cam(bool Activate);
    // Turns the hub at once to face `_Target`.
    void Lerp_To(engine::Transform* _Target);

    // No effect; recipe scripts call some of these at their steps.
    void Cam_Look_At_InTesting(engine::Transform* _target);
    void Level_Fail_Action();
    void Request_Ads_AtStart();
    void Interacted_with_LCD();

    // Only waits one second.
    engine::Routine Check_For_Level_Fail();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Takes back every offered button and forgets the object under the ray.
    void Clear_Offers();
    // The level-complete wait with the HUD's touches off.
    engine::Routine Check_For_Level_Complete(float Delay_time);
};

}  // namespace game

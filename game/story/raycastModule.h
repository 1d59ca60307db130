// raycastModule: the story levels' aim-and-press ray.
//
// Every frame one ray goes straight ahead from the third-person camera. While it rests on an
// item tagged "door", "pickable", "interactable" or "engage" the action button shows, and a
// pending press goes to that item's component. A press is one flag: the door, interactable and
// engage items clear it themselves, and a frame in which the ray finds nothing usable drops it,
// so a press made while looking at a wall is gone by the next frame. The first door the ray
// rests on swaps the look-around tutorial for the action-button one, which the next empty frame
// hides for good.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class raycastModule final : public engine::Behaviour {
public:
    static constexpr char Door_Tag[] = "door";
    static constexpr char Pickable_Tag[] = "pickable";
    static constexpr char Interactable_Tag[] = "interactable";
    static constexpr char Engage_Tag[] = "engage";

    // Scene values; a level script may scale Ray_length for one step.
    float Ray_length = 3.0f;
    std::uint32_t _layerMask = engine::Physics::kDefaultRaycastLayers;

    engine::Transform* Main_Camera = nullptr;  // this object's transform, from Start
    engine::RaycastHit _raycastHit;
    bool clicked = false;  // one pending press of the action button
    engine::GameObject* actionButton = nullptr;
    bool tutorialCheck = false;  // set once the ray has rested on a door

    raycastModule();

    // The cached ray, else the first active one in the loaded scenes, else nullptr.
    static raycastModule* Instance();

    void Start() override;
    void Update() override;

    // The action button's press: one pending press for the item under the ray.
    void actionBool();
    // One cast and its consequences (what Update does each frame).
    void CastRay();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Nothing usable under the ray: button and action tutorial hidden, press dropped.
    void NothingHit();
    void ShowButton(bool on);

    static inline engine::Ref<raycastModule> _instance;
};

}  // namespace game

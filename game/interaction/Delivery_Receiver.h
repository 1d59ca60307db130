// Delivery_Receiver: the kitchen's delivery window, where every recipe ends.
//
// The window is idle (collider off, highlight hidden) until a recipe calls Delivery_Ready
// when the finished dish is picked; it is then ready (collider on, so the look ray offers
// Place, highlight shown). Delivery_Placed hangs the dish on the carrier and starts the
// delivery animation with the window off again; the animation's end calls Delivery_Received,
// which wins the level. One per kitchen; the hub keeps it as _Delivery_Receiver.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Delivery_Receiver final : public engine::Behaviour {
public:
    engine::GameObject* Delivery_Animator = nullptr;  // its animator is off until the placing
    engine::Transform* Delivery_Taker_Obj = nullptr;  // the carrier the dish rides on
    engine::GameObject* Delivery_Receiver_Indicator = nullptr;  // the window's highlight
    engine::GameObject* Delivery_Main_Object = nullptr;         // the window, with its collider

    Delivery_Receiver();

    // Makes the window untargetable: collider off, highlight hidden.
    void Start() override;

    // The dish was picked: the carrier takes Place_Pos's world pose, the window lights up.
    void Delivery_Ready(engine::Transform* Place_Pos);
    // The dish is on the window: it rides the carrier, the window goes dark, the animation runs.
    void Delivery_Placed(engine::GameObject* This_Obj);
    // The delivery animation ended: the level is won.
    void Delivery_Received();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Switches the window's collider and highlight together.
    void Set_Window(bool targetable);
};

}  // namespace game

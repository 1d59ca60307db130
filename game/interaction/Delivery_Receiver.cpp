/*
 * Runs a delivery window through its stages: closed at the start, opened once the carrier stands
 * at the given place, and closed again when a dish is handed over. The handover parents the dish
 * to the carrier and enables the delivery animator; a separate call, exposed by name, reports
 * success to the level flow. The indicator and the collider are switched together.
 */
#include "game/interaction/Delivery_Receiver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/core/GamePlayManager.h"

namespace game {

Delivery_Receiver::Delivery_Receiver() {
    Expose("Delivery_Received", &Delivery_Receiver::Delivery_Received);
}

void Delivery_Receiver::Start() {
    Set_Window(false);
}

void Delivery_Receiver::Delivery_Ready(engine::Transform* Place_Pos) {
    // Without a place or a carrier the window keeps its present state.
    if (!Place_Pos || !Delivery_Taker_Obj) {
        engine::Log("DELIVERY: '{}' needs a place and a carrier to get ready", name());
        return;
    }
    Delivery_Taker_Obj->SetPosition(Place_Pos->position());
    Delivery_Taker_Obj->SetRotation(Place_Pos->rotation());
    Set_Window(true);
}

void Delivery_Receiver::Delivery_Placed(engine::GameObject* This_Obj) {
    // The sound comes before the checks, so it is requested even when the dish or carrier is
    // missing.
    if (Item_Sound_Behaviour* player = Item_Sound_Behaviour::Instance())
        player->Play_Sound(All_Intrection_Sounds::Delivery_Sound, false, true);
    if (!This_Obj || !Delivery_Taker_Obj) {
        engine::Log("DELIVERY: '{}' needs a dish and a carrier to deliver", name());
        return;
    }
    This_Obj->transform()->SetParent(Delivery_Taker_Obj);
    // Closes before the animator is looked up, so a missing animator still leaves the window shut
    // with the dish on the carrier.
    Set_Window(false);
    engine::Animator* animator =
        Delivery_Animator ? Delivery_Animator->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Log("DELIVERY: '{}' has no delivery animator to start", name());
        return;
    }
    animator->SetEnabled(true);
}

void Delivery_Receiver::Delivery_Received() {
    GamePlayManager* flow = GamePlayManager::Instance();
    if (!flow) {
        engine::LogError("DELIVERY: no GamePlayManager to report the delivery to");
        return;
    }
    flow->success();
}

void Delivery_Receiver::Set_Window(bool targetable) {
    // Each half is switched on its own: a missing indicator is logged and the collider still
    // changes, and the other way round.
    if (Delivery_Receiver_Indicator)
        Delivery_Receiver_Indicator->SetActive(targetable);
    else
        engine::Log("DELIVERY: '{}' has no Delivery_Receiver_Indicator", name());
    engine::Collider* window =
        Delivery_Main_Object ? Delivery_Main_Object->GetComponent<engine::Collider>() : nullptr;
    if (window)
        window->SetEnabled(targetable);
    else
        engine::Log("DELIVERY: '{}' has no window collider to switch", name());
}

void Delivery_Receiver::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Delivery_Animator", Delivery_Animator);
    v.Required("Delivery_Taker_Obj", Delivery_Taker_Obj);
    v.Required("Delivery_Receiver_Indicator", Delivery_Receiver_Indicator);
    v.Required("Delivery_Main_Object", Delivery_Main_Object);
}

}  // namespace game

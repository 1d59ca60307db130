/*
 * Runs a home level as a chain of six steps. Start copies the shared scene objects from the hub,
 * sets the opening scene and calls the first step itself; after that, each step prepares the next
 * item and adds the following step to that item's engage event. Carrying is shown by swapping
 * objects: the cot, the baby and the feeder each have one object where they are taken, one in the
 * hand and one where they end up. A helper that returns false ends its step early, before the next
 * listener is added, so the chain stops there.
 */
#include "game/story/BackFromWork.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/referenceManager.h"
#include "game/story/PickObject.h"
#include "game/story/engageScript.h"

namespace game {

namespace {

// Adds `step` to the item's engage event (the item is tagged in the scene).
bool Listen(engine::GameObject* item, std::function<void()> step) {
    // A null item and an item without an engageScript both give false; the callers report either
    // one through Missing.
    auto* engage = item ? item->GetComponent<engageScript>() : nullptr;
    if (!engage)
        return false;
    engage->_engageEvent.AddListener(std::move(step));
    return true;
}

}  // namespace

BackFromWork::BackFromWork() {
    // At home: the house's walkable area is the level's ground.
    groundOfItsOwn = false;
    Objective_Count = 4;
    Expose("Step_01_Cot_In_Hand", &BackFromWork::Step_01_Cot_In_Hand);
    Expose("Step_02_Cot_Down", &BackFromWork::Step_02_Cot_Down);
    Expose("Step_03_Baby_Picked", &BackFromWork::Step_03_Baby_Picked);
    Expose("Step_04_Baby_In_Crib", &BackFromWork::Step_04_Baby_In_Crib);
    Expose("Step_05_Feeder_Picked", &BackFromWork::Step_05_Feeder_Picked);
    Expose("Step_06_Feeder_On_Shelf", &BackFromWork::Step_06_Feeder_On_Shelf);
    // Step_02_Cot_Down asks for this method by the same string, so keep the two spellings alike.
    Expose("BabyColliderOn", &BackFromWork::BabyColliderOn);
}

void BackFromWork::Start() {
    // Without a hub nothing is set up and the first step is not entered.
    hub_ = Hub();
    if (!hub_)
        return;
    car = hub_->car;
    cotCarObj = hub_->cotCarObj;
    cotHand = hub_->cotHand;
    cotIk = hub_->cotIk;
    cotBaby = hub_->cotBaby;
    changingTableCot = hub_->changingTableCot;
    babyCotRoom = hub_->babyCotRoom;
    changingTablecotFeeder = hub_->changingTablecotFeeder;
    handFeeder = hub_->handFeeder;
    cotRoom = hub_->cotRoom;
    // The feeder is later held with the milkshake's right-hand target. It stays null when the hub
    // has no milkShakeIk, which matters only in Step_05_Feeder_Picked.
    milkShakeRight = hub_->milkShakeIk ? hub_->milkShakeIk->IkAnimationRight : nullptr;
    babyHand = hub_->babyHand;
    pickBabyRightIk = hub_->pickBabyRightIk;
    pickBabyLeftIk = hub_->pickBabyLeftIk;
    roombaby = hub_->roombaby;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
    LeftUpCollider = hub_->LeftUpCollider;
    rightUPCollider = hub_->rightUPCollider;
    backLeftCollider = hub_->backLeftCollider;
    BackRightCollider = hub_->BackRightCollider;

    // The helpers here and in the steps are chained with ||, so they run from left to right and
    // the first false skips the rest. What has already been switched stays switched.
    if (!Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) || !hub_->instructionsPanel)
        return;
    hub_->instructionsPanel->SetActive(true);
    if (!Switch(cotRoom, false) || !Switch(changingTablecotFeeder, false) ||
        !Switch(changingTableCot, false) || !Switch(cotBaby, true) || !Switch(cotHand, false) ||
        !Text("Pick the Baby cot from the Car. ") || !Place_At(playerStartPos) ||
        !Place(car, carStartPos) || !Switch(cotCarObj, true) || !Body_And_Camera(true))
        return;
    if (!playerStartPos)
        return;
    // She comes in with the cot already in her hand.
    Step_01_Cot_In_Hand();
}

void BackFromWork::Step_01_Cot_In_Hand() {
    if (!Switch(changingTableCot, true) || !Glow(changingTableCot, true) || !Glow(cotCarObj, false))
        return;
    if (auto* engage = cotCarObj->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!cotIk)
        return (void)Missing("referenceManager.cotIk");
    if (!Hold(cotIk->transform()))
        return;
    if (!rightUPCollider || !LeftUpCollider || !backLeftCollider || !BackRightCollider)
        return (void)Missing("the car's door colliders");
    // Of the car's four colliders only the upper right one stays on.
    rightUPCollider->SetEnabled(true);
    LeftUpCollider->SetEnabled(false);
    backLeftCollider->SetEnabled(false);
    BackRightCollider->SetEnabled(false);
    // The cot leaves the car and appears in the hand; changingTableCot, switched on above, marks
    // where it has to go.
    if (!Switch(cotCarObj, false) || !Switch(cotHand, true))
        return;
    Sound();
    if (!Text("Put cot on changing Table"))
        return;
    // If no listener can be added, the step ends before the table's collider is switched on.
    if (!Listen(changingTableCot, Next(&BackFromWork::Step_02_Cot_Down)))
        return (void)Missing("the engageScript of referenceManager.changingTableCot");
    Collider(changingTableCot, true);
}

// The table's marker gives way to the cot in the room, with the baby and the feeder. The feeder is
// already shown here, but its collider and glow are switched on only in Step_04_Baby_In_Crib.
void BackFromWork::Step_02_Cot_Down() {
    if (!Text("Pick up the baby and put down him in the Crib") || !IK_Off() ||
        !Switch(cotHand, false) || !Collider(changingTableCot, false) ||
        !Glow(changingTableCot, false) || !Switch(changingTableCot, false) ||
        !Switch(cotRoom, true) || !Switch(babyCotRoom, true) ||
        !Switch(changingTablecotFeeder, true))
        return;
    if (!Listen(babyCotRoom, Next(&BackFromWork::Step_03_Baby_Picked)))
        return (void)Missing("the engageScript of referenceManager.babyCotRoom");
    // The listener is in place before the baby's collider goes on, which happens
    // Baby_Collider_Delay later in BabyColliderOn.
    Invoke("BabyColliderOn", Baby_Collider_Delay);
}

void BackFromWork::BabyColliderOn() {
    // The baby lights up as the next thing to take, as everything to use does.
    if (Collider(babyCotRoom, true))
        Glow(babyCotRoom, true);
}

void BackFromWork::Step_03_Baby_Picked() {
    // The baby in the cot is replaced by the one in the hands. This is the one step that holds
    // with both a right and a left target.
    if (!Glow(babyCotRoom, false) || !Switch(babyCotRoom, false) || !Switch(babyHand, true) ||
        !Hold(pickBabyRightIk, pickBabyLeftIk) || !Collider(Cribe, true) || !Glow(Cribe, true))
        return;
    // The crib gets its tag here in code. Keep this line behind the Collider and Glow calls on
    // Cribe: it dereferences the pointer with no test of its own.
    Cribe->tag = "engage";
    if (!Listen(Cribe, Next(&BackFromWork::Step_04_Baby_In_Crib)))
        return (void)Missing("the engageScript of Cribe");
}

void BackFromWork::Step_04_Baby_In_Crib() {
    // The crib is closed for further use before the baby moves from the hands into the room, and
    // the hold is released before the feeder is opened as the next item.
    if (!Glow(Cribe, false) || !Text("Pick the feeder and place it on the Kitchen's Shelf") ||
        !Collider(Cribe, false) || !Switch(babyHand, false) || !Switch(roombaby, true) ||
        !IK_Off() || !Collider(changingTablecotFeeder, true))
        return;
    Glow(changingTablecotFeeder, true);
    if (!Listen(changingTablecotFeeder, Next(&BackFromWork::Step_05_Feeder_Picked)))
        return (void)Missing("the engageScript of referenceManager.changingTablecotFeeder");
}

void BackFromWork::Step_05_Feeder_Picked() {
    // The feeder moves from the table to the hand, and the shelf indicator lights up as the place
    // to put it.
    if (!Hold(milkShakeRight) || !Switch(changingTablecotFeeder, false) ||
        !Switch(handFeeder, true) || !Glow(KitchenShelfFeederIndicator, true) ||
        !Collider(KitchenShelfFeederIndicator, true))
        return;
    if (!Listen(KitchenShelfFeederIndicator, Next(&BackFromWork::Step_06_Feeder_On_Shelf)))
        return (void)Missing("the engageScript of KitchenShelfFeederIndicator");
}

void BackFromWork::Step_06_Feeder_On_Shelf() {
    // The indicator is only a marker: it goes dark, and the separate KitchenShelfFeeder object
    // appears as the feeder put down.
    if (!Collider(KitchenShelfFeederIndicator, false) ||
        !Glow(KitchenShelfFeederIndicator, false) || !Switch(handFeeder, false) ||
        !Switch(KitchenShelfFeeder, true) || !IK_Off())
        return;
    StartCoroutine(Finish());
}

engine::Routine BackFromWork::Finish() {
    // The last change stays in view for one second before the level is reported as won.
    co_await engine::wait_seconds(1.0);
    Success();
}

void BackFromWork::VisitReferences(engine::ReferenceVisitor& v) {
    // Only the five references this level holds itself are listed; those copied from the hub in
    // Start are not.
    v.Required("playerStartPos", playerStartPos);
    v.Required("carStartPos", carStartPos);
    v.Required("Cribe", Cribe);
    v.Required("KitchenShelfFeederIndicator", KitchenShelfFeederIndicator);
    v.Required("KitchenShelfFeeder", KitchenShelfFeeder);
}

}  // namespace game

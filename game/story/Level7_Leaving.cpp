/*
 * Runs the level as a chain in which each step but the last arms the object or checkpoint whose
 * event calls the next. Start copies the shared scene objects from the hub, so it must run before
 * the steps that use them. A helper that returns false has already logged what is missing; the
 * step then returns early and the chain halts there. One link passes through a timed coroutine,
 * and the last step reports success.
 */
#include "game/story/Level7_Leaving.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/pickableObject.h"

namespace game {

Level7_Leaving::Level7_Leaving() {
    // At home: the house's walkable area is the level's ground.
    groundOfItsOwn = false;
    // Counts the texts, not the seven steps: Start shows one and steps 1 to 5 show one each, which
    // makes six, while steps 6 and 7 show none. Adding or dropping a text means changing this
    // total.
    Objective_Count = 6;
    Expose("Step_01_Baby_Picked", &Level7_Leaving::Step_01_Baby_Picked);
    Expose("Step_02_Baby_In_Cot", &Level7_Leaving::Step_02_Baby_In_Cot);
    Expose("Step_03_Cot_Picked", &Level7_Leaving::Step_03_Cot_Picked);
    Expose("Step_04_Feeder_Used", &Level7_Leaving::Step_04_Feeder_Used);
    Expose("Step_05_Keys_Picked", &Level7_Leaving::Step_05_Keys_Picked);
    Expose("Step_06_Main_Door_Reached", &Level7_Leaving::Step_06_Main_Door_Reached);
    Expose("Step_07_Main_Door_Opened", &Level7_Leaving::Step_07_Main_Door_Opened);
}

void Level7_Leaving::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    roombaby = hub_->roombaby;
    cotRoom = hub_->cotRoom;
    babyCotRoom = hub_->babyCotRoom;
    HandCotFeeder = hub_->HandCotFeeder;
    babyHand = hub_->babyHand;
    cotFeeder = hub_->cotFeeder;
    mainDoor = hub_->mainDoor;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
    KeyPickIk = hub_->KeyPickIk;

    if (!Switch(cotFeeder, false) || !Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) ||
        !Body_And_Camera(true) || !Place_At(initPos))
        return;
    if (!Arm(Arm_Kind::Pickable, roombaby, Next(&Level7_Leaving::Step_01_Baby_Picked)) ||
        !Switch(roombaby, true))
        return;
    Text("Pick up the baby from the cot. ");
}

void Level7_Leaving::Step_01_Baby_Picked() {
    Sound();
    if (!Arm(Arm_Kind::Engage, cotRoom, Next(&Level7_Leaving::Step_02_Baby_In_Cot)))
        return;
    Text("Put him in the carrycot.");
}

void Level7_Leaving::Step_02_Baby_In_Cot() {
    Sound();
    if (!Text("Now pick the carrycot.") || !Glow(cotRoom, false) || !Switch(babyCotRoom, true))
        return;
    // Arm enables the component of the kind it is given and leaves the others alone. The cot was
    // armed as Engage and comes back as Pickable in Cot_Ready, so without this both components
    // would be enabled.
    if (auto* engage = cotRoom->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!Collider(cotRoom, false) || !Switch(babyHand, false) || !IK_Off())
        return;
    // IK_Off has just checked the hub's _IK, so it can be used here directly. That call clears
    // only the ikActive flag, so the two hand targets are dropped separately.
    hub_->_IK->rightHandObj = nullptr;
    hub_->_IK->LeftHandObj = nullptr;
    StartCoroutine(Cot_Ready());
}

engine::Routine Level7_Leaving::Cot_Ready() {
    // Step_02 turned the cot's collider off; the Arm after this pause turns it back on.
    co_await engine::wait_seconds(1.5);
    Arm(Arm_Kind::Pickable, cotRoom, Next(&Level7_Leaving::Step_03_Cot_Picked));
}

void Level7_Leaving::Step_03_Cot_Picked() {
    Sound();
    if (!Text("Go to the kitchen and pick his feeder."))
        return;
    Arm(Arm_Kind::Engage, feederShelf, Next(&Level7_Leaving::Step_04_Feeder_Used));
}

void Level7_Leaving::Step_04_Feeder_Used() {
    Sound();
    if (!Text("Go to your bedroom and collect car keys from the table."))
        return;
    if (auto* engage = feederShelf->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!Collider(feederShelf, false))
        return;
    feederShelf->tag = "Untagged";
    if (!Switch(feederShelf, false) || !Switch(HandCotFeeder, true))
        return;
    // Copied in before Arm, so the pick's values are in place when the keys become pickable.
    if (!With(carKeys, KeyPickIk, Hands::Both))
        return;
    Arm(Arm_Kind::Pickable, carKeys, Next(&Level7_Leaving::Step_05_Keys_Picked));
}

void Level7_Leaving::Step_05_Keys_Picked() {
    Sound();
    if (!Text("Now go to the main door to leave for work."))
        return;
    Checkpoint(finalCheckPoint, Next(&Level7_Leaving::Step_06_Main_Door_Reached));
}

void Level7_Leaving::Step_06_Main_Door_Reached() {
    auto* door = mainDoor ? mainDoor->GetComponent<interactableObject>() : nullptr;
    if (!door)
        return (void)Missing("the interactableObject on referenceManager.mainDoor");
    mainDoor->tag = "interactable";
    if (!Collider(mainDoor, true))
        return;
    door->SetEnabled(true);
    door->doorAutoCloseTime = Door_Stays_Open;
    // Added before the glow, the reverse of the order in Arm, so a door without a glow component
    // still leads to the last step.
    door->_firstEvent.AddListener(Next(&Level7_Leaving::Step_07_Main_Door_Opened));
    // The way out lights up, as every next thing does.
    Glow(mainDoor, true);
}

void Level7_Leaving::Step_07_Main_Door_Opened() {
    if (auto* door = mainDoor->GetComponent<interactableObject>())
        door->SetEnabled(false);
    Success();
}

void Level7_Leaving::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("initPos", initPos);
    v.Required("feederShelf", feederShelf);
    v.Required("carKeys", carKeys);
    v.Required("finalCheckPoint", finalCheckPoint);
}

}  // namespace game

/*
 * Takes the player from loading the cot to arriving by car. Start copies the hub's pointers and
 * arms the cot's place in the car; Step_01 puts the cot there and sets the checkpoint by the door.
 * From Step_02 on, the carSitScript on Sit_Module drives the level: its sitEvent leads to Step_03
 * and its reachedEvent to Step_04, which finishes after a short wait. Each listener is added by
 * the step before it, so the order matters.
 */
#include "game/story/level8_DayCareJourney.h"

#include "engine/GameObject.h"
#include "game/core/referenceManager.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"
#include "game/story/reachedScript.h"

namespace game {

level8_DayCareJourney::level8_DayCareJourney() {
    // Matches the four Text calls of a full run, in Start, Step_01, Step_03 and Step_04.
    Objective_Count = 4;
    Expose("Step_01_Cot_On_Back_Seat", &level8_DayCareJourney::Step_01_Cot_On_Back_Seat);
    Expose("Step_02_Driver_Door_Reached", &level8_DayCareJourney::Step_02_Driver_Door_Reached);
    Expose("Step_03_Seated", &level8_DayCareJourney::Step_03_Seated);
    Expose("Step_04_Arrived", &level8_DayCareJourney::Step_04_Arrived);
}

void level8_DayCareJourney::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    cotHand = hub_->cotHand;
    cotIk = hub_->cotIk;
    carDoorFrontRight = hub_->carDoorFrontRight;
    carDoorFrontLeft = hub_->carDoorFrontLeft;
    cotCarObj = hub_->cotCarObj;
    cotBaby = hub_->cotBaby;
    Sit_Module = hub_->Sit_Module;
    House_Daycare = hub_->House_Daycare;
    car = hub_->car;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;

    Ground();
    Baby_In_Second_Shirt();
    if (!Switch(car, true) || !Body_And_Camera(true) || !Place_At(startPos) ||
        !Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) || !Glow(carDoorFrontLeft, true) ||
        !Glow(carDoorFrontRight, true))
        return;
    if (!cotIk)
        return (void)Missing("referenceManager.cotIk");
    // The cot in the car is active with its mesh hidden, so it can be armed as a target while the
    // visible cot is still in her hand. Step_01 shows the mesh and hides the hand's cot.
    if (!Hold(cotIk->transform()) || !Switch(cotHand, true) || !Switch(cotCarObj, true) ||
        !Mesh_Shown(cotCarObj, false))
        return;
    if (!Arm(Arm_Kind::Engage, cotCarObj, Next(&level8_DayCareJourney::Step_01_Cot_On_Back_Seat)))
        return;
    Text("Put the baby cot in the car.");
}

void level8_DayCareJourney::Step_01_Cot_On_Back_Seat() {
    // Cleared before the sound plays, so a repeated call stays silent until temp is set again.
    if (temp) {
        temp = false;
        Sound();
    }
    if (!Glow(carDoorFrontLeft, false) || !Glow(carDoorFrontRight, false) ||
        !Switch(cotHand, false) || !Glow(cotCarObj, false) || !Mesh_Shown(cotCarObj, true) ||
        !Switch(cotBaby, true) || !IK_Off())
        return;
    if (!Checkpoint(checkPoint, Next(&level8_DayCareJourney::Step_02_Driver_Door_Reached)))
        return;
    Text("Drive to the Day Care Center to drop the baby there. ");
}

void level8_DayCareJourney::Step_02_Driver_Door_Reached() {
    auto* sit = Sit_Module ? Sit_Module->GetComponent<carSitScript>() : nullptr;
    if (!sit)
        return (void)Missing("the carSitScript on referenceManager.Sit_Module");
    Sit_Module->SetActive(true);
    sit->sitEvent.AddListener(Next(&level8_DayCareJourney::Step_03_Seated));
    Panel_Off();
}

void level8_DayCareJourney::Step_03_Seated() {
    if (!House_Daycare)
        return (void)Missing("referenceManager.House_Daycare");
    // Relies on Step_02, which has already found Sit_Module and its carSitScript, so neither is
    // tested again here.
    auto* sit = Sit_Module->GetComponent<carSitScript>();
    // The car drives on open ground, straight from waypoint to waypoint.
    Open_Ground();
    House_Daycare->SetActive(true);
    // The route's own text is this level's next objective too.
    Text(carTapController::kDriveText);
    sit->reachedEvent.AddListener(Next(&level8_DayCareJourney::Step_04_Arrived));
}

void level8_DayCareJourney::Step_04_Arrived() {
    // Text's result is ignored: the level finishes one second later whether or not the message
    // could be shown.
    Text("You have reached the day Care Center.");
    StartCoroutine(Finish());
}

engine::Routine level8_DayCareJourney::Finish() {
    co_await engine::wait_seconds(1.0);
    Success();
}

void level8_DayCareJourney::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("startPos", startPos);
    v.Required("checkPoint", checkPoint);
}

}  // namespace game

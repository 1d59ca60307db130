/*
 * Plays the trip home as a chain: each step up to the sixth prepares the scene, then hands the
 * following step, wrapped in Next, to an event of an engageScript or the carSitScript, or at the
 * end to a checkpoint. Start fills the fields from the hub, and the later steps rely on them. A
 * helper that fails makes its step return before the next listener is added, so the chain stops
 * there. The last step opens the front door in a coroutine, which then reports success.
 */
#include "game/story/DaycareToHome.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/core/OffDiningTableProps.h"
#include "game/core/referenceManager.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"
#include "game/story/engageScript.h"
#include "game/story/mainDoorOpenClose.h"
#include "game/story/raycastModule.h"

namespace game {

// Seven matches the objective texts: Start shows one and steps 1 to 6 show one each, while step 7
// shows none. A text added or dropped needs this count changed with it.
DaycareToHome::DaycareToHome() {
    Objective_Count = 7;
    Expose("Step_01_Desk_Cot_Used", &DaycareToHome::Step_01_Desk_Cot_Used);
    Expose("Step_02_Cot_On_Back_Seat", &DaycareToHome::Step_02_Cot_On_Back_Seat);
    Expose("Step_03_Driver_Seat_Used", &DaycareToHome::Step_03_Driver_Seat_Used);
    Expose("Step_04_Seated", &DaycareToHome::Step_04_Seated);
    Expose("Step_05_Home_And_Out", &DaycareToHome::Step_05_Home_And_Out);
    Expose("Step_06_Cot_Taken", &DaycareToHome::Step_06_Cot_Taken);
    Expose("Step_07_House_Reached", &DaycareToHome::Step_07_House_Reached);
}

void DaycareToHome::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    dinningProp = hub_->dinningProp;
    cotBaby = hub_->cotBaby;
    cotCounter = hub_->cotCounter;
    cotCarObj = hub_->cotCarObj;
    cotHand = hub_->cotHand;
    car = hub_->car;
    cotIk = hub_->cotIk;
    carsittingPos = hub_->carsittingPos;
    carOfficeLady = hub_->carOfficeLady;
    carOffilceLadyAnim = hub_->carOffilceLadyAnim;
    deskBaby = hub_->deskBaby;
    Sit_Module = hub_->Sit_Module;
    DayCare_Home = hub_->DayCare_Home;
    carStandingOutModel = hub_->carStandingOutModel;
    CarDropPosition = hub_->CarDropPosition;
    mainDoor = hub_->mainDoor;

    Ground();
    // The order in this chain matters, because || stops at the first failure. The player's body
    // and camera go off, the player is moved to levelStartPos, and only then do they come back on.
    if (!Switch(deskBaby, true) || !Text("Pick up the baby and leave for home") ||
        !Collider(carsittingPos, false) || !Place(car, carStartPos) || !Switch(car, true) ||
        !Body_And_Camera(false) || !Place(hub_->thirdPerson, levelStartPos) ||
        !Body_And_Camera(true))
        return;
    auto* desk = cotCounter ? cotCounter->GetComponent<engageScript>() : nullptr;
    if (!desk)
        return (void)Missing("the engageScript of referenceManager.cotCounter");
    if (!Collider(cotCounter, true) || !Switch(cotCounter, true) || !Glow(cotCounter, true))
        return;
    desk->_engageEvent.AddListener(Next(&DaycareToHome::Step_01_Desk_Cot_Used));
}

void DaycareToHome::Step_01_Desk_Cot_Used() {
    // Step 6 uses cotIk without a check of its own and relies on this one.
    if (!cotIk)
        return (void)Missing("referenceManager.cotIk");
    // Hold gets only a right target here, so whatever left target the player's IKControl had stays
    // in place.
    if (!Hold(cotIk->transform()) || !Switch(cotHand, true) || !Switch(cotCounter, false) ||
        !Glow(cotCounter, false))
        return;
    Sound();
    // The cot in the car is switched on with its mesh hidden, so it can be engaged without looking
    // as if the cot were already there. Step 2 shows the mesh.
    if (!Text(" Put down the baby on the left back seat") || !Switch(cotCarObj, true) ||
        !Mesh_Shown(cotCarObj, false) || !Glow(cotCarObj, true) || !Collider(cotCarObj, true))
        return;
    cotCarObj->tag = "engage";
    auto* seat = cotCarObj->GetComponent<engageScript>();
    if (!seat)
        return (void)Missing("the engageScript of referenceManager.cotCarObj");
    seat->_engageEvent.AddListener(Next(&DaycareToHome::Step_02_Cot_On_Back_Seat));
}

void DaycareToHome::Step_02_Cot_On_Back_Seat() {
    // The cot changes places by switching objects, not by reparenting: the one in the hand goes
    // off and the one in the car gets its mesh back.
    if (!Text("Go inside the car ") || !Mesh_Shown(cotCarObj, true) || !Glow(cotCarObj, false) ||
        !Switch(cotHand, false) || !Switch(cotBaby, true) || !IK_Off() ||
        !Switch(carsittingPos, true) || !Collider(carsittingPos, true) ||
        !Glow(carsittingPos, true))
        return;
    auto* seat = carsittingPos->GetComponent<engageScript>();
    if (!seat)
        return (void)Missing("the engageScript of referenceManager.carsittingPos");
    seat->_engageEvent.AddListener(Next(&DaycareToHome::Step_03_Driver_Seat_Used));
}

void DaycareToHome::Step_03_Driver_Seat_Used() {
    if (!Text("Tap and hold the drive button to drive home. ") || !Body_And_Camera(false) ||
        !Glow(carsittingPos, false) || !Collider(carsittingPos, false))
        return;
    // Sit_Module is switched on only after its carSitScript is found. Steps 4 and 5 depend on that
    // and fetch the script unchecked.
    auto* sit = Sit_Module ? Sit_Module->GetComponent<carSitScript>() : nullptr;
    if (!sit)
        return (void)Missing("the carSitScript on referenceManager.Sit_Module");
    Sit_Module->SetActive(true);
    sit->sitEvent.AddListener(Next(&DaycareToHome::Step_04_Seated));
}

void DaycareToHome::Step_04_Seated() {
    if (!DayCare_Home)
        return (void)Missing("referenceManager.DayCare_Home");
    // Ground baked in Start covers only the box between the level's corners, so it is cleared
    // before the route is switched on.
    Open_Ground();
    DayCare_Home->SetActive(true);
    // The route's own text is this level's next objective too.
    Text(carTapController::kDriveText);
    Sit_Module->GetComponent<carSitScript>()->reachedEvent.AddListener(
        Next(&DaycareToHome::Step_05_Home_And_Out));
}

// Shuts the driving side down first, firstCam and then the carTapController, and gives the player
// body, camera and controls back only after the move to CarDropPosition.
void DaycareToHome::Step_05_Home_And_Out() {
    auto* sit = Sit_Module->GetComponent<carSitScript>();
    if (!Switch(sit->firstCam, false) || !Text("Pick up the baby cot from the car"))
        return;
    auto* driver = car ? car->GetComponent<carTapController>() : nullptr;
    if (!driver)
        return (void)Missing("the carTapController on referenceManager.car");
    driver->SetEnabled(false);
    if (!Switch(carStandingOutModel, false) || !CarDropPosition)
        return (void)Missing("referenceManager.CarDropPosition");
    // Only the position is taken over, so the player keeps the rotation from before. The body and
    // camera were switched off in step 3, ahead of this move.
    hub_->thirdPerson->transform()->SetPosition(CarDropPosition->position());
    if (!Body_And_Camera(true) || !Controls(true) || !Glow(cotCarObj, true))
        return;
    cotCarObj->tag = "engage";
    // This is the engageScript that took the cot in step 1. It now serves the opposite action,
    // with step 6 as the new listener.
    auto* seat = cotCarObj->GetComponent<engageScript>();
    if (!seat)
        return (void)Missing("the engageScript of referenceManager.cotCarObj");
    seat->SetEnabled(true);
    if (!Collider(cotCarObj, true))
        return;
    seat->_engageEvent.AddListener(Next(&DaycareToHome::Step_06_Cot_Taken));
}

void DaycareToHome::Step_06_Cot_Taken() {
    if (!Glow(cotCarObj, false))
        return;
    // Needs no null check, because step 5 adds this step as a listener only after finding the
    // engageScript.
    cotCarObj->GetComponent<engageScript>()->SetEnabled(false);
    if (!Hold(cotIk->transform()) || !Switch(cotCarObj, false) || !Switch(cotHand, true))
        return;
    Sound();
    if (!Text("Go inside the Home"))
        return;
    Checkpoint(HomecheckPoint, Next(&DaycareToHome::Step_07_House_Reached));
}

// The door is left to a coroutine because there is a wait between pressing it and reporting
// success.
void DaycareToHome::Step_07_House_Reached() {
    if (!dinningProp)
        return (void)Missing("referenceManager.dinningProp");
    dinningProp->ChangeState(true);
    StartCoroutine(Open_House());
}

engine::Routine DaycareToHome::Open_House() {
    auto* door = mainDoor ? mainDoor->GetComponent<mainDoorOpenClose>() : nullptr;
    raycastModule* ray = raycastModule::Instance();
    // Both are needed before the door is touched. If both are null the message names the door,
    // since that is what the conditional tests.
    if (!door || !ray) {
        Missing(door ? "the interaction ray"
                     : "the mainDoorOpenClose on referenceManager.mainDoor");
        co_return;
    }
    // Unlocked for one press of its own, then locked again so it stays open.
    door->locked = false;
    ray->clicked = true;
    door->doorFunc();
    door->locked = true;
    // On failure the routine ends with the door already pressed and no success reported.
    if (!Panel_Off())
        co_return;
    // Short as it is, the wait suspends the routine, so Success runs on a later resume and not
    // within the call that pressed the door.
    co_await engine::wait_seconds(0.001);
    Success();
}

// Lists only the level object's own references. The fields copied from the hub are filled later,
// by Start.
void DaycareToHome::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("levelStartPos", levelStartPos);
    v.Required("carStartPos", carStartPos);
    v.Required("HomecheckPoint", HomecheckPoint);
}

}  // namespace game

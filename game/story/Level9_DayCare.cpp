/*
 * Plays a delivery in which the player triggers the first two steps and timed coroutines carry the
 * rest. Picking the cot arms the counter, and using the counter starts Talk, which sets up the
 * conversation and then waits on the narration's event. That event starts Hand_Over, which ends in
 * success. Start fills the pointers taken from the hub, and the later steps and coroutines depend
 * on them.
 */
#include "game/story/Level9_DayCare.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/referenceManager.h"
#include "game/story/narrationHandler.h"

namespace game {

Level9_DayCare::Level9_DayCare() {
    // Start shows the first text and Step_01 the second; nothing after that shows another.
    Objective_Count = 2;
    Expose("Step_01_Cot_Taken", &Level9_DayCare::Step_01_Cot_Taken);
    Expose("Step_02_Cot_On_Desk", &Level9_DayCare::Step_02_Cot_On_Desk);
    Expose("Step_03_Conversation_Over", &Level9_DayCare::Step_03_Conversation_Over);
}

void Level9_DayCare::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    carEntryPos = hub_->carEntryPos;
    dayCareGirl = hub_->dayCareGirl;
    cotCarObj = hub_->cotCarObj;
    cotBaby = hub_->cotBaby;
    cotCounter = hub_->cotCounter;
    counterBaby = hub_->counterBaby;
    officeLady = hub_->officeLady;
    cotHand = hub_->cotHand;
    mainDoorDayCare = hub_->mainDoorDayCare;
    dayCareDoor = hub_->dayCareDoor;
    dayCareGirlHandBaby = hub_->dayCareGirlHandBaby;
    car = hub_->car;

    Ground();
    Baby_In_Second_Shirt();
    if (!Place(dayCareGirl, dayCareLadyPos) || !Switch(car, true) || !Place(car, carPos) ||
        !Text("Take the baby cot from the car.") || !Body_And_Camera(true) ||
        !Place_At(carEntryPos) || !Switch(cotCarObj, true) || !Switch(cotBaby, true))
        return;
    if (!Arm(Arm_Kind::Pickable, cotCarObj, Next(&Level9_DayCare::Step_01_Cot_Taken)))
        return;
    // The girl was placed at the top of the chain but is switched on last, once the cot is armed.
    Switch(dayCareGirl, true);
}

void Level9_DayCare::Step_01_Cot_Taken() {
    Sound();
    // The counter's cot is switched on with its mesh hidden and its glow lit, so it marks the
    // spot; Step_02 shows the mesh once the cot is put down.
    if (!Text("Go to Reception to leave your baby at Day Care Center.") ||
        !Switch(cotCounter, true) || !Mesh_Shown(cotCounter, false) || !Glow(cotCounter, true) ||
        !Glow(mainDoorDayCare, true))
        return;
    Arm(Arm_Kind::Engage, cotCounter, Next(&Level9_DayCare::Step_02_Cot_On_Desk));
}

void Level9_DayCare::Step_02_Cot_On_Desk() {
    Sound();
    if (!Switch(counterBaby, true) || !IK_Off() || !Switch(cotHand, false))
        return;
    // Arm in Step_01 returned early on a null cotCounter, so this step can use the pointer without
    // checking it.
    cotCounter->tag = "Untagged";
    if (!Mesh_Shown(cotCounter, true) || !Glow(cotCounter, false) || !Collider(cotCounter, false))
        return;
    if (!hub_->dialogueText)
        return (void)Missing("referenceManager.dialogueText");
    // Text() switches on the panel, not the label's own object, so an objective added after this
    // point would need to switch this back on.
    hub_->dialogueText->gameObject->SetActive(false);
    StartCoroutine(Talk());
}

// Counted from its start, the panel goes off at 0 s, the view changes to chatCam at 1 s, and the
// talk and narration begin at 3 s (1.0 + 2.0). It then ends; the next step waits for the
// narration's event, not for a timer.
engine::Routine Level9_DayCare::Talk() {
    if (!Panel_Off())
        co_return;
    co_await engine::wait_seconds(1.0);
    // chatCam goes on before the player's camera goes off, so the change does not pass through a
    // moment with both off.
    if (!Place(officeLady, officeLadyPos) || !Switch(officeLady, true) || !Switch(chatCam, true) ||
        !Body_And_Camera(false))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Set_Bool(dayCareGirl, "talk", true) || !Switch(levelNarration, true))
        co_return;
    if (!hub_->NH) {
        Missing("referenceManager.NH");
        co_return;
    }
    hub_->NH->_newEvent.AddListener(Next(&Level9_DayCare::Step_03_Conversation_Over));
}

void Level9_DayCare::Step_03_Conversation_Over() {
    if (!Switch(levelNarration, false))
        return;
    StartCoroutine(Hand_Over());
}

// The door opens and the girl sets off at 0 s, the door starts to close behind her at 2 s, and
// success is reported at 3 s. The times are fixed and do not wait for her to arrive, so a longer
// walk needs longer waits.
engine::Routine Level9_DayCare::Hand_Over() {
    if (!Play(dayCareDoor, openDoor) || !Switch(cotCounter, false) ||
        !Switch(dayCareGirlHandBaby, true) || !Hand_Poses(dayCareGirl, true) ||
        !Walk(dayCareGirl, DayCareLadyTarget))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Switch(chatcam1, true) || !Play(dayCareDoor, closeDoor))
        co_return;
    co_await engine::wait_seconds(1.0);
    Success();
}

void Level9_DayCare::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("carPos", carPos);
    v.Required("officeLadyPos", officeLadyPos);
    v.Required("dayCareLadyPos", dayCareLadyPos);
    v.Required("DayCareLadyTarget", DayCareLadyTarget);
    v.Required("chatCam", chatCam);
    v.Required("chatcam1", chatcam1);
    v.Required("levelNarration", levelNarration);
    v.Visit("openDoor", openDoor != nullptr, false);
    v.Visit("closeDoor", closeDoor != nullptr, false);
}

}  // namespace game

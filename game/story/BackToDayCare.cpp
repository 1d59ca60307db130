/*
 * Runs the day-care visit as a chain of scripted steps. Start copies its object pointers from the
 * hub and arms the checkpoint that leads to Step_01_Inside, which starts the Talk routine. The
 * narration event hooked there leads to Step_02_Conversation_Over, and from then on Fetch_Cot and
 * Finish run on timers up to Success. Helper calls are joined with ||, so the first one that fails
 * ends the chain at that point and leaves the earlier ones applied.
 */
#include "game/story/BackToDayCare.h"

#include "engine/GameObject.h"
#include "game/core/referenceManager.h"
#include "game/story/narrationHandler.h"

namespace game {

BackToDayCare::BackToDayCare() {
    Objective_Count = 1;
    Expose("Step_01_Inside", &BackToDayCare::Step_01_Inside);
    Expose("Step_02_Conversation_Over", &BackToDayCare::Step_02_Conversation_Over);
}

void BackToDayCare::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    cotIk = hub_->cotIk;
    carEntryPos = hub_->carEntryPos;
    dayCareGirl = hub_->dayCareGirl;
    cotCarObj = hub_->cotCarObj;
    cotBaby = hub_->cotBaby;
    cotCounter = hub_->cotCounter;
    DeskBaby = hub_->cotCounter;
    counterBaby = hub_->counterBaby;
    officeLady = hub_->officeLady;
    cotHand = hub_->cotHand;
    mainDoorDayCare = hub_->mainDoorDayCare;
    dayCareGirlHandBaby = hub_->dayCareGirlHandBaby;
    dayCareDoor = hub_->dayCareDoor;
    car = hub_->car;

    Ground();
    Baby_In_Second_Shirt();
    if (!Place(dayCareGirl, dayCareLadyPos) || !Switch(car, true) || !Place(car, carPos) ||
        !Text("Go inside the Daycare and ask about your kid.") || !Body_And_Camera(true) ||
        !Place_At(carEntryPos) || !Glow(mainDoorDayCare, true))
        return;
    if (!Checkpoint(checkPoint, Next(&BackToDayCare::Step_01_Inside)))
        return;
    // Comes after the Place call above, so if she was off until now she appears already standing
    // at dayCareLadyPos.
    Switch(dayCareGirl, true);
}

void BackToDayCare::Step_01_Inside() {
    if (!Panel_Off())
        return;
    StartCoroutine(Talk());
}

engine::Routine BackToDayCare::Talk() {
    co_await engine::wait_seconds(1.0);
    // Must precede the block below, which dereferences officeLadyPos. Fetch_Cot dereferences it
    // again without a test and relies on this one.
    if (!officeLadyPos) {
        Missing("officeLadyPos");
        co_return;
    }
    if (!Place(officeLady, officeLadyPos) || !Switch(officeLady, true) || !Body_And_Camera(false) ||
        !Switch(officeLadyPos->gameObject, true))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Set_Bool(dayCareGirl, "talk", true) || !Switch(levelNarration, true))
        co_return;
    if (!hub_->NH) {
        Missing("referenceManager.NH");
        co_return;
    }
    // Talk ends here without a closing wait: the narration's event decides when the conversation
    // is over. No wait separates this from switching levelNarration on, so the listener is added
    // in the same resume of the routine.
    hub_->NH->_newEvent.AddListener(Next(&BackToDayCare::Step_02_Conversation_Over));
}

void BackToDayCare::Step_02_Conversation_Over() {
    if (!Switch(chatCam, false) || !Switch(chatcam1, true) || !Play(dayCareDoor, doorOpen) ||
        !Walk(dayCareGirl, babyCotPos))
        return;
    StartCoroutine(Fetch_Cot());
}

// The waits stand in for the walks and door clips, whose ends are not checked, so a change of
// walking speed or distance needs new numbers. Counted from the start, the door closes at 5 s, the
// baby is in her hands at 6 s, she turns back, the door opens at 8.2 s and closes at 10.2 s, and
// the desk is set at 13.2 s.
engine::Routine BackToDayCare::Fetch_Cot() {
    co_await engine::wait_seconds(3.0);
    if (!Play(dayCareDoor, doorClose))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Hand_Poses(dayCareGirl, true) || !Switch(dayCareGirlHandBaby, true))
        co_return;
    co_await engine::wait_seconds(1.0);
    if (!Walk_On(dayCareGirl, dayCareLadyPos))
        co_return;
    co_await engine::wait_seconds(2.2);
    if (!Play(dayCareDoor, doorOpen))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Play(dayCareDoor, doorClose))
        co_return;
    co_await engine::wait_seconds(3.0);
    // Moves the baby from her hands to the counter in one go, then undoes what Talk and Step_02
    // switched on, with the player's body and camera last.
    if (!Hand_Poses(dayCareGirl, false) || !Switch(dayCareGirlHandBaby, false) ||
        !Switch(cotCounter, true) || !Switch(counterBaby, true) ||
        !Switch(officeLadyPos->gameObject, false) || !Switch(officeLady, false) ||
        !Switch(chatcam1, false) || !Body_And_Camera(true))
        co_return;
    StartCoroutine(Finish());
}

engine::Routine BackToDayCare::Finish() {
    co_await engine::wait_seconds(1.0);
    Success();
}

void BackToDayCare::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("carPos", carPos);
    v.Required("officeLadyPos", officeLadyPos);
    v.Required("dayCareLadyPos", dayCareLadyPos);
    v.Required("babyCotPos", babyCotPos);
    v.Required("checkPoint", checkPoint);
    v.Required("chatCam", chatCam);
    v.Required("chatcam1", chatcam1);
    v.Required("levelNarration", levelNarration);
    v.Visit("doorOpen", doorOpen != nullptr, false);
    v.Visit("doorClose", doorClose != nullptr, false);
}

}  // namespace game

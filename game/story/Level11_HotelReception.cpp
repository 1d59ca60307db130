/*
 * Plays the reception scene as a chain of stages, where one stage registers or starts what leads
 * to the next. Start fills the hub fields, sets out car and player and arms the checkpoint;
 * reaching it runs Talk, the narration's event brings up the card, and picking the card leads
 * through Finish to Success(). The helpers report failure through their result, so a failed call
 * ends its stage and the chain goes no further.
 */
#include "game/story/Level11_HotelReception.h"

#include "engine/GameObject.h"
#include "game/core/referenceManager.h"
#include "game/story/narrationHandler.h"

namespace game {

Level11_HotelReception::Level11_HotelReception() {
    // Two objectives although there are three steps: the count matches the two Text() calls, as
    // the third step only closes the panel.
    Objective_Count = 2;
    Expose("Step_01_Reception_Reached", &Level11_HotelReception::Step_01_Reception_Reached);
    Expose("Step_02_Conversation_Over", &Level11_HotelReception::Step_02_Conversation_Over);
    Expose("Step_03_Card_Picked", &Level11_HotelReception::Step_03_Card_Picked);
}

void Level11_HotelReception::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    receptionistBoy = hub_->receptionistBoy;
    officeLady = hub_->officeLady;
    car = hub_->car;
    idcardPickIk = hub_->idcardPickIk;

    Ground();
    if (!Switch(car, true) || !Place(car, carPos) || !Body_And_Camera(true) || !Place_At(initPos))
        return;
    if (!Checkpoint(checkPoint, Next(&Level11_HotelReception::Step_01_Reception_Reached)) ||
        !Switch(receptionistBoy, true))
        return;
    Text("Go to the reception to collect your card.");
}

void Level11_HotelReception::Step_01_Reception_Reached() {
    StartCoroutine(Talk());
}

engine::Routine Level11_HotelReception::Talk() {
    if (!Panel_Off() || !Controls(false) || !Place(officeLady, officeLadyPos) ||
        !Switch(officeLady, true) || !Switch(chatCam, true) || !Body_And_Camera(false))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Set_Bool(receptionistBoy, "talk", true) || !Switch(levelNarration, true))
        co_return;
    // The narration's event is the way on to Step_02, so without NH the routine reports it and
    // stops.
    if (!hub_->NH) {
        Missing("referenceManager.NH");
        co_return;
    }
    hub_->NH->_newEvent.AddListener(Next(&Level11_HotelReception::Step_02_Conversation_Over));
}

void Level11_HotelReception::Step_02_Conversation_Over() {
    // Takes back what Talk set up, then shows the card before it is armed.
    if (!Text("Pick your card. ") || !Set_Bool(receptionistBoy, "talk", false) ||
        !Switch(officeLady, false) || !Switch(idCard, true) || !Switch(chatCam, false) ||
        !Body_And_Camera(true))
        return;
    if (!With(idCard, idcardPickIk, Hands::Right))
        return;
    Arm(Arm_Kind::Pickable, idCard, Next(&Level11_HotelReception::Step_03_Card_Picked));
}

void Level11_HotelReception::Step_03_Card_Picked() {
    Sound();
    if (!Panel_Off())
        return;
    StartCoroutine(Finish());
}

engine::Routine Level11_HotelReception::Finish() {
    co_await engine::wait_seconds(1.5);
    Success();
}

// Lists the level object's own references; those copied from the hub are filled in Start and are
// left out.
void Level11_HotelReception::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("carPos", carPos);
    v.Required("initPos", initPos);
    v.Required("officeLadyPos", officeLadyPos);
    v.Required("chatCam", chatCam);
    v.Required("levelNarration", levelNarration);
    v.Required("checkPoint", checkPoint);
    v.Required("idCard", idCard);
}

}  // namespace game

/*
 * Plays the walk back to the car and the drive to the hotel, while the day-care girl leaves on a
 * timer of her own. Start sets both going: the player's side advances from the checkpoint to
 * sitEvent and then reachedEvent, and Girl_Leaves runs beside it without holding it up. The final
 * step waits a moment in a coroutine and reports success.
 */
#include "game/story/Level10_HotelWay.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/core/referenceManager.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"

namespace game {

Level10_HotelWay::Level10_HotelWay() {
    // Two matches the objective texts, one in Start and one in step 2. Steps 1 and 3 show none.
    Objective_Count = 2;
    Expose("Step_01_Car_Reached", &Level10_HotelWay::Step_01_Car_Reached);
    Expose("Step_02_Seated", &Level10_HotelWay::Step_02_Seated);
    Expose("Step_03_Arrived", &Level10_HotelWay::Step_03_Arrived);
}

void Level10_HotelWay::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    carEntryPos = hub_->carEntryPos;
    Sit_Module = hub_->Sit_Module;
    DayCare_Hotel = hub_->DayCare_Hotel;
    dayCareGirl = hub_->dayCareGirl;
    dayCareGirlHandBaby = hub_->dayCareGirlHandBaby;
    dayCareDoor = hub_->dayCareDoor;
    carTapButton = hub_->carTapButton;
    car = hub_->car;

    Ground();
    // The tap button stays off until step 1 so that it is not there during the walk. The girl is
    // placed before Walk, so her path starts from dayCareLadyPos.
    if (!Switch(carTapButton, false) || !Play(dayCareDoor, doorOpen) ||
        !Place(dayCareGirl, dayCareLadyPos) || !Switch(dayCareGirl, true) ||
        !Walk(dayCareGirl, towardsObject) || !Hand_Poses(dayCareGirl, true) ||
        !Switch(dayCareGirlHandBaby, true))
        return;
    StartCoroutine(Girl_Leaves());
    if (!Switch(car, true) || !Place(car, carPos) || !Body_And_Camera(true) || !Place_At(initPos))
        return;
    if (!checkPoint || !carEntryPos)
        return (void)Missing(checkPoint ? "referenceManager.carEntryPos" : "checkPoint");
    // The checkpoint is moved to the car's entry before it is armed, so it cannot be reached at
    // its old place.
    checkPoint->transform()->SetPosition(carEntryPos->position());
    if (!Checkpoint(checkPoint, Next(&Level10_HotelWay::Step_01_Car_Reached)))
        return;
    Text("Get back to your car and drive to the hotel.");
}

// Times count from Start: the door closes after 3 seconds and the girl is switched off after 5. If
// the closing clip cannot be played, she stays.
engine::Routine Level10_HotelWay::Girl_Leaves() {
    co_await engine::wait_seconds(3.0);
    if (!Play(dayCareDoor, doorClose))
        co_return;
    co_await engine::wait_seconds(2.0);
    Switch(dayCareGirl, false);
}

void Level10_HotelWay::Step_01_Car_Reached() {
    auto* sit = Sit_Module ? Sit_Module->GetComponent<carSitScript>() : nullptr;
    if (!sit)
        return (void)Missing("the carSitScript on referenceManager.Sit_Module");
    if (!Switch(carTapButton, true))
        return;
    // Switched on only once its carSitScript is known to exist. Step 2 relies on this and uses the
    // script without a check.
    Sit_Module->SetActive(true);
    sit->sitEvent.AddListener(Next(&Level10_HotelWay::Step_02_Seated));
}

void Level10_HotelWay::Step_02_Seated() {
    if (!DayCare_Hotel)
        return (void)Missing("referenceManager.DayCare_Hotel");
    // The ground from Start is dropped before the route is switched on, because the drive leaves
    // the baked box.
    Open_Ground();
    DayCare_Hotel->SetActive(true);
    // The route's own text is this level's next objective too.
    Text(carTapController::kDriveText);
    Sit_Module->GetComponent<carSitScript>()->reachedEvent.AddListener(
        Next(&Level10_HotelWay::Step_03_Arrived));
}

void Level10_HotelWay::Step_03_Arrived() {
    StartCoroutine(Finish());
}

engine::Routine Level10_HotelWay::Finish() {
    co_await engine::wait_seconds(1.0);
    Success();
}

void Level10_HotelWay::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("carPos", carPos);
    v.Required("initPos", initPos);
    v.Required("dayCareLadyPos", dayCareLadyPos);
    v.Required("towardsObject", towardsObject);
    v.Required("checkPoint", checkPoint);
    v.Visit("doorOpen", doorOpen != nullptr, false);
    v.Visit("doorClose", doorClose != nullptr, false);
}

}  // namespace game

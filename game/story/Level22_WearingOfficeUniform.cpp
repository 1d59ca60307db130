/*
 * Leads the player out of the kitchen and back to the car: the office uniform goes on, the card
 * goes back to the counter, and the drive ends the level. Start prepares the uniform, the kitchen
 * exit and the counter together but keeps the exit off, and Changing and Walk_Out switch on the
 * exit and the counter when their turn comes. The car part is chained through carSitScript, whose
 * sitEvent leads to Step_05 and whose reachedEvent leads to Step_06. In the scripted scenes
 * officeLady takes the player's place before chatCam. A failed helper call ends the stage it is
 * in.
 */
#include "game/story/Level22_WearingOfficeUniform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/core/referenceManager.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"
#include "game/story/checkPointScript.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace game {

Level22_WearingOfficeUniform::Level22_WearingOfficeUniform() {
    // Five objectives for six steps: the count matches the Text() calls in Start, Changing,
    // Walk_Out, Step_03 and Step_05.
    Objective_Count = 5;
    Expose("Step_01_Office_Uniform_Picked",
           &Level22_WearingOfficeUniform::Step_01_Office_Uniform_Picked);
    Expose("Step_02_Kitchen_Exit_Reached",
           &Level22_WearingOfficeUniform::Step_02_Kitchen_Exit_Reached);
    Expose("Step_03_Card_Returned", &Level22_WearingOfficeUniform::Step_03_Card_Returned);
    Expose("Step_04_Car_Reached", &Level22_WearingOfficeUniform::Step_04_Car_Reached);
    Expose("Step_05_Seated", &Level22_WearingOfficeUniform::Step_05_Seated);
    Expose("Step_06_Arrived", &Level22_WearingOfficeUniform::Step_06_Arrived);
}

// Each later stage depends on the fields copied here. If the hub is missing, no listener is
// registered and the level does not get under way.
void Level22_WearingOfficeUniform::Start() {
    hub_ = Hub();
    if (!hub_)
        return;
    Hotel = hub_->Hotel;
    newWorkingMother = hub_->newWorkingMother;
    dummy_KitchenWall = hub_->dummy_KitchenWall;
    Kitchen_Props = hub_->Kitchen_Props;
    staticProps = hub_->staticProps;
    chef_Suit = hub_->chef_Suit;
    Chef_OutFit_Obj = hub_->Chef_OutFit_Obj;
    OfficeLady_OutFit_Obj = hub_->OfficeLady_OutFit_Obj;
    OfficeLady_OutFit_Image = hub_->OfficeLady_OutFit_Image;
    receptionistBoy = hub_->receptionistBoy;
    card_In_Hand = hub_->card_In_Hand;
    KitchenDoor_Dummy_L = hub_->KitchenDoor_Dummy_L;
    KitchenDoor_Dummy_R = hub_->KitchenDoor_Dummy_R;
    officeLady = hub_->officeLady;
    car = hub_->car;
    Sit_Module = hub_->Sit_Module;
    Hotel_DayCare = hub_->Hotel_DayCare;
    idcardPickIk = hub_->idcardPickIk;

    Ground();
    // The car is switched on, placed and switched off again. It stays hidden with the hotel during
    // the kitchen part, and already stands at carPos when Walk_Out shows it.
    if (!Switch(dummy_KitchenWall, false) || !Switch(car, true) || !Place(car, carPos) ||
        !Switch(Hotel, false) || !Switch(car, false) || !Switch(newWorkingMother, false) ||
        !Solid_Background(true) || !Camera_Height(Kitchen_Camera_Height) ||
        !Body_And_Camera(true) || !Place_At(initPos) || !Switch(OfficeLady_OutFit_Obj, true))
        return;
    auto* suit = OfficeLady_OutFit_Obj->GetComponent<pickableObject>();
    auto* picture = OfficeLady_OutFit_Image
                        ? OfficeLady_OutFit_Image->GetComponent<engine::Animator>()
                        : nullptr;
    // Both components are checked before the first listener is added, so a missing one leaves the
    // uniform unarmed.
    if (!suit || !picture)
        return (void)Missing(suit ? "the animator of OfficeLady_OutFit_Image"
                                  : "the pickableObject on the office uniform");
    suit->_objEvent.AddListener(Next(&Level22_WearingOfficeUniform::Step_01_Office_Uniform_Picked));
    if (!Collider(OfficeLady_OutFit_Obj, true) || !Glow(OfficeLady_OutFit_Obj, true))
        return;
    picture->SetEnabled(false);
    suit->SetEnabled(true);
    OfficeLady_OutFit_Obj->tag = "pickable";
    auto* exit = checkPoint ? checkPoint->GetComponent<checkPointScript>() : nullptr;
    auto* counter = return_Card_CP ? return_Card_CP->GetComponent<engageScript>() : nullptr;
    if (!exit || !counter)
        return (void)Missing(exit ? "the card counter's engageScript" : "the kitchen exit");
    // The exit is switched off until Changing has finished, so Step_02 cannot be reached while she
    // still has to change. Its listener is registered already.
    checkPoint->SetActive(false);
    exit->_checkEvent.AddListener(
        Next(&Level22_WearingOfficeUniform::Step_02_Kitchen_Exit_Reached));
    if (!Switch(receptionistBoy, true) || !Text("Wear the office uniform."))
        return;
    Detach(Kitchen_Props);
    // The counter is only switched on at the end of the walk out.
    counter->_engageEvent.AddListener(Next(&Level22_WearingOfficeUniform::Step_03_Card_Returned));
}

// Gives the object shown in her hand for the picked uniform, or null when the pickable or its
// IKObject is missing. OfficeLady_OutFit_Obj itself must be set, which Start has made sure of
// before it registers Step_01. Step_01 switches the result on and Changing switches it off.
engine::GameObject* Level22_WearingOfficeUniform::Suit_In_Hand() const {
    auto* suit = OfficeLady_OutFit_Obj->GetComponent<pickableObject>();
    return suit && suit->IKObject ? suit->IKObject->gameObject : nullptr;
}

void Level22_WearingOfficeUniform::Step_01_Office_Uniform_Picked() {
    Sound();
    if (!Switch(Suit_In_Hand(), true))
        return;
    StartCoroutine(Changing());
}

engine::Routine Level22_WearingOfficeUniform::Changing() {
    co_await engine::wait_seconds(1.5);
    // The player is hidden first; then officeLady is placed and the camera moved before chatCam
    // goes on, so the view opens on the finished picture. The chef uniform is shown again as the
    // clothes she has taken off.
    if (!Body_And_Camera(false) || !Root_Motion(officeLady, true) || !Switch(officeLady, true) ||
        !Place_Scaled(officeLady, WareUnifoem_Pos, Kitchen_Scale) ||
        !Place(chatCam, WareUniform_CamPos) || !Switch(chatCam, true) ||
        !Switch(Chef_OutFit_Obj, true))
        co_return;
    co_await engine::wait_seconds(2.0);
    // Ends the scene and gives control back. The exit is switched on last, once the calls before
    // it have succeeded.
    if (!Switch(Suit_In_Hand(), false) || !Switch(officeLady, false) || !Switch(chatCam, false) ||
        !Body_And_Camera(true) || !Switch(checkPoint, true))
        co_return;
    Text("Move towards the exit door");
}

void Level22_WearingOfficeUniform::Step_02_Kitchen_Exit_Reached() {
    // Start asked for the solid background while the hotel was hidden; it is dropped before
    // Walk_Out shows the hotel again.
    if (!Solid_Background(false))
        return;
    StartCoroutine(Walk_Out());
}

// The waits add up to 0.5 + 2 + 1 + 2 = 5.5 seconds from the start of the walk to the moment the
// player takes over.
engine::Routine Level22_WearingOfficeUniform::Walk_Out() {
    if (!Switch(Hotel, true) || !Switch(car, true) || !Switch(newWorkingMother, true) ||
        !Body_And_Camera(false) || !Place(chatCam, kitchen_Cam_Pos) || !Switch(chatCam, true) ||
        !Switch(officeLady, true) || !Root_Motion(officeLady, true) ||
        !Place(officeLady, start_Pos) || !Set_Bool(officeLady, "walking", true))
        co_return;
    co_await engine::wait_seconds(0.5);
    // After half a second of walking from start_Pos the view cuts to the other side: the camera
    // moves, and she is set down at Kitchen_Pos in the hall's scale with the doors open. She is
    // still walking, as the flag is cleared only two seconds later.
    if (!Place(chatCam, kitchenCamPos_AfetrChanCloths) || !Switch(dummy_KitchenWall, true) ||
        !Place_Scaled(officeLady, Kitchen_Pos, Hall_Scale) ||
        !Swing_Door(KitchenDoor_Dummy_L, true) || !Swing_Door(KitchenDoor_Dummy_R, true))
        co_return;
    co_await engine::wait_seconds(2.0);
    // The kitchen's contents go off only now, when the walk is over, and the doors close a second
    // later.
    if (!Set_Bool(officeLady, "walking", false) || !Switch_All(Kitchen_Props, false) ||
        !Switch(staticProps, false) || !Switch(chef_Suit, false))
        co_return;
    co_await engine::wait_seconds(1.0);
    if (!Swing_Door(KitchenDoor_Dummy_L, false) || !Swing_Door(KitchenDoor_Dummy_R, false))
        co_return;
    co_await engine::wait_seconds(2.0);
    // Checked here for Step_03 as well, which uses the same target without a test. The counter
    // that leads there is switched on only further down.
    if (!idcardPickIk || !idcardPickIk->IkAnimationRight) {
        Missing("the card pick's right-hand target");
        co_return;
    }
    // Out of the kitchen: the way to the desk and the car is over the hall's ground.
    groundCornerA = hallCornerA;
    groundCornerB = hallCornerB;
    groundCell = 0.2f;
    // This is the second call; Start made the first one before the hall's corners and the cell
    // size of 0.2 were set.
    Ground();
    if (!Switch(dummy_KitchenWall, false) || !Switch(card_In_Hand, true) ||
        !Switch(idcardPickIk->IkAnimationRight->gameObject, true) || !Switch(chatCam, false))
        co_return;
    // The player takes officeLady's present place and not Kitchen_Pos, because she has walked on
    // with root motion since she was put there.
    hub_->thirdPerson->transform()->SetPositionAndRotation(officeLady->transform()->position(),
                                                           officeLady->transform()->rotation());
    if (!Switch(officeLady, false) || !Camera_Height(Hall_Camera_Height) ||
        !Body_And_Camera(true) || !Text("Return the card to the counter") ||
        !Switch(return_Card_CP, true))
        co_return;
    return_Card_CP->tag = "engage";
    // The counter lights up as the next thing to use.
    Glow(return_Card_CP, true);
}

// The card leaves her hand, the counter goes off so that it cannot be used twice, and Card is
// shown in its place. Only then is the checkpoint at the car armed.
void Level22_WearingOfficeUniform::Step_03_Card_Returned() {
    if (!Switch(card_In_Hand, false) ||
        !Switch(idcardPickIk->IkAnimationRight->gameObject, false) ||
        !Switch(return_Card_CP, false) || !Switch(Card, true))
        return;
    if (!Checkpoint(Sitting_CP, Next(&Level22_WearingOfficeUniform::Step_04_Car_Reached)))
        return;
    Text("Now drive back to the Daycare center");
}

void Level22_WearingOfficeUniform::Step_04_Car_Reached() {
    // The component is looked up before the module is switched on, so a missing one leaves the
    // module as it was.
    auto* sit = Sit_Module ? Sit_Module->GetComponent<carSitScript>() : nullptr;
    if (!sit)
        return (void)Missing("the carSitScript on referenceManager.Sit_Module");
    Sit_Module->SetActive(true);
    sit->sitEvent.AddListener(Next(&Level22_WearingOfficeUniform::Step_05_Seated));
}

void Level22_WearingOfficeUniform::Step_05_Seated() {
    if (!Hotel_DayCare)
        return (void)Missing("referenceManager.Hotel_DayCare");
    Open_Ground();
    Hotel_DayCare->SetActive(true);
    // The route's own text is this level's next objective too.
    Text(carTapController::kDriveText);
    // Step_04 registers this step only after finding the component, so the lookup is not tested
    // again. The arrival is listened for only once she is seated.
    Sit_Module->GetComponent<carSitScript>()->reachedEvent.AddListener(
        Next(&Level22_WearingOfficeUniform::Step_06_Arrived));
}

void Level22_WearingOfficeUniform::Step_06_Arrived() {
    StartCoroutine(Finish());
}

engine::Routine Level22_WearingOfficeUniform::Finish() {
    co_await engine::wait_seconds(1.0);
    Success();
}

// Covers the level object's own references. The hub's are copied at run time and are tested where
// they are used.
void Level22_WearingOfficeUniform::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("carPos", carPos);
    v.Required("initPos", initPos);
    v.Required("start_Pos", start_Pos);
    v.Required("Kitchen_Pos", Kitchen_Pos);
    v.Required("kitchen_Cam_Pos", kitchen_Cam_Pos);
    v.Required("kitchenCamPos_AfetrChanCloths", kitchenCamPos_AfetrChanCloths);
    v.Required("WareUnifoem_Pos", WareUnifoem_Pos);
    v.Required("WareUniform_CamPos", WareUniform_CamPos);
    v.Required("chatCam", chatCam);
    v.Required("checkPoint", checkPoint);
    v.Required("return_Card_CP", return_Card_CP);
    v.Required("Card", Card);
    v.Required("Sitting_CP", Sitting_CP);
}

}  // namespace game

/*
 * Takes the player from the reception into the kitchen by a scripted walk and then through the
 * change of clothes. Start registers both listeners at once, one on the kitchen entrance and one
 * on the uniform, so the order of the two steps rests on the uniform being out of reach until
 * Walk_In has put the player in the kitchen. During the scenes the officeLady or chefLady figure
 * stands in for the player while chatCam shows the view. A failed helper call ends the routine it
 * is in, and nothing after it runs.
 */
#include "game/story/Level12_WearingChef_Uniform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/checkPointScript.h"
#include "game/story/pickableObject.h"

namespace game {

Level12_WearingChef_Uniform::Level12_WearingChef_Uniform() {
    Objective_Count = 2;
    Expose("Step_01_Kitchen_Entrance_Reached",
           &Level12_WearingChef_Uniform::Step_01_Kitchen_Entrance_Reached);
    Expose("Step_02_Chef_Uniform_Picked",
           &Level12_WearingChef_Uniform::Step_02_Chef_Uniform_Picked);
}

// Without a hub this returns before a listener is registered, so the routines that follow from it
// use hub_ without checking it again.
void Level12_WearingChef_Uniform::Start() {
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
    Chef_OutFit_Image = hub_->Chef_OutFit_Image;
    chefLady = hub_->chefLady;
    receptionistBoy = hub_->receptionistBoy;
    KitchenDoor_Dummy_L = hub_->KitchenDoor_Dummy_L;
    KitchenDoor_Dummy_R = hub_->KitchenDoor_Dummy_R;
    car = hub_->car;
    officeLady = hub_->officeLady;

    Ground();
    if (!Switch(car, true) || !Place(car, carPos) || !Body_And_Camera(true) || !Place_At(initPos) ||
        !Switch(OfficeLady_OutFit_Obj, false) || !Switch(Chef_OutFit_Obj, true))
        return;
    // Armed from the start, but out of reach until she stands in the kitchen.
    auto* suit = Chef_OutFit_Obj->GetComponent<pickableObject>();
    // The component is looked up before anything is hooked to it; Step_02 relies on this and does
    // not check it again.
    if (!suit)
        return (void)Missing("the pickableObject on the chef uniform");
    suit->_objEvent.AddListener(Next(&Level12_WearingChef_Uniform::Step_02_Chef_Uniform_Picked));
    if (!Collider(Chef_OutFit_Obj, true))
        return;
    suit->SetEnabled(true);
    Chef_OutFit_Obj->tag = "pickable";
    auto* entrance = checkPoint ? checkPoint->GetComponent<checkPointScript>() : nullptr;
    if (!entrance)
        return (void)Missing("the kitchen entrance's checkpoint");
    entrance->_checkEvent.AddListener(
        Next(&Level12_WearingChef_Uniform::Step_01_Kitchen_Entrance_Reached));
    if (!Switch(receptionistBoy, true) || !Text("Go to the kitchen."))
        return;
    Detach(Kitchen_Props);
    if (!Switch_All(Kitchen_Props, false))
        return;
    // The second switch runs only if the first succeeds. Walk_In turns these two and Kitchen_Props
    // on again before the doors are passed.
    Switch(staticProps, false) && Switch(chef_Suit, false);
}

void Level12_WearingChef_Uniform::Step_01_Kitchen_Entrance_Reached() {
    auto* pictures =
        Chef_OutFit_Image ? Chef_OutFit_Image->GetComponent<engine::Animator>() : nullptr;
    if (!pictures)
        return (void)Missing("the animator of Chef_OutFit_Image");
    pictures->SetEnabled(true);
    StartCoroutine(Walk_In());
}

// The scene takes 1 + 2 + 2 + 3 = 8 seconds of waits before the player gets the body and camera
// back.
engine::Routine Level12_WearingChef_Uniform::Walk_In() {
    if (!Switch(dummy_KitchenWall, true) || !Body_And_Camera(false) || !Switch(chatCam, true) ||
        !Switch(officeLady, true) || !Root_Motion(officeLady, true) ||
        !Place(officeLady, start_Pos) || !Swing_Door(KitchenDoor_Dummy_L, true) ||
        !Swing_Door(KitchenDoor_Dummy_R, true) || !Switch_All(Kitchen_Props, true) ||
        !Switch(staticProps, true) || !Switch(chef_Suit, true) || !Solid_Background(true))
        co_return;
    co_await engine::wait_seconds(1.0);
    if (!Set_Bool(officeLady, "walking", true))
        co_return;
    co_await engine::wait_seconds(2.0);
    // The walk is not played to its end: after two seconds she is moved straight to Kitchen_Pos at
    // 0.9 of her size, and only then do the doors close and the walking stop.
    if (!Place_Scaled(officeLady, Kitchen_Pos, Kitchen_Scale) ||
        !Swing_Door(KitchenDoor_Dummy_L, false) || !Swing_Door(KitchenDoor_Dummy_R, false) ||
        !Set_Bool(officeLady, "walking", false))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Switch(dummy_KitchenWall, false) || !Place(chatCam, kitchen_Cam_Pos))
        co_return;
    co_await engine::wait_seconds(3.0);
    // Kitchen_Pos is tested last in this chain because the lines below read its position and
    // rotation directly.
    if (!Switch(Hotel, false) || !Switch(car, false) || !Switch(newWorkingMother, false) ||
        !Switch(chatCam, false) || !Kitchen_Pos)
        co_return;
    // The player takes over the spot where officeLady was placed, and does so before she is
    // switched off and the player's body is shown, so the change of figure keeps the place.
    hub_->thirdPerson->transform()->SetPositionAndRotation(Kitchen_Pos->position(),
                                                           Kitchen_Pos->rotation());
    if (!Switch(officeLady, false) || !Camera_Height(Kitchen_Camera_Height) ||
        !Body_And_Camera(true) || !Text("Pick up the chef suit."))
        co_return;
    // What to take now glows, as everything to use does.
    Glow(Chef_OutFit_Obj, true);
}

void Level12_WearingChef_Uniform::Step_02_Chef_Uniform_Picked() {
    Sound();
    auto* suit = Chef_OutFit_Obj->GetComponent<pickableObject>();
    if (!suit->IKObject)
        return (void)Missing("the chef uniform's IKObject");
    suit->IKObject->gameObject->SetActive(true);
    StartCoroutine(Changed());
}

engine::Routine Level12_WearingChef_Uniform::Changed() {
    co_await engine::wait_seconds(1.5);
    auto* look = chefLady ? chefLady->GetComponent<IKControl>() : nullptr;
    if (!Body_And_Camera(false) || !look || !chatCam) {
        Missing(look ? "chatCam" : "the IKControl on referenceManager.chefLady");
        co_return;
    }
    // The look target is set before chefLady is switched on, so she has it from the moment she
    // appears.
    look->lookObj = chatCam->transform();
    if (!Switch(chefLady, true) || !Place_Scaled(chefLady, Kitchen_Pos, Kitchen_Scale) ||
        !Place(chatCam, kitchenCamPos_AfetrChanCloths) || !Switch(chatCam, true) ||
        !Switch(OfficeLady_OutFit_Obj, true))
        co_return;
    // With the 1.5 seconds above and the 3 in Finish, Success() comes 4.5 seconds after the pick.
    StartCoroutine(Finish());
}

engine::Routine Level12_WearingChef_Uniform::Finish() {
    co_await engine::wait_seconds(3.0);
    Success();
}

void Level12_WearingChef_Uniform::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("carPos", carPos);
    v.Required("initPos", initPos);
    v.Required("start_Pos", start_Pos);
    v.Required("Kitchen_Pos", Kitchen_Pos);
    v.Required("kitchen_Cam_Pos", kitchen_Cam_Pos);
    v.Required("kitchenCamPos_AfetrChanCloths", kitchenCamPos_AfetrChanCloths);
    v.Required("chatCam", chatCam);
    v.Required("checkPoint", checkPoint);
}

}  // namespace game

/*
 * Runs the clothes change as a chain in which each step arms the next one with Next(...), so a
 * step that stops early leaves the level waiting where it is. Start arms both wardrobe dresses;
 * using either one records its number in `pickclothid` and arms the washroom checkpoint. Step_02
 * then puts the player's body away and hands over to the Change coroutine, which walks one model
 * into the washroom and another out to the final checkpoint. Which model plays which part is asked
 * of Cast each time, so the steps hold no direction of their own.
 */
#include "game/story/Level5_ChangeClothes.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/MyClothColor.h"

namespace game {

namespace {

// The renderer of the first child of the first child: where a dress shows its picture.
engine::Renderer* PictureOf(engine::GameObject* dress) {
    if (!dress || dress->transform()->childCount() == 0)
        return nullptr;
    // The picture sits two levels down, so a dress whose first child is childless gives null, and
    // Show_Picture then does nothing.
    engine::Transform* first = dress->transform()->GetChild(0);
    if (first->childCount() == 0)
        return nullptr;
    return first->GetChild(0)->gameObject->GetComponent<engine::Renderer>();
}

// Replaces slot 0 and leaves later slots alone; an empty list gets its first slot here. With no
// picture set, the dress keeps the material it has.
void Show_Picture(engine::GameObject* dress, const std::shared_ptr<engine::Material>& picture) {
    if (!picture)
        return;
    if (engine::Renderer* r = PictureOf(dress)) {
        if (r->materials.empty())
            r->materials.push_back(picture);
        else
            r->materials.front() = picture;
    }
}

// `model` must not be null. A model without an animator is passed over silently, so callers that
// depend on the animator check for it themselves.
void Walk(engine::GameObject* model, bool walking) {
    if (auto* animator = model->GetComponent<engine::Animator>())
        animator->SetBool("walking", walking);
}

}  // namespace

Level5_ChangeClothes::Level5_ChangeClothes() {
    Objective_Count = 2;
    Expose("Step_01a_First_Dress_Used", &Level5_ChangeClothes::Step_01a_First_Dress_Used);
    Expose("Step_01b_Second_Dress_Used", &Level5_ChangeClothes::Step_01b_Second_Dress_Used);
    Expose("Step_02_Washroom_Reached", &Level5_ChangeClothes::Step_02_Washroom_Reached);
    Expose("Step_03_Final_Checkpoint_Reached",
           &Level5_ChangeClothes::Step_03_Final_Checkpoint_Reached);
}

// Without a hub, `hub_` stays null and Start gives up before anything is armed; the later steps
// count on that and use `hub_` unchecked.
void Level5_ChangeClothes::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    DressIk = hub_->DressIk;
    oDressHand = hub_->oDressHand;
    oDressHand2 = hub_->oDressHand2;
    bedDoor = hub_->bedDoor;
    washDoor = hub_->washDoor;
    cupBoardDoor = hub_->cupBoardDoor;
    washRoomDoor = hub_->washRoomDoor;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
}

// The values follow the order of Roles: becoming, walking, carried, picture. With
// `ladyInOfficeDress` unset, homeLady walks in and officeLady comes out. Without a hub all four
// are null, which callers must test.
Level5_ChangeClothes::Roles Level5_ChangeClothes::Cast() const {
    if (!hub_)
        return {};
    if (ladyInOfficeDress)
        return {hub_->homeLady, hub_->officeLady, hub_->officeladyHandSuit,
                hub_->OfficeLadyHandImage};
    return {hub_->officeLady, hub_->homeLady, hub_->LadyHandDress, hub_->LadyHandDressImage};
}

void Level5_ChangeClothes::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    if (!Text(ladyInOfficeDress ? "Go to your room and pick  dress from the wardrobe. "
                                : "Go to your room and pick an office dress from the wardrobe."))
        return;
    if (!Glow(washRoomDoor, false) || !Glow(cupBoardDoor, true) || !Body_And_Camera(true) ||
        !Place_At(initPos))
        return;
    // Both dresses are armed together, and the first one used decides the pick; each handler turns
    // off the other dress's collider.
    if (!Arm(Arm_Kind::Engage, hangingDress,
             Next(&Level5_ChangeClothes::Step_01a_First_Dress_Used)) ||
        !Arm(Arm_Kind::Engage, hangingDress2,
             Next(&Level5_ChangeClothes::Step_01b_Second_Dress_Used)))
        return;
    Switch(hub_->instructionsPanel, true);
}

// The part both picks share. It expects the caller to have locked the other dress already, and
// arms the washroom checkpoint last, once the dress is in the hand.
bool Level5_ChangeClothes::Take_Dress(engine::GameObject* hand) {
    if (!Switch(hand, true))
        return false;
    if (!hub_->_IK)
        return Missing("referenceManager._IK");
    hub_->_IK->rightHandObj = DressIk;
    hub_->_IK->ikActive = true;
    return Checkpoint(dressCheckPoint, Next(&Level5_ChangeClothes::Step_02_Washroom_Reached));
}

void Level5_ChangeClothes::Step_01a_First_Dress_Used() {
    pickclothid = 1;
    Sound();
    // The other dress stays visible in the wardrobe but loses its collider, so `pickclothid` can't
    // change after this pick.
    if (!Text(" Now go to the washroom to change clothes.") || !Glow(hangingDress, false) ||
        !Collider(hangingDress2, false) || !Switch(hangingDress, false))
        return;
    Take_Dress(oDressHand);
}

void Level5_ChangeClothes::Step_01b_Second_Dress_Used() {
    pickclothid = 2;
    if (!Collider(hangingDress, false))
        return;
    Sound();
    if (!Text("Now go to washroom to change clothes. ") || !Glow(hangingDress2, false) ||
        !Switch(hangingDress2, false))
        return;
    Show_Picture(oDressHand2, handDressImge);
    Take_Dress(oDressHand2);
}

void Level5_ChangeClothes::Step_02_Washroom_Reached() {
    const Roles who = Cast();
    if (!who.walking || !who.becoming || !who.carried)
        return (void)Missing("the mother's two models and the dress she carries");
    // Checked before the panel, the cameras or the body are touched, so a missing position leaves
    // the player in control.
    if (!roomPos)
        return (void)Missing("roomPos");
    if (!Panel_Off() || !Switch(corridorCam, true) || !Body_And_Camera(false))
        return;
    who.walking->transform()->SetPositionAndRotation(roomPos->position(), roomPos->rotation());
    if (auto* ik = who.walking->GetComponent<IKControl>())
        ik->SetEnabled(true);
    Walk(who.walking, true);
    who.walking->SetActive(true);
    Show_Picture(who.carried, handDressImge);
    who.carried->SetActive(true);
    auto* dresses = who.becoming->GetComponent<MyClothColor>();
    // The pick is used directly as an index, so pick 2 needs at least three entries in the list
    // and entry 0 belongs to no pick. A short list or an empty entry leaves the picture's colour
    // as it was. Only the colour is carried over, not the material.
    if (who.picture && dresses && pickclothid < static_cast<int>(dresses->materials.size()) &&
        dresses->materials[static_cast<size_t>(pickclothid)])
        if (auto* r = who.picture->GetComponent<engine::Renderer>())
            if (std::shared_ptr<engine::Material> own = r->material())
                own->SetColor(dresses->materials[static_cast<size_t>(pickclothid)]->color());
    StartCoroutine(Change());
}

// Timed by fixed waits, not by arrival. Counted from the start, she sets off at 1.0 s, the
// washroom door opens at 3.0 s and closes at 6.5 s, when the models are swapped, and it opens
// again at 9.5 s. Moving `ladyWashPos` or changing her speed means adjusting these waits. Step_02
// has already checked the models used here.
engine::Routine Level5_ChangeClothes::Change() {
    const Roles who = Cast();
    if (!Controls(false) || !Switch(thirdPerson, false) || !Play_Clip(bedDoor, bedDoorOpen))
        co_return;
    co_await engine::wait_seconds(1.0);
    auto* agent = who.walking->GetComponent<engine::NavMeshAgent>();
    auto* animator = who.walking->GetComponent<engine::Animator>();
    if (!agent || !animator || !ladyWashPos) {
        Missing("the walking model's agent and animator, or ladyWashPos");
        co_return;
    }
    Walk(who.walking, true);
    animator->applyRootMotion = true;
    agent->SetEnabled(true);
    agent->SetDestination(ladyWashPos->position());
    co_await engine::wait_seconds(2.0);
    if (!Play_Clip(washDoor, washDoorOpen))
        co_return;
    co_await engine::wait_seconds(3.5);
    if (!Play_Clip(washDoor, washDoorClose))
        co_return;
    who.walking->SetActive(false);
    // The new model takes the marker's position, not the spot the first one had reached, so both
    // must suit the same place.
    who.becoming->transform()->SetPositionAndRotation(ladyWashPos->position(),
                                                      ladyWashPos->rotation());
    // Stored before the new model is switched on, and before the level has succeeded, so the pick
    // is kept even if the level is left from here on.
    engine::PlayerPrefs::SetInt(PrefKeys::myClothID, pickclothid);
    who.becoming->SetActive(true);
    co_await engine::wait_seconds(3.0);
    who.carried->SetActive(false);
    // The checkpoint is armed before she is sent to it, so she can't arrive while nothing is
    // listening.
    if (!Play_Clip(washDoor, washDoorOpen) ||
        !Checkpoint(finalCheckPoint, Next(&Level5_ChangeClothes::Step_03_Final_Checkpoint_Reached)))
        co_return;
    auto* newAgent = who.becoming->GetComponent<engine::NavMeshAgent>();
    auto* newAnimator = who.becoming->GetComponent<engine::Animator>();
    auto* collider = who.becoming->GetComponent<engine::Collider>();
    if (!newAgent || !newAnimator || !collider) {
        Missing("the new model's agent, animator and collider");
        co_return;
    }
    collider->SetEnabled(true);
    newAgent->SetEnabled(true);
    Walk(who.becoming, true);
    newAnimator->applyRootMotion = true;
    // Her destination is the checkpoint itself, so her own walk, not the player's, brings on
    // Step_03.
    newAgent->SetDestination(finalCheckPoint->transform()->position());
    if (auto* dresses = who.becoming->GetComponent<MyClothColor>())
        dresses->UpdateMaterial();
    if (auto* ik = who.becoming->GetComponent<IKControl>())
        ik->SetEnabled(false);
}

void Level5_ChangeClothes::Step_03_Final_Checkpoint_Reached() {
    const Roles who = Cast();
    if (!who.becoming)
        return (void)Missing("the model she became");
    Walk(who.becoming, false);
    if (auto* capsule = who.becoming->GetComponent<engine::Collider>())
        capsule->SetEnabled(false);
    // Switching the agent off ends her navigation, so she stands still through the two seconds
    // before Success.
    if (auto* agent = who.becoming->GetComponent<engine::NavMeshAgent>())
        agent->SetEnabled(false);
    StartCoroutine(Finish());
}

engine::Routine Level5_ChangeClothes::Finish() {
    co_await engine::wait_seconds(2.0);
    Success();
}

// Clips and the picture are reported only as present or not. The last argument is true where a
// reference may be left empty, as with `handDressImge`, which Show_Picture can do without.
void Level5_ChangeClothes::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("initPos", initPos);
    v.Required("ladyWashPos", ladyWashPos);
    v.Required("roomPos", roomPos);
    v.Required("corridorCam", corridorCam);
    v.Required("dressCheckPoint", dressCheckPoint);
    v.Required("hangingDress", hangingDress);
    v.Required("hangingDress2", hangingDress2);
    v.Required("finalCheckPoint", finalCheckPoint);
    v.Visit("bedDoorOpen", bedDoorOpen != nullptr, false);
    v.Visit("bedDoorClose", bedDoorClose != nullptr, true);
    v.Visit("washDoorOpen", washDoorOpen != nullptr, false);
    v.Visit("washDoorClose", washDoorClose != nullptr, false);
    v.Visit("handDressImge", handDressImge != nullptr, true);
}

}  // namespace game

/*
 * Moves from a part the player controls to a timed scene played by the mother's model. Picking the
 * dress switches on the checkpoint, and reaching it changes the camera, places the model and
 * starts Change, which walks her in, swaps her material and sends her to the final point. Arriving
 * there calls finalPointReached, which closes the door and lets Finish report success. The level
 * works from its own references, including the panel and label that Start hands to the base class.
 */
#include "game/story/LevelDressChange.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/GamePlayManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/IKControl.h"
#include "game/story/checkPointScript.h"
#include "game/story/pickableObject.h"

namespace game {

LevelDressChange::LevelDressChange() {
    // One text comes from Start and one from Step_01; the scene that follows shows none.
    Objective_Count = 2;
    Expose("Step_01_Dress_Picked", &LevelDressChange::Step_01_Dress_Picked);
    Expose("Step_02_Checkpoint_Reached", &LevelDressChange::Step_02_Checkpoint_Reached);
    Expose("finalPointReached", &LevelDressChange::finalPointReached);
}

// Replaces the first material and keeps the rest: with three materials, the second and third stay.
// An empty list gets this one as its first entry, whereas Take_Material skips a renderer that has
// none.
bool LevelDressChange::First_Material(const std::shared_ptr<engine::Material>& material) {
    if (!momMeshRenderer || !material)
        return Missing("momMeshRenderer and its materials");
    if (momMeshRenderer->materials.empty())
        momMeshRenderer->materials.push_back(material);
    else
        momMeshRenderer->materials.front() = material;
    return true;
}

void LevelDressChange::Walk(bool walking) {
    if (auto* animator = momModel ? momModel->GetComponent<engine::Animator>() : nullptr)
        animator->SetBool("walk", walking);
}

void LevelDressChange::Start() {
    // Must come before the first Text() call. Objective_Panel uses these two only when both are
    // set; otherwise it falls back to the hub's panel and label.
    ownPanel = instructionsPanel;
    ownText = dialogueText;
    _cps = checkPoint ? checkPoint->GetComponent<checkPointScript>() : nullptr;
    if (!_cps)
        return (void)Missing("the checkPointScript on checkPoint");
    if (!First_Material(startMaterial))
        return;
    if (!thirdPerson || !initPos)
        return (void)Missing("thirdPerson or initPos");
    thirdPerson->transform()->SetPosition(initPos->position());
    if (!Switch(thirdPersonCam, true) || !Text("Open the cupboard & pick the dress. "))
        return;
    // The listener is attached now, though the checkpoint is not switched on until Step_01, so it
    // is ready before the player can be sent there.
    _cps->_checkEvent.AddListener(Next(&LevelDressChange::Step_02_Checkpoint_Reached));
    if (!Switch(momModelHDress, true) || !Switch(cupBoardDress, true))
        return;
    // Armed by hand instead of through Arm: the tag, glow, component and listener are the same,
    // but the collider is neither required nor switched on.
    cupBoardDress->tag = "pickable";
    auto* glow = cupBoardDress->GetComponent<GlowingMaterial_Setting_WW>();
    auto* pickable = cupBoardDress->GetComponent<pickableObject>();
    if (!glow || !pickable)
        return (void)Missing("the glow and pickableObject on cupBoardDress");
    glow->SetEnabled(true);
    // Its glow shows the way to it from the moment it is switched on.
    glow->Add_Glowing();
    pickable->SetEnabled(true);
    pickable->_objEvent.AddListener(Next(&LevelDressChange::Step_01_Dress_Picked));
}

void LevelDressChange::Step_01_Dress_Picked() {
    if (!Glow(cupBoardDress, false) || !Text("Now Go to washroom to change the dress. "))
        return;
    Switch(checkPoint, true);
}

void LevelDressChange::Step_02_Checkpoint_Reached() {
    // The corridor camera goes on first, so the swap does not leave both cameras off in between.
    if (!Switch(corridorCam, true) || !Switch(thirdPersonCam, false) ||
        !Switch(fpsController, false))
        return;
    if (!momModel || !momPos || !momIK)
        return (void)Missing("momModel, momPos or momIK");
    // Placed and turned before being switched on, so the model does not appear at its old spot
    // first. Change enables the NavMeshAgent later, and her walk starts from here.
    momModel->transform()->SetPosition(momPos->position());
    momModel->transform()->SetRotation(momPos->rotation());
    momModel->SetActive(true);
    momModel->transform()->SetLocalScale(glm::vec3(Mom_Scale));
    momIK->SetEnabled(true);
    if (!Play_Clip(roomDoor, leftDoorOpen))
        return;
    StartCoroutine(Change());
}

// Counted from its start, she sets off at 0.3 s; at 2.3 s the washroom door opens and the room
// door closes; at 4.3 s the washroom door closes behind her. At 7.3 s, with that door shut, the
// material changes, then the door opens again and she heads out. The waits are fixed and do not
// follow her progress, so a change to her speed or path means retiming them.
engine::Routine LevelDressChange::Change() {
    co_await engine::wait_seconds(0.3);
    // Kept across all the waits below and used again for the walk out, so momModel has to stay
    // alive until the routine ends.
    auto* agent = momModel->GetComponent<engine::NavMeshAgent>();
    if (!agent || !dressChangePoint) {
        Missing("the NavMeshAgent on momModel or dressChangePoint");
        co_return;
    }
    agent->SetEnabled(true);
    agent->SetDestination(dressChangePoint->position());
    Walk(true);
    co_await engine::wait_seconds(2.0);
    if (!momCollider) {
        Missing("momCollider");
        co_return;
    }
    momCollider->SetEnabled(true);
    if (!Play_Clip(washroomDoor, leftDoorOpen) || !Play_Clip(roomDoor, leftDoorClose))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Play_Clip(washroomDoor, leftDoorClose))
        co_return;
    co_await engine::wait_seconds(3.0);
    if (!First_Material(newMaterial))
        co_return;
    momIK->SetEnabled(false);
    // The final point is switched on before she is sent to it, because reaching it is what calls
    // finalPointReached.
    if (!Switch(finalPoint, true) || !Play_Clip(washroomDoor, leftDoorOpen) ||
        !Switch(momModelHDress, false))
        co_return;
    agent->SetDestination(finalPoint->transform()->position());
}

// Ends the walk that Change started: the "walk" bool has stayed true since then, through the time
// behind the closed door. Unlike the other two steps, this one is not attached by Next in this
// class but by the scene.
void LevelDressChange::finalPointReached() {
    Walk(false);
    if (auto* agent = momModel ? momModel->GetComponent<engine::NavMeshAgent>() : nullptr)
        agent->SetEnabled(false);
    if (!Play_Clip(washroomDoor, leftDoorClose))
        return;
    StartCoroutine(Finish());
}

engine::Routine LevelDressChange::Finish() {
    co_await engine::wait_seconds(2.0);
    if (!gmp) {
        Missing("gmp");
        co_return;
    }
    // Goes through the level's own gmp, not through Success(), which looks up the GamePlayManager
    // instance.
    gmp->success();
}

void LevelDressChange::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("thirdPerson", thirdPerson);
    v.Required("thirdPersonCam", thirdPersonCam);
    v.Required("fpsController", fpsController);
    v.Required("instructionsPanel", instructionsPanel);
    v.Required("dialogueText", dialogueText);
    v.Required("momModel", momModel);
    v.Required("momIK", momIK);
    v.Required("corridorCam", corridorCam);
    v.Required("initPos", initPos);
    v.Required("momPos", momPos);
    v.Required("roomDoor", roomDoor);
    v.Required("washroomDoor", washroomDoor);
    v.Visit("leftDoorOpen", leftDoorOpen != nullptr, false);
    v.Visit("leftDoorClose", leftDoorClose != nullptr, false);
    v.Required("checkPoint", checkPoint);
    v.Required("dressChangePoint", dressChangePoint);
    v.Required("finalPoint", finalPoint);
    v.Required("momModelHDress", momModelHDress);
    v.Required("cupBoardDress", cupBoardDress);
    v.Required("momCollider", momCollider);
    v.Required("momMeshRenderer", momMeshRenderer);
    v.Visit("startMaterial", startMaterial != nullptr, false);
    v.Visit("newMaterial", newMaterial != nullptr, false);
    v.Required("gmp", gmp);
}

}  // namespace game

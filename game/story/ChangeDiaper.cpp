/*
 * Drives the diaper change as a chain in which each step clears the glow, collider or listener
 * target of the last one and prepares the next. Control passes through engage, pick, lid and
 * checkpoint events, and through Invoke where a delay is wanted. The steps share the pointers that
 * CopyFromHub fills, so Start must run first, and some later steps use components without a test
 * because an earlier step has already found them. A failed helper stops the step, and with it the
 * chain.
 */
#include "game/story/ChangeDiaper.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/Skinned_Glow.h"
#include "game/story/doorOpenClose.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace game {

ChangeDiaper::ChangeDiaper() {
    Objective_Count = 8;
    Expose("Step_01_Diaper_Removed", &ChangeDiaper::Step_01_Diaper_Removed);
    Expose("Step_02_Diaper_Thrown", &ChangeDiaper::Step_02_Diaper_Thrown);
    Expose("Step_03_Powder_Picked", &ChangeDiaper::Step_03_Powder_Picked);
    Expose("Step_04_Table_Reached", &ChangeDiaper::Step_04_Table_Reached);
    // This one and BabyColliderEnable are started by Invoke with a string, so the names given here
    // must match those strings exactly.
    Expose("WaitForSprinkle", &ChangeDiaper::WaitForSprinkle);
    Expose("Step_05_Drawer_Diaper_Picked", &ChangeDiaper::Step_05_Drawer_Diaper_Picked);
    Expose("Step_06_Diaper_Put_On", &ChangeDiaper::Step_06_Diaper_Put_On);
    Expose("BabyColliderEnable", &ChangeDiaper::BabyColliderEnable);
    Expose("Step_07_Baby_Picked", &ChangeDiaper::Step_07_Baby_Picked);
    Expose("Step_08_Baby_In_Crib", &ChangeDiaper::Step_08_Baby_In_Crib);
}

void ChangeDiaper::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    changingTableBaby = hub_->changingTableBaby;
    babydirtydiaper = hub_->babydirtydiaper;
    playerHandDiaper = hub_->playerHandDiaper;
    Powder = hub_->Powder;
    handpowder = hub_->handpowder;
    babyHand = hub_->babyHand;
    // Copies at most Drawer_Diapers entries and never runs past the hub's end: five entries there
    // give three here, two give two, and none gives an empty list. A short list passes here and is
    // reported later by WaitForSprinkle. The explicit ptrdiff_t is needed because the int constant
    // and the std::ssize result can differ in type, which std::min cannot deduce from.
    drawDiaper.assign(hub_->drawDiaper.begin(),
                      hub_->drawDiaper.begin() +
                          std::min<std::ptrdiff_t>(Drawer_Diapers, std::ssize(hub_->drawDiaper)));
    roombaby = hub_->roombaby;
    diaperPlaceindicator = hub_->diaperPlaceindicator;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
    trashBinDoor = hub_->trashBinDoor;
    DrawerDoor = hub_->DrawerDoor;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
}

// The null test comes first because the glow is set on the renderer's gameObject. A true result
// therefore also tells the caller that babydirtydiaper is not null.
bool ChangeDiaper::Diaper_Glow(bool on) {
    if (!babydirtydiaper || !Skinned_Glow::Set(babydirtydiaper->gameObject, on))
        return Missing("the skinned glow of referenceManager.babydirtydiaper");
    return true;
}

void ChangeDiaper::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    if (!Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) || !Switch(checkPoint, false) ||
        !Text("Go to the baby’s room and remove the baby's diaper.") || !Body_And_Camera(true) ||
        !Diaper_Glow(true))
        return;
    auto* engage = changingTableBaby ? changingTableBaby->GetComponent<engageScript>() : nullptr;
    // Missing returns a value, so the cast lets a void method report the problem and leave in one
    // statement.
    if (!engage)
        return (void)Missing("engageScript on referenceManager.changingTableBaby");
    changingTableBaby->tag = "engage";
    changingTableBaby->SetActive(true);
    if (Collider(changingTableBaby, true))
        engage->_engageEvent.AddListener(Next(&ChangeDiaper::Step_01_Diaper_Removed));
}

void ChangeDiaper::Step_01_Diaper_Removed() {
    if (!Diaper_Glow(false) || !Retext("Throw the diaper in a trash bin of the lounge."))
        return;
    // Hides just the renderer, since the same one is shown again as the new diaper in Step_06. The
    // pointer needs no test, as Diaper_Glow succeeded above.
    babydirtydiaper->SetEnabled(false);
    if (!Switch(playerHandDiaper, true))
        return;
    if (!hub_->_IK)
        return (void)Missing("referenceManager._IK");
    hub_->_IK->ikActive = true;
    if (!Glow(trashBin, true) || !Glow(trashBinDoor, true) || !Collider(trashBin, true))
        return;
    auto* bin = trashBin->GetComponent<engageScript>();
    auto* lid = trashBinDoor->GetComponent<doorOpenClose>();
    if (!bin || !lid)
        return (void)Missing(bin ? "doorOpenClose on referenceManager.trashBinDoor"
                                 : "engageScript on trashBin");
    trashBin->tag = "engage";
    // The bin and the lid are both wired to the same next step, so the player may use either. The
    // lid's action is a single slot with a name beside it, and Step_02 empties both.
    bin->_engageEvent.AddListener(Next(&ChangeDiaper::Step_02_Diaper_Thrown));
    lid->SetDoorOpenAction(Next(&ChangeDiaper::Step_02_Diaper_Thrown), Trash_Lid_Name);
    if (!Collider(changingTableBaby, false))
        return;
    // The baby must not be picked up during the errands. BabyColliderEnable turns this component
    // on again once the new diaper is in place.
    if (auto* pick = changingTableBaby->GetComponent<pickableObject>())
        pick->SetEnabled(false);
}

void ChangeDiaper::Step_02_Diaper_Thrown() {
    // The bin and its lid both lead here: whichever the player used, the other is let go.
    if (auto* lid = trashBinDoor ? trashBinDoor->GetComponent<doorOpenClose>() : nullptr) {
        lid->onDoorOpenAction = nullptr;
        lid->objectName.clear();
    }
    if (!Glow(trashBin, false) || !Retext("Pick up the powder") || !Collider(trashBin, false) ||
        !IK_Off())
        return;
    if (auto* shown = trashBin->GetComponent<engine::MeshRenderer>())
        shown->SetEnabled(true);
    if (!Switch(playerHandDiaper, false) || !Glow(Powder, true) || !Collider(Powder, true))
        return;
    auto* pick = Powder->GetComponent<pickableObject>();
    if (!pick)
        return (void)Missing("pickableObject on referenceManager.Powder");
    // Enabled here because the powder is wanted only from this step on; the listener is added
    // straight after, in the same call.
    pick->SetEnabled(true);
    pick->_objEvent.AddListener(Next(&ChangeDiaper::Step_03_Powder_Picked));
}

void ChangeDiaper::Step_03_Powder_Picked() {
    if (!Glow(Powder, false) || !Switch(Powder, false) ||
        !Retext("Sprinkle the powder on the baby") ||
        !Checkpoint(checkPoint, Next(&ChangeDiaper::Step_04_Table_Reached)))
        return;
    Collider(checkPoint, true);
}

// The player's body and camera stay off while the sprinkling shows. WaitForSprinkle restores them
// after 3 seconds, so a failure before the Invoke leaves that undone.
void ChangeDiaper::Step_04_Table_Reached() {
    if (!Switch(powderSprinkle, true) || !Body_And_Camera(false))
        return;
    Invoke("WaitForSprinkle", 3.0f);
}

void ChangeDiaper::WaitForSprinkle() {
    if (!Retext("Pick up the new diaper from the first drawer") || !Collider(Powder, false) ||
        !Switch(powderSprinkle, false) || !Body_And_Camera(true) || !Switch(handpowder, false))
        return;
    // Checked before the loop so that a short list is reported before any diaper is lit or made
    // pickable.
    if (std::ssize(drawDiaper) < Drawer_Diapers)
        return (void)Missing("the drawer's three diapers (referenceManager.drawDiaper)");
    // All three diapers get the same listener, so any one of them moves the story on. If the
    // second is taken, Step_05 goes through the whole list and also turns off the first and third.
    for (engine::GameObject* diaper : drawDiaper) {
        if (!Glow(diaper, true) || !Collider(diaper, true))
            return;
        auto* pick = diaper->GetComponent<pickableObject>();
        if (!pick)
            return (void)Missing("pickableObject on '" + diaper->name + "'");
        pick->SetEnabled(true);
        pick->_objEvent.AddListener(Next(&ChangeDiaper::Step_05_Drawer_Diaper_Picked));
    }
    Glow(DrawerDoor, true);
}

void ChangeDiaper::Step_05_Drawer_Diaper_Picked() {
    if (!Retext("Put the diaper on the baby"))
        return;
    for (engine::GameObject* diaper : drawDiaper) {
        if (!Glow(diaper, false) || !Collider(diaper, false))
            return;
        if (auto* pick = diaper->GetComponent<pickableObject>())
            pick->SetEnabled(false);
    }
    changingTableBaby->tag = "engage";
    if (!Collider(changingTableBaby, true))
        return;
    if (!Skinned_Glow::Set(diaperPlaceindicator, true))
        return (void)Missing("the skinned glow of referenceManager.diaperPlaceindicator");
    // No null test is needed: Start stops the chain when this engageScript is absent.
    changingTableBaby->GetComponent<engageScript>()->_engageEvent.AddListener(
        Next(&ChangeDiaper::Step_06_Diaper_Put_On));
}

void ChangeDiaper::Step_06_Diaper_Put_On() {
    Skinned_Glow::Set(diaperPlaceindicator, false);
    if (!Retext("Pick up the Baby") || !Collider(changingTableBaby, false) ||
        !Switch(playerHandDiaper, false))
        return;
    // Gives the diaper on the baby the colour of the one that was in her hand. The colour is read
    // from the shared material and written through the renderer's own material() call. If the hand
    // diaper has no renderer or no material, the baby's diaper simply keeps its colour.
    auto* held = playerHandDiaper->GetComponentInChildren<engine::MeshRenderer>(true);
    if (held && held->sharedMaterial())
        if (auto m = babydirtydiaper->material())
            m->SetColor(held->sharedMaterial()->color());
    babydirtydiaper->SetEnabled(true);
    // The baby becomes pickable a second later, so the new diaper is seen on the baby before the
    // next prompt can be acted on.
    Invoke("BabyColliderEnable", 1.0f);
}

// Turns the changing-table baby from an engage item into a pickable one. The collider was switched
// off in Step_06 and comes back only after the tag has changed, so the baby is not offered under
// the old tag in between.
void ChangeDiaper::BabyColliderEnable() {
    if (!Diaper_Glow(true))
        return;
    changingTableBaby->tag = "pickable";
    if (!Collider(changingTableBaby, true))
        return;
    auto* pick = changingTableBaby->GetComponent<pickableObject>();
    if (!pick)
        return (void)Missing("pickableObject on referenceManager.changingTableBaby");
    pick->_objEvent.AddListener(Next(&ChangeDiaper::Step_07_Baby_Picked));
    pick->SetEnabled(true);
}

void ChangeDiaper::Step_07_Baby_Picked() {
    if (!Diaper_Glow(false) || !Collider(changingTableBaby, false))
        return;
    // BabyColliderEnable has already found this component, since it is what hooked this step.
    changingTableBaby->GetComponent<pickableObject>()->SetEnabled(false);
    if (!Retext("Put down the baby in Crib") || !Switch(changingTableBaby, false) ||
        !Switch(babyHand, true))
        return;
    Arm(Arm_Kind::Engage, cribe, Next(&ChangeDiaper::Step_08_Baby_In_Crib));
}

// The reverse of Step_07: the crib's baby is shown, the one in her hands is hidden and the hand
// pose is released before the closing wait.
void ChangeDiaper::Step_08_Baby_In_Crib() {
    if (!Glow(cribe, false) || !Collider(cribe, false) || !Switch(roombaby, true) ||
        !Switch(babyHand, false) || !IK_Off())
        return;
    StartCoroutine(Finish());
}

engine::Routine ChangeDiaper::Finish() {
    co_await engine::wait_seconds(2.0);
    Success();
}

void ChangeDiaper::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("checkPoint", checkPoint);
    v.Required("trashBin", trashBin);
    v.Required("powderSprinkle", powderSprinkle);
    v.Required("cribe", cribe);
    v.Required("LevelStartPosition", LevelStartPosition);
}

}  // namespace game

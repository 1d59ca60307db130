/*
 * Runs the breakfast level as a chain of callbacks: a step changes the scene, then registers the
 * next step on the object the player must use. Start copies the hub's pointers and arms the
 * kitchen checkpoint; a countdown and a timed routine carry the chain on where no item is used,
 * and a second routine ends it in Success. The scene helpers return false on failure, and a step
 * that tests such a result returns before arming what follows, so the level stays at that step.
 */
#include "game/story/level2_Toast.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/Main_Audio.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/IKControl.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/pickableObject.h"
#include "game/story/timerCount.h"

namespace game {

namespace {

// The mesh renderer an item shows itself with (on it or below it).
engine::MeshRenderer* RendererOf(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

}  // namespace

level2_Toast::level2_Toast() {
    // Equals the number of Text calls: one in Start, one in Spread_Jam and one in each step except
    // 3, 9 and 15, so 1 + 1 + 12 = 14.
    Objective_Count = 14;
    Expose("Step_01_Kitchen_Reached", &level2_Toast::Step_01_Kitchen_Reached);
    Expose("Step_02_Bread_Picked", &level2_Toast::Step_02_Bread_Picked);
    Expose("Step_03_Toaster_Used", &level2_Toast::Step_03_Toaster_Used);
    Expose("Step_04_Countdown_Ended", &level2_Toast::Step_04_Countdown_Ended);
    Expose("Step_05_Fridge_Opened", &level2_Toast::Step_05_Fridge_Opened);
    Expose("Step_06_Jam_Picked", &level2_Toast::Step_06_Jam_Picked);
    Expose("Step_07_Jam_Placed", &level2_Toast::Step_07_Jam_Placed);
    Expose("Step_08_First_Loaf_Picked", &level2_Toast::Step_08_First_Loaf_Picked);
    Expose("Step_09_Knife_Picked", &level2_Toast::Step_09_Knife_Picked);
    Expose("Step_10_Toast_On_Plate", &level2_Toast::Step_10_Toast_On_Plate);
    Expose("Step_11_Second_Loaf_Picked", &level2_Toast::Step_11_Second_Loaf_Picked);
    Expose("Step_12_Second_Loaf_Placed", &level2_Toast::Step_12_Second_Loaf_Placed);
    Expose("Step_13_Milkshake_Picked", &level2_Toast::Step_13_Milkshake_Picked);
    Expose("Step_14_Plate_Picked", &level2_Toast::Step_14_Plate_Picked);
    Expose("Step_15_Placed_On_Table", &level2_Toast::Step_15_Placed_On_Table);
}

// Takes the pointers once, so a later change to a hub field is not seen here. The hand targets and
// the IK control are not copied; steps read them through hub_, which must therefore outlive the
// level.
void level2_Toast::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
    Timer = hub_->Timer;
    toaster = hub_->toaster;
    toasterToast = hub_->toasterToast;
    untoastedhand = hub_->untoastedhand;
    toasterToast1 = hub_->toasterToast1;
    toasterToast2 = hub_->toasterToast2;
    fridgeDoor = hub_->fridgeDoor;
    JamBottle = hub_->JamBottle;
    jamBottleShelf = hub_->jamBottleShelf;
    jamWithoutCap = hub_->jamWithoutCap;
    jamHand = hub_->jamHand;
    knifeHand = hub_->knifeHand;
    ToastedHand1 = hub_->ToastedHand1;
    ToastedHand2 = hub_->ToastedHand2;
    jamApplied = hub_->jamApplied;
    ShakeHand = hub_->ShakeHand;
    plateHand = hub_->plateHand;
    knifeIk = hub_->knifeIk;
    knifeAnim = hub_->knifeAnim;
    bedRoomDoor = hub_->bedRoomDoor;
    instructionsPanel = hub_->instructionsPanel;
    dialogueText = hub_->dialogueText;
}

void level2_Toast::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    // The conditions run left to right and stop at the first failure, so the order of the calls is
    // the order of the changes.
    if (!Place_At(initPos) || !Glow(bedRoomDoor, false) || !Body_And_Camera(true))
        return;
    if (!Checkpoint(checkPoint, Next(&level2_Toast::Step_01_Kitchen_Reached)))
        return;
    Text("Go to the kitchen and prepare breakfast for yourself.");
}

void level2_Toast::Step_01_Kitchen_Reached() {
    // The hand target is set before the item is armed, so it is in place by the time a pick can
    // happen.
    if (!With(untoastedPlate, hub_->UnTosstedHandIk, Hands::Right) ||
        !Arm(Arm_Kind::Pickable, untoastedPlate, Next(&level2_Toast::Step_02_Bread_Picked)))
        return;
    Text("Pick up the Bread toasts ");
}

void level2_Toast::Step_02_Bread_Picked() {
    Sound();
    if (!Arm(Arm_Kind::Engage, toaster, Next(&level2_Toast::Step_03_Toaster_Used)))
        return;
    Text("Put bread toast in a toaster.");
}

void level2_Toast::Step_03_Toaster_Used() {
    Sound();
    // The slices leave the hand and appear in the toaster in the same step, and the toaster is
    // disarmed so it cannot be used again during the countdown.
    if (!Panel_Off() || !IK_Off() || !Switch(toasterToast, true) || !Switch(untoastedhand, false) ||
        !Disarm(toaster))
        return;
    // Covers both an unset Timer and a Timer without the component; either one stops the step
    // before the clock is shown.
    auto* countdown = Timer ? Timer->GetComponent<timerCount>() : nullptr;
    if (!countdown)
        return (void)Missing("the countdown on referenceManager.Timer");
    Timer->SetActive(true);
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->timerPlay();
    // No item is armed in this step: the countdown's event alone leads to step 4.
    countdown->_timerEvent.AddListener(Next(&level2_Toast::Step_04_Countdown_Ended));
}

void level2_Toast::Step_04_Countdown_Ended() {
    if (!Switch(ToasterEnd, true))
        return;
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->timerStop();
    if (!Text("Open the fridge door.") || !toasterToast)
        return (void)Missing("toasterToast");
    engine::Transform* toast = toasterToast->transform();
    // Raises the toast on y only: from a height of 1.0 it would go to 1.132.
    toast->SetPosition(toast->position() + glm::vec3(0.0f, Toast_Pop_Height, 0.0f));
    Arm(Arm_Kind::Interactable, fridgeDoor, Next(&level2_Toast::Step_05_Fridge_Opened));
}

void level2_Toast::Step_05_Fridge_Opened() {
    if (!Text("Pick up the jam bottle.") || !Glow(fridgeDoor, false))
        return;
    // The fridge is opened again for the milkshake, and a listener left on it could run this step
    // a second time.
    fridgeDoor->GetComponent<interactableObject>()->_firstEvent.RemoveAllListeners();
    Arm(Arm_Kind::Pickable, JamBottle, Next(&level2_Toast::Step_06_Jam_Picked));
}

void level2_Toast::Step_06_Jam_Picked() {
    Sound();
    if (!Text("Put a jam bottle on the shelf.") || !Switch(jamBottleShelf, true))
        return;
    Arm(Arm_Kind::Engage, jamBottleShelf, Next(&level2_Toast::Step_07_Jam_Placed));
}

void level2_Toast::Step_07_Jam_Placed() {
    Sound();
    // The jar in the hand is exchanged for the one without its cap, and the knife appears now, one
    // step before it is armed.
    if (!Text("Pick one loaf of bread from the toaster.") || !Switch(jamHand, false) || !IK_Off() ||
        !Switch(jamWithoutCap, true) || !Switch(knife, true) || !Disarm(jamBottleShelf))
        return;
    Arm(Arm_Kind::Pickable, toasterToast1, Next(&level2_Toast::Step_08_First_Loaf_Picked));
}

void level2_Toast::Step_08_First_Loaf_Picked() {
    Sound();
    // The knife goes to the left hand because the right one is holding the toast.
    if (!Text(" Pick a knife to apply jam on it.") ||
        !With(knife, hub_->knifeTomatoIk, Hands::Left))
        return;
    Arm(Arm_Kind::Pickable, knife, Next(&level2_Toast::Step_09_Knife_Picked));
}

void level2_Toast::Step_09_Knife_Picked() {
    Sound();
    if (!Panel_Off())
        return;
    // The message names whichever is null, and the animation player is reported first if both are.
    if (!knifeAnim || !knifeAnimClip)
        return (void)Missing(knifeAnim ? "knifeAnimClip" : "referenceManager.knifeAnim");
    // The clip is added under its own name, which is the name Play then asks for.
    knifeAnim->AddClip(knifeAnimClip, knifeAnimClip->name);
    knifeAnim->Play(knifeAnimClip->name);
    StartCoroutine(Spread_Jam());
}

// Counted from the start of the knife clip, the jam appears at 1 s and the knife leaves the hand
// at 1 + 4 = 5 s. The plate is armed only after that, so the toast cannot be put down while the
// jam is being spread.
engine::Routine level2_Toast::Spread_Jam() {
    co_await engine::wait_seconds(1.0);
    if (!Switch(jamApplied, true))
        co_return;
    co_await engine::wait_seconds(4.0);
    if (!Switch(knifeHand, false) || !Text("Put a toast on the plate."))
        co_return;
    if (!hub_->_IK) {
        Missing("referenceManager._IK");
        co_return;
    }
    // The left hand lets go of the knife even while the right one still holds the toast.
    hub_->_IK->LeftHandObj = nullptr;
    Arm(Arm_Kind::Engage, chinaPlate, Next(&level2_Toast::Step_10_Toast_On_Plate));
}

void level2_Toast::Step_10_Toast_On_Plate() {
    Sound();
    if (!Text("Pick the second loaf from the toaster.") || !Switch(ToastedHand1, false) ||
        !IK_Off() || !Glow(chinaPlate, false))
        return;
    // The plate is finished with as a target: its listeners go, its script is disabled and its
    // collider is switched off before the first toast is shown on it.
    auto* engage = chinaPlate->GetComponent<engageScript>();
    engage->_engageEvent.RemoveAllListeners();
    engage->SetEnabled(false);
    if (!Collider(chinaPlate, false) || !Switch(plateToasted1, true))
        return;
    Arm(Arm_Kind::Pickable, toasterToast2, Next(&level2_Toast::Step_11_Second_Loaf_Picked));
}

void level2_Toast::Step_11_Second_Loaf_Picked() {
    Sound();
    // The second toast's object has to be on already, because it is itself the target that the
    // player uses next.
    if (!Text(" Put this on top of the other toast on the plate.") || !Switch(plateToasted2, true))
        return;
    // Only its glow shows where the loaf goes.
    if (engine::MeshRenderer* shown = RendererOf(plateToasted2))
        shown->SetEnabled(false);
    Arm(Arm_Kind::Engage, plateToasted2, Next(&level2_Toast::Step_12_Second_Loaf_Placed));
}

void level2_Toast::Step_12_Second_Loaf_Placed() {
    Sound();
    if (!Switch(ToastedHand2, false) || !IK_Off() ||
        !Text("Open the fridge and take a milk shake."))
        return;
    // Undoes the hiding of step 11, so the loaf now shows on the plate.
    if (engine::MeshRenderer* shown = RendererOf(plateToasted2))
        shown->SetEnabled(true);
    if (auto* engage = plateToasted2->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!Glow(plateToasted2, false))
        return;
    // With the script disabled, the glow off and the tag cleared, the placed loaf no longer counts
    // as something to use.
    plateToasted2->tag = "Untagged";
    // The fridge door glows again as a hint; it is still an interactable, with no listener.
    if (!Glow(fridgeDoor, true) || !Collider(shakeGlass, true) || !Glow(shakeGlass, true))
        return;
    // The glass is made pickable piece by piece instead of through Arm: collider, glow, tag, hand
    // target and, last, the listener.
    shakeGlass->tag = "pickable";
    if (!With(shakeGlass, hub_->milkShakeIk, Hands::Right))
        return;
    shakeGlass->GetComponent<pickableObject>()->_objEvent.AddListener(
        Next(&level2_Toast::Step_13_Milkshake_Picked));
}

void level2_Toast::Step_13_Milkshake_Picked() {
    Sound();
    if (!Glow(fridgeDoor, false) || !Text("Pick a toast plate.") || !Collider(plateToasted2, false))
        return;
    // The plate takes the left hand because the milkshake is in the right; both are carried to the
    // table together.
    if (!With(finalPlate, hub_->PlateHandik, Hands::Left))
        return;
    Arm(Arm_Kind::Pickable, finalPlate, Next(&level2_Toast::Step_14_Plate_Picked));
}

void level2_Toast::Step_14_Plate_Picked() {
    if (!Text("Place it on the dining table. "))
        return;
    Sound();
    if (!Switch(shakeTable, true))
        return;
    // The object is on but its mesh stays hidden until step 15, as with the second loaf.
    if (engine::MeshRenderer* shown = RendererOf(shakeTable))
        shown->SetEnabled(false);
    auto* glow = shakeTable->GetComponent<GlowingMaterial_Setting_WW>();
    if (!glow)
        return (void)Missing("GlowingMaterial_Setting_WW on shakeTable");
    // Makes sure index 1 exists before it is written. An empty list becomes two null entries, a
    // list of one keeps its entry at 0, and a longer list keeps its size and has entry 1 replaced.
    if (glow->all_Renders.size() < 2)
        glow->all_Renders.resize(2, nullptr);
    glow->all_Renders[1] = hub_->plateTableIndicator;
    Arm(Arm_Kind::Engage, shakeTable, Next(&level2_Toast::Step_15_Placed_On_Table));
}

void level2_Toast::Step_15_Placed_On_Table() {
    Sound();
    // Both hands are emptied at once, since the glass and the plate arrive together.
    if (!Switch(ShakeHand, false) || !Switch(plateHand, false) || !IK_Off())
        return;
    if (engine::MeshRenderer* shown = RendererOf(shakeTable))
        shown->SetEnabled(true);
    if (!Disarm(shakeTable) || !Switch(plateTable, true))
        return;
    StartCoroutine(Finish());
}

// Leaves the served breakfast in view for a second before the level is reported as won.
engine::Routine level2_Toast::Finish() {
    co_await engine::wait_seconds(1.0);
    Success();
}

// Lists the level object's own fields; the pointers copied from the hub are left out because Start
// fills them.
void level2_Toast::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("initPos", initPos);
    v.Required("checkPoint", checkPoint);
    v.Required("untoastedPlate", untoastedPlate);
    v.Required("knife", knife);
    v.Required("chinaPlate", chinaPlate);
    v.Required("plateToasted1", plateToasted1);
    v.Required("plateToasted2", plateToasted2);
    v.Required("shakeGlass", shakeGlass);
    v.Required("finalPlate", finalPlate);
    v.Required("shakeTable", shakeTable);
    v.Required("plateTable", plateTable);
    v.Required("ToasterEnd", ToasterEnd);
    v.Visit("knifeAnimClip", knifeAnimClip != nullptr, false);
}

}  // namespace game

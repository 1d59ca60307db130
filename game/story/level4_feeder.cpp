/*
 * Runs the feeder level as a chain of steps, each handing over through an armed item, a
 * checkpoint, an event listener, a delayed call or a coroutine. Start fills hub_ and the copied
 * pointers that later steps rely on, so it has to come first. The timed parts (washing, lifting
 * the cap, pouring, shaking) are coroutines that prepare the next step after their waits, the last
 * one ending in Success. A helper that returns false cuts its step short. Several scene objects
 * stand for the same feeder or cap, and steps switch them on and off to show it moving.
 */
#include "game/story/level4_feeder.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "game/audio/Main_Audio.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting.h"
#include "game/story/IKControl.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace game {

namespace {

// Does nothing when there is no Main_Audio instance, so the washing steps don't depend on sound.
void Washing(bool on) {
    Main_Audio* audio = Main_Audio::Instance();
    if (!audio)
        return;
    if (on)
        audio->washingSoundPlay();
    else
        audio->washingSoundStop();
}

}  // namespace

level4_feeder::level4_feeder() {
    // Matches a full run's nine Text calls plus the single Retext in WaitForMilk.
    Objective_Count = 10;
    Expose("Step_01_Feeder_Picked", &level4_feeder::Step_01_Feeder_Picked);
    Expose("Step_02_Sink_Reached", &level4_feeder::Step_02_Sink_Reached);
    Expose("Step_03_Shelf_Reached", &level4_feeder::Step_03_Shelf_Reached);
    Expose("Step_04_Feeder_Put_Down", &level4_feeder::Step_04_Feeder_Put_Down);
    Expose("Step_05_Cap_Removed", &level4_feeder::Step_05_Cap_Removed);
    Expose("Step_06_Bottle_Used", &level4_feeder::Step_06_Bottle_Used);
    Expose("Step_07_Milk_Box_Used", &level4_feeder::Step_07_Milk_Box_Used);
    // Step_07 starts this one by name through Invoke, so the two strings have to stay the same.
    Expose("WaitForMilk", &level4_feeder::WaitForMilk);
    Expose("Step_08_Cap_Put_Back", &level4_feeder::Step_08_Cap_Put_Back);
}

void level4_feeder::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    feederSinkHand = hub_->feederSinkHand;
    feederHand = hub_->feederHand;
    sinkCam = hub_->sinkCam;
    SinkplateIk = hub_->SinkplateIk;
    spongeIk = hub_->spongeIk;
    glassik = hub_->glassik;
    spongeHand = hub_->spongeHand;
    SinkCamIkControl = hub_->SinkCamIkControl;
    feederHandObject = hub_->feederHandObject;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
    diaperpickIK = hub_->diaperpickIK;
    ikAnimation = hub_->ikAnimation;
}

// Uses the item's GlowingMaterial_Setting when it has one and reports success; otherwise, a null
// item included, the result is whatever Glow returns.
bool level4_feeder::Skinned_Glow(engine::GameObject* item, bool on) {
    auto* skinned = item ? item->GetComponent<GlowingMaterial_Setting>() : nullptr;
    if (!skinned)
        return Glow(item, on);
    if (on)
        skinned->Add_Glowing();
    else
        skinned->Remove_Glowing();
    return true;
}

void level4_feeder::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    // The feeder in her hand and the one shown on the shelf both start dirty; Wash_Feeder later
    // gives both the clean material.
    if (!Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) ||
        !Take_Material(feederHandObject, feederDirtyMat) ||
        !Take_Material(feedrShelfNew, feederDirtyMat))
        return;
    // The milk box's collider stays off until Pour_Water turns it on, which keeps the formula out
    // of reach before the water is in.
    if (!Text("Pick feeder from the kitchen's shelf") || !Body_And_Camera(true) ||
        !Place_At(initPos) || !Collider(MilkBox, false) || !Switch(feederShelf, true))
        return;
    auto* pickable = feederShelf->GetComponent<pickableObject>();
    if (!pickable)
        return (void)Missing("the pickableObject on feederShelf");
    // The pickable gets its hand object and IK targets before it is armed, so a pick can't happen
    // with these unset.
    pickable->_IK = diaperpickIK;
    pickable->handChildObject = feederHand;
    pickable->IKObject = ikAnimation;
    if (!Arm(Arm_Kind::Pickable, feederShelf, Next(&level4_feeder::Step_01_Feeder_Picked)))
        return;
    // This comes after the feeder is armed, so when the clip player is missing the report is made
    // with the first step already waiting.
    auto* clips = sinkCam ? sinkCam->GetComponent<engine::Animation>() : nullptr;
    if (!clips)
        return (void)Missing("the clip player of referenceManager.sinkCam");
    clips->SetEnabled(false);
}

void level4_feeder::Step_01_Feeder_Picked() {
    Sound();
    if (!Text("Go to sink to wash it."))
        return;
    Checkpoint(sinkCheckPoint, Next(&level4_feeder::Step_02_Sink_Reached));
}

void level4_feeder::Step_02_Sink_Reached() {
    if (!Text("washing feeder...") || !Switch(sinkCam, true) || !Camera(true) ||
        !Switch(feederSinkHand, true))
        return;
    StartCoroutine(Wash_Feeder());
}

// The sound stops and the feeder turns clean at 5 s; the view goes back at 7 s, when the shelf
// checkpoint is set.
engine::Routine level4_feeder::Wash_Feeder() {
    Washing(true);
    if (!Switch(spongeHand, false))
        co_return;
    if (!SinkCamIkControl || !glassik) {
        Missing("referenceManager.SinkCamIkControl or glassik");
        co_return;
    }
    // The left-hand target is set before glassik and the sink camera are switched on. The
    // right-hand target is left as it was.
    SinkCamIkControl->LeftHandObj = glassik->transform();
    if (!Switch(glassik, true) || !Switch(hub_->fpsNonDrag, false) || !Switch(sinkCam, true) ||
        !Camera(false))
        co_return;
    co_await engine::wait_seconds(5.0);
    Washing(false);
    if (!Take_Material(feederHandObject, feederMat) || !Take_Material(feedrShelfNew, feederMat))
        co_return;
    co_await engine::wait_seconds(2.0);
    Washing(false);
    if (!Text("Move to the shelf again.") || !Switch(sinkCam, false))
        co_return;
    if (!sinkCheckPoint || !thirdPersonCam) {
        Missing("sinkCheckPoint or the camera");
        co_return;
    }
    // Turned to the sink checkpoint's rotation before Camera(true), so the returning view already
    // faces the way the checkpoint does.
    thirdPersonCam->transform()->SetRotation(sinkCheckPoint->transform()->rotation());
    if (!Camera(true) || !Checkpoint(milkCheckPoint, Next(&level4_feeder::Step_03_Shelf_Reached)))
        co_return;
    // Stays off through the wash and comes back once the next checkpoint is in place; an early
    // exit above leaves it off.
    Switch(hub_->fpsNonDrag, true);
}

void level4_feeder::Step_03_Shelf_Reached() {
    if (!Text("Put the feeder on a shelf.") ||
        !Arm(Arm_Kind::Engage, feederPlaced, Next(&level4_feeder::Step_04_Feeder_Put_Down)))
        return;
    // feederShelf is the object she picked in the first step. Its glow, collider and
    // pickableObject go off so that it can't be picked again when Step_04 shows it as the feeder
    // put down.
    if (!Glow(feederShelf, false) || !Collider(feederShelf, false))
        return;
    if (auto* pickable = feederShelf->GetComponent<pickableObject>())
        pickable->SetEnabled(false);
}

void level4_feeder::Step_04_Feeder_Put_Down() {
    Sound();
    if (!Text("Remove feeder cap. ") || !IK_Off() || !Switch(feederHand, false) ||
        !Switch(feederShelf, true))
        return;
    StartCoroutine(Lift_Cap());
}

engine::Routine level4_feeder::Lift_Cap() {
    // The drop spot is disarmed before the wait, so it can't be used twice; the cap becomes usable
    // one second later.
    if (!Disarm(feederPlaced))
        co_return;
    co_await engine::wait_seconds(1.0);
    Arm(Arm_Kind::Engage, placedCap, Next(&level4_feeder::Step_05_Cap_Removed));
}

void level4_feeder::Step_05_Cap_Removed() {
    Sound();
    // The cap is two objects: placedCap on the feeder and capShelf beside it. Showing one and
    // hiding the other moves it, and Step_08 does the reverse.
    if (!Text("Pick a water bottle and pour water into the feeder.") || !Switch(placedCap, false) ||
        !Switch(capShelf, true) || !Disarm(placedCap))
        return;
    Arm(Arm_Kind::Engage, milkShelf, Next(&level4_feeder::Step_06_Bottle_Used));
}

void level4_feeder::Step_06_Bottle_Used() {
    Sound();
    // The pouring camera comes on before the normal one goes off, and Pour_Water swaps back in the
    // opposite order, so the views overlap rather than leave a gap.
    if (!Text("Pouring... ") || !Switch(milkCam, true) || !Camera(false))
        return;
    StartCoroutine(Pour_Water());
}

engine::Routine level4_feeder::Pour_Water() {
    if (!Switch(milkShelf, false) || !Switch(milkIK, true))
        co_return;
    co_await engine::wait_seconds(4.5);
    // The bottle returns to the shelf after 4.5 s but is disarmed, so the water can't be poured
    // again.
    if (!Text("Add formula milk into the feeder.") || !Switch(milkIK, false) || !Camera(true) ||
        !Switch(milkCam, false) || !Switch(milkShelf, true) || !Disarm(milkShelf))
        co_return;
    // Its tag is the scene's; only its collider, component and glow come on.
    if (!Collider(MilkBox, true))
        co_return;
    auto* engage = MilkBox->GetComponent<engageScript>();
    if (!engage) {
        Missing("the engageScript on MilkBox");
        co_return;
    }
    engage->SetEnabled(true);
    engage->_engageEvent.AddListener(Next(&level4_feeder::Step_07_Milk_Box_Used));
    Skinned_Glow(MilkBox, true);
}

void level4_feeder::Step_07_Milk_Box_Used() {
    // The collider goes first, then the engageScript, so the box can't be used again while the
    // formula is stirred in.
    if (!Collider(MilkBox, false))
        return;
    if (auto* engage = MilkBox->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!Camera(false) || !Skinned_Glow(MilkBox, false) || !Switch(MilkBox, false) ||
        !Switch(milkHands, true) || !Switch(ikMilk, true) || !Switch(ikSpoon, true))
        return;
    // The hands stay up for Milk_Seconds, 8 s, before WaitForMilk hides them and asks for the cap.
    Invoke("WaitForMilk", Milk_Seconds);
}

void level4_feeder::WaitForMilk() {
    if (!Switch(milkHands, false) || !Switch(ikMilk, false) || !Switch(ikSpoon, false) ||
        !Switch(MilkBox, true) || !Camera(true))
        return;
    // The panel is still up from the milk step: only its words change.
    if (!Retext("Put the cap back on the feeder.") || !Collider(capShelf, true))
        return;
    auto* engage = capShelf->GetComponent<engageScript>();
    if (!engage)
        return (void)Missing("the engageScript on capShelf");
    capShelf->tag = "engage";
    engage->SetEnabled(true);
    // Listeners already on the cap are dropped first, so using it calls Step_08 and nothing added
    // earlier.
    engage->_engageEvent.RemoveAllListeners();
    engage->_engageEvent.AddListener(Next(&level4_feeder::Step_08_Cap_Put_Back));
    Glow(capShelf, true);
}

void level4_feeder::Step_08_Cap_Put_Back() {
    Sound();
    if (!Switch(placedCap, true) || !Switch(capShelf, false))
        return;
    StartCoroutine(Shake_And_Finish());
}

// Shaking starts at 1 s and ends at 3 s, when the feeder is shown again and the panel closes;
// Success follows at 4.5 s.
engine::Routine level4_feeder::Shake_And_Finish() {
    co_await engine::wait_seconds(1.0);
    if (!Camera(false) || !Switch(feederShelf, false) || !Switch(milkMixHands, true))
        co_return;
    co_await engine::wait_seconds(2.0);
    if (!Camera(true) || !Switch(milkMixHands, false) || !Switch(feederShelf, true) || !Panel_Off())
        co_return;
    co_await engine::wait_seconds(1.5);
    Success();
}

// Lists the level object's own references, not those CopyFromHub fills in. The two materials are
// shared pointers, passed as a null test.
void level4_feeder::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("initPos", initPos);
    v.Required("milkShelf", milkShelf);
    v.Required("feederShelf", feederShelf);
    v.Required("feederPlaced", feederPlaced);
    v.Required("placedCap", placedCap);
    v.Required("capShelf", capShelf);
    v.Required("sinkCheckPoint", sinkCheckPoint);
    v.Required("milkCheckPoint", milkCheckPoint);
    v.Required("milkCam", milkCam);
    v.Required("milkIK", milkIK);
    v.Required("feedrShelfNew", feedrShelfNew);
    v.Required("MilkBox", MilkBox);
    v.Required("milkHands", milkHands);
    v.Required("ikMilk", ikMilk);
    v.Required("ikSpoon", ikSpoon);
    v.Required("milkMixHands", milkMixHands);
    v.Visit("feederMat", feederMat != nullptr, false);
    v.Visit("feederDirtyMat", feederDirtyMat != nullptr, false);
}

}  // namespace game

/*
 * Plays the dish-washing level as a chain of callbacks. Start copies the hub's pointers and arms
 * the table item; from there a step either arms the item or checkpoint that calls the next one, or
 * starts a timed coroutine that hands over when the washing ends. The last coroutine finishes with
 * Success. Helpers returning bool are joined with ||, so the first false skips the rest of that
 * step. Later steps read hub_ and the copied pointers without fetching them again, so Start has to
 * run first.
 */
#include "game/story/level3_Dishwash.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/audio/Main_Audio.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/engageScript.h"

namespace game {

namespace {

// With no Main_Audio instance the wash simply goes on in silence.
void Washing(bool on) {
    Main_Audio* audio = Main_Audio::Instance();
    if (!audio)
        return;
    if (on)
        audio->washingSoundPlay();
    else
        audio->washingSoundStop();
}

// Accepts a null item or one without an engageScript and does nothing for either.
void Engage_Off(engine::GameObject* item) {
    if (auto* engage = item ? item->GetComponent<engageScript>() : nullptr)
        engage->SetEnabled(false);
}

}  // namespace

level3_Dishwash::level3_Dishwash() {
    // Matches the six Text calls of a full run: one each in Start, Step_01, Step_02, Step_03,
    // Wash_Plate and Step_04.
    Objective_Count = 6;
    Expose("Step_01_Table_Items_Used", &level3_Dishwash::Step_01_Table_Items_Used);
    Expose("Step_02_Sink_Reached", &level3_Dishwash::Step_02_Sink_Reached);
    Expose("Step_03_Plate_Used", &level3_Dishwash::Step_03_Plate_Used);
    Expose("Step_04_Glass_Used", &level3_Dishwash::Step_04_Glass_Used);
}

void level3_Dishwash::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
    handGlass = hub_->handGlass;
    plateHandEmpty = hub_->plateHandEmpty;
    plateHandSink = hub_->plateHandSink;
    GlassHandSink = hub_->GlassHandSink;
    sinkCam = hub_->sinkCam;
    SpongeIkSink = hub_->SpongeIkSink;
    plateIkSink = hub_->plateIkSink;
    GlassIkSink = hub_->GlassIkSink;
    SpongeHand = hub_->SpongeHand;
    shakeIk = hub_->shakeIk;
    plateIk = hub_->plateIk;
    sinkCamIkcontroller = hub_->sinkCamIkcontroller;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
}

void level3_Dishwash::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    if (!Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) || !Body_And_Camera(true) ||
        !Place_At(initPos))
        return;
    if (!Arm(Arm_Kind::Engage, shakeTableObj, Next(&level3_Dishwash::Step_01_Table_Items_Used)) ||
        !Text("Pick up the glass and plate from the table."))
        return;
    // The table plate and the one in her hand get the same dirty material, so the plate looks the
    // same before and after she takes it.
    if (!Take_Material(plateTable, dirtyChinaPlate) ||
        !Take_Material(plateHandEmpty, dirtyChinaPlate))
        return;
    Take_Material(plateHandSink, dirtyChinaPlate);
}

void level3_Dishwash::Step_01_Table_Items_Used() {
    Sound();
    if (!Text("Go to the sink to wash them.") || !Switch(handGlass, true) ||
        !Switch(plateHandEmpty, true))
        return;
    if (!hub_->_IK)
        return (void)Missing("referenceManager._IK");
    // Both hand targets are set before ikActive, so the IK doesn't start on old ones.
    hub_->_IK->rightHandObj = shakeIk;
    hub_->_IK->LeftHandObj = plateIk;
    hub_->_IK->ikActive = true;
    if (!Switch(shakeTableObj, false))
        return;
    Checkpoint(checkPoint, Next(&level3_Dishwash::Step_02_Sink_Reached));
}

void level3_Dishwash::Step_02_Sink_Reached() {
    Sound();
    if (!Text("Pick a plate.") || !checkPoint || !thirdPerson)
        return (void)Missing("the sink checkpoint or the body");
    // Just the position is copied; her rotation stays as it was.
    thirdPerson->transform()->SetPosition(checkPoint->transform()->position());
    if (!IK_Off() || !Switch(handGlass, false) || !Switch(plateHandEmpty, false) ||
        !Switch(sinkPlate, true) || !Switch(sinkGlass, true))
        return;
    Arm(Arm_Kind::Engage, sinkPlate, Next(&level3_Dishwash::Step_03_Plate_Used));
}

void level3_Dishwash::Step_03_Plate_Used() {
    if (!Text("Washing \u2026") || !Switch(hub_->fpsNonDrag, false))
        return;
    StartCoroutine(Wash_Plate());
}

// The waits add up: the plate turns clean at 3.5 s, the sound stops at 5 s, the rack plate
// replaces the held one at 7 s and the normal view returns at 8 s.
engine::Routine level3_Dishwash::Wash_Plate() {
    Washing(true);
    Engage_Off(sinkPlate);
    if (!Switch(sinkPlate, false) || !Switch(plateHandSink, true) || !Switch(plateIkSink, true) ||
        !Switch(SpongeIkSink, true) || !Camera(false) || !Switch(sinkCam, true))
        co_return;
    co_await engine::wait_seconds(3.5);
    if (!Take_Material(plateHandSink, cleanChinaPlate))
        co_return;
    co_await engine::wait_seconds(1.5);
    Washing(false);
    co_await engine::wait_seconds(2.0);
    if (!Text("Now pick up this glass to wash. ") || !Switch(rackPlate, true) ||
        !Switch(plateHandSink, false))
        co_return;
    co_await engine::wait_seconds(1.0);
    if (!Switch(sinkCam, false) || !Camera(true) || !Switch(plateIkSink, false) ||
        !Switch(SpongeIkSink, false))
        co_return;
    // Armed last, with the view restored, so the glass can't lead to Step_04 while the plate is
    // still being washed.
    Arm(Arm_Kind::Engage, sinkGlass, Next(&level3_Dishwash::Step_04_Glass_Used));
}

void level3_Dishwash::Step_04_Glass_Used() {
    Engage_Off(sinkGlass);
    if (!Text("Washing... ") || !Switch(hub_->fpsNonDrag, false))
        return;
    StartCoroutine(Wash_Glass());
}

// Here the sound stops at 5 s, the glass moves to the rack at 7 s, the sink view ends at 8.5 s and
// Success comes at 10.5 s.
engine::Routine level3_Dishwash::Wash_Glass() {
    Washing(true);
    if (!Switch(sinkGlass, false) || !Switch(SpongeHand, false))
        co_return;
    if (!sinkCamIkcontroller || !GlassIkSink) {
        Missing("referenceManager.sinkCamIkcontroller or GlassIkSink");
        co_return;
    }
    // The glass is washed without the sponge hand, so the right hand has no target and the left
    // follows GlassIkSink. Both are set before the sink camera comes on.
    sinkCamIkcontroller->rightHandObj = nullptr;
    sinkCamIkcontroller->LeftHandObj = GlassIkSink->transform();
    if (!Switch(GlassHandSink, true) || !Switch(GlassIkSink, true) || !Switch(sinkCam, true) ||
        !Camera(false))
        co_return;
    co_await engine::wait_seconds(5.0);
    Washing(false);
    co_await engine::wait_seconds(2.0);
    if (!Switch(hub_->fpsNonDrag, true))
        co_return;
    Washing(false);
    if (!Switch(rackGlass, true) || !Switch(GlassHandSink, false))
        co_return;
    co_await engine::wait_seconds(1.5);
    if (!Panel_Off() || !Switch(sinkCam, false) || !Camera(true))
        co_return;
    co_await engine::wait_seconds(2.0);
    Success();
}

// Covers the level object's own references; the pointers filled by CopyFromHub are not listed.
// Materials are shared_ptr, so they are reported through a null test.
void level3_Dishwash::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("initPos", initPos);
    v.Required("plateTable", plateTable);
    v.Required("shakeTableObj", shakeTableObj);
    v.Optional("shakeSink", shakeSink);
    v.Required("sinkPlate", sinkPlate);
    v.Required("sinkGlass", sinkGlass);
    v.Required("checkPoint", checkPoint);
    v.Required("rackPlate", rackPlate);
    v.Required("rackGlass", rackGlass);
    v.Visit("dirtyChinaPlate", dirtyChinaPlate != nullptr, false);
    v.Visit("dirtyGlass", dirtyGlass != nullptr, true);
    v.Visit("cleanChinaPlate", cleanChinaPlate != nullptr, false);
}

}  // namespace game

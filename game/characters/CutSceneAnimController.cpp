/*
 * Drives an animator by state name, either on request or as a timed flow. In a flow,
 * Start_Anim_Flow picks the step at count, Update_Anim_Flow plays it and starts Step, and Step
 * waits, raises the event, advances count and calls Start_Anim_Flow again, so the chain feeds
 * itself until the list runs out. Enabling the object plays the default state and resets count
 * before any flow begins.
 */
#include "game/characters/CutSceneAnimController.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace game {

const std::string& CutSceneStateName(CutScene_Animations_Enum state) {
    // The order must match the enum, since the value is the index: 4 gives "Idle". A new enum
    // value needs its name here and a larger array size. Both this and kNone are static because
    // the function returns a reference.
    static const std::array<std::string, 30> kNames{
        "Locomotion",     "File_Interacting", "Communicating",   "Bed_Lay_Down",
        "Idle",           "MomAwakingChilds", "Stay_On_Bed",     "WheelChairSittingIdle",
        "Chair_Standup",  "Bed_GetUp",        "Sitting_Down",    "Patient_Laying_Talk",
        "Walking_RWS",    "Walking_FWD",      "GirlSleeping",    "BoySleeping",
        "Meditation",     "ByeBye",           "IdleTP",          "Walking",
        "BoyBedStanding", "GirlBedStanding",  "ApplyToothPaste", "FatherSitDinning",
        "Boysit_talking", "Girlsit_talking",  "Purfume",         "FaceWash",
        "PackingBeg",     "TakingShower"};
    static const std::string kNone;
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : kNone;
}

CutSceneAnimController::CutSceneAnimController() {
    Expose("Start_Anim_Flow", &CutSceneAnimController::Start_Anim_Flow);
    Expose("Play_OneShot_Anim_ByName", &CutSceneAnimController::Play_OneShot_Anim_ByName);
}

void CutSceneAnimController::OnEnable() {
    _This_Animator = GetComponent<engine::Animator>();
    Default_Anim(Animation_State);
    count = 0;
    if (Activate_OnEnable)
        Start_Anim_Flow();
}

void CutSceneAnimController::Default_Anim(CutScene_Animations_Enum state) {
    PlayNow(state);
}

void CutSceneAnimController::Update_One_Anim(CutScene_Animations_Enum state) {
    // Followers ask for their state every physics step: one already playing goes on.
    if (_This_Animator && _This_Animator->GetCurrentStateName(0) == CutSceneStateName(state)) {
        Animation_State = state;
        return;
    }
    PlayNow(state);
}

void CutSceneAnimController::PlayNow(CutScene_Animations_Enum state) {
    Animation_State = state;
    Play_OneShot_Anim_ByName(CutSceneStateName(state));
}

void CutSceneAnimController::Play_OneShot_Anim_ByName(std::string state) {
    // A value beyond the enum yields an empty name, which is dropped here and leaves the animator
    // as it was.
    if (_This_Animator && !state.empty())
        _This_Animator->Play(state);
}

void CutSceneAnimController::Start_Anim_Flow() {
    if (AnimFlow.empty())
        return;
    if (count >= static_cast<int>(AnimFlow.size())) {
        // Reset before the loop test, so a flow that has ended without looping can be started
        // again from its first step.
        count = 0;
        if (!FlowLoop)
            return;
    }
    Update_Anim_Flow(AnimFlow[count]._CutScene_Animation);
}

void CutSceneAnimController::Update_Anim_Flow(CutScene_Animations_Enum state) {
    PlayNow(state);
    // Root motion comes from the step at count, not from the state passed in.
    if (_This_Animator && count >= 0 && count < static_cast<int>(AnimFlow.size()))
        _This_Animator->applyRootMotion = AnimFlow[count].RootMotion;
    StartCoroutine(Step());
}

engine::Routine CutSceneAnimController::Step() {
    // Gives the animator time to enter the state just played; asked sooner, it could still report
    // the previous state's clips.
    co_await engine::end_of_frame();
    float seconds = 0.0f;
    if (_This_Animator)
        for (const auto& info : _This_Animator->GetCurrentAnimatorClipInfo(0))
            if (info.clip)
                seconds += info.clip->length();
    if (count >= 0 && count < static_cast<int>(AnimFlow.size()))
        seconds += AnimFlow[count].Delay;
    co_await engine::wait_seconds(seconds);
    // Checked again because count and AnimFlow are public and may have changed during the wait.
    if (count >= 0 && count < static_cast<int>(AnimFlow.size()))
        AnimFlow[count]._event.Invoke();
    ++count;
    Start_Anim_Flow();
}

}  // namespace game

// CutSceneAnimController: a character's scripted scene, one animation state after another.
//
// Each step plays its state, waits for the clips of the base layer to play once plus its
// delay, raises its event list and moves on; with FlowLoop the flow starts over after the
// last step. The walking crowd uses Update_One_Anim to switch a character's state directly.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}

namespace game {

// The value's name is the state played.
enum class CutScene_Animations_Enum : int {
    Locomotion = 0,
    File_Interacting,
    Communicating,
    Bed_Lay_Down,
    Idle,
    MomAwakingChilds,
    Stay_On_Bed,
    WheelChairSittingIdle,
    Chair_Standup,
    Bed_GetUp,
    Sitting_Down,
    Patient_Laying_Talk,
    Walking_RWS,
    Walking_FWD,
    GirlSleeping,
    BoySleeping,
    Meditation,
    ByeBye,
    IdleTP,
    Walking,
    BoyBedStanding,
    GirlBedStanding,
    ApplyToothPaste,
    FatherSitDinning,
    Boysit_talking,
    Girlsit_talking,
    Purfume,
    FaceWash,
    PackingBeg,
    TakingShower,
};

// The state's name ("" beyond the list).
const std::string& CutSceneStateName(CutScene_Animations_Enum state);

struct AnimData {
    CutScene_Animations_Enum _CutScene_Animation = CutScene_Animations_Enum::Idle;
    bool RootMotion = false;
    float Delay = 0.0f;  // after the step's clips have played
    engine::EventList _event;
};

class CutSceneAnimController final : public engine::Behaviour {
public:
    bool Activate_OnEnable = false;
    bool FlowLoop = false;
    CutScene_Animations_Enum Animation_State = CutScene_Animations_Enum::Idle;
    engine::Animator* _This_Animator = nullptr;  // taken from this object when switched on
    int count = 0;
    std::vector<AnimData> AnimFlow;

    CutSceneAnimController();

    void OnEnable() override;

    void Default_Anim(CutScene_Animations_Enum state);
    void Update_One_Anim(CutScene_Animations_Enum state);
    void Start_Anim_Flow();
    void Update_Anim_Flow(CutScene_Animations_Enum state);
    void Play_OneShot_Anim_ByName(std::string state);

private:
    void PlayNow(CutScene_Animations_Enum state);
    engine::Routine Step();
};

}  // namespace game

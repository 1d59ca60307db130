// Player_Animation_Handler: puts the player's model into named animation states.
//
// A state is chosen when the model is switched on (its own start state, or one per level from
// Level_Strat_Anim), one per dialog line, and the scene may ask for a change after a delay.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}

namespace game {

enum class Player_Animations_Enum : int {
    Locomotion = 0,
    File_Interacting = 1,
    Communicating = 2,
    Bed_Lay_Down = 3,
    Idle = 4,
    Take_Medication = 5,
    Stay_On_Bed = 6,
    WheelChairSittingIdle = 7,
    Chair_Standup = 8,
    Bed_GetUp = 9,
    Sitting_Down = 10,
    Patient_Laying_Talk = 11,
    Walking_RWS = 12,
    Walking_FWD = 13,
    Same = 14,  // keep the state that plays
};

// The start states of one case, indexed by level.
struct Ini_Level_Anim {
    std::vector<Player_Animations_Enum> Anim_Type;
};

class Player_Animation_Handler final : public engine::Behaviour {
public:
    Player_Animations_Enum Animation_State = Player_Animations_Enum::Locomotion;
    engine::Animator* Player_Animator = nullptr;
    bool is_Init_Depends_On_level = false;
    // Entry c: the start states of case c, by level.
    std::vector<Ini_Level_Anim> Level_Strat_Anim;
    std::vector<std::string> Anim_Bool_Id;
    float t = 0.0f;  // delay of the next delayed change

    Player_Animation_Handler();

    void OnEnable() override;

    void Update_Anim_State(Player_Animations_Enum state);
    void Update_Anim_State(int state);
    void Set_Time(float seconds);
    // After t seconds, as Update_Anim_State; t is then 0.
    void Update_Anim_State_Delay(int state);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Delayed(float seconds, int state);
};

}  // namespace game

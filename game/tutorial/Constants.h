// Constants: the home tutorial's key, its length and the numbers its steps are stored as.
#pragma once

namespace game {

struct Constants {
    static constexpr char Can_Play_Tutorial_Pref[] = "Can_Play_Tutorial";
    static constexpr int Total_Tutorial_Steps = 7;
    static constexpr int Never_Finished_Tutorial = 0;
    static constexpr int Finished_Tutorial_Once = 1;
    static constexpr int Skiped_Tutorial_Once = 2;
    static constexpr int Const_Joystick_help = 0;
    static constexpr int Const_Lookround_help = 1;
    static constexpr int Const_Interaction_help = 2;
    static constexpr int Const_Tutotrial_Completed = 3;
};

}  // namespace game

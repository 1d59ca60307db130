/*
 * Turns an animator's state name into a figure pose by exact, case-sensitive comparison with three
 * lists. LateUpdate reads the current state of layer 0 and writes the figure's pose field, which
 * FigureWalk's Update turns into joint angles.
 */
#include "content/world/FigureStatePose.h"

#include <array>

#include "engine/animation/Animator.h"

namespace content {

FigurePose PoseForState(std::string_view state) {
    static constexpr std::array<std::string_view, 8> kSitting{
        "Sitting",        "Sitting_Down",    "WriteSitting",     "WheelChairSittingIdle",
        "Boysit_talking", "Girlsit_talking", "FatherSitDinning", "Meditation"};
    static constexpr std::array<std::string_view, 6> kLying{"Laying",       "Bed_Lay_Down",
                                                            "Stay_On_Bed",  "Patient_Laying_Talk",
                                                            "GirlSleeping", "BoySleeping"};
    static constexpr std::array<std::string_view, 4> kReaching{
        "File_Interacting", "File_Interaction", "ApplyToothPaste", "PackingBeg"};
    for (std::string_view s : kSitting)
        if (state == s)
            return FigurePose::Sit;
    for (std::string_view s : kLying)
        if (state == s)
            return FigurePose::Lie;
    for (std::string_view s : kReaching)
        if (state == s)
            return FigurePose::Reach;
    // Any other name, the empty one included, means Stand, the one pose in which FigureWalk swings
    // the limbs.
    return FigurePose::Stand;
}

void FigureStatePose::LateUpdate() {
    // While either pointer is null the figure keeps the pose it last had.
    if (animator && figure)
        figure->pose = PoseForState(animator->GetCurrentStateName(0));
}

}  // namespace content

// Hand_Movement: slides the tutorial's pointing hand to a target and taps.
//
// Lerp_To switches the hand on and starts its move; the move waits until the hand's own
// appearing animation calls Activate_Start_now, then slides from where the hand is to the
// target (following it if it moves) in about 0.67 seconds and plays "Fingure_Tap". A new
// target abandons the move under way, and switching the hand off stops it.
#pragma once

#include <glm/glm.hpp>

#include "engine/World.h"

namespace game {

class Hand_Movement final : public engine::Behaviour {
public:
    engine::RoutineHandle _Delay;  // the move under way
    glm::vec3 Ini_Pos{0.0f};       // local position at switch-on
    bool StartNow = false;         // the hand may start moving

    Hand_Movement();

    // Each switch-on: waits for the appearing animation again and remembers the place.
    void OnEnable() override;
    // Each switch-off: the move stops.
    void OnDisable() override;

    // Switches the hand on and moves it to `Target`, dropping any move under way.
    void Lerp_To(engine::Transform* Target);
    // Lets the move start (bound to the hand's appearing animation).
    void Activate_Start_now();
    // Back to the local position of the last switch-on.
    void Reset_Pos();
    // Puts the hand at world position `Pos`.
    void Set_Pos(const glm::vec3& Pos);

private:
    engine::Routine Move_To(engine::Ref<engine::Transform> target);
};

}  // namespace game

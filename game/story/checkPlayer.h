// checkPlayer: the trigger that shows the look-around tutorial once per level.
//
// When the player's body walks in, the joystick tutorial gives way to the look-around one for
// five seconds, the look area is covered so the drag goes to the tutorial, and then the
// trigger's object is destroyed.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class checkPlayer final : public engine::Behaviour {
public:
    static constexpr char Player_Tag[] = "Player";
    static constexpr float Look_Around_Seconds = 5.0f;

    bool checkLookAround = false;  // true while the tutorial it started shows

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ShowLookAround();
};

}  // namespace game

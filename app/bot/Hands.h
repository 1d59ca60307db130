// Hands: what the bot does with the controls a player has: turn the view, walk, tap a button.
//
// Fingers does it with touches on the engine's pointer router, as a phone gives them; a
// window test can do it with keyboard and mouse events instead, so the same player plays
// through the desktop controls. Calls come once per frame, before the world ticks.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace app {

class Hands {
public:
    virtual ~Hands() = default;
    // Turns the view by `pixels` of drag on the look area `area` this frame (none: let go).
    virtual void Look(engine::GameObject* area, const glm::vec2& pixels) = 0;
    // Walks by `tilt` of the movement stick `stick` (x right, y forward; zero: stand still).
    virtual void Walk(engine::GameObject* stick, const glm::vec2& tilt) = 0;
    // Presses the on-screen button `widget`; false when it cannot be pressed now.
    virtual bool Tap(const engine::GameObject* widget) = 0;
    // Holds the on-screen button `widget` down (a race button); null lets go. False when it
    // cannot be held now, or when these hands have no way to hold a button.
    virtual bool Hold(engine::GameObject* /*widget*/) { return false; }
    // Lets go of everything held.
    virtual void LiftAll() = 0;
};

}  // namespace app

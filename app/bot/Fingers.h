// Fingers: the bot's two thumbs and its tapping finger, fed to the engine's PointerRouter.
//
// Everything the bot does goes through here as touches in screen pixels, exactly as the
// frontend feeds a real finger: the look thumb rests on the look area and moves by the drag
// asked for each frame (when it nears the area's edge it lifts and lands again near the
// middle, as a thumb would); the stick thumb holds the movement stick off its centre by the
// tilt asked for, and lifts when no tilt is wanted; a tap presses and releases one point. The
// router dispatches what was fed in the next frame's input phase, so call these before the
// frame's World::Tick.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "app/bot/Hands.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class PointerRouter;
}  // namespace engine

namespace app {

// A point of `widget` where a touch would land on it (its centre when free), or nullopt.
std::optional<glm::vec2> TouchPoint(const engine::PointerRouter& router,
                                    const engine::GameObject* widget);

class Fingers final : public Hands {
public:
    static constexpr int kLookFinger = 11;
    static constexpr int kStickFinger = 12;
    static constexpr int kTapFinger = 13;
    static constexpr int kHoldFinger = 14;

    explicit Fingers(engine::PointerRouter& router) : router_(router) {}

    // Moves the look thumb by `pixels` this frame, resting it on `area` first; a null area
    // lifts it.
    void Look(engine::GameObject* area, const glm::vec2& pixels) override;
    // Holds `stick` at `tilt` (x right, y forward; length capped at 1); a zero tilt or a null
    // stick lifts the thumb.
    void Walk(engine::GameObject* stick, const glm::vec2& tilt) override;
    // Taps the middle of `widget`; false (and no touch) when a tap would not land on it.
    bool Tap(const engine::GameObject* widget) override;
    // Keeps a finger down on the middle of `widget` (null: lifts it).
    bool Hold(engine::GameObject* widget) override;
    // Lifts every finger.
    void LiftAll() override;

    bool lookDown() const { return look_.down; }
    bool stickDown() const { return stick_.down; }

private:
    struct Thumb {
        bool down = false;
        glm::vec2 at{0.0f};
        engine::Ref<engine::GameObject> on;
    };
    void Lift(Thumb& thumb, int id);
    void PressLook(engine::GameObject* area);

    engine::PointerRouter& router_;
    Thumb look_;
    Thumb stick_;
    Thumb hold_;
    engine::Ref<engine::GameObject> lookHomeOf_;  // the area lookHome_ was found on
    std::optional<glm::vec2> lookHome_;
    int lookPresses_ = 0;
};

}  // namespace app

/*
 * Records the starting pose in Awake, then blends from it towards the target's present pose in
 * each Update, so a target that moves meanwhile is still met.
 */
#include "game/characters/LevelStart_TP_to_FP_Switching.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void LevelStart_TP_to_FP_Switching::Awake() {
    Current_Time = 0.0f;
    Ini_Pos = transform->position();
    Ini_Rot = transform->eulerAngles();
}

void LevelStart_TP_to_FP_Switching::Update() {
    if (!StartOnAwake || !Target_Pos)
        return;
    // Counts in fractions of Max_Time, which must not be zero: with 2 seconds and a 0.5 second
    // frame it grows by 0.25.
    Current_Time += engine::Time::deltaTime() / Max_Time;
    const float p = _Curve_Pos.Evaluate(Current_Time);
    const float r = _Curve_Rot.Evaluate(Current_Time);
    transform->SetPosition(Ini_Pos +
                           std::clamp(p, 0.0f, 1.0f) * (Target_Pos->position() - Ini_Pos));
    // Each angle on its own, the long way round if that is how the numbers lie.
    transform->SetEulerAngles(Ini_Rot +
                              std::clamp(r, 0.0f, 1.0f) * (Target_Pos->eulerAngles() - Ini_Rot));
    // The rotation curve has no say here, so it should reach 1 no later than the position curve.
    if (p >= 1.0f) {
        StartOnAwake = false;
        End_Event.Invoke();
    }
}

void LevelStart_TP_to_FP_Switching::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Target_Pos", Target_Pos);
}

}  // namespace game

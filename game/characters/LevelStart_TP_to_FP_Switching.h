// LevelStart_TP_to_FP_Switching: glides an object (a camera) from where it was made to a
// target's position and orientation, along a position curve and a rotation curve over
// Max_Time seconds, then raises End_Event. It ends when the position curve reaches 1.
#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace game {

class LevelStart_TP_to_FP_Switching final : public engine::Behaviour {
public:
    engine::Transform* Target_Pos = nullptr;
    bool StartOnAwake = false;  // the glide runs while set; cleared at the end
    engine::AnimationCurve _Curve_Pos;
    engine::AnimationCurve _Curve_Rot;
    float Max_Time = 1.0f;
    float Current_Time = 0.0f;  // normalised
    glm::vec3 Ini_Pos{0.0f};
    glm::vec3 Ini_Rot{0.0f};  // Euler angles, degrees
    engine::EventList End_Event;

    void Awake() override;
    void Update() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game

// Timer_Scripts: the kitchen HUD's cooking countdown: a number, a draining bar and a tick.
//
// Start_timer(T) restarts the timer's object (which stops the old countdown and its sound, so
// a replaced countdown never completes) and counts down: T is shown for one second, then the
// tick loops while the number falls to 0, then the completion sound plays, the completion
// event is raised (about 1 + T seconds after the start) and a second later the display hides.
// Recipes bind their next step to Timer_Complete_Action_Event at run time. While it runs the
// display may fly from Ini_Pos to Timer_Target, shrinking or growing along _Curve; the scene
// starts the fly through Start_Movement. All waits are in scaled time, so a pause holds it.
#pragma once

#include <string>

#include "engine/EventList.h"
#include "engine/World.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class Image;
class Text;
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class Timer_Scripts final : public engine::Behaviour {
public:
    engine::Text* _time_left_text = nullptr;    // the remaining seconds
    engine::Image* Time_Bar = nullptr;          // the remaining fraction (a filled image)
    engine::RoutineHandle _Delay;               // the countdown under way
    engine::AudioClipPtr _defulat_Sound;        // loops while counting down
    engine::AudioClipPtr _Completed_Sound;      // plays once at zero
    engine::GameObject* Time_Obj = nullptr;     // the moving part of the display (has an Animator)
    engine::Transform* Ini_Pos = nullptr;       // the display's start pose
    engine::Transform* Timer_Target = nullptr;  // where the display flies to
    engine::AnimationCurve _Curve;              // easing of the fly over progress 0..1
    float Time_To_Complete = 1.0f;              // seconds the fly takes
    float Scalar_Multiplier = 1.0f;             // uniform scale at the end of the fly
    bool Move_To_Pos = false;                   // the fly is running
    float Current_Time = 0.0f;                  // the fly's progress, 0..1
    engine::EventList Timer_Complete_Action_Event;  // raised when a countdown reaches zero

    Timer_Scripts();

    // Starts a countdown of `_time` seconds, replacing any running one.
    void Start_timer(float _time);
    // Starts the fly of the display (bound in the scene).
    void Start_Movement();

    // Each switch-on: the display goes back to Ini_Pos and its animation starts over.
    void OnEnable() override;
    // The fly step.
    void Update() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Countdown(float _time);
    engine::Animator* TimeObjAnimator() const;
    engine::AudioSource* Source() const;
    void PlayClip(const engine::AudioClipPtr& clip, bool loop) const;
    void ShowTime(const std::string& text, float fill) const;
};

}  // namespace game

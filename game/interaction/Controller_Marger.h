// Controller_Marger: merges the on-screen stick and the look area into the shared input.
//
// The rigs' controllers never read the device; they read StaticVariables::Joy_Stick_Input and
// Mouse_Look_Input, which this publishes every physics step. While a dialogue runs or the level
// has ended both read zero, whatever the player's thumbs do. It also plays footsteps while the
// stick is held: one every footStep_Length seconds and one more when it is let go. The
// footstep test looks at the stick published in the previous step, so the sound trails the
// thumb by one step.
//
// The look drag is published as the drag not yet handed on: each bit of drag reaches
// Mouse_Look_Input once, in the frame it was made (after the input phase, before the cameras'
// LateUpdate), and a physics step publishes only what came since. A frame may run no step or
// several, so handing on the look area's per-frame TouchDist at each step would turn the camera
// twice by one drag, or not at all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class Joystick;
class TouchField;
}  // namespace engine

namespace game {

class FixedButton;

class Controller_Marger final : public engine::Behaviour {
public:
    engine::Joystick* Move_Joy_Stick = nullptr;
    FixedButton* Jump_Button = nullptr;  // no behaviour here
    engine::TouchField* _FixedTouchField = nullptr;
    // Entry 0 holds the clip played last, so it is never picked twice in a row.
    std::vector<engine::AudioClipPtr> m_FootstepSounds;
    engine::AudioSource* m_AudioSource = nullptr;
    float footStep_Length = 0.4f;                   // seconds between footsteps
    float curent_Length = 0.0f;                     // seconds since the last footstep
    bool oneTime = false;                           // the stick moved since it last came to rest
    engine::AudioSource* WC_AudioSource = nullptr;  // no behaviour

    Controller_Marger();

    // Every physics step: footsteps, then the published input (zero while frozen).
    void FixedUpdate() override;
    // Every frame, after the input phase: publishes the look drag of this frame.
    void Update() override;
    // Drag gathered while the merger was off is dropped, not turned all at once.
    void OnEnable() override;
    // Lets go of the stick, drops the drag not yet handed on and zeroes both published inputs.
    void Reset_Controll_Data();
    // Plays a random clip other than the last one once on m_AudioSource.
    void PlayFootStepAudio();
    // Reseeds the footstep picker (tests and bots want a known sequence).

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    bool Frozen() const;
    void PublishLook();

    bool warnedMissing_ = false;
};

}  // namespace game

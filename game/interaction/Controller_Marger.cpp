/*
 * Publishes stick and look input through shared static variables and times footsteps from the same
 * stick value. A physics step handles sound first, then the freeze check, then missing controls,
 * and only then fresh input; a frame update refreshes the look alone. Taking the drag also uses it
 * up, so every reader of the look area goes through that one call.
 */
#include "game/interaction/Controller_Marger.h"

#include <glm/glm.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchField.h"
#include "game/core/StaticVariables.h"
#include "game/interaction/FixedButton.h"

namespace game {

Controller_Marger::Controller_Marger() {
    Expose("Reset_Controll_Data", &Controller_Marger::Reset_Controll_Data);
    Expose("PlayFootStepAudio", &Controller_Marger::PlayFootStepAudio);
}

void Controller_Marger::FixedUpdate() {
    // Last step's published stick, not this step's: the sound follows the published input.
    if (glm::length(StaticVariables::Joy_Stick_Input) > 0.0f) {
        // Marks that a closing footstep is owed, so even a tap shorter than footStep_Length is
        // heard once on release. A freeze zeroes the stick, so it brings the same closing footstep
        // in the next step.
        oneTime = true;
        curent_Length += engine::Time::deltaTime();
        if (footStep_Length <= curent_Length) {
            PlayFootStepAudio();
            curent_Length = 0.0f;
        }
    } else if (oneTime) {
        PlayFootStepAudio();
        oneTime = false;
        curent_Length = 0.0f;
    }

    if (Frozen()) {
        Reset_Controll_Data();
        return;
    }

    if (!Move_Joy_Stick || !_FixedTouchField) {
        // The flag keeps a missing control from logging the error at every physics step.
        if (!warnedMissing_)
            engine::LogError("INPUT: Controller_Marger on '{}' has no stick or look area", name());
        warnedMissing_ = true;
        StaticVariables::Joy_Stick_Input = glm::vec2(0.0f);
        StaticVariables::Mouse_Look_Input = glm::vec2(0.0f);
        return;
    }
    StaticVariables::Joy_Stick_Input =
        glm::vec2(Move_Joy_Stick->Horizontal(), Move_Joy_Stick->Vertical());
    PublishLook();
}

void Controller_Marger::Update() {
    if (Frozen()) {
        Reset_Controll_Data();
        return;
    }
    if (_FixedTouchField)
        PublishLook();
}

void Controller_Marger::OnEnable() {
    if (_FixedTouchField)
        _FixedTouchField->TakeDrag();
}

bool Controller_Marger::Frozen() const {
    return StaticVariables::Is_In_Dialog_Mode || StaticVariables::Is_Level_Complete ||
           StaticVariables::Is_Level_Fail;
}

// Needs a look area; both callers check for one first.
void Controller_Marger::PublishLook() {
    StaticVariables::Mouse_Look_Input = _FixedTouchField->TakeDrag();
}

void Controller_Marger::Reset_Controll_Data() {
    // Both controls are tested here because a frozen step calls this before FixedUpdate checks for
    // missing ones.
    if (Move_Joy_Stick)
        Move_Joy_Stick->ResetStick();
    if (_FixedTouchField)
        _FixedTouchField->TakeDrag();
    StaticVariables::Joy_Stick_Input = glm::vec2(0.0f);
    StaticVariables::Mouse_Look_Input = glm::vec2(0.0f);
}

void Controller_Marger::PlayFootStepAudio() {
    if (!m_AudioSource || m_FootstepSounds.empty())
        return;
    // A single clip has nothing to alternate with: it just plays.
    if (m_FootstepSounds.size() == 1) {
        m_AudioSource->PlayOneShot(m_FootstepSounds[0]);
        return;
    }
    // The pick starts at 1 because entry 0 was played last. With clips A, B, C and n = 2, C plays
    // and the order becomes C, B, A, which rules C out for the next pick.
    const size_t n = 1 + static_cast<size_t>(
                             engine::Random::Range(static_cast<int>(m_FootstepSounds.size()) - 1));
    m_AudioSource->PlayOneShot(m_FootstepSounds[n]);
    std::swap(m_FootstepSounds[n], m_FootstepSounds[0]);
}

void Controller_Marger::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Move_Joy_Stick", Move_Joy_Stick);
    v.Optional("Jump_Button", Jump_Button);
    v.Required("_FixedTouchField", _FixedTouchField);
    v.Required("m_AudioSource", m_AudioSource);
    v.Optional("WC_AudioSource", WC_AudioSource);
}

}  // namespace game

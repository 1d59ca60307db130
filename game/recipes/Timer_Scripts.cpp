/*
 * Runs a countdown as a coroutine and, apart from it, flies its display in Update. Start_timer
 * switches the object off and on before it starts Countdown, and switching on runs OnEnable, which
 * puts the display back at its start pose. Countdown drives the text, bar and sounds through
 * ShowTime and PlayClip, then raises the event and hides the object. Start_Movement just sets a
 * flag; Update then advances Current_Time each frame until it passes 1.
 */
#include "game/recipes/Timer_Scripts.h"

#include <algorithm>
#include <charconv>
#include <glm/glm.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// A plain number: 5 shows as "5", 2.5 as "2.5".
std::string PlainNumber(float value) {
    // The shortest text that reads back as the same float fits well within 32 characters. to_chars
    // writes no terminator, so the string is cut at res.ptr.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace

Timer_Scripts::Timer_Scripts() {
    Expose("Start_timer", &Timer_Scripts::Start_timer);
    Expose("Start_Movement", &Timer_Scripts::Start_Movement);
}

void Timer_Scripts::Start_timer(float _time) {
    if (_Delay)
        StopCoroutine(_Delay);
    // The restart also stops anything else running on the object, the tick included.
    gameObject->SetActive(false);
    gameObject->SetActive(true);
    // Started after the switch, which would otherwise stop this coroutine too.
    _Delay = StartCoroutine(Countdown(_time));
}

void Timer_Scripts::Start_Movement() {
    Move_To_Pos = true;
}

void Timer_Scripts::OnEnable() {
    if (!Time_Obj)
        return;
    if (Ini_Pos)
        Time_Obj->transform()->SetPosition(Ini_Pos->position());
    if (engine::Animator* animator = TimeObjAnimator()) {
        // Update leaves the animator disabled after a fly, so this also hands the display back to
        // it.
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}

void Timer_Scripts::Update() {
    if (!Move_To_Pos)
        return;
    if (engine::Animator* animator = TimeObjAnimator())
        animator->SetEnabled(false);
    // A fly of no length is over at once; the display stays where it is.
    Current_Time = Time_To_Complete > 0.0f
                       ? Current_Time + engine::Time::deltaTime() / Time_To_Complete
                       : 2.0f;
    const float a = _Curve.Evaluate(Current_Time);
    // With Time_To_Complete 2 and frames of 0.5 s, progress goes 0.25, 0.5, 0.75, 1.0 and each is
    // drawn; the fifth frame gives 1.25 and ends the fly.
    if (Current_Time <= 1.0f) {
        if (!Time_Obj || !Ini_Pos || !Timer_Target)
            return;
        const float c = std::clamp(a, 0.0f, 1.0f);
        engine::Transform* t = Time_Obj->transform();
        t->SetPosition(glm::mix(Ini_Pos->position(), Timer_Target->position(), c));
        // Scale runs from 1 to Scalar_Multiplier: with a multiplier of 0.5, c = 0.5 gives 0.75.
        t->SetLocalScale(glm::vec3(1.0f + c * (Scalar_Multiplier - 1.0f)));
    } else {
        Move_To_Pos = false;
        Current_Time = 0.0f;
    }
}

engine::Routine Timer_Scripts::Countdown(float _time) {
    float remaining = _time;
    ShowTime(PlainNumber(_time), _time);
    co_await engine::wait_seconds(1.0);

    PlayClip(_defulat_Sound, true);
    const float start = _time;
    // A time of zero or less skips the loop, so the division by start never meets a zero.
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        // Truncation toward zero, so the last overshoot below 0 still reads 0.
        ShowTime(std::to_string(static_cast<int>(remaining)), remaining / start);
        co_await engine::next_frame();
    }

    PlayClip(_Completed_Sound, false);
    Timer_Complete_Action_Event.Invoke();
    // A listener may have restarted the timer; this countdown is then stopped and the wait
    // below never ends.
    co_await engine::wait_seconds(1.0);
    gameObject->SetActive(false);
}

engine::Animator* Timer_Scripts::TimeObjAnimator() const {
    return Time_Obj ? Time_Obj->GetComponent<engine::Animator>() : nullptr;
}

engine::AudioSource* Timer_Scripts::Source() const {
    return gameObject->GetComponent<engine::AudioSource>();
}

// Both sounds share one AudioSource, so the completion clip takes the place of the looping tick.
void Timer_Scripts::PlayClip(const engine::AudioClipPtr& clip, bool loop) const {
    engine::AudioSource* source = Source();
    if (!source)
        return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

void Timer_Scripts::ShowTime(const std::string& text, float fill) const {
    if (_time_left_text)
        _time_left_text->text = text;
    if (Time_Bar)
        Time_Bar->SetFillAmount(fill);
}

void Timer_Scripts::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_time_left_text", _time_left_text);
    v.Required("Time_Bar", Time_Bar);
    v.Required("Time_Obj", Time_Obj);
    v.Required("Ini_Pos", Ini_Pos);
    v.Required("Timer_Target", Timer_Target);
}

}  // namespace game

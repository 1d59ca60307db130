/*
 * Moves a hand to a target in one coroutine that first waits for a flag and ends with a tap
 * animation. Lerp_To starts the coroutine, Activate_Start_now releases it, and OnEnable resets the
 * flag. The handle in _Delay keeps at most one move alive, so two never fight over the position.
 */
#include "game/interaction/Hand_Movement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace game {

namespace {
// Progress per second of a move (a move takes 1 / 1.5 seconds).
constexpr float kMoveSpeed = 1.5f;
// A hand this close to its target taps without moving.
constexpr float kArrivedDistance = 0.25f;
}  // namespace

Hand_Movement::Hand_Movement() {
    Expose("Activate_Start_now", &Hand_Movement::Activate_Start_now);
    Expose("Reset_Pos", &Hand_Movement::Reset_Pos);
}

void Hand_Movement::OnEnable() {
    StartNow = false;
    Ini_Pos = transform->localPosition();
}

void Hand_Movement::OnDisable() {
    StopCoroutine(_Delay);
    _Delay = {};
}

void Hand_Movement::Lerp_To(engine::Transform* Target) {
    if (!Target) {
        engine::LogError("HINT: '{}' was sent to no target", name());
        return;
    }
    // Switching on comes before the coroutine starts, because OnEnable clears StartNow and
    // OnDisable stops the move. A hand that is already on keeps its StartNow value.
    gameObject->SetActive(true);
    StopCoroutine(_Delay);
    _Delay = StartCoroutine(Move_To(Target));
}

void Hand_Movement::Activate_Start_now() {
    StartNow = true;
}

void Hand_Movement::Reset_Pos() {
    transform->SetLocalPosition(Ini_Pos);
}

void Hand_Movement::Set_Pos(const glm::vec3& Pos) {
    transform->SetPosition(Pos);
}

engine::Routine Hand_Movement::Move_To(engine::Ref<engine::Transform> target) {
    while (!StartNow)
        co_await engine::next_frame();
    // The target can vanish during the wait; the hand then neither moves nor taps.
    if (!target)
        co_return;
    const glm::vec3 start = transform->position();
    // Measured once, so it only decides whether to slide at all; t alone ends a slide whose target
    // still exists.
    const float distance = glm::distance(start, target->position());
    float t = 0.0f;
    while (t <= 1.0f && distance > kArrivedDistance && target) {
        t += engine::Time::deltaTime() * kMoveSpeed;
        // The cap makes the last step land exactly on the target: with frames of 0.1 seconds t
        // grows by 0.15 and reaches 1.05 on the seventh.
        transform->SetPosition(start + (target->position() - start) * std::min(t, 1.0f));
        co_await engine::next_frame();
    }
    if (auto* animator = GetComponent<engine::Animator>())
        animator->Play("Fingure_Tap");
}

}  // namespace game

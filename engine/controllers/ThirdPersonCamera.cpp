#include "engine/controllers/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}
}  // namespace

void ThirdPersonCamera::OnEnable() {
    // Switching the object off stops its routines, so a turn may have been cut short.
    if (!turn_.IsRunning())
        Cam_Changing_Pos = false;
}

void ThirdPersonCamera::LateUpdate() {
    if (turn_.IsRunning()) {
        PlaceBehindPivot();
        PlacePivot();
        return;
    }
    if (hasPlaced_ && !SameRotation(transform->localRotation(), placed_))
        TakeAnglesFromRotation();
    if (!lockCamera && Time::timeScale() > 0.0f) {
        const glm::vec2 drag = ReadInput(lookInput);
        yaw = std::fmod(yaw + drag.x * lookSensitivity * lookScale, 360.0f);
        if (drag.y != 0.0f)
            pitch = std::clamp(pitch - drag.y * lookSensitivity * lookScale, minPitch, maxPitch);
    }
    Place();
}

void ThirdPersonCamera::LockCamMovement(bool This) {
    lockCamera = This;
}

void ThirdPersonCamera::Lerp_To(Transform* target, float t, bool Can_Deactiavte) {
    if (!target) {
        LogError("CTRL: Lerp_To on '{}' has no target; the camera stays", name());
        return;
    }
    if (!gameObject->activeInHierarchy()) {
        LogError("CTRL: Lerp_To on '{}' while it is switched off; the camera stays", name());
        return;
    }
    turn_.Stop();
    lockCamera = true;
    Cam_Changing_Pos = true;
    turn_ = StartCoroutine(Turn(target->position(), t, Can_Deactiavte));
}

void ThirdPersonCamera::FollowTarget_New(Transform* target) {
    if (target)
        m_Target = target;
    TakeAnglesFromRotation();
}

glm::vec3 ThirdPersonCamera::Pivot() const {
    if (!m_Target)
        return transform->position();
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (collisionMask == 0 || riseFrom <= 0.0f || riseFrom >= height)
        return m_Target->position() + up * height;
    const glm::vec3 from = m_Target->position() + up * riseFrom;
    const float rise = Sweep(from, up, height - riseFrom);
    return from + up * rise;
}

Routine ThirdPersonCamera::Turn(glm::vec3 point, float t, bool release) {
    const glm::quat from = transform->rotation();
    float progress = 0.0f;
    while (progress <= 1.0f) {
        co_await next_frame();
        progress += t > 0.0f ? Time::deltaTime() / t : 2.0f;
        // Aimed from the point the view's line passes through, so the point ends straight
        // ahead even when the camera is held back from the body. That point moves with the
        // look (over the shoulder, leaning ahead), so the aim is refined from its own result.
        glm::quat toward = transform->rotation();
        bool aimed = false;
        for (int refine = 0; refine < 3; ++refine) {
            const glm::vec3 aim = point - LinePoint(toward);
            if (glm::dot(aim, aim) <= 1e-10f)
                break;
            toward = LookRotation(aim);
            aimed = true;
        }
        if (aimed)
            transform->SetRotation(glm::slerp(from, toward, std::min(progress, 1.0f)));
    }
    if (targetLookAt && PivotUsable())
        targetLookAt->SetRotation(transform->rotation());
    TakeAnglesFromRotation();
    Cam_Changing_Pos = false;
    if (release)
        lockCamera = false;
}

void ThirdPersonCamera::TakeAnglesFromRotation() {
    const glm::vec3 e = transform->localEulerAngles();
    pitch = SignedAngle(e.x);
    yaw = e.y;
    placed_ = transform->localRotation();
    hasPlaced_ = true;
}

void ThirdPersonCamera::Place() {
    placed_ = Transform::FromEuler({pitch, yaw, 0.0f});
    hasPlaced_ = true;
    transform->SetLocalRotation(placed_);
    PlaceBehindPivot();
    PlacePivot();
}

void ThirdPersonCamera::PlaceBehindPivot() {
    if (!m_Target)
        return;
    const glm::vec3 pivot = LinePoint(transform->rotation());
    const glm::vec3 back = -transform->forward();
    float arm = distance;
    if (collisionMask != 0) {
        const float clear = std::max(Sweep(pivot, back, distance), std::min(minDistance, distance));
        const float grown = hasArm_ ? arm_ + armReturnSpeed * Time::unscaledDeltaTime() : clear;
        arm = std::min(clear, grown);
    }
    arm_ = arm;
    hasArm_ = true;
    transform->SetPosition(pivot + back * arm);
}

glm::vec3 ThirdPersonCamera::LinePoint(const glm::quat& r) const {
    glm::vec3 at = Pivot();
    if (shoulder != 0.0f) {
        // Stepped aside, short of a wall beside her.
        const glm::vec3 side = r * glm::vec3(shoulder > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
        at += side * Sweep(at, side, std::abs(shoulder));
    }
    const glm::vec3 forward = r * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 flat(forward.x, 0.0f, forward.z);
    if (lookDownLean > 0.0f && forward.y < 0.0f && glm::dot(flat, flat) > 1e-8f) {
        // Leaned ahead by how steeply the view looks down, short of a wall in front.
        const glm::vec3 ahead = glm::normalize(flat);
        at += ahead * Sweep(at, ahead, lookDownLean * -forward.y);
    }
    return at;
}

// How far a sphere of collisionRadius moves from `from` along unit `dir`, up to `want`, before
// it meets a solid on the mask. Rays along the way and beside it, out to the radius a quarter of
// it apart (so the edge of a thin wall or door between them is not missed), stand in for it.
float ThirdPersonCamera::Sweep(const glm::vec3& from, const glm::vec3& dir, float want) const {
    if (collisionMask == 0 || want <= 0.0f)
        return std::max(want, 0.0f);
    const glm::vec3 across =
        std::abs(dir.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 a = glm::normalize(glm::cross(dir, across)) * collisionRadius;
    const glm::vec3 b = glm::normalize(glm::cross(a, dir)) * collisionRadius;
    float clear = want;
    auto cast = [&](const glm::vec3& offset) {
        RaycastHit hit;
        if (Physics::Raycast(from + offset, dir, hit, clear + collisionRadius, collisionMask,
                             QueryTriggerInteraction::Ignore))
            clear = std::min(clear, hit.distance - collisionRadius);
    };
    cast(glm::vec3(0.0f));
    for (const float part : {1.0f, 0.75f, 0.5f, 0.25f})
        for (const glm::vec3& offset : {a, -a, b, -b})
            cast(offset * part);
    return std::max(clear, 0.0f);
}

void ThirdPersonCamera::PlacePivot() {
    if (!targetLookAt || !PivotUsable())
        return;
    if (m_Target)
        targetLookAt->SetPositionAndRotation(Pivot(), transform->rotation());
    else
        targetLookAt->SetRotation(transform->rotation());
}

bool ThirdPersonCamera::PivotUsable() {
    if (!transform->IsChildOf(targetLookAt))
        return true;
    if (!warnedPivot_) {
        LogError("CTRL: targetLookAt of '{}' holds the camera itself; it is left alone", name());
        warnedPivot_ = true;
    }
    return false;
}

}  // namespace engine

/*
 * Keeps a tree of local poses and derives world poses from them on demand. Setters change only
 * local values, then mark the subtree dirty; the world matrix is rebuilt at the next read, parents
 * first. World-space setters convert their input into the parent's space and pass it to the local
 * ones, so every pose change goes through MarkDirty. World rotation and scale are multiplied up
 * the parent chain rather than taken from the matrix.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Maps any angle into 0 to 360, 360 excluded: -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
    float v = std::fmod(degrees, 360.0f);
    if (v < 0.0f)
        v += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 in the addition above.
    if (v >= 360.0f)
        v -= 360.0f;
    // Rounding noise just under a full turn reads as zero, and -0 as 0.
    if (v > 359.9999f || v == 0.0f)
        v = 0.0f;
    return v;
}

}  // namespace

// The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y. ToEuler
// relies on this same order.
glm::quat Transform::FromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // For R = Ry * Rx * Rz: m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z
    // (row, column; glm stores columns first).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    float x, y, z;
    // Near 1 the other terms shrink towards zero and the atan2 calls lose their meaning, so
    // pitches within about 0.26 degrees of vertical snap to vertical. This also keeps asin inside
    // its domain.
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, put it all in Y.
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // At pitch 90 only yaw minus roll can be recovered: yaw 50 with roll 20 reads back as yaw
        // 30, roll 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

// Relies on the rule that a dirty transform has only dirty descendants, which lets repeated
// changes stop here instead of walking the subtree again.
void Transform::MarkDirty() {
    ++changeCount_;
    if (dirty_)
        return;  // descendants are dirty already
    dirty_ = true;
    for (Transform* c : children_)
        c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length because the matrix conversion expects it and rotation() returns it
    // unchanged for a transform without a parent.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

// Rebuilds the cached matrix only when dirty. The parent's matrix is brought up to date in the
// same call, so a clean transform never sits below a dirty one, as MarkDirty requires.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// A plain per-axis product up the chain, so rotations between the levels are not accounted for.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    // Undoes the parent's rotation, so that rotation(), which multiplies parent by local, gives
    // back `q`.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Turns `d` by rotation alone: unlike TransformPoint, it ignores position and scale, so the length
// is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return rotation() * d;
}

void Transform::Translate(const glm::vec3& delta) {
    SetPosition(position() + delta);
}

void Transform::Rotate(const glm::vec3& degrees) {
    // Multiplying on the right turns about the transform's own axes, not the parent's.
    SetLocalRotation(localRotation_ * FromEuler(degrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // stays as it is.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 u = worldUp;
    // An up vector almost parallel to the view direction leaves the sideways axis undefined, so
    // world Z takes its place.
    if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f)
        u = glm::vec3(0, 0, 1);
    // quatLookAtLH gives a rotation whose +Z is `f`, which is our forward.
    SetRotation(glm::quatLookAtLH(f, u));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // Refuses a parent from this transform's own subtree, since the loop would make every walk up
    // the parents endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this)))
        return;
    // The world pose must be read before the links change, as it depends on the old parent.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    }
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    dirty_ = false;  // force MarkDirty to walk the subtree
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        SetLocalScale(ws / ps);
    }
    // Called last, once the links and the pose are final; the early returns above skip it.
    gameObject->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Follows a path like "Arm/Hand" one level per name, taking the first match among the children
// without trying later namesakes. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->gameObject->name == part) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so the size is that of the other siblings: with three children,
    // index 9 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

}  // namespace engine

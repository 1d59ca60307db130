// Transform: position, rotation and scale of a game object, and its place in the object tree.
//
// Local values are stored; world values are derived through the parent chain and cached until
// something above changes. Rotations are quaternions. Euler angles are degrees applied
// Z first, then X, then Y (rotation = Ry * Rx * Rz), and the getters return each angle in
// [0, 360). Properties read in lowerCamel (`position()`), changes go through `Set...` calls.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    // --- local values (relative to the parent)
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // --- world values
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    // World directions of the local axes (+Z forward, +X right, +Y up).
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    // Matrix from local space to world space (and back).
    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;

    // Moves by `delta` in world space.
    void Translate(const glm::vec3& delta);
    // Rotates by Euler degrees around the local axes.
    void Rotate(const glm::vec3& degrees);
    // Turns so that forward points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // --- hierarchy
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name or by a "a/b/c" path of child names (inactive ones too).
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // Counts every change to any transform's local values or parent, so caches of world poses
    // can skip their check while nothing moved.
    static std::uint64_t changeCount() { return changeCount_; }

    // Euler conversion used throughout: degrees (Z, then X, then Y) <-> quaternion.
    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class World;
    void MarkDirty();

    static inline std::uint64_t changeCount_ = 0;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine

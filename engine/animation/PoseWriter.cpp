/*
 * Turns weighted clip samples into changes on transforms and objects. Bind finds the targets of a
 * clip, Add samples its curves at once into flat lists, and Apply sorts those lists by target, so
 * that everything aimed at one transform or object is settled together and written once. Clear has
 * to come before the Adds of a new pose, because Apply leaves the lists filled. The lists hold raw
 * pointers, so Apply should follow while the targets still exist.
 */
#include "engine/animation/PoseWriter.h"

#include <algorithm>
#include <functional>

#include "engine/Log.h"

namespace engine {

namespace {

Transform* Resolve(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

// The enum value serves as an array index, so the values must stay within 0 to
// kAnimatedPropertyCount - 1.
int Index(AnimatedProperty p) {
    return static_cast<int>(p);
}

}  // namespace

// The cache is keyed by clip alone, so one binder must serve a single root. The clip must not be
// null. The returned reference points into the cache vector: binding another new clip may move it,
// and Clear ends it.
const ClipBinder::Targets& ClipBinder::Bind(Transform& root, const AnimationClipPtr& clip) {
    for (const auto& [c, targets] : cache_)
        if (c == clip)
            return targets;
    Targets targets;
    targets.curves.reserve(clip->curves().size());
    for (const CurveBinding& b : clip->curves()) {
        Transform* t = Resolve(root, b.path);
        if (!t)
            Log("ANIM: '{}' has no child '{}' for clip '{}'", root.name(), b.path, clip->name);
        // A missing child still gets an entry, a null one, because Add pairs curves and targets by
        // index. Caching it also keeps the log line from repeating on every use.
        targets.curves.emplace_back(t);
    }
    for (const ActiveTrack& track : clip->activeTracks()) {
        Transform* t = Resolve(root, track.path);
        if (!t)
            Log("ANIM: '{}' has no child '{}' for clip '{}'", root.name(), track.path, clip->name);
        targets.switches.emplace_back(t ? t->gameObject : nullptr);
    }
    cache_.emplace_back(clip, std::move(targets));
    return cache_.back().second;
}

void PoseWriter::Clear() {
    channels_.clear();
    switches_.clear();
}

void PoseWriter::Add(const AnimationClip& clip, const ClipBinder::Targets& targets, float seconds,
                     float weight) {
    // Letting only positive weights in, which also rejects NaN, means a gathered property has a
    // weight sum above 0 to divide by in Write.
    if (!(weight > 0.0f))
        return;
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size() && i < targets.curves.size(); ++i)
        if (Transform* t = targets.curves[i].get())
            channels_.push_back({t, curves[i].property, curves[i].curve.Evaluate(seconds), weight});
    const auto& tracks = clip.activeTracks();
    for (size_t i = 0; i < tracks.size() && i < targets.switches.size(); ++i)
        if (GameObject* go = targets.switches[i].get())
            switches_.push_back({go, tracks[i].curve.Evaluate(seconds) >= 0.5f, weight});
}

void PoseWriter::Apply() {
    // Ordering unrelated pointers with a plain < is unspecified in C++; std::less guarantees a
    // consistent order, which the sorts need.
    const std::less<const void*> before;
    std::sort(channels_.begin(), channels_.end(), [&](const Channel& a, const Channel& b) {
        if (a.target != b.target)
            return before(a.target, b.target);
        return a.property < b.property;
    });
    for (size_t i = 0; i < channels_.size();) {
        Transform* t = channels_[i].target;
        float sum[kAnimatedPropertyCount] = {};
        float weight[kAnimatedPropertyCount] = {};
        for (; i < channels_.size() && channels_[i].target == t; ++i) {
            const int p = Index(channels_[i].property);
            // Write divides this sum by the total weight. Values 4 and 8 at weights 0.25 and 0.75
            // add up to 7 over 1, giving 7. If just the first clip animates the property, 1 over
            // 0.25 gives its full 4, not a mix with the current value.
            sum[p] += channels_[i].value * channels_[i].weight;
            weight[p] += channels_[i].weight;
        }
        Write(*t, sum, weight);
    }

    // The heaviest clip decides; on a tie the one added last (the state faded to).
    std::stable_sort(switches_.begin(), switches_.end(),
                     [&](const Switch& a, const Switch& b) { return before(a.object, b.object); });
    for (size_t i = 0; i < switches_.size();) {
        // The scan relies on the stable sort keeping the order of the Adds: with weights 0.5 and
        // 0.5, the >= below moves the pick to the later entry.
        const Switch* pick = &switches_[i];
        size_t j = i;
        for (; j < switches_.size() && switches_[j].object == pick->object; ++j)
            if (switches_[j].weight >= pick->weight)
                pick = &switches_[j];
        GameObject* go = pick->object;
        const bool on = pick->on;
        i = j;
        // SetActive is called just when the state differs, so a track that holds its value does
        // not switch the object again on every pose.
        if (go->activeSelf() != on && !go->IsDestroyed())
            go->SetActive(on);
    }
}

void PoseWriter::Write(Transform& t, const float* sum, const float* weight) {
    auto has = [&](AnimatedProperty p) { return weight[Index(p)] > 0.0f; };
    auto value = [&](AnimatedProperty p) { return sum[Index(p)] / weight[Index(p)]; };
    auto apply = [&](float& into, AnimatedProperty p) {
        if (has(p))
            into = value(p);
    };
    using P = AnimatedProperty;

    // Starting from the current vector lets axes without a curve keep their value when the whole
    // vector is set.
    if (has(P::PositionX) || has(P::PositionY) || has(P::PositionZ)) {
        glm::vec3 v = t.localPosition();
        apply(v.x, P::PositionX);
        apply(v.y, P::PositionY);
        apply(v.z, P::PositionZ);
        t.SetLocalPosition(v);
    }
    // Euler angles take precedence: if a transform has both kinds of channel, even from different
    // clips, the quaternion parts are ignored. The current angles are read back only when an axis
    // is missing.
    if (has(P::EulerX) || has(P::EulerY) || has(P::EulerZ)) {
        glm::vec3 e(0.0f);
        if (!has(P::EulerX) || !has(P::EulerY) || !has(P::EulerZ))
            e = t.localEulerAngles();
        apply(e.x, P::EulerX);
        apply(e.y, P::EulerY);
        apply(e.z, P::EulerZ);
        t.SetLocalRotation(Transform::FromEuler(e));
    } else if (has(P::RotationX) || has(P::RotationY) || has(P::RotationZ) || has(P::RotationW)) {
        glm::quat q = t.localRotation();
        apply(q.x, P::RotationX);
        apply(q.y, P::RotationY);
        apply(q.z, P::RotationZ);
        apply(q.w, P::RotationW);
        // Opposite quaternions can cancel out: q and -q at equal weights average to zero, which
        // describes no rotation, so the transform keeps the one it has.
        if (glm::dot(q, q) > 1e-12f)
            t.SetLocalRotation(q);
    }
    if (has(P::ScaleX) || has(P::ScaleY) || has(P::ScaleZ)) {
        glm::vec3 s = t.localScale();
        apply(s.x, P::ScaleX);
        apply(s.y, P::ScaleY);
        apply(s.z, P::ScaleZ);
        t.SetLocalScale(s);
    }
}

}  // namespace engine

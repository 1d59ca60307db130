/*
 * Keeps the lists of switched-on players and steps them each frame. An item's slot_ is its index
 * in its roster, or negative when it is in none, so joining and leaving need no search. Leaving
 * only blanks the entry, which lets Animate walk by index while marks and hooks switch players on
 * and off; Compact closes the gaps at the end.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

namespace {

template <class T>
bool Live(const T* item) {
    return item && !item->IsDestroyed() && item->isActiveAndEnabled();
}

}  // namespace

template <class T>
void AnimationSystem::Add(Roster<T>& roster, T& item) {
    if (item.slot_ >= 0)
        return;
    item.slot_ = static_cast<int>(roster.items.size());
    roster.items.push_back(&item);
}

template <class T>
void AnimationSystem::Remove(Roster<T>& roster, T& item) {
    if (item.slot_ < 0)
        return;
    roster.items[static_cast<size_t>(item.slot_)] = nullptr;
    ++roster.holes;
    item.slot_ = -1;
}

// Moves entries down in place, keeping their order, and renumbers slot_ to match: [A, null, C]
// becomes [A, C] with C in slot 1.
template <class T>
void AnimationSystem::Compact(Roster<T>& roster) {
    if (!roster.holes)
        return;
    size_t out = 0;
    for (T* item : roster.items) {
        if (!item)
            continue;
        item->slot_ = static_cast<int>(out);
        roster.items[out++] = item;
    }
    roster.items.resize(out);
    roster.holes = 0;
}

void AnimationSystem::Register(Animator& animator) {
    Add(animators_, animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    Remove(animators_, animator);
}

void AnimationSystem::Register(Animation& player) {
    Add(players_, player);
}

void AnimationSystem::Unregister(Animation& player) {
    Remove(players_, player);
}

void AnimationSystem::Animate(float dt) {
    const TimeState& time = World::Get().time();
    // The unscaled time gets the same kind of cap, so a long stall does not become one huge step.
    const float unscaled = std::min(time.unscaledDeltaTime, time.maximumDeltaTime);

    // Only the entries present when the phase began; newcomers wait for the next frame.
    const size_t animators = animators_.items.size();
    // Indexed rather than iterated, because a Register during a step may reallocate the vector.
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = animators_.items[i];
        if (Live(a))
            a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
    }
    const size_t players = players_.items.size();
    for (size_t i = 0; i < players; ++i) {
        Animation* p = players_.items[i];
        if (Live(p))
            p->Step(dt);
    }
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = animators_.items[i];
        if (Live(a))
            a->RunIKPass();
    }
    Compact(animators_);
    Compact(players_);
}

}  // namespace engine

// AnimationSystem: the world's animation service, run in the frame's animation phase.
//
// Animators and clip players join when they are switched on and leave when switched off, so a
// frame's work follows the players that are live. Each frame: every animator steps (by the
// scaled frame time, or the unscaled one in UnscaledTime mode), writing its pose and firing its
// marks; then every clip player steps; then every animator stepped this frame runs its IK pass.
// The lists are walked as they stood when the phase began: a player switched on by a mark
// starts next frame, one switched off or destroyed by a mark is skipped, and the lists are
// compacted after the walk. Time scale 0 freezes everything that follows scaled time.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/World.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem final : public EngineSystem {
public:
    // --- used by Animator and Animation when they are switched on and off
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Register(Animation& player);
    void Unregister(Animation& player);

    // Live animators and clip players (tests and benchmarks).
    size_t animatorCount() const { return animators_.items.size() - animators_.holes; }
    size_t clipPlayerCount() const { return players_.items.size() - players_.holes; }

    // Steps every live animator and clip player by `dt` scaled seconds, then the IK pass.
    void Animate(float dt) override;

private:
    template <class T>
    struct Roster {
        std::vector<T*> items;
        size_t holes = 0;
    };
    template <class T>
    static void Add(Roster<T>& roster, T& item);
    template <class T>
    static void Remove(Roster<T>& roster, T& item);
    template <class T>
    static void Compact(Roster<T>& roster);

    Roster<Animator> animators_;
    Roster<Animation> players_;
};

}  // namespace engine

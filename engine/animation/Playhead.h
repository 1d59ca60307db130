// Playhead: where a player is in a clip, and which marks it passed on the way.
//
// The time counts seconds since the clip started and keeps counting over loops and past the
// end, so the normalized time of a looping state reads 2.5 halfway through its third pass.
// Each step covers (previous time, new time]; the step right after a (re)start also covers
// its start instant, so a mark at 0 fires once per start. A looping clip repeats its marks on
// every pass, in order, however many passes one step jumps over (marks at the end of a pass
// come before the marks at the start of the next). A clip that does not loop fires each mark
// once and holds at its end. A step that does not move fires nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Behaviour;

// A mark passed in a step: the clip (kept alive until it fires) and the mark's index in it.
struct DueMark {
    AnimationClipPtr clip;
    std::size_t index;
};

class Playhead {
public:
    // Starts over at `seconds`; marks at that instant fire with the next step that moves.
    void Restart(double seconds = 0.0);
    // Moves on by `delta` seconds (0 or less holds) and appends the marks passed, in order.
    void Advance(const AnimationClipPtr& clip, bool loop, double delta, std::vector<DueMark>& due);

    // Seconds since the start.
    double time() const { return time_; }
    // The position inside a clip of `length` seconds.
    float LocalTime(float length, bool loop) const;
    // Passes done (1 = one full pass); a clip of length 0 reads 1 once it has moved.
    double NormalizedTime(float length) const { return Normalize(time_, length); }
    // True when the last step went over normalized time `point` + k for some whole k >= 0
    // (a looping state's exit time comes round once a pass).
    bool Crossed(double point, float length) const;

private:
    static double Normalize(double seconds, float length);

    double time_ = 0.0;
    double previous_ = 0.0;  // time before the last step
    bool fresh_ = true;      // the start instant has not been covered yet
    bool stepIncludedStart_ = false;
};

// Calls each due mark's method on the components of `player`'s object, in order; stops when
// the player is switched off or destroyed by one of them. A mark nobody answers is logged.
void FireMarks(Behaviour& player, const std::vector<DueMark>& due);

}  // namespace engine

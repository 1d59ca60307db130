// Synth: the building blocks the game's sounds are made from, and the finish every clip gets.
//
// A clip is rendered from a function of time (seconds) into mono 44.1 kHz floats, then
// finished: scaled so its peak sits at a chosen level (so no mix of a few sounds clips), and
// either faded at both ends (a one-shot starts and stops on silence) or closed into a loop
// whose end runs into its start without a seam. Everything is deterministic: the same recipe
// gives the same samples on every run, so tests can measure what players hear.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

inline constexpr int kRate = 44100;
inline constexpr float kTau = 6.2831853f;

// A small deterministic noise source in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u | 1u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass; `amount` in (0, 1], larger lets more through.
struct LowPass {
    float amount;
    float state = 0.0f;
    float operator()(float x) { return state += (x - state) * amount; }
};

// The frequency of a note `semitones` from A4 (440 Hz).
float Note(float semitones);
float Sine(float freq, float t);
// A sine whose frequency glides exponentially from `from` to `to` over `seconds`.
float Glide(float from, float to, float seconds, float t);
// A soft attack of `attack` seconds then an exponential decay at `decay` per second; 0 before
// the start.
float Pluck(float t, float attack, float decay);
// 0 before `start`, a `fade`-second ramp up, 1 until `end` - `fade`, a ramp down, 0 after.
float Window(float t, float start, float end, float fade);

using Fill = std::function<float(float t)>;

// Instruments of the background tracks.
enum class Instrument : std::uint8_t {
    Pad,    // soft swelling chord tone
    Piano,  // struck, fading, a little bright at first
    Bell,   // music-box tine
    Bass,   // round plucked low note
};

// One note of a score: starts at `start` seconds, is held `length` seconds, then rings out.
struct Voice {
    float start;
    float length;
    float freq;
    float level;
    Instrument instrument;
};

// The score played into a buffer of `seconds` plus however long the last notes ring.
std::vector<float> Play(const std::vector<Voice>& score, float seconds);
// A fill that reads back a played buffer (silence past its end).
Fill FromBuffer(std::vector<float> buffer);

// How a rendered clip is finished.
enum class Finish : std::uint8_t {
    OneShot,  // faded in over 2 ms and out over 15 ms
    Loop,     // `seconds` long; the sound past the end is blended into the start
};

// Renders `fill` for `seconds` (plus a tail that a loop folds back), finishes it and scales it
// to `peak` (0..1). A loop whose fill rings across its end (notes held over) folds the ringing
// onto its start (`foldTail`); one that never settles (noise) is crossfaded instead.
std::shared_ptr<AudioClip> Render(std::string name, float seconds, float peak, Finish finish,
                                  const Fill& fill, bool foldTail = false);

}  // namespace engine::synth

/*
 * Builds clips from functions of time. The small generators give a wave or a level at one instant;
 * Play mixes a score of voices into a buffer, and FromBuffer makes that buffer usable as a fill.
 * Render samples a fill, closes its ends according to the chosen finish, scales the result and
 * puts it into an AudioClip. Since scaling comes last, levels within a score matter relative to
 * each other rather than as absolute loudness.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::synth {

namespace {

constexpr float kFadeIn = 0.002f;
constexpr float kFadeOut = 0.015f;
constexpr float kFoldTail = 3.0f;    // how long held notes may ring past a loop's end
constexpr float kCrossfade = 0.12f;  // blend length of a loop that never settles

// At least one frame, so the buffers sized with it are never empty, even for zero seconds.
int Frames(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kRate)));
}

std::vector<float> Sample(const Fill& fill, int frames) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] = fill(static_cast<float>(i) / kRate);
    return s;
}

void FadeEnds(std::vector<float>& s) {
    const int n = static_cast<int>(s.size());
    // Each ramp is capped at half the clip, so the two never overlap in a very short sound.
    const int in = std::min(n / 2, Frames(kFadeIn));
    const int out = std::min(n / 2, Frames(kFadeOut));
    for (int i = 0; i < in; ++i)
        s[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    for (int i = 0; i < out; ++i)
        s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(out);
}

// A loop may start anywhere in its cycle: start it at its quietest point near the top, so a
// fresh play does not jump in mid-wave.
void StartQuietly(std::vector<float>& s) {
    const size_t window = std::min(s.size(), static_cast<size_t>(Frames(0.1f)));
    // Quiet on both sides: the new first sample and the one that becomes the last.
    auto loudness = [&s](size_t i) {
        return std::max(std::fabs(s[i]), std::fabs(s[i == 0 ? s.size() - 1 : i - 1]));
    };
    size_t best = 0;
    for (size_t i = 1; i < window; ++i)
        if (loudness(i) < loudness(best))
            best = i;
    // Rotation keeps each sample and its neighbours around the cycle, so it is only right once the
    // buffer's end already runs into its start.
    std::rotate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(best), s.end());
}

void Scale(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float x : s)
        top = std::max(top, std::fabs(x));
    // A silent buffer has no peak to scale from, and dividing by it would fill the clip with NaN.
    if (top <= 0.0f)
        return;
    const float k = peak / top;
    for (float& x : s)
        x *= k;
}

}  // namespace

float Note(float semitones) {
    return 440.0f * std::pow(2.0f, semitones / 12.0f);
}

float Sine(float freq, float t) {
    return std::sin(kTau * freq * t);
}

// Uses the cycles accumulated so far instead of frequency times t, so the wave stays continuous
// while the pitch moves. From 440 to 880 Hz in 1 s, r is about 0.693 and the glide spans about 635
// cycles. `from` and `to` must be positive and `seconds` above zero, because of the logarithm and
// the division.
float Glide(float from, float to, float seconds, float t) {
    // Phase of an exponential sweep, held at `to` once the glide is over.
    const float r = std::log(to / from) / seconds;
    const float tg = std::min(t, seconds);
    // With nearly equal frequencies r approaches zero and the sweep formula becomes 0/0, so the
    // phase is that of a steady tone.
    const float phase = std::fabs(r) < 1e-6f ? from * tg : from * (std::exp(r * tg) - 1.0f) / r;
    return std::sin(kTau * (phase + to * (t - tg)));
}

float Pluck(float t, float attack, float decay) {
    if (t < 0.0f)
        return 0.0f;
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    // The attack is a smoothstep, flat at both ends to avoid a click; halfway through, its level
    // is 0.5. The decay already runs during the attack.
    return rise * rise * (3.0f - 2.0f * rise) * std::exp(-t * decay);
}

float Window(float t, float start, float end, float fade) {
    if (t <= start || t >= end)
        return 0.0f;
    // The nearer edge sets the level: in a window from 0 to 1 with fade 0.2, t = 0.9 gives 0.5. A
    // window shorter than two fades never reaches 1.
    const float edge = std::min(t - start, end - t);
    return fade > 0.0f ? std::min(1.0f, edge / fade) : 1.0f;
}

namespace {

// Level of `v` at `t` seconds into the note (held for v.length, then released).
float Envelope(const Voice& v, float t) {
    float attack = 0.005f;
    float decay = 0.0f;
    float release = 10.0f;
    switch (v.instrument) {
        case Instrument::Pad:
            attack = 0.18f;
            decay = 0.25f;
            release = 3.0f;
            break;
        case Instrument::Piano:
            attack = 0.004f;
            decay = 1.6f;
            release = 9.0f;
            break;
        case Instrument::Bell:
            attack = 0.002f;
            decay = 2.6f;
            release = 3.5f;
            break;
        case Instrument::Bass:
            attack = 0.008f;
            decay = 1.8f;
            release = 12.0f;
            break;
    }
    float e = Pluck(t, attack, decay);
    // The release multiplies the decay already under way and starts at a factor of 1, so the level
    // does not jump when the note is let go.
    if (t > v.length)
        e *= std::exp(-(t - v.length) * release);
    return e;
}

float Timbre(const Voice& v, float t) {
    const float f = v.freq;
    switch (v.instrument) {
        case Instrument::Pad:
            // The two slightly detuned sines drift in and out of phase, which makes a slow beat:
            // 1.76 times a second at 440 Hz.
            return 0.5f * (Sine(f, t) + Sine(f * 1.004f, t)) + 0.3f * Sine(2.0f * f, t) +
                   0.12f * Sine(3.0f * f, t);
        case Instrument::Piano:
            return Sine(f, t) + 0.45f * std::exp(-t * 7.0f) * Sine(2.0f * f, t) +
                   0.15f * std::exp(-t * 12.0f) * Sine(3.0f * f, t);
        case Instrument::Bell:
            return Sine(f, t) + 0.25f * std::exp(-t * 6.0f) * Sine(2.0f * f, t) +
                   0.12f * std::exp(-t * 14.0f) * Sine(5.03f * f, t);
        case Instrument::Bass:
            return Sine(f, t) + 0.3f * std::exp(-t * 5.0f) * Sine(2.0f * f, t);
    }
    return 0.0f;
}

}  // namespace

std::vector<float> Play(const std::vector<Voice>& score, float seconds) {
    std::vector<float> out(static_cast<size_t>(Frames(seconds + kFoldTail)), 0.0f);
    for (const Voice& v : score) {
        const int first = static_cast<int>(std::lround(v.start * kRate));
        // A voice with a negative start joins partway through: at -0.5 s, frame 0 is already half
        // a second into the note.
        for (int i = std::max(0, first); i < static_cast<int>(out.size()); ++i) {
            const float t = static_cast<float>(i - first) / kRate;
            const float e = Envelope(v, t);
            // The level is also near zero at the start of the attack, so the loop may stop only
            // after the held part is over.
            if (t > v.length && e < 1e-4f)
                break;
            out[static_cast<size_t>(i)] += v.level * e * Timbre(v, t);
        }
    }
    return out;
}

Fill FromBuffer(std::vector<float> buffer) {
    return [b = std::move(buffer)](float t) {
        // Picks the nearest frame without interpolating. A negative time turns into a huge index
        // and so reads as silence too.
        const auto i = static_cast<size_t>(std::lround(t * kRate));
        return i < b.size() ? b[i] : 0.0f;
    };
}

std::shared_ptr<AudioClip> Render(std::string name, float seconds, float peak, Finish finish,
                                  const Fill& fill, bool foldTail) {
    const int frames = Frames(seconds);
    std::vector<float> s;
    if (finish == Finish::OneShot) {
        s = Sample(fill, frames);
        FadeEnds(s);
    } else if (foldTail) {
        s = Sample(fill, frames + Frames(kFoldTail));
        // Frame `frames` is added to frame 0, the next to frame 1, so notes held over the end are
        // heard ringing when the loop comes round.
        for (size_t i = static_cast<size_t>(frames); i < s.size(); ++i)
            s[i - static_cast<size_t>(frames)] += s[i];
        s.resize(static_cast<size_t>(frames));
        StartQuietly(s);
    } else {
        const int blend = std::min(frames / 2, Frames(kCrossfade));
        s = Sample(fill, frames + blend);
        for (int i = 0; i < blend; ++i) {
            // The weight runs through a quarter turn. At i = 0 the head is entirely the sample
            // that follows the last one kept, so the seam continues the sound. Squared sine and
            // cosine sum to 1, which keeps the loudness of noise even through the blend.
            const float w = static_cast<float>(i) / static_cast<float>(blend) * kTau * 0.25f;
            const auto head = static_cast<size_t>(i);
            s[head] = s[head] * std::sin(w) + s[head + static_cast<size_t>(frames)] * std::cos(w);
        }
        s.resize(static_cast<size_t>(frames));
        StartQuietly(s);
    }
    // Done after fading, folding or blending, since each of these can change the peak.
    Scale(s, peak);
    auto clip = AudioClip::Create(std::move(name), frames, 1, kRate);
    clip->samples = std::move(s);
    return clip;
}

}  // namespace engine::synth

/*
 * Synthesises the game's sounds in code and hands them out by name. Most sounds are a small
 * function that gives Shot or Loop a formula for the sample at time t, often with its own noise
 * and filter state. Musical ones go through Score instead, which turns a Tune's chords and melody
 * into timed voices that are played into a buffer. Catalog pairs each name with its maker and runs
 * none of them. SoundClip renders a clip on its first request, under a lock, and keeps it for
 * later ones, while Sounds lists the names and flags without rendering.
 */
#include "content/audio/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/audio/Synth.h"

namespace content {

namespace {

using namespace engine::synth;
using ClipPtr = std::shared_ptr<engine::AudioClip>;

// Peaks, so a few sounds at once stay under full scale and the music sits under the rest.
constexpr float kEffect = 0.55f;
constexpr float kTap = 0.42f;
constexpr float kLoopPeak = 0.35f;
constexpr float kMusicPeak = 0.30f;
constexpr float kAmbiencePeak = 0.22f;
// Used by the two buzzer sounds, Warning and TapFalse.
constexpr float kBuzzPeak = 0.3f;  // held square tones sound loud for their peak

ClipPtr Shot(std::string name, float seconds, float peak, Fill fill) {
    return Render(std::move(name), seconds, peak, Finish::OneShot, fill);
}
// Pass rings as true for loops built from struck sounds or played notes, such as ticks, steps,
// keys and music. The steady noise and motor loops leave it false.
ClipPtr Loop(std::string name, float seconds, float peak, Fill fill, bool rings = false) {
    return Render(std::move(name), seconds, peak, Finish::Loop, fill, rings);
}

// A short struck tick: the bright edge of clicks, latches and clocks.
float Tick(float t, float freq, float decay) {
    return Sine(freq, t) * Pluck(t, 0.0005f, decay);
}

// Band-limited noise: a low-pass minus a slower one.
struct Band {
    // Noise and both filters carry state from one sample to the next, so a Band has to be called
    // exactly once per output sample. Lambdas that own one are therefore mutable.
    Noise noise;
    LowPass fast;
    LowPass slow;
    Band(std::uint32_t seed, float high, float low) : noise(seed), fast{high}, slow{low} {}
    float operator()() {
        // One noise sample feeds both filters. Two separate draws would be unrelated, and the
        // subtraction would no longer cancel the lows they share.
        const float x = noise.Next();
        return fast(x) - slow(x);
    }
};

// --- the kitchen's item sounds

ClipPtr SimplePick(std::string n) {
    return Shot(std::move(n), 0.16f, kEffect, [](float t) {
        return Glide(520, 880, 0.08f, t) * Pluck(t, 0.004f, 28) +
               0.3f * Glide(1040, 1760, 0.08f, t) * Pluck(t, 0.004f, 40);
    });
}

ClipPtr SimpleDrop(std::string n) {
    // The low-passed noise is the dull thud of contact, and the falling glide under it is the body
    // of the item. SimplePick glides upwards instead, so the pair reads as up and down.
    return Shot(std::move(n), 0.24f, kEffect, [lp = LowPass{0.08f}, r = Noise(2)](float t) mutable {
        return Glide(260, 140, 0.1f, t) * Pluck(t, 0.003f, 24) +
               0.6f * lp(r.Next()) * Pluck(t, 0.001f, 50);
    });
}

// Inharmonic partials of a struck metal object at `f`, ringing `decay` per second.
float Metal(float t, float f, float decay) {
    // For f = 1320 the partials lie at about 1320, 3643, 7128 and 11788 Hz. Ratios that are not
    // whole numbers make it sound like metal rather than a musical string.
    static constexpr std::array<float, 4> ratio{1.0f, 2.76f, 5.40f, 8.93f};
    static constexpr std::array<float, 4> level{1.0f, 0.5f, 0.3f, 0.15f};
    float v = 0.0f;
    // Higher partials die sooner: with decay 7 the four rates are 7, 11.2, 15.4 and 19.6, so the
    // sound starts bright and ends on its lowest tone.
    for (size_t k = 0; k < ratio.size(); ++k)
        v += level[k] * Sine(f * ratio[k], t) * Pluck(t, 0.001f, decay * (1.0f + 0.6f * k));
    return v;
}

ClipPtr MetalPick(std::string n) {
    return Shot(std::move(n), 0.5f, kEffect, [](float t) { return Metal(t, 1320, 7); });
}

ClipPtr MetalDrop(std::string n) {
    // Two strikes make the bounce: the second comes 0.12 s later, slightly higher and shorter. The
    // noise burst at the start is the impact.
    return Shot(std::move(n), 0.6f, kEffect, [b = Band(4, 0.5f, 0.02f)](float t) mutable {
        return Metal(t, 430, 9) + 0.45f * Metal(t - 0.12f, 455, 12) +
               0.8f * b() * Pluck(t, 0.001f, 45);
    });
}

// One maker covers four doors. The fridge gets longer clips, a suction pop and a faint hum when
// opened, and a deeper, slower thump when closed.
ClipPtr DoorSwing(std::string n, bool fridge, bool open) {
    const float seconds = open ? (fridge ? 0.6f : 0.4f) : (fridge ? 0.45f : 0.3f);
    return Shot(std::move(n), seconds, kEffect,
                [=, lp = LowPass{0.02f}, r = Noise(open ? 5u : 6u)](float t) mutable {
                    // Drawn before the branch because both directions use it. The factor 4
                    // restores level that such a low filter takes away.
                    const float air = lp(r.Next()) * 4.0f;
                    if (open) {
                        const float pop =
                            fridge ? 0.5f * Glide(300, 620, 0.05f, t) * Pluck(t, 0.002f, 40)
                                   : 0.35f * Tick(t, 2100, 120);
                        const float hum = fridge ? 0.12f * Sine(120, t) : 0.0f;
                        return pop + (air * 0.7f + hum) * Window(t, 0.02f, seconds, 0.15f);
                    }
                    const float low = fridge ? 60.0f : 90.0f;
                    // Closing is a thump falling an octave, 120 to 60 Hz for the fridge and 180 to
                    // 90 Hz for other doors, with the latch clicking 0.05 s after the impact.
                    return Glide(low * 2.0f, low, 0.09f, t) * Pluck(t, 0.003f, fridge ? 14 : 22) +
                           0.4f * air * Pluck(t, 0.001f, 30) +
                           0.3f * Tick(t - 0.05f, fridge ? 2400.0f : 1900.0f, 70);
                });
}

ClipPtr Blender(std::string n) {
    return Loop(std::move(n), 2.0f, kLoopPeak, [lp = LowPass{0.3f}, r = Noise(9)](float t) mutable {
        // Eight harmonics at 1/k strength give the motor its buzz. At 95 Hz, with the 11 Hz chop
        // and the whine at 1140 Hz, each tone completes whole cycles in the 2 s clip, so they line
        // up where the loop restarts. Keep that when changing a pitch or the length.
        const float f = 95.0f;
        float motor = 0.0f;
        for (int k = 1; k <= 8; ++k)
            motor += Sine(f * static_cast<float>(k), t) / static_cast<float>(k);
        const float chop = 0.85f + 0.15f * Sine(11, t);
        return (0.5f * motor + 0.1f * Sine(f * 12.0f, t) + 0.3f * lp(r.Next())) * chop;
    });
}

ClipPtr StoveOn(std::string n) {
    return Shot(std::move(n), 0.8f, kEffect, [b = Band(10, 0.6f, 0.05f)](float t) mutable {
        // Two igniter clicks 0.09 s apart come first, and the gas only starts at 0.12 s, after
        // both.
        const float clicks = Tick(t, 3000, 150) + Tick(t - 0.09f, 3100, 150);
        const float gas = b() * Window(t, 0.12f, 0.8f, 0.25f);
        return 0.7f * clicks + 0.9f * gas;
    });
}

ClipPtr Powder(std::string n) {
    return Shot(std::move(n), 1.0f, kEffect * 0.8f, [b = Band(11, 0.9f, 0.2f)](float t) mutable {
        // The 6 Hz term moves the level between 0.2 and 1.0, so the powder falls in shakes rather
        // than as an even hiss.
        return b() * (0.6f + 0.4f * Sine(6, t)) * Window(t, 0.0f, 1.0f, 0.15f);
    });
}

float Gurgle(float t) {
    // A level between 0.2 and 1.0 to multiply noise by. The inner sine pushes the phase back and
    // forth, so the rate wanders between 5.7 and 8.3 pulses per second and does not sound
    // mechanical.
    return 0.6f + 0.4f * std::sin(kTau * 7.0f * t + std::sin(kTau * 1.3f * t));
}

ClipPtr Liquid(std::string n) {
    return Shot(std::move(n), 1.2f, kEffect * 0.8f,
                [lp = LowPass{0.08f}, r = Noise(12)](float t) mutable {
                    return lp(r.Next()) * Gurgle(t) * Window(t, 0.0f, 1.2f, 0.15f);
                });
}

ClipPtr EggBreak(std::string n) {
    return Shot(std::move(n), 0.32f, kEffect, [b = Band(13, 0.8f, 0.1f)](float t) mutable {
        // Drawn once and shared by the three cracks. Calling b() inside the loop would advance its
        // filters three times per sample and change the noise's colour.
        const float x = b();
        float crack = 0.0f;
        for (float at : {0.0f, 0.03f, 0.07f})
            crack += x * Pluck(t - at, 0.0005f, 90);
        // The egg's contents drop 0.08 s in, just after the last crack at 0.07 s.
        return crack + 0.3f * Glide(700, 300, 0.1f, t - 0.08f) * Pluck(t - 0.08f, 0.002f, 30);
    });
}

ClipPtr Mixing(std::string n) {
    return Shot(std::move(n), 1.2f, kEffect * 0.8f, [b = Band(14, 0.4f, 0.05f)](float t) mutable {
        // The squared sine peaks at 0.2, 0.6 and 1.0 s, exactly where the clinks below are placed,
        // so the spoon hits the bowl at the height of each stroke. Change the 1.25 and the clink
        // times together.
        const float swish = std::pow(std::sin(kTau * 1.25f * t), 2.0f);
        float clinks = 0.0f;
        for (float at : {0.2f, 0.6f, 1.0f})
            clinks += Tick(t - at, 2600, 50);
        return (b() * 1.5f * swish + 0.3f * clinks) * Window(t, 0.0f, 1.2f, 0.1f);
    });
}

ClipPtr Ice(std::string n) {
    return Shot(std::move(n), 0.6f, kEffect, [](float t) {
        float v = 0.0f;
        const std::array<float, 4> at{0.0f, 0.07f, 0.16f, 0.27f};
        for (size_t k = 0; k < at.size(); ++k) {
            // The cubes ring at 2100, 2330, 2560 and again 2100 Hz. Each is also quieter than the
            // one before, down to about 0.45 for the last.
            const float f = 2100.0f + 230.0f * static_cast<float>(k % 3);
            const float u = t - at[k];
            v += (Sine(f, u) + 0.4f * Sine(f * 2.3f, u)) * Pluck(u, 0.0005f, 25) /
                 (1.0f + 0.4f * static_cast<float>(k));
        }
        return v;
    });
}

// A bell at `f` struck at 0 (callers shift t).
float Bell(float t, float f, float decay) {
    return (Sine(f, t) + 0.3f * Sine(2.0f * f, t) + 0.1f * Sine(3.01f * f, t)) *
           Pluck(t, 0.002f, decay);
}

// A falling pair of bells, E6 and then C6, with the second struck 0.3 s later while the first
// still rings.
ClipPtr Delivery(std::string n) {
    return Shot(std::move(n), 1.3f, kEffect,
                [](float t) { return Bell(t, Note(19), 3.0f) + Bell(t - 0.3f, Note(15), 2.6f); });
}

ClipPtr Click(std::string n) {
    return Shot(std::move(n), 0.06f, kTap, [b = Band(17, 0.9f, 0.3f)](float t) mutable {
        return 0.8f * Tick(t, 1500, 80) + 0.4f * b() * Pluck(t, 0.0003f, 200);
    });
}

// A soft square (odd harmonics) at `f`, held from `start` for `length`.
float Buzz(float t, float f, float start, float length) {
    // The 12 ms edges keep the held tone from clicking as it starts and stops. Harmonics 3 and 5
    // at a third and a fifth are the first terms of a square wave.
    const float w = Window(t, start, start + length, 0.012f);
    return (Sine(f, t) + Sine(3 * f, t) / 3.0f + Sine(5 * f, t) / 5.0f) * w;
}

// The high tone ends at 0.17 s and the lower one runs from 0.21 to 0.43 s, which leaves a short
// gap between them and fits the 0.45 s clip.
ClipPtr Warning(std::string n) {
    return Shot(std::move(n), 0.45f, kBuzzPeak,
                [](float t) { return Buzz(t, 440, 0.0f, 0.17f) + Buzz(t, 349.2f, 0.21f, 0.22f); });
}

// --- the menu's taps

ClipPtr Tap(std::string n) {
    return Shot(std::move(n), 0.1f, kTap,
                [](float t) { return Glide(700, 1100, 0.03f, t) * Pluck(t, 0.002f, 45); });
}

// Two buzzes at the same low pitch, up to 0.12 s and then from 0.17 to 0.31 s. Their even pitch
// sets them apart from the falling Warning.
ClipPtr TapFalse(std::string n) {
    return Shot(std::move(n), 0.35f, kBuzzPeak,
                [](float t) { return Buzz(t, 185, 0.0f, 0.12f) + Buzz(t, 185, 0.17f, 0.14f); });
}

// --- the story's sounds

ClipPtr Interact(std::string n) {
    return Shot(std::move(n), 0.22f, kEffect * 0.8f, [](float t) {
        return Sine(660, t) * Pluck(t, 0.003f, 30) + Sine(990, t) * Pluck(t - 0.06f, 0.003f, 30);
    });
}

// A baby's wail: two rising and falling cries with a quiver, a breath between them.
ClipPtr BabyCry(std::string n) {
    return Loop(std::move(n), 2.4f, kLoopPeak, [](float t) {
        // Time within the current cry. The 2.4 s loop holds two cries of 1.2 s.
        const float cry = std::fmod(t, 1.2f);
        const float half = kTau * 0.5f;
        // The swell peaks at 0.5 s and is back at zero at 1.0 s. The min holds it there for the
        // remaining 0.2 s, which is the breath, and also hides the jump in phase when the next cry
        // starts.
        const float swell = std::pow(std::sin(half * std::min(cry, 1.0f)), 2.0f);
        // The pitch rises and falls within each cry and quivers (the phase is its integral).
        const float phase = 480.0f * cry + 90.0f * (1.0f - std::cos(half * cry)) / half +
                            6.0f * (1.0f - std::cos(kTau * 7.0f * cry)) / (kTau * 7.0f);
        const float voice = std::sin(kTau * phase) + 0.45f * std::sin(2.0f * kTau * phase) +
                            0.2f * std::sin(3.0f * kTau * phase);
        return swell * voice * 0.6f;
    });
}

// A baby's giggle: a run of short, bright "ha"s, each a little lower, then a pause.
ClipPtr BabyLaugh(std::string n) {
    return Loop(std::move(n), 1.4f, kLoopPeak, [](float t) {
        float out = 0.0f;
        for (int k = 0; k < 4; ++k) {
            // The four start at 0.05, 0.24, 0.43 and 0.62 s at 720, 680, 640 and 600 Hz. The last
            // ends at 0.75 s, and the rest of the 1.4 s loop is the pause.
            const float start = 0.05f + 0.19f * static_cast<float>(k);
            const float local = t - start;
            // Outside its 0.13 s the squared sine below would simply repeat, so each "ha" has to
            // be cut off here.
            if (local < 0.0f || local > 0.13f)
                continue;
            const float pitch = 720.0f - 40.0f * static_cast<float>(k);
            const float swell = std::pow(std::sin(kTau * 0.5f * local / 0.13f), 2.0f);
            out += swell * (Sine(pitch, t) + 0.4f * Sine(pitch * 2.0f, t));
        }
        return out * 0.7f;
    });
}

ClipPtr Brushing(std::string n) {
    return Loop(std::move(n), 1.2f, kLoopPeak, [b = Band(20, 0.7f, 0.15f)](float t) mutable {
        // The absolute value gives two strokes per sine cycle, so the 1.2 s loop holds four
        // strokes and its ends meet near the quiet point between two of them.
        return b() * (0.3f + 0.7f * std::fabs(std::sin(kTau * 1.666f * t)));
    });
}

ClipPtr Washing(std::string n) {
    return Loop(std::move(n), 3.0f, kLoopPeak,
                [lp = LowPass{0.15f}, b = Band(21, 0.8f, 0.3f), r = Noise(22)](float t) mutable {
                    // Halving the time slows the gurgle to lazy sloshing. The thin band of hiss on
                    // top is the spray.
                    return 0.7f * lp(r.Next()) * Gurgle(t * 0.5f) + 0.25f * b();
                });
}

ClipPtr Ticking(std::string n) {
    // A higher tick at 0 and a lower, softer one at 0.5 s. Each has a deeper partner tone that
    // gives it body.
    return Loop(
        std::move(n), 1.0f, kLoopPeak,
        [](float t) {
            return Tick(t, 2600, 160) + 0.5f * Tick(t, 900, 60) + 0.8f * Tick(t - 0.5f, 2000, 160) +
                   0.4f * Tick(t - 0.5f, 700, 60);
        },
        true);
}

ClipPtr Pouring(std::string n) {
    return Loop(
        std::move(n), 2.0f, kLoopPeak,
        [lp = LowPass{0.06f}, r = Noise(23)](float t) mutable { return lp(r.Next()) * Gurgle(t); });
}

// A creaking hinge: a train of tiny knocks whose rate rises as the door swings.
ClipPtr DoorCreak(std::string n) {
    // phase counts towards the next knock and last is when the latest one began. Both rely on the
    // samples being asked for in order, one call for each.
    return Shot(std::move(n), 0.7f, kEffect, [phase = 0.0f, last = 0.0f](float t) mutable {
        // From 25 knocks per second at the start to 46 at the end of the 0.7 s.
        const float rate = 25.0f + 30.0f * t;
        phase += rate / kRate;
        if (phase >= 1.0f) {
            // Subtracting 1 rather than clearing to 0 keeps the fraction left over, so the knock
            // rate does not drift.
            phase -= 1.0f;
            last = t;
        }
        const float knock = Sine(720, t - last) * std::exp(-(t - last) * 220.0f);
        return 0.35f * Tick(t, 2100, 120) + knock * Window(t, 0.03f, 0.7f, 0.2f);
    });
}

ClipPtr Footsteps(std::string n) {
    return Loop(
        std::move(n), 1.0f, kLoopPeak * 0.8f,
        [lp = LowPass{0.1f}, r = Noise(24)](float t) mutable {
            // One scuff sample serves both steps, because the filter may move only once per output
            // sample.
            const float scuff = lp(r.Next()) * 3.0f;
            float v = 0.0f;
            for (float at : {0.0f, 0.5f})
                v += (scuff + Glide(120, 80, 0.05f, t - at)) * Pluck(t - at, 0.003f, 38);
            return v;
        },
        true);
}

ClipPtr Typing(std::string n) {
    return Loop(
        std::move(n), 0.6f, kTap * 0.7f,
        [](float t) {
            float v = 0.0f;
            // The gaps are slightly uneven, with a longer one of 0.19 s before the loop restarts,
            // so it sounds like a hand and not a machine.
            const std::array<float, 4> at{0.0f, 0.13f, 0.27f, 0.41f};
            for (size_t k = 0; k < at.size(); ++k)
                v += Tick(t - at[k], 1800.0f + 170.0f * static_cast<float>(k), 110);
            return v;
        },
        true);
}

// --- music

constexpr int R = -100;  // rest
// Both markers lie far below any semitone offset the tunes use, so they cannot be mistaken for
// notes.
constexpr int H = -101;  // hold the note before

// A bar has four beats and so takes eight melody entries. The chords alone set the length, so a
// melody should have eight entries per chord: the menu tune has 8 chords and 64 entries.
struct Tune {
    float bpm;
    float key;                             // semitones of the tonic from A4
    std::vector<std::vector<int>> chords;  // per bar: pad tones from the key, first is the root
    std::vector<int> melody;               // eighth notes from the key, R or H
    Instrument lead;
    float leadLevel;
    float padLevel;
};

// Returns the voices and writes the length of the whole tune into seconds. Callers need that
// length to play the score and to cut the loop.
std::vector<Voice> Score(const Tune& tune, float& seconds) {
    const float beat = 60.0f / tune.bpm;
    const float bar = 4.0f * beat;
    std::vector<Voice> score;
    for (size_t b = 0; b < tune.chords.size(); ++b) {
        const float at = static_cast<float>(b) * bar;
        const std::vector<int>& chord = tune.chords[b];
        // Pad tones sit an octave below the written key and stop at 92% of the bar, so one chord
        // clears before the next.
        for (int tone : chord)
            score.push_back({at, bar * 0.92f, Note(tune.key + static_cast<float>(tone) - 12.0f),
                             tune.padLevel, Instrument::Pad});
        // The bass takes the first chord tone two octaves down, on beats one and three, the second
        // a little softer. A chord must therefore never be empty, and its root has to come first.
        const float root = Note(tune.key + static_cast<float>(chord.front()) - 24.0f);
        score.push_back({at, beat * 1.6f, root, 0.22f, Instrument::Bass});
        score.push_back({at + 2.0f * beat, beat * 1.6f, root, 0.18f, Instrument::Bass});
    }
    const float eighth = beat * 0.5f;
    for (size_t i = 0; i < tune.melody.size(); ++i) {
        // Holds are skipped here because the note before them has already counted them. A hold
        // after a rest just stays silent.
        if (tune.melody[i] == R || tune.melody[i] == H)
            continue;
        size_t end = i + 1;
        while (end < tune.melody.size() && tune.melody[end] == H)
            ++end;
        // At 100 bpm an eighth is 0.3 s, so a 7 followed by one H spans two eighths and sounds for
        // 0.54 s. The last tenth is left out to separate repeated notes.
        score.push_back(
            {static_cast<float>(i) * eighth, static_cast<float>(end - i) * eighth * 0.9f,
             Note(tune.key + static_cast<float>(tune.melody[i])), tune.leadLevel, tune.lead});
    }
    seconds = static_cast<float>(tune.chords.size()) * bar;
    return score;
}

ClipPtr Music(std::string n, const Tune& tune, float peak = kMusicPeak) {
    float seconds = 0.0f;
    // This has to run before the next statement, which uses the seconds it fills in for both the
    // playing and the loop length.
    const std::vector<Voice> score = Score(tune, seconds);
    return Loop(std::move(n), seconds, peak, FromBuffer(Play(score, seconds)), true);
}

// Bright and open: I V vi IV twice in C, a music box over piano chords.
Tune MainMenuTune() {
    // Offsets count from the key, here C5. Chords such as G start below it at -5, which keeps the
    // pad tones close together from one bar to the next.
    const std::vector<int> C{0, 4, 7}, G{-5, -1, 2}, Am{-3, 0, 4}, F{-7, -3, 0};
    return {100,
            3,
            {C, G, Am, F, C, G, Am, F},
            {7, H, 4,  H, 0,  2, 4, H, 2, H, -1, H, 2, 4, 2,  H, 0,  H, 4, H, 9, H,
             7, H, 5,  4, 2,  0, 2, H, R, R, 7,  H, 4, H, 12, H, 11, 9, 7, H, 2, H,
             7, H, 11, H, 12, H, 9, H, 7, 4, 2,  0, 2, H, 4,  H, 0,  H, H, R},
            Instrument::Bell,
            0.2f,
            0.06f};
}

// Calm while waiting: arpeggios in A minor.
Tune LoadingTune() {
    // The melody has no rests or holds: eight running eighths per bar, which climb and fall
    // through that bar's chord.
    const std::vector<int> Am{0, 3, 7}, F{-4, 0, 3}, C{3, 7, 10}, G{-2, 2, 5};
    return {84,
            0,
            {Am, F, C, G},
            {0, 3, 7,  3, 12, 7,  3, 7,  -4, 0, 3, 0, 8,  3, 0, 3,
             3, 7, 10, 7, 15, 10, 7, 10, -2, 2, 5, 2, 10, 5, 2, 5},
            Instrument::Bell,
            0.12f,
            0.06f};
}

// The kitchen's easy groove: Fmaj7 Dm7 Gm7 C7 on a piano.
Tune KitchenTune() {
    const std::vector<int> F{0, 4, 7, 11}, Dm{-3, 0, 4, 7}, Gm{2, 5, 9, 12}, C7{-5, -1, 2, 5};
    return {96,
            -4,
            {F, Dm, Gm, C7, F, Dm, Gm, C7},
            {R, 12, H, 9, H,  7, 4,  H,  R, 9, H, 7,  H, 4,  2, 0,  2, H, 5, H, 9, H,
             7, 5,  7, H, 11, H, 10, H,  7, H, R, 12, H, 14, H, 12, 9, H, 7, H, 9, H,
             4, H,  2, 0, 2,  5, 9,  12, H, 9, 7, 5,  4, H,  7, H,  0, H, R, R},
            Instrument::Piano,
            0.16f,
            0.05f};
}

// Slow and warm: D G A in long notes.
Tune SlowTune() {
    // The final melody note is held for six eighths and followed by two rests, which gives the
    // tune a breath before it repeats.
    const std::vector<int> D{0, 4, 7}, Bm{-3, 0, 4}, G{-7, -3, 0}, A{-5, -1, 2};
    return {76,
            5,
            {D, Bm, G, A},
            {4, H, H, H, 2, H, 0, H, -1, H, H, H, 0, H, 2, H,
             4, H, 7, H, 4, H, 2, H, 0,  H, H, H, H, H, R, R},
            Instrument::Bell,
            0.16f,
            0.07f};
}

// The home's quiet background: a pad on two chords and the odd chime.
Tune HomeTune() {
    // The single chime enters on beat three of the first bar and is held for two beats. The second
    // bar has only pad and bass.
    const std::vector<int> C{0, 4, 7, 11}, Am{-3, 0, 4, 7};
    return {
        70,    3,    {C, Am}, {R, R, R, R, 7, H, H, H, R, R, R, R, R, R, R, R}, Instrument::Bell,
        0.08f, 0.08f};
}

// A hotel lobby: a murmur of room noise under a slow pad.
ClipPtr HotelAmbience(std::string n) {
    float seconds = 0.0f;
    const std::vector<int> F{0, 4, 7}, Dm{-3, 0, 4};
    // With an empty melody Score adds no lead notes, so the lead instrument and its zero level are
    // never used. Two bars at 60 bpm last 8 s.
    const Tune tune{60, -4, {F, Dm}, {}, Instrument::Pad, 0.0f, 0.05f};
    std::vector<float> pad = Play(Score(tune, seconds), seconds);
    LowPass lp{0.02f};
    Noise r(25);
    for (size_t i = 0; i < pad.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The room noise swells between 0.4 and 1.0 of its level once every 4 s, which is twice in
        // the two bars.
        pad[i] += lp(r.Next()) * 1.2f * (0.7f + 0.3f * Sine(0.25f, t));
    }
    return Loop(std::move(n), seconds, kAmbiencePeak, FromBuffer(std::move(pad)), true);
}

ClipPtr Success(std::string n) {
    std::vector<Voice> score;
    const std::array<float, 4> up{3, 7, 10, 15};  // C5 E5 G5 C6
    // The rising notes start 0.12 s apart, the last at 0.36 s. The pad chord below enters on the
    // next step, at 0.48 s, and is held until 1.28 s, so the 1.8 s clip has room to ring out.
    for (size_t k = 0; k < up.size(); ++k)
        score.push_back(
            {0.12f * static_cast<float>(k), 0.5f, Note(up[k]), 0.3f, Instrument::Piano});
    for (float tone : {3.0f, 7.0f, 10.0f})
        score.push_back({0.48f, 0.8f, Note(tone - 12.0f), 0.12f, Instrument::Pad});
    return Shot(std::move(n), 1.8f, kEffect, FromBuffer(Play(score, 1.8f)));
}

struct Entry {
    SoundInfo info;
    std::function<ClipPtr(std::string)> make;
};

// Built once, on first use, and never changed afterwards, so the reference and the entries in it
// stay valid.
const std::vector<Entry>& Catalog() {
    static const std::vector<Entry> catalog = [] {
        std::vector<Entry> c;
        // Of the two flags after the name, the first marks a loop and the second marks music.
        auto shot = [&c](const char* name, std::function<ClipPtr(std::string)> make) {
            c.push_back({{name, false, false}, std::move(make)});
        };
        auto loop = [&c](const char* name, std::function<ClipPtr(std::string)> make) {
            c.push_back({{name, true, false}, std::move(make)});
        };
        // Takes the tune's function rather than a Tune, so the note lists are only built when the
        // clip is rendered.
        auto track = [&c](const char* name, Tune (*tune)()) {
            c.push_back({{name, true, true}, [tune](std::string n) { return Music(n, tune()); }});
        };
        shot("Simple_Pick", SimplePick);
        shot("Simple_Drop", SimpleDrop);
        shot("Metal_Pick", MetalPick);
        shot("Metal_Drop", MetalDrop);
        // SoundClip compares names exactly, so the spelling here is part of the key. Correcting it
        // would break every request that uses it.
        shot("Defualt_Open", [](std::string n) { return DoorSwing(std::move(n), false, true); });
        shot("Defualt_Close", [](std::string n) { return DoorSwing(std::move(n), false, false); });
        shot("Fridge_Open", [](std::string n) { return DoorSwing(std::move(n), true, true); });
        shot("Fridge_Close", [](std::string n) { return DoorSwing(std::move(n), true, false); });
        loop("Blender_ON", Blender);
        shot("Stove_ON", StoveOn);
        shot("Powder_Pouring", Powder);
        shot("Liquid_Pouring", Liquid);
        shot("Egg_Break", EggBreak);
        shot("Mixing_Sound", Mixing);
        shot("Ice_Sound", Ice);
        shot("Delivery_Sound", Delivery);
        shot("click", Click);
        shot("Warning", Warning);
        shot("Tap_Audio", Tap);
        shot("TapFalse_Audio", TapFalse);
        shot("Success", Success);
        shot("Interact", Interact);
        shot("DoorOpen", DoorCreak);
        shot("DoorClose", [](std::string n) { return DoorSwing(std::move(n), false, false); });
        loop("Brushing", Brushing);
        loop("Washing", Washing);
        loop("BabyCry", BabyCry);
        loop("BabyLaugh", BabyLaugh);
        loop("ClockTicking", Ticking);
        loop("Pouring", Pouring);
        loop("Footsteps", Footsteps);
        loop("Typing", Typing);
        loop("HotelAmbience", HotelAmbience);
        // Added by hand because track would render it at the music peak. It counts as music but
        // plays at the quieter ambience level.
        c.push_back({{"HomeAmbience", true, true},
                     [](std::string n) { return Music(std::move(n), HomeTune(), kAmbiencePeak); }});
        track("MainMenu", MainMenuTune);
        track("Loading", LoadingTune);
        track("HospitalAmbiance", KitchenTune);
        track("OT_BG", SlowTune);
        return c;
    }();
    return catalog;
}

}  // namespace

// Copies the info in catalogue order on the first call. No clip is rendered for it.
const std::vector<SoundInfo>& Sounds() {
    static const std::vector<SoundInfo> sounds = [] {
        std::vector<SoundInfo> s;
        for (const Entry& e : Catalog())
            s.push_back(e.info);
        return s;
    }();
    return sounds;
}

engine::AudioClipPtr SoundClip(std::string_view name) {
    static std::mutex mutex;
    // The transparent comparison lets find take the string_view directly, so asking for a clip
    // that is already made builds no string.
    static std::map<std::string, engine::AudioClipPtr, std::less<>> made;
    // Held during rendering too, so two threads asking for the same new sound get one clip. The
    // cost is that other requests wait meanwhile, and a maker must not call SoundClip itself or it
    // would lock up.
    const std::lock_guard lock(mutex);
    if (auto it = made.find(name); it != made.end())
        return it->second;
    const auto& catalog = Catalog();
    const auto entry = std::find_if(catalog.begin(), catalog.end(),
                                    [&](const Entry& e) { return e.info.name == name; });
    // An unknown name is not remembered, so each request for it logs again, and callers must be
    // ready for a null clip.
    if (entry == catalog.end()) {
        engine::LogError("AUDIO: no sound called '{}'", name);
        return nullptr;
    }
    engine::AudioClipPtr clip = entry->make(std::string(name));
    // The map keeps its own reference, so a clip stays in memory until the program ends even when
    // nobody else holds it.
    made.emplace(std::string(name), clip);
    return clip;
}

}  // namespace content

/*
 * Renders each sound from a formula of time and keeps the results by name. SynthClip looks in its
 * cache under a lock; on a miss Synthesise tries lists of words against the name in a fixed order
 * and calls the recipe of the first list that matches. A recipe hands Make a function of time,
 * built from tones, envelopes and seeded noise, and Make has finished with that function when it
 * returns.
 */
#include "frontend/SoundBank.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace frontend {
namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

// A small deterministic noise source, so clips are the same on every run.
class Noise {
public:
    // Seeds that differ in the lowest bit alone give the same sequence, since that bit is forced
    // on.
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// FNV-1a with 32-bit wraparound. Bytes are read as unsigned so that the hash does not depend on
// whether char is signed.
std::uint32_t HashName(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

using Fill = std::function<float(float t, Noise& noise)>;

// Calls `fill` for t = 0, 1/44100, 2/44100 and so on; fills that filter noise carry state between
// samples and depend on that order. Whatever a recipe adds up is clamped to -1..1 here.
std::shared_ptr<engine::AudioClip> Make(std::string name, float seconds, std::uint32_t seed,
                                        const Fill& fill) {
    const int frames = static_cast<int>(seconds * kRate);
    auto clip = engine::AudioClip::Create(std::move(name), frames, 1, kRate);
    Noise noise(seed);
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        clip->samples[static_cast<size_t>(i)] = std::clamp(fill(t, noise), -1.0f, 1.0f);
    }
    return clip;
}

float Tone(float freq, float t) {
    return std::sin(kTau * freq * t);
}

// Attack-decay envelope of a note starting at 0.
float Pluck(float t, float decay) {
    if (t < 0.0f)
        return 0.0f;
    // The rise takes 1/200 s = 5 ms, so a note does not start with a click; the decay already runs
    // during it.
    return std::min(1.0f, t * 200.0f) * std::exp(-t * decay);
}

// Equal temperament: 12 semitones double the frequency, so 12 gives 880 Hz, -12 gives 220 Hz and 3
// about 523 Hz.
float NoteFrequency(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

std::shared_ptr<engine::AudioClip> Click(std::string name) {
    return Make(std::move(name), 0.06f, 1, [](float t, Noise& n) {
        return (0.6f * Tone(1800.0f, t) + 0.4f * n.Next()) * std::exp(-t * 90.0f) * 0.7f;
    });
}

std::shared_ptr<engine::AudioClip> Pour(std::string name) {
    float low = 0.0f;
    return Make(std::move(name), 1.6f, 2, [low](float t, Noise& n) mutable {
        low += (n.Next() - low) * 0.08f;  // a one-pole low-pass: water, not hiss
        const float gurgle = 0.6f + 0.4f * std::sin(kTau * 7.0f * t + std::sin(kTau * 1.3f * t));
        // Fades in over 1/8 s and out over the last 1/4 s. The 1.6 must match the length given to
        // Make, or the fade misses the clip's end.
        const float fade = std::min(1.0f, t * 8.0f) * std::min(1.0f, (1.6f - t) * 4.0f);
        return low * gurgle * fade * 2.2f;
    });
}

std::shared_ptr<engine::AudioClip> Sizzle(std::string name) {
    float high = 0.0f;
    return Make(std::move(name), 2.0f, 3, [high](float t, Noise& n) mutable {
        const float x = n.Next();
        // `high` follows the slow part of the noise, so subtracting it leaves the fast part: a
        // high-pass filter.
        const float hiss = x - high;
        high += (x - high) * 0.3f;
        // Noise spans -1 to 1, so a value above 0.995 comes about once in 400 samples, some 110
        // crackles a second.
        const float crackle = (n.Next() > 0.995f) ? n.Next() : 0.0f;
        const float edge = std::min(1.0f, std::min(t, 2.0f - t) * 20.0f);  // loops without a pop
        return (hiss * 0.25f + crackle * 0.8f) * edge;
    });
}

std::shared_ptr<engine::AudioClip> Ticking(std::string name) {
    return Make(std::move(name), 1.0f, 4, [](float t, Noise&) {
        // `beat` restarts at 0.5 s, so the clip holds two ticks, the second lower, and loops
        // evenly. Tone takes `beat` rather than t so that both start at phase zero.
        const float beat = std::fmod(t, 0.5f);
        const float pitch = t < 0.5f ? 2600.0f : 2100.0f;
        return Tone(pitch, beat) * std::exp(-beat * 160.0f) * 0.6f;
    });
}

std::shared_ptr<engine::AudioClip> Jingle(std::string name, bool falling) {
    const int rising[] = {3, 7, 10, 15};
    const int down[] = {7, 3, -2, -5};
    const int* notes = falling ? down : rising;
    // Captures a pointer into a local array, which holds because Make runs the function before
    // this one returns; a fill kept for later would need its own copy of the notes.
    return Make(std::move(name), 1.1f, 5, [notes](float t, Noise&) {
        float v = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const float start = 0.14f * static_cast<float>(i);
            const float f = NoteFrequency(notes[i]);
            v += (Tone(f, t) + 0.3f * Tone(2.0f * f, t)) * Pluck(t - start, 5.0f);
        }
        return v * 0.3f;
    });
}

std::shared_ptr<engine::AudioClip> Door(std::string name) {
    return Make(std::move(name), 0.35f, 6, [](float t, Noise& n) {
        return (Tone(70.0f, t) * 0.8f + n.Next() * 0.2f) * std::exp(-t * 14.0f);
    });
}

std::shared_ptr<engine::AudioClip> Engine(std::string name) {
    return Make(std::move(name), 2.0f, 7, [](float t, Noise& n) {
        const float rumble = Tone(45.0f, t) + 0.5f * Tone(90.0f, t) + 0.25f * Tone(135.0f, t);
        return (rumble * 0.3f + n.Next() * 0.05f) * std::min(1.0f, std::min(t, 2.0f - t) * 20.0f);
    });
}

std::shared_ptr<engine::AudioClip> Horn(std::string name) {
    return Make(std::move(name), 0.6f, 8, [](float t, Noise&) {
        const float env = std::min(1.0f, t * 40.0f) * std::min(1.0f, (0.6f - t) * 20.0f);
        return (Tone(392.0f, t) + Tone(494.0f, t)) * 0.3f * env;
    });
}

// Eight seconds of chords and a bass line, picked from the name so tracks differ.
std::shared_ptr<engine::AudioClip> Music(std::string name) {
    // Hashed before `name` is moved away. Different shifts of the hash choose one of four
    // progressions, a root 12 to 6 semitones below A4 and a tempo of 88 to 119 beats a minute.
    const std::uint32_t h = HashName(name);
    static const int kProgressions[4][4] = {{0, 5, 7, 5}, {0, 9, 5, 7}, {0, 7, 9, 5}, {0, 4, 5, 7}};
    const int* chords = kProgressions[h % 4];
    const int root = -12 + static_cast<int>((h >> 4) % 7);
    const float beat = 60.0f / (88.0f + static_cast<float>((h >> 8) % 32));
    return Make(std::move(name), 8.0f, h, [=](float t, Noise&) {
        const int bar = static_cast<int>(t / 2.0f) % 4;
        const int chord = root + chords[bar];
        const float inBar = std::fmod(t, 2.0f);
        float v = 0.0f;
        for (int n : {0, 4, 7})
            v += Tone(NoteFrequency(chord + n), t) * 0.12f;
        v *= 0.6f + 0.4f * std::exp(-inBar * 2.0f);
        const float inBeat = std::fmod(t, beat);
        v += Tone(NoteFrequency(chord - 12), t) * 0.3f * Pluck(inBeat, 6.0f);
        const float edge = std::min(1.0f, std::min(t, 8.0f - t) * 30.0f);
        return v * edge;
    });
}

std::shared_ptr<engine::AudioClip> Beep(std::string name) {
    const float freq = 440.0f + static_cast<float>(HashName(name) % 440);
    return Make(std::move(name), 0.18f, 9,
                [freq](float t, Noise&) { return Tone(freq, t) * Pluck(t, 18.0f) * 0.4f; });
}

bool Says(const std::string& lower, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// The order of the tests decides names that fit several lists: "water_tap" is a click, not a pour,
// and "door_bell" a jingle, not a door. The recipes get the name in its own case, so Music and
// Beep hash it as given.
std::shared_ptr<engine::AudioClip> Synthesise(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string n(name);
    if (Says(lower, {"music", "theme", "track"}))
        return Music(n);
    if (Says(lower, {"click", "tap", "button"}))
        return Click(n);
    if (Says(lower, {"pour", "water", "fill"}))
        return Pour(n);
    if (Says(lower, {"sizzl", "fry", "cook"}))
        return Sizzle(n);
    if (Says(lower, {"tick", "clock", "timer"}))
        return Ticking(n);
    if (Says(lower, {"fail", "error", "wrong"}))
        return Jingle(n, true);
    if (Says(lower, {"jingle", "success", "win", "complete", "coin", "ding", "bell"}))
        return Jingle(n, false);
    if (Says(lower, {"door"}))
        return Door(n);
    if (Says(lower, {"engine", "car"}))
        return Engine(n);
    if (Says(lower, {"horn"}))
        return Horn(n);
    return Beep(n);
}

}  // namespace

std::vector<std::string> SynthClipNames() {
    return {"click",  "pour", "sizzle",     "ticking",     "jingle",      "fail",         "door",
            "engine", "horn", "music_home", "music_drive", "music_hotel", "music_kitchen"};
}

engine::AudioClipPtr SynthClip(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, engine::AudioClipPtr, std::less<>> cache;
    // Held while a clip is rendered too, so two threads asking for the same new name share one
    // clip and the second waits. Entries are never removed, and names that differ in case are
    // separate.
    const std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    engine::AudioClipPtr clip = Synthesise(name);
    cache.emplace(std::string(name), clip);
    return clip;
}

}  // namespace frontend

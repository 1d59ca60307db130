// The game's clips measured as a listener would judge them: heard, not clipped, no clicks at
// the ends, loops without a seam, actions told apart and tracks that are tunes, not tones.
#include "content/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/Log.h"

namespace content {
namespace {

using Samples = std::vector<float>;

float Peak(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

// RMS over the clip's sounding part: the 10 ms windows within 20 dB of its loudest one.
float ActiveRms(const Samples& s) {
    const size_t w = 441;
    std::vector<double> windows;
    for (size_t i = 0; i + w <= s.size(); i += w) {
        double e = 0.0;
        for (size_t k = i; k < i + w; ++k)
            e += double(s[k]) * s[k];
        windows.push_back(e / w);
    }
    const double top = *std::max_element(windows.begin(), windows.end());
    double sum = 0.0;
    int n = 0;
    for (double e : windows)
        if (e >= top * 0.01) {
            sum += e;
            ++n;
        }
    return static_cast<float>(std::sqrt(sum / n));
}

// Magnitude at `freq` over the samples (Goertzel).
double Magnitude(const Samples& s, size_t from, size_t to, double freq) {
    const double k = 2.0 * std::cos(2.0 * M_PI * freq / 44100.0);
    double a = 0.0, b = 0.0;
    for (size_t i = from; i < to; ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return std::sqrt(std::max(0.0, a * a + b * b - k * a * b));
}

// A coarse spectrum (48 bands from 80 Hz to 10 kHz) plus the loudness envelope (16 steps over
// 0.6 s), each normalised: two sounds that share both are heard as the same.
std::vector<double> Fingerprint(const Samples& s) {
    std::vector<double> f;
    double norm = 0.0;
    for (int b = 0; b < 48; ++b) {
        const double m = Magnitude(s, 0, s.size(), 80.0 * std::pow(125.0, b / 47.0));
        f.push_back(m);
        norm += m * m;
    }
    for (double& x : f)
        x /= std::sqrt(norm);
    std::vector<double> env;
    norm = 0.0;
    for (int k = 0; k < 16; ++k) {
        const size_t from = static_cast<size_t>(k) * 1654;
        const double e = from < s.size() ? Peak(s, from, from + 1654) : 0.0;
        env.push_back(e);
        norm += e * e;
    }
    for (double x : env)
        f.push_back(x / std::sqrt(norm));
    return f;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(d);
}

TEST(SoundBank, EveryClipIsHeardUnclippedAndStartsAndEndsQuietly) {
    for (const SoundInfo& info : Sounds()) {
        SCOPED_TRACE(info.name);
        engine::AudioClipPtr clip = SoundClip(info.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, info.name);
        EXPECT_EQ(SoundClip(info.name), clip) << "made once";
        const Samples& s = clip->samples;
        ASSERT_GT(s.size(), 441u);
        const float peak = Peak(s);
        EXPECT_GT(peak, 0.15f) << "heard";
        EXPECT_LT(peak, 0.7f) << "room for a few sounds at once under full scale";
        const float rms = ActiveRms(s);
        EXPECT_GT(rms, 0.02f);
        EXPECT_LT(rms, 0.3f);
        EXPECT_LT(std::fabs(s.front()), 0.02f) << "no click as it starts";
        EXPECT_LT(std::fabs(s.back()), 0.02f) << "no click as it stops";
        if (!info.loop) {
            // Short fades: the first half millisecond and the last two stay well under the peak.
            EXPECT_LT(Peak(s, 0, 22), 0.5f * peak);
            EXPECT_LT(Peak(s, s.size() - 88), 0.3f * peak);
            EXPECT_LT(clip->length(), 2.0f) << "a short envelope";
        }
    }
}

TEST(SoundBank, LoopsJoinTheirEndToTheirStart) {
    for (const SoundInfo& info : Sounds()) {
        if (!info.loop)
            continue;
        SCOPED_TRACE(info.name);
        const Samples& s = SoundClip(info.name)->samples;
        // The step from the last sample to the first is no bigger than the steps within 10 ms
        // on either side of the seam.
        float step = 0.0f;
        for (size_t i = 1; i < 441; ++i)
            step = std::max({step, std::fabs(s[i] - s[i - 1]),
                             std::fabs(s[s.size() - i] - s[s.size() - i - 1])});
        EXPECT_LE(std::fabs(s.front() - s.back()), step) << "the seam jumps";
    }
}

TEST(SoundBank, ActionsSoundDifferent) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Simple_Pick", "Simple_Drop"},
        {"Simple_Pick", "Warning"},
        {"Simple_Drop", "Warning"},
        {"Metal_Pick", "Metal_Drop"},
        {"Defualt_Open", "Defualt_Close"},
        {"Fridge_Open", "Fridge_Close"},
        {"click", "Warning"},
        {"Tap_Audio", "TapFalse_Audio"},
        {"DoorOpen", "DoorClose"},
        {"Interact", "click"},
        {"Simple_Pick", "Metal_Pick"},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::string(a) + " / " + b);
        EXPECT_GT(Distance(Fingerprint(SoundClip(a)->samples), Fingerprint(SoundClip(b)->samples)),
                  0.5);
    }
}

// The strongest note (A2 to A6) of each quarter second: a tune moves, a tone does not.
TEST(SoundBank, TracksAreTunesOverChords) {
    for (const SoundInfo& info : Sounds()) {
        if (!info.music)
            continue;
        SCOPED_TRACE(info.name);
        const Samples& s = SoundClip(info.name)->samples;
        EXPECT_GE(s.size(), 44100u * 6) << "long enough not to tire the ear";
        std::set<int> notes;
        for (size_t from = 0; from + 11025 <= s.size(); from += 11025) {
            int best = 0;
            double top = 0.0;
            for (int n = -24; n <= 24; ++n) {
                const double m = Magnitude(s, from, from + 11025, 440.0 * std::pow(2.0, n / 12.0));
                if (m > top) {
                    top = m;
                    best = n;
                }
            }
            notes.insert(best);
        }
        EXPECT_GE(notes.size(), info.name == "HomeAmbience" ? 2u : 5u);
    }
}

TEST(SoundBank, AnUnknownNameIsAnErrorNotASound) {
    engine::LogCapture log(engine::LogCapture::Quiet);
    EXPECT_EQ(SoundClip("Whatever_Sfx_42"), nullptr);
    EXPECT_EQ(log.Count("AUDIO: no sound called 'Whatever_Sfx_42'"), 1u);
}

}  // namespace
}  // namespace content

/*
 * Checks the synthesised clips as plain sample data, and the mixer backend as a follower of the
 * engine's audio state. The clip tests open no device; the fixture starts SDL audio, hands the
 * world's AudioSystem the mixer and builds one source. The mixer test changes source or listener
 * state, then calls Frame, which ticks the world before the mixer follows it, and compares voice
 * counts.
 */
#include "frontend/SoundBank.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "frontend/MixerBackend.h"

namespace frontend {
namespace {

float Peak(const engine::AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SoundBank, EveryKnownNameIsAudibleAndCached) {
    for (const std::string& name : SynthClipNames()) {
        SCOPED_TRACE(name);
        engine::AudioClipPtr clip = SynthClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_GT(Peak(*clip), 0.05f);
        EXPECT_LE(Peak(*clip), 1.0f);
        // Compares the pointers, so a second request has to return the same clip, not an equal
        // copy.
        EXPECT_EQ(SynthClip(name), clip);
    }
}

TEST(SoundBank, TracksDifferAndUnknownNamesStillSound) {
    const auto home = SynthClip("music_home");
    const auto hotel = SynthClip("music_hotel");
    EXPECT_GE(home->length(), 4.0f) << "a music loop";
    EXPECT_NE(home->samples, hotel->samples);
    const auto unknown = SynthClip("Whatever_Sfx_42");
    EXPECT_GT(Peak(*unknown), 0.05f);
    EXPECT_LT(unknown->length(), 1.0f);
}

// The dummy driver stands in for a sound card, so voices really start and pause in the mixer.
class MixerBackendTest : public ::testing::Test {
protected:
    // SDL reads the driver variable while audio starts, so it is set first. The AudioSystem gets a
    // raw pointer; the fixture keeps ownership.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        mixer = std::make_unique<MixerBackend>();
        ASSERT_TRUE(mixer->open());
        world.Service<engine::AudioSystem>().SetBackend(mixer.get());
        world.BeginConstruction();
        source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
        source->clip = SynthClip("music_home");
        source->loop = true;
        source->playOnAwake = false;
        world.EndConstruction();
    }
    // Undoes SetUp backwards. The world outlives this body, so its AudioSystem must let go of the
    // mixer before the mixer is destroyed.
    void TearDown() override {
        world.Service<engine::AudioSystem>().SetBackend(nullptr);
        mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Frame() {
        world.Tick(1.0 / 60.0);
        mixer->Follow(world.Service<engine::AudioSystem>());
    }

    engine::World world;
    std::unique_ptr<MixerBackend> mixer;
    engine::AudioSource* source = nullptr;
};

TEST_F(MixerBackendTest, FollowsPlayOneShotsPausesAndStop) {
    source->Play();
    source->PlayOneShot(SynthClip("click"));
    Frame();
    // One voice for the looping source and one for the click.
    EXPECT_EQ(mixer->voiceCount(), 2);
    EXPECT_EQ(mixer->pausedVoiceCount(), 0);

    engine::AudioListener::SetPause(true);
    Frame();
    EXPECT_EQ(mixer->pausedVoiceCount(), mixer->voiceCount());
    // No Frame runs before the check, so the voice must be held from its start, not from the next
    // Follow.
    source->PlayOneShot(SynthClip("door"));
    EXPECT_EQ(mixer->pausedVoiceCount(), mixer->voiceCount()) << "new voices start held";
    engine::AudioListener::SetPause(false);
    Frame();
    EXPECT_EQ(mixer->pausedVoiceCount(), 0);

    source->gameObject->SetActive(false);
    Frame();
    EXPECT_EQ(mixer->voiceCount(), 0);
}

}  // namespace
}  // namespace frontend

/*
 * Checks that mixer voices follow one audio source through play, one-shot, listener pause and
 * deactivation. The fixture plugs the mixer into the world's audio system as its backend. Each
 * frame ticks the world, then has the mixer follow that system, and the tests read the voice
 * counts.
 */
#include "frontend/MixerBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/audio/SoundBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace frontend {
namespace {

// The dummy driver stands in for a sound card, so voices really start and pause in the mixer.
class MixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when audio starts, so it must be set before the init call.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        mixer = std::make_unique<MixerBackend>();
        ASSERT_TRUE(mixer->open());
        world.Service<engine::AudioSystem>().SetBackend(mixer.get());
        world.BeginConstruction();
        source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
        source->clip = content::SoundClip("MainMenu");
        source->loop = true;
        source->playOnAwake = false;
        world.EndConstruction();
    }
    void TearDown() override {
        // The world outlives this method, so it must drop its raw pointer before the mixer is
        // destroyed.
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
    source->PlayOneShot(content::SoundClip("click"));
    Frame();
    EXPECT_EQ(mixer->voiceCount(), 2);
    EXPECT_EQ(mixer->pausedVoiceCount(), 0);

    engine::AudioListener::SetPause(true);
    Frame();
    EXPECT_EQ(mixer->pausedVoiceCount(), mixer->voiceCount());
    // No Frame() runs before the next check, so Follow() cannot pause this voice afterwards.
    source->PlayOneShot(content::SoundClip("DoorOpen"));
    EXPECT_EQ(mixer->pausedVoiceCount(), mixer->voiceCount()) << "new voices start held";
    engine::AudioListener::SetPause(false);
    Frame();
    EXPECT_EQ(mixer->pausedVoiceCount(), 0);

    // The looping clip would not end by itself, so zero voices means deactivation stopped it.
    source->gameObject->SetActive(false);
    Frame();
    EXPECT_EQ(mixer->voiceCount(), 0);
}

}  // namespace
}  // namespace frontend

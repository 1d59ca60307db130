/*
 * Drives the listener-wide pause and volume through static calls and reads their effect on sources
 * playing in the current World. A World has to be built first in each test, because neither the
 * static calls nor GameObject::Create are handed one. The tests then step time by hand and compare
 * play positions.
 */
#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Builds a mono clip of seconds * 100 frames at 100 frames per second, so it lasts as long as
// asked.
AudioSource* PlayingSource(const std::string& name, float seconds, bool loop) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->clip = AudioClip::Create(name + "Clip", static_cast<int>(seconds * 100), 1, 100);
    s->loop = loop;
    s->Play();
    return s;
}

TEST(AudioListener, PauseHoldsEverySourceAndResumeGoesOn) {
    World world;
    AudioSource* music = PlayingSource("Music", 1.0f, true);
    AudioSource* jingle = PlayingSource("Jingle", 1.0f, false);
    world.RunSeconds(0.5);

    AudioListener::SetPause(true);
    AudioListener::SetPause(true);  // already paused: reported once
    world.RunSeconds(2.0);
    EXPECT_TRUE(AudioListener::pause());
    // A listener pause leaves isPlaying true.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(jingle->isPlaying());
    EXPECT_NEAR(music->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(jingle->time(), 0.5f, 1e-3f);

    AudioListener::SetPause(false);
    // 0.5 held plus 0.6 makes 1.1: the loop wraps to 0.1 and the jingle ends.
    world.RunSeconds(0.6);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.1f, 1e-3f);
    EXPECT_FALSE(jingle->isPlaying());
    // The jingle's natural end adds no event.
    EXPECT_EQ(world.Service<AudioSystem>().EventSummaries(),
              (Events{"Play Music MusicClip", "Play Jingle JingleClip", "ListenerPause",
                      "ListenerUnPause"}));
}

TEST(AudioListener, SourceStartedDuringThePauseWaitsForTheResume) {
    World world;
    AudioListener::SetPause(true);
    AudioSource* s = PlayingSource("Click", 1.0f, false);
    world.RunSeconds(3.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    AudioListener::SetPause(false);
    world.RunSeconds(0.25);
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
}

TEST(AudioListener, PauseAndVolumeBelongToTheirWorld) {
    {
        World world;
        AudioListener::SetPause(true);
        AudioListener::SetVolume(1.5f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
        AudioListener::SetVolume(0.25f);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    }
    // The first World died with its block, taking both settings along.
    World next;
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace

/*
 * Plays short generated clips on sources in a fixture-owned World, steps time, then checks play
 * position, playing state and the events the AudioSystem recorded. Play, PlayOneShot, Pause,
 * UnPause and Stop are events when they change something, while a clip that runs out is not. The
 * expected lists are compared whole, so an extra event fails a test as surely as a missing one.
 * The last test swaps the recording for a backend that receives the same events.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;
constexpr int kRate = 100;  // samples per second: enough for timing, small to build

// The cast drops any part of a frame, so lengths work in steps of 0.01 s: 0.2 s becomes 20 frames.
AudioClipPtr Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
}

class AudioSourceTest : public ::testing::Test {
protected:
    World world;

    // A source that waits to be told to play.
    AudioSource* Source(const std::string& name, AudioClipPtr clip, bool loop = false) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        // Left on, this could add Play events of its own to the lists that the tests compare
        // exactly.
        s->playOnAwake = false;
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    // A summary holds the event's kind, the object's name and, for Play and OneShot, the clip's
    // name. Time and volume have to be read from events() instead.
    Events Recorded() { return world.Service<AudioSystem>().EventSummaries(); }
};

TEST_F(AudioSourceTest, PlayOneShotAndStopAreRecordedWithTheirTime) {
    AudioSource* radio = Source("Radio", Clip("theme", 3));
    world.RunSeconds(0.5);
    radio->Play();
    radio->PlayOneShot(Clip("click", 0.1f), 0.5f);
    radio->Stop();
    radio->Stop();  // nothing left to stop: not an event

    EXPECT_EQ(Recorded(), (Events{"Play Radio theme", "OneShot Radio click", "Stop Radio"}));
    const auto& events = world.Service<AudioSystem>().events();
    // The Play is stamped with the half second that ran before it, not with a position inside the
    // clip.
    EXPECT_NEAR(events[0].time, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(events[1].volume, 0.5f);
    // No time has passed since the 0.1 s click began, so this also shows that Stop ends one-shots
    // along with the clip.
    EXPECT_FALSE(radio->isPlaying());
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopEndsAfterItsLength) {
    AudioSource* s = Source("Jingle", Clip("success", 1.0f));
    s->Play();
    world.RunSeconds(0.9);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.9f, 1e-3f);
    // 0.9 + 0.2 = 1.1 s passes the clip's one second. The position then goes back to 0 and no Stop
    // is recorded.
    world.RunSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_EQ(Recorded(), (Events{"Play Jingle success"}));
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    AudioSource* s = Source("Blender", Clip("whirr", 1.0f), true);
    s->Play();
    world.RunSeconds(2.5);
    EXPECT_TRUE(s->isPlaying());
    // Two whole rounds and a half: 2.5 s leaves 0.5 s into the third.
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhenTheGameIsFrozen) {
    AudioSource* s = Source("Music", Clip("menu", 1.0f));
    s->Play();
    // A zero time scale stops game time only; RunSeconds still moves the real time that sounds
    // follow.
    Time::SetTimeScale(0.0f);
    world.RunSeconds(0.5);
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    AudioSource* s = Source("Music", Clip("menu", 2.0f));
    s->Play();
    world.RunSeconds(0.5);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // A restart is a second Play with no Stop between the two.
    EXPECT_EQ(Recorded(), (Events{"Play Music menu", "Play Music menu"}));
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutTouchingIt) {
    AudioSource* s = Source("Kitchen", Clip("ambience", 10.0f), true);
    s->Play();
    world.RunSeconds(0.5);
    s->PlayOneShot(Clip("pick", 0.2f));
    EXPECT_EQ(s->oneShotCount(), 1u);
    // 0.3 s outlasts the 0.2 s one-shot, which then leaves the count, while the looping clip goes
    // on from 0.5 to 0.8.
    world.RunSeconds(0.3);
    EXPECT_EQ(s->oneShotCount(), 0u);
    EXPECT_NEAR(s->time(), 0.8f, 1e-3f);
    EXPECT_EQ(s->clip->name, "ambience");

    // With no clip of its own, this source counts as playing only for as long as its one-shot
    // lasts.
    AudioSource* quiet = Source("Hud", nullptr);
    quiet->PlayOneShot(Clip("warning", 0.2f));
    EXPECT_TRUE(quiet->isPlaying());
    world.RunSeconds(0.3);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndDoesNotCountAsPlaying) {
    AudioSource* s = Source("Tick", Clip("clock", 2.0f));
    s->Play();
    world.RunSeconds(0.5);
    s->Pause();
    world.RunSeconds(1.0);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
    // The second spent paused is not counted: 0.5 + 0.25 = 0.75.
    s->UnPause();
    world.RunSeconds(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.75f, 1e-3f);
    EXPECT_EQ(Recorded(), (Events{"Play Tick clock", "Pause Tick", "UnPause Tick"}));
}

TEST_F(AudioSourceTest, SwitchingTheSourceOffStopsIt) {
    // Pairs a way of switching a source off with the step that undoes it. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers, so the source is passed
    // in.
    struct Case {
        const char* how;
        void (*off)(AudioSource&);
        void (*on)(AudioSource&);
    };
    const Case cases[] = {
        {"component disabled", [](AudioSource& s) { s.SetEnabled(false); },
         [](AudioSource& s) { s.SetEnabled(true); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject->SetActive(false); },
         [](AudioSource& s) { s.gameObject->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Both cases share one World, so the first case's events would otherwise show up in the
        // second's list.
        world.Service<AudioSystem>().ClearEvents();
        AudioSource* s = Source("Washing", Clip("water", 5.0f), true);
        s->Play();
        c.off(*s);
        EXPECT_FALSE(s->isPlaying());
        world.RunSeconds(0.5);
        c.on(*s);
        EXPECT_FALSE(s->isPlaying());  // playOnAwake is off: it stays quiet
        EXPECT_EQ(Recorded(), (Events{"Play Washing water", "Stop Washing"}));
    }
}

TEST_F(AudioSourceTest, MusicSwitchedOffStaysSilentUntilSwitchedOn) {
    // The clip is set inside the construction bracket, so the automatic play finds it already
    // there. Its Play event names MainMenu.
    world.BeginConstruction();
    auto* music = GameObject::Create("BG_Music_Manager")->AddComponent<AudioSource>();
    music->clip = Clip("MainMenu", 30.0f);
    music->loop = true;
    world.EndConstruction();
    EXPECT_TRUE(music->isPlaying());  // playOnAwake

    music->SetEnabled(false);
    LogCapture log(LogCapture::Quiet);
    // Swapping the clip while switched off makes no sound, but it decides what plays once the
    // source is enabled again.
    music->clip = Clip("Loading", 30.0f);
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(log.Count("AUDIO: 'BG_Music_Manager' is switched off; Play ignored"), 1u);

    music->SetEnabled(true);
    EXPECT_TRUE(music->isPlaying());
    // The ignored Play leaves no event; the single Loading entry comes from the enabling, since
    // playOnAwake is still on here.
    EXPECT_EQ(Recorded(), (Events{"Play BG_Music_Manager MainMenu", "Stop BG_Music_Manager",
                                  "Play BG_Music_Manager Loading"}));
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndSaysSo) {
    AudioSource* s = Source("Item", nullptr);
    LogCapture log(LogCapture::Quiet);
    s->Play();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Recorded().empty());
    // One message for Play without a clip and one for the null one-shot.
    EXPECT_EQ(log.Count("AUDIO: "), 2u);
}

TEST_F(AudioSourceTest, PlayAndStopCanBeCalledByName) {
    AudioSource* s = Source("Door", Clip("creak", 1.0f));
    // The method is looked up by a string, which the compiler cannot check against the real name.
    EXPECT_TRUE(s->gameObject->SendMessage("Play"));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->gameObject->SendMessage("Stop"));
    EXPECT_FALSE(s->isPlaying());
}

// Keeps what a backend was handed.
class FakeBackend : public AudioBackend {
public:
    // Keeps bare pointers for identity checks, so they may be followed only while the source and
    // clip are alive.
    struct Call {
        AudioEventKind kind;
        const AudioSource* source;
        const AudioClip* clip;
    };
    std::vector<Call> calls;
    void Submit(const AudioEvent& e, const AudioSource* source, const AudioClip* clip) override {
        calls.push_back({e.kind, source, clip});
    }
};

TEST_F(AudioSourceTest, BackendIsHandedEachEventWithItsSourceAndClip) {
    FakeBackend backend;
    AudioSystem& audio = world.Service<AudioSystem>();
    audio.SetBackend(&backend);
    // With recording off the event list stays empty, yet the backend is still handed each event:
    // the two outputs are independent.
    audio.recording = false;
    AudioSource* s = Source("Stove", Clip("flame", 1.0f), true);
    s->Play();
    s->Stop();
    audio.SetListenerPaused(true);

    // Asserted rather than expected, because the lines below index into the calls.
    ASSERT_EQ(backend.calls.size(), 3u);
    EXPECT_EQ(backend.calls[0].kind, AudioEventKind::Play);
    EXPECT_EQ(backend.calls[0].source, s);
    EXPECT_EQ(backend.calls[0].clip, s->clip.get());
    EXPECT_EQ(backend.calls[1].kind, AudioEventKind::Stop);
    EXPECT_EQ(backend.calls[2].kind, AudioEventKind::ListenerPause);
    // A listener pause concerns no single source, so a backend must accept a null source.
    EXPECT_EQ(backend.calls[2].source, nullptr);
    EXPECT_TRUE(audio.events().empty());
    // The backend is a local that dies before the fixture's World does, so it has to be detached
    // here or the system would keep a dangling pointer.
    audio.SetBackend(nullptr);
}

}  // namespace

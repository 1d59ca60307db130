/*
 * Checks a component that offers one method per sound. Short sounds are one-shots sharing a
 * general source, while long ones start and stop a source of their own. The fixture gives each
 * source its own named object, so an event text tells both which source acted and which clip it
 * used. The tests call the methods by name or directly and compare the audio system's event list.
 */
#include "game/audio/Main_Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

// One hundred samples in one channel at a rate of 100 make a clip of one second.
engine::AudioClipPtr Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 100, 1, 100);
}

// A Main_Audio with every source on its own object, named after its field.
class MainAudioTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the world must stay above the component
    // that is created in it.
    engine::World world;
    Main_Audio* audio = engine::GameObject::Create("Main_Audio")->AddComponent<Main_Audio>();

    MainAudioTest() {
        // The general source needs no clip of its own, because each one-shot brings the clip it
        // plays.
        audio->generalSource = Source("generalSource", nullptr);
        audio->successSound = Source("successSound", Clip("jingle"));
        audio->homeBGSound = Source("homeBGSound", Clip("ambience"));
        audio->brushingSound = Source("brushingSound", Clip("brush"));
        audio->washingSound = Source("washingSound", Clip("water"));
        audio->clockTickingSound = Source("clockTickingSound", Clip("tick"));
        audio->pourSound = Source("pourSound", Clip("pour"));
        audio->clickAudio = Clip("click");
        audio->interactAudio = Clip("interact");
        audio->doorOpen = Clip("open");
        audio->doorClose = Clip("close");
    }
    // The name goes to the object and so turns up in the event texts. Play on awake is off,
    // otherwise the sources could add events that no method call caused.
    static engine::AudioSource* Source(const std::string& name, engine::AudioClipPtr clip) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    // The list keeps growing until ClearEvents, so a test that compares several calls in turn has
    // to clear it between them.
    Events Played() { return world.Service<engine::AudioSystem>().EventSummaries(); }
};

// CallMethod takes the method's name as text, so a renamed method shows up here at run time and
// not when the code is built. The expected events follow the order of the calls.
TEST_F(MainAudioTest, ShortSoundsAreOneShotsOnTheGeneralSource) {
    for (const char* op :
         {"ClickButtonSound", "InteractObjSound", "doorOpenSound", "doorCloseSound"})
        EXPECT_TRUE(audio->CallMethod(op)) << op;
    EXPECT_EQ(Played(), (Events{"OneShot generalSource click", "OneShot generalSource interact",
                                "OneShot generalSource open", "OneShot generalSource close"}));
}

TEST_F(MainAudioTest, LongSoundsStartAndStopTheirOwnSource) {
    struct Case {
        const char* play;
        const char* stop;  // nullptr: the jingle is never stopped
        Events events;
    };
    const Case cases[] = {
        {"successSoundPlay", nullptr, {"Play successSound jingle"}},
        {"HomeBGPlay", "HomeBGStop", {"Play homeBGSound ambience", "Stop homeBGSound"}},
        {"teethBrushingPlay",
         "teethBrushingStop",
         {"Play brushingSound brush", "Stop brushingSound"}},
        {"washingSoundPlay", "washingSoundStop", {"Play washingSound water", "Stop washingSound"}},
        {"timerPlay", "timerStop", {"Play clockTickingSound tick", "Stop clockTickingSound"}},
        {"pouringPlay", "pouringStop", {"Play pourSound pour", "Stop pourSound"}},
    };
    for (const Case& c : cases) {
        // Without this, the events of the earlier rows would still be in the list and every row
        // after the first would fail.
        world.Service<engine::AudioSystem>().ClearEvents();
        EXPECT_TRUE(audio->CallMethod(c.play)) << c.play;
        if (c.stop) {
            EXPECT_TRUE(audio->CallMethod(c.stop)) << c.stop;
        }
        EXPECT_EQ(Played(), c.events) << c.play;
    }
}

TEST_F(MainAudioTest, UnsetSourcesAndClipsPlayNothing) {
    // This component has no sources and no clips at all, which covers playing a one-shot, starting
    // and stopping with nothing set.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Main_Audio>();
    bare->ClickButtonSound();
    bare->successSoundPlay();
    bare->HomeBGStop();
    // Here the general source is still set and only the clip is missing, the other half of what a
    // one-shot needs.
    audio->clickAudio = nullptr;
    audio->ClickButtonSound();
    EXPECT_EQ(Played(), Events{});
}

TEST_F(MainAudioTest, InstanceIsTheSceneOneAndNoneWithout) {
    EXPECT_EQ(Main_Audio::Instance(), audio);
    // The object goes away only once the world has ticked. After that Instance answers null and
    // makes no replacement, so callers must be ready for a scene without one.
    engine::Destroy(audio->gameObject);
    world.Tick(0.01);
    EXPECT_EQ(Main_Audio::Instance(), nullptr);
}

}  // namespace
}  // namespace game

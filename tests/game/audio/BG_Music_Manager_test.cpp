/*
 * Checks the background music player through the recorded play events, its source and the stored
 * preference. One manager has to outlive a scene load, a track is picked by its enum value, and
 * the stored on or off setting decides whether anything sounds. Each test opens an AudioWorld
 * first, because that puts the in-memory preferences in place and holds the objects made
 * afterwards. Frames are then run so that start-up and scene loads have happened before the state
 * is read.
 */
#include "game/audio/BG_Music_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Scene.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/core/PrefKeys.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

using testing::AudioWorld;
using testing::NamedClip;
using Track = BG_All_Audio_Clips;

// The clips stand in the order of the track values, with the null in the place of None, so a new
// track needs its clip at the matching position. The track is set before any frame runs, so the
// manager starts up with it.
BG_Music_Manager* MakeManager(Track track) {
    auto* object = engine::GameObject::Create("BG_Music_Manager");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->loop = true;
    source->playOnAwake = true;
    auto* m = object->AddComponent<BG_Music_Manager>();
    m->Bg_clips = {nullptr, NamedClip("MainMenu"), NamedClip("Loading"),
                   NamedClip("HospitalAmbiance"), NamedClip("OT_BG")};
    m->Current_Music_State = track;
    return m;
}

// An empty name stands for a source without a clip, so a comparison fails in words instead of
// reading through null. The manager must have a source; the one made on demand in the last test
// has none.
std::string ClipOf(const BG_Music_Manager& m) {
    return m.Source()->clip ? m.Source()->clip->name : "";
}

TEST(BG_Music_Manager, SurvivesASceneLoadAndTheNextScenesCopyGivesWay) {
    AudioWorld w;
    // Both scenes build a manager of their own, so loading the second one puts a rival beside the
    // survivor of the first.
    engine::SceneManager::SetBuildList({{"Menu", [] { MakeManager(Track::MainMenu); }},
                                        {"Gameplay_2", [] { MakeManager(Track::OT_BG); }}});
    w.world.LoadSceneImmediately(0);
    w.Frames(2);
    BG_Music_Manager* first = BG_Music_Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ClipOf(*first), "MainMenu");

    // The frames after this call let the load run and the second scene's copy disappear before the
    // managers are counted.
    engine::SceneManager::LoadScene(1);
    w.Frames(3);
    EXPECT_EQ(engine::FindObjectsOfType<BG_Music_Manager>(),
              (std::vector<BG_Music_Manager*>{first}));
    EXPECT_EQ(BG_Music_Manager::Instance(), first);
    EXPECT_EQ(first->_CurrentInstance.get(), first);
    EXPECT_TRUE(first->Source()->isPlaying()) << "the track goes on through the load";
    EXPECT_EQ(ClipOf(*first), "MainMenu");
    const auto plays = w.Plays();
    // No OT_BG event means the copy never got to start its own track, and a single MainMenu event
    // means the load did not restart the old one.
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "Play BG_Music_Manager OT_BG"), 0);
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "Play BG_Music_Manager MainMenu"), 1);
}

TEST(BG_Music_Manager, SwitchesTracksByValueAndNoneStops) {
    AudioWorld w;
    BG_Music_Manager* m = MakeManager(Track::None);
    w.Frames(1);
    struct Case {
        Track track;
        const char* clip;
    };
    for (const Case& c :
         {Case{Track::MainMenu, "MainMenu"}, Case{Track::Loading, "Loading"},
          Case{Track::HospitalAmbiance, "HospitalAmbiance"}, Case{Track::OT_BG, "OT_BG"}}) {
        SCOPED_TRACE(c.clip);
        m->Update_Music(c.track);
        w.Frames(2);
        EXPECT_EQ(m->Current_Music_State, c.track);
        EXPECT_EQ(ClipOf(*m), c.clip);
        EXPECT_TRUE(m->Source()->isPlaying());
        EXPECT_TRUE(m->Source()->loop);
    }
    m->Update_Music(Track::None);
    EXPECT_EQ(m->Current_Music_State, Track::None);
    EXPECT_FALSE(m->Source()->isPlaying());

    // Asking for the playing track starts it again; a value past the list plays nothing.
    m->Update_Music(Track::MainMenu);
    // Ten frames of 1/30 s make about 0.333 s. The looping clip lasts 0.1 s, so this ends roughly
    // a third of the way into its fourth round, clear of the start.
    w.Frames(10);
    EXPECT_GT(m->Source()->time(), 0.0f);
    m->Update_Music(Track::MainMenu);
    EXPECT_EQ(m->Source()->time(), 0.0f);
    w.Clear();
    // The list has five entries, positions 0 to 4, so 9 has no clip and the source keeps its old
    // one. The events were cleared just before, so the empty list speaks for this call alone.
    m->Update_Music(static_cast<Track>(9));
    EXPECT_TRUE(w.Plays().empty());
    EXPECT_EQ(ClipOf(*m), "MainMenu");

    // A one-shot also becomes the current track, although it is recorded as OneShot and not as
    // Play.
    m->Play_one_Shot(Track::Loading);
    EXPECT_EQ(m->Current_Music_State, Track::Loading);
    EXPECT_EQ(w.Plays(), (std::vector<std::string>{"OneShot BG_Music_Manager Loading"}));
}

TEST(BG_Music_Manager, StoredOffStartsSilentAndTheToggleTurnsTheMusicOn) {
    AudioWorld w;
    // Stored before the manager exists, so that its start-up already finds the music switched off.
    engine::PlayerPrefs::SetString(PrefKeys::BG_Sound_Pref, "Sound_OFF");
    BG_Music_Manager* m = MakeManager(Track::MainMenu);
    auto* items = engine::GameObject::Create("Item_Sounds")->AddComponent<Item_Sound_Behaviour>();
    items->_Source = testing::QuietSource(items->gameObject);
    items->All_Sounds = {{All_Intrection_Sounds::click, NamedClip("click")}};
    w.Frames(2);
    EXPECT_FALSE(BG_Music_Manager::Stored_Music_State());
    EXPECT_FALSE(m->Source()->enabled());
    EXPECT_FALSE(m->Source()->isPlaying());

    // Music off: the loading track is asked for but stays silent; item sounds still play.
    m->Update_Music(Track::Loading);
    items->Play_Sound(All_Intrection_Sounds::click, false, true);
    EXPECT_EQ(w.Plays(), (std::vector<std::string>{"OneShot Item_Sounds click"}));
    EXPECT_EQ(w.log.Count("switched off"), 0u);

    // The call is static: it writes the preference and also switches the live manager's source,
    // which then plays the last track asked for, not the one it was created with.
    BG_Music_Manager::Apply_Music_State(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::BG_Sound_Pref), "Sound_ON");
    EXPECT_TRUE(m->Source()->isPlaying());
    EXPECT_EQ(ClipOf(*m), "Loading") << "the track asked for meanwhile";

    BG_Music_Manager::Apply_Music_State(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::BG_Sound_Pref), "Sound_OFF");
    EXPECT_FALSE(m->Source()->isPlaying());
    items->Play_Sound(All_Intrection_Sounds::click, false, true);
    EXPECT_EQ(w.Plays().back(), "OneShot Item_Sounds click");
}

TEST(BG_Music_Manager, MissingPreferenceIsStoredOnAndAMissingManagerIsMade) {
    AudioWorld w;
    // Reading has a side effect here: with nothing stored, the answer is on and that answer is
    // written back.
    EXPECT_TRUE(BG_Music_Manager::Stored_Music_State());
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::BG_Sound_Pref), "Sound_ON");

    BG_Music_Manager* made = BG_Music_Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "BG_Music_Manager");
    EXPECT_EQ(BG_Music_Manager::Instance(), made);
    made->Update_Music(Track::MainMenu);  // no source, no clips: nothing plays, nothing breaks
    EXPECT_TRUE(w.Plays().empty());
}

}  // namespace
}  // namespace game

// Both scenes carry their sound players with every clip set, and the music goes on from the
// menu into the game.
#include "content/scenes/SceneAudio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/audio/Main_Audio.h"
#include "game/core/PrefKeys.h"
#include "tests/content/SceneFixture.h"

namespace {

using content::testing::SceneTest;

// Checks sound through the audio system's event list, where each entry reads as the kind of play,
// the object and the clip, such as "OneShot GeneralSource click". Tests load the menu and then the
// game in the same world, as a player would pass through them, and look either for an entry
// anywhere in the list or at the last one, straight after the call that should have caused it.
class SceneAudio : public SceneTest {
protected:
    std::vector<std::string> Plays() {
        return world.Service<engine::AudioSystem>().EventSummaries();
    }
    bool Heard(const std::string& summary) {
        const auto p = Plays();
        return std::find(p.begin(), p.end(), summary) != p.end();
    }
};

TEST_F(SceneAudio, MenuMusicAndTapsCarryOnIntoTheGameWithEveryClipSet) {
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(2);
    EXPECT_TRUE(Heard("Play BG_Music_Manager MainMenu"));
    // Invoked directly, without a pointer or a frame in between, so the last entry is the button's
    // own sound.
    engine::GameObject::Find("PlayButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Plays().back(), "OneShot MainMenu_Canvas Tap_Audio");

    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(3);
    EXPECT_EQ(engine::FindObjectsOfType<game::BG_Music_Manager>().size(), 1u);
    EXPECT_FALSE(Heard("Play BG_Music_Manager OT_BG")) << "the game's copy gives way";
    EXPECT_TRUE(Heard("Play BG_Music_Manager HospitalAmbiance"));

    game::Item_Sound_Behaviour* items = game::Item_Sound_Behaviour::Instance();
    ASSERT_NE(items, nullptr);
    // Starts at 1, leaving out the value 0, and takes Warning as the last sound; one added after
    // it would not be covered.
    for (int v = 1; v <= static_cast<int>(game::All_Intrection_Sounds::Warning); ++v) {
        const auto sound = static_cast<game::All_Intrection_Sounds>(v);
        SCOPED_TRACE(game::Sound_Name(sound));
        items->Play_Sound(sound, false, true);
        // A call that plays nothing leaves the previous entry last, and the name then fails to
        // match.
        EXPECT_EQ(Plays().back(),
                  std::string("OneShot Item_Sound_Behaviour ") + game::Sound_Name(sound));
    }

    game::Main_Audio* story = game::Main_Audio::Instance();
    ASSERT_NE(story, nullptr);
    for (engine::AudioClipPtr clip :
         {story->clickAudio, story->interactAudio, story->doorOpen, story->doorClose})
        EXPECT_NE(clip, nullptr);
    for (engine::AudioSource* source :
         {story->successSound, story->homeBGSound, story->brushingSound, story->washingSound,
          story->clockTickingSound, story->pourSound})
        EXPECT_NE(source->clip, nullptr) << source->name();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SceneAudio, MusicStoredOffStaysOffThroughTheGameWhileOtherSoundsPlay) {
    // Stored before the menu loads, so the music is already off when its manager first starts.
    engine::PlayerPrefs::SetString(game::PrefKeys::BG_Sound_Pref, "Sound_OFF");
    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(2);
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(3);
    const auto plays = Plays();
    // Searching backwards from position 0 can match only at the start, so this counts music plays
    // of whatever clip.
    EXPECT_EQ(std::count_if(
                  plays.begin(), plays.end(),
                  [](const std::string& p) { return p.rfind("Play BG_Music_Manager", 0) == 0; }),
              0);
    game::Main_Audio::Instance()->ClickButtonSound();
    EXPECT_EQ(Plays().back(), "OneShot GeneralSource click");

    game::BG_Music_Manager::Apply_Music_State(true);
    // Switched on during the game, the music starts with the game's clip and not the menu's.
    EXPECT_EQ(Plays().back(), "Play BG_Music_Manager HospitalAmbiance");
}

}  // namespace

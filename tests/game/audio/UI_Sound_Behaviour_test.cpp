/*
 * Checks that the UI sound player uses a sound's value as a position in its clip list and plays
 * that clip as a one-shot, on its own object's source or on one passed in.
 */
#include "game/audio/UI_Sound_Behaviour.h"

#include <gtest/gtest.h>

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

using Plays = std::vector<std::string>;

TEST(UI_Sound_Behaviour, PlaysTheClipAtTheSoundsPosition) {
    testing::AudioWorld w;
    auto* canvas = engine::GameObject::Create("MainMenu_Canvas");
    auto* own = canvas->AddComponent<engine::AudioSource>();
    auto* ui = canvas->AddComponent<UI_Sound_Behaviour>();
    // `_sound` is not what counts: the position is.
    ui->UI_SoundBase_Class.UI_clips = {{All_UI_Sounds::TapFalse_Audio, testing::NamedClip("tap")},
                                       {All_UI_Sounds::Tap_Audio, testing::NamedClip("no")}};
    auto* other = testing::QuietSource(engine::GameObject::Create("Dialog_Text"));
    // By the end of this frame the player has taken the source on its own object and switched off
    // its play on awake.
    w.Frames(1);
    EXPECT_EQ(ui->UI_SoundBase_Class.Item_Audio_Source, own);
    EXPECT_FALSE(own->playOnAwake);

    // Tap_Audio is position 0 and so plays "tap", although that entry is labelled TapFalse_Audio.
    ui->Play_Sound(All_UI_Sounds::Tap_Audio);
    ui->Play_TapFalse();
    ui->Play_Sound_External_Audio_Source(other, All_UI_Sounds::Tap_Audio);
    // Position 5 lies past the two entries: nothing plays, yet the value is still kept as
    // Current_Clip.
    ui->Play_Sound(static_cast<All_UI_Sounds>(5));
    EXPECT_EQ(w.Plays(), (Plays{"OneShot MainMenu_Canvas tap", "OneShot MainMenu_Canvas no",
                                "OneShot Dialog_Text tap"}));
    EXPECT_EQ(ui->Current_Clip, static_cast<All_UI_Sounds>(5));
}

}  // namespace
}  // namespace game

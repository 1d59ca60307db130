/*
 * Checks the item sound player: a sound value plays the list entries that carry it, and a second
 * player in the same world gives way to the first. In these calls the second argument of
 * Play_Sound turns looping on and the third asks for a one-shot; without the one-shot the clip
 * goes onto the source itself. MakePlayer fills the list, and the tests compare the event texts
 * that the world's audio system recorded.
 */
#include "game/audio/Item_Sound_Behaviour.h"

#include <gtest/gtest.h>

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

using testing::AudioWorld;
using testing::NamedClip;
using Sound = All_Intrection_Sounds;
using Plays = std::vector<std::string>;

// The scene's player with one clip per value, named as the value.
Item_Sound_Behaviour* MakePlayer() {
    auto* p = engine::GameObject::Create("Item_Sounds")->AddComponent<Item_Sound_Behaviour>();
    // The source does not play on awake, so the recorded events come from Play_Sound alone.
    p->_Source = testing::QuietSource(p->gameObject);
    // This relies on the values running without gaps from 1 to Warning; a value added after
    // Warning would get no clip here.
    for (int v = 1; v <= static_cast<int>(Sound::Warning); ++v)
        p->All_Sounds.push_back(
            {static_cast<Sound>(v), NamedClip(Sound_Name(static_cast<Sound>(v)))});
    return p;
}

TEST(Item_Sound_Behaviour, EveryValuePlaysItsOwnClipOnce) {
    AudioWorld w;
    Item_Sound_Behaviour* p = MakePlayer();
    ASSERT_EQ(Item_Sound_Behaviour::Instance(), p);
    // The names are written out by hand because the clips are named through Sound_Name: taking the
    // expected names from there too would hide a wrong one.
    const std::pair<Sound, const char*> table[] = {
        {Sound::Simple_Pick, "Simple_Pick"},
        {Sound::Simple_Drop, "Simple_Drop"},
        {Sound::Metal_Pick, "Metal_Pick"},
        {Sound::Metal_Drop, "Metal_Drop"},
        {Sound::Defualt_Open, "Defualt_Open"},
        {Sound::Defualt_Close, "Defualt_Close"},
        {Sound::Fridge_Open, "Fridge_Open"},
        {Sound::Fridge_Close, "Fridge_Close"},
        {Sound::Blender_ON, "Blender_ON"},
        {Sound::Stove_ON, "Stove_ON"},
        {Sound::Powder_Pouring, "Powder_Pouring"},
        {Sound::Liquid_Pouring, "Liquid_Pouring"},
        {Sound::Egg_Break, "Egg_Break"},
        {Sound::Mixing_Sound, "Mixing_Sound"},
        {Sound::Ice_Sound, "Ice_Sound"},
        {Sound::Delivery_Sound, "Delivery_Sound"},
        {Sound::click, "click"},
        {Sound::Warning, "Warning"},
    };
    for (const auto& [sound, clip] : table) {
        SCOPED_TRACE(clip);
        w.Clear();
        Item_Sound_Behaviour::Instance()->Play_Sound(sound, false, true);
        EXPECT_EQ(w.Plays(), (Plays{std::string("OneShot Item_Sounds ") + clip}));
    }
}

TEST(Item_Sound_Behaviour, TheBlenderLoopsUntilNoneStopsIt) {
    AudioWorld w;
    Item_Sound_Behaviour* p = MakePlayer();
    // A looping sound has to sit on the source itself, since None ends it by stopping that source.
    p->Play_Sound(Sound::Blender_ON, true, false);
    w.Frames(150);  // five seconds, far past the clip's length
    EXPECT_TRUE(p->_Source->isPlaying());
    EXPECT_TRUE(p->_Source->loop);
    p->Play_Sound(Sound::None, false, false);
    EXPECT_FALSE(p->_Source->isPlaying());
    // Repeated rounds of the loop add no events: five seconds of a 0.1 s clip still leave one Play
    // and one Stop.
    EXPECT_EQ(w.Plays(), (Plays{"Play Item_Sounds Blender_ON", "Stop Item_Sounds"}));
}

TEST(Item_Sound_Behaviour, EntriesOfOneValueAllPlayAndEmptyOnesAreSkipped) {
    AudioWorld w;
    Item_Sound_Behaviour* p = MakePlayer();
    p->All_Sounds = {{Sound::Ice_Sound, NamedClip("ice 1")},
                     {Sound::Ice_Sound, nullptr},
                     {Sound::Ice_Sound, NamedClip("ice 2")}};
    p->Play_Sound(Sound::Ice_Sound, false, true);
    EXPECT_EQ(w.Plays(), (Plays{"OneShot Item_Sounds ice 1", "OneShot Item_Sounds ice 2"}));
    w.Clear();
    // One-shots can sound side by side, but without that flag the matching entries share the
    // source's single clip, so the later entry replaces the earlier.
    p->Play_Sound(Sound::Ice_Sound, false, false);
    EXPECT_EQ(p->_Source->clip->name, "ice 2") << "the last one stays";
}

TEST(Item_Sound_Behaviour, ASecondPlayerGivesWayAndAMissingOneIsMadeSilent) {
    {
        AudioWorld w;
        Item_Sound_Behaviour* first = MakePlayer();
        Item_Sound_Behaviour* second = MakePlayer();
        // The newcomer is marked as soon as it is created but still exists until the frame ends,
        // which is why the objects are counted only after a frame.
        EXPECT_TRUE(second->destroying);
        w.Frames(1);  // destroyed at the end of the frame
        EXPECT_EQ(engine::FindObjectsOfType<Item_Sound_Behaviour>().size(), 1u);
        EXPECT_EQ(Item_Sound_Behaviour::Instance(), first);
    }
    // The next scene (here: world) finds its own player, though the last one was cached.
    AudioWorld w;
    // With no player in this world, Instance makes one under the name checked below and logs its
    // message once. It has no clips, so playing a sound records nothing.
    Item_Sound_Behaviour* made = Item_Sound_Behaviour::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Ads_Mediator");
    EXPECT_EQ(w.log.Count("Failed to load default BG_Music_Manager prefab..."), 1u);
    made->Play_Sound(Sound::click, false, true);
    EXPECT_TRUE(w.Plays().empty());
}

}  // namespace
}  // namespace game

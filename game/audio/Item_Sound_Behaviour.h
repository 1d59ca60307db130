// Item_Sound_Behaviour: the kitchen's item and button sounds, asked for by value.
//
// One lives in the gameplay scene with one source for every item sound and a table of
// (value, clip) entries; several entries may share a value. A one-shot plays over whatever the
// source plays; otherwise the clip replaces it (looped or not), which is how the blender runs
// until None stops the source.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class All_Intrection_Sounds : int {
    None = 0,
    Simple_Pick = 1,
    Simple_Drop = 2,
    Metal_Pick = 3,
    Metal_Drop = 4,
    Defualt_Open = 5,
    Defualt_Close = 6,
    Fridge_Open = 7,
    Fridge_Close = 8,
    Blender_ON = 9,
    Stove_ON = 10,
    Powder_Pouring = 11,
    Liquid_Pouring = 12,
    Egg_Break = 13,
    Mixing_Sound = 14,
    Ice_Sound = 15,
    Delivery_Sound = 16,
    click = 17,
    Warning = 18,
};

// The value's name as written above ("Simple_Pick"), or "" for a value out of range.
const char* Sound_Name(All_Intrection_Sounds sound);

struct Sound_Data_Holder {
    All_Intrection_Sounds Audio_Type = All_Intrection_Sounds::None;
    engine::AudioClipPtr Audio_Clip;  // may be empty: the entry is skipped
};

class Item_Sound_Behaviour final : public engine::Behaviour {
public:
    static bool instantiated;
    static bool IsPersistent;  // false: the player belongs to its scene
    bool destroying = false;
    engine::AudioSource* _Source = nullptr;
    std::vector<Sound_Data_Holder> All_Sounds;

    // The scene's player: found, else made from the "Ads_Mediator" template, else on a new
    // object of that name (one made so has no sounds); nullptr (logged) if all fail.
    static Item_Sound_Behaviour* Instance();

    // Registers this one, or destroys this object if another exists.
    void Awake() override;

    // None stops the source. Every entry of `sound` with a clip then plays: once over the rest
    // (One_Shoot), or as the source's clip, looping when Can_loop.
    void Play_Sound(All_Intrection_Sounds sound, bool Can_loop, bool One_Shoot);

private:
    static engine::Ref<Item_Sound_Behaviour> _Instance;
};

}  // namespace game

/*
 * Plays a scene's sound effects by looking up their type in a table of clips. Awake records the
 * player in _Instance, or destroys its own object if it finds another player. Nothing here keeps
 * the object across scene loads, so Instance searches again once the old one is gone and makes one
 * as a last resort. Play_Sound does the lookup in All_Sounds and plays through _Source.
 */
#include "game/audio/Item_Sound_Behaviour.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"

namespace game {

namespace {
constexpr const char* kFallbackName = "Ads_Mediator";
constexpr std::array<const char*, 19> kNames{
    "None",         "Simple_Pick",    "Simple_Drop",    "Metal_Pick",   "Metal_Drop",
    "Defualt_Open", "Defualt_Close",  "Fridge_Open",    "Fridge_Close", "Blender_ON",
    "Stove_ON",     "Powder_Pouring", "Liquid_Pouring", "Egg_Break",    "Mixing_Sound",
    "Ice_Sound",    "Delivery_Sound", "click",          "Warning"};
}  // namespace

const char* Sound_Name(All_Intrection_Sounds sound) {
    const auto i = static_cast<size_t>(sound);
    // A negative value turns into a huge size_t in the cast, so this one check catches values
    // outside the table at both ends.
    return i < kNames.size() ? kNames[i] : "";
}

bool Item_Sound_Behaviour::instantiated = false;
bool Item_Sound_Behaviour::IsPersistent = false;
engine::Ref<Item_Sound_Behaviour> Item_Sound_Behaviour::_Instance;

Item_Sound_Behaviour* Item_Sound_Behaviour::Instance() {
    // The player goes with its scene: once it is gone, the next scene's one is looked up
    // (a flag alone would answer nothing for the rest of the run).
    if (instantiated && _Instance)
        return _Instance.get();
    if (auto* found = engine::FindObjectOfType<Item_Sound_Behaviour>()) {
        _Instance = found;
        instantiated = true;
        return found;
    }
    engine::GameObject* copy =
        engine::Resources::Has(kFallbackName) ? engine::Instantiate(kFallbackName) : nullptr;
    if (!copy) {
        engine::Log("AUDIO: Failed to load default BG_Music_Manager prefab...");
        engine::GameObject::Create(kFallbackName)->AddComponent<Item_Sound_Behaviour>();
    }
    // Awake of the new component is what sets _Instance, so it must have run by this point.
    if (!_Instance) {
        engine::LogError("AUDIO: Problem during the creation of Ads_Mediator_instance");
        return nullptr;
    }
    instantiated = true;
    return _Instance.get();
}

void Item_Sound_Behaviour::Awake() {
    if (engine::FindObjectsOfType<Item_Sound_Behaviour>().size() > 1) {
        destroying = true;
        engine::Destroy(gameObject);
        return;
    }
    _Instance = this;
}

void Item_Sound_Behaviour::Play_Sound(All_Intrection_Sounds sound, bool Can_loop, bool One_Shoot) {
    if (!_Source)
        return;
    if (sound == All_Intrection_Sounds::None)
        _Source->Stop();
    // The loop doesn't stop at the first match: as one-shots, several entries of one type sound
    // together; otherwise each replaces the clip before it and the last one stays.
    for (const Sound_Data_Holder& entry : All_Sounds) {
        if (entry.Audio_Type != sound || !entry.Audio_Clip)
            continue;
        if (One_Shoot) {
            _Source->PlayOneShot(entry.Audio_Clip);
        } else {
            _Source->loop = Can_loop;
            _Source->clip = entry.Audio_Clip;
            _Source->Play();
        }
    }
}

}  // namespace game

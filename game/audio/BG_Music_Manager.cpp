/*
 * Keeps one music source alive across scenes and starts, swaps or silences its track. Awake
 * settles which manager survives and records it in `instance`; Update_Music and
 * Play_one_shot_by_Clip reach the source through that. Start then plays the track set on the
 * survivor. Instance finds or makes a manager when none is cached, and Apply_Music_State uses it
 * to bring the source in line with the stored preference.
 */
#include "game/audio/BG_Music_Manager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {
constexpr const char* kTemplate = "BG_Music_Manager";
constexpr const char* kOn = "Sound_ON";
constexpr const char* kOff = "Sound_OFF";
}  // namespace

bool BG_Music_Manager::instantiated = false;
bool BG_Music_Manager::IsPersistent = true;
engine::Ref<BG_Music_Manager> BG_Music_Manager::instance;

BG_Music_Manager* BG_Music_Manager::Instance() {
    // The cached one may be gone (its world ended); look again rather than answer nothing.
    if (instantiated && instance)
        return instance.get();
    if (auto* found = engine::FindObjectOfType<BG_Music_Manager>()) {
        instance = found;
        instantiated = true;
        return found;
    }
    engine::GameObject* made = nullptr;
    if (engine::Resources::Has(kTemplate))
        made = engine::Instantiate(kTemplate);
    if (!made)
        engine::GameObject::Create(kTemplate)->AddComponent<BG_Music_Manager>();
    // `instance` is set by the new component's Awake and not in this method, so the check relies
    // on Awake having run by now.
    if (!instance) {
        engine::LogError("AUDIO: Problem during the creation of BG_Music_Manager");
        return nullptr;
    }
    instantiated = true;
    return instance.get();
}

void BG_Music_Manager::Awake() {
    // The search counts this object too, so more than one means another manager is already there.
    // `destroying` makes Start leave the music alone.
    if (engine::FindObjectsOfType<BG_Music_Manager>().size() > 1) {
        destroying = true;
        engine::Destroy(gameObject);
        return;
    }
    if (IsPersistent)
        engine::DontDestroyOnLoad(gameObject);
    instance = this;
    // Music switched off stays off from the first note, whichever scene the game starts in.
    if (engine::AudioSource* music = Source())
        music->SetEnabled(Stored_Music_State());
}

void BG_Music_Manager::Start() {
    if (destroying)
        return;
    _CurrentInstance = instance;
    Update_Music(Current_Music_State);
}

engine::AudioSource* BG_Music_Manager::Source() const {
    return gameObject->GetComponent<engine::AudioSource>();
}

void BG_Music_Manager::Update_Music(BG_All_Audio_Clips track) {
    Current_Music_State = track;
    // The source is the survivor's, but the clips below come from the object this is called on.
    engine::AudioSource* music = instance ? instance->Source() : nullptr;
    if (track == BG_All_Audio_Clips::None) {
        if (music)
            music->Stop();
        return;
    }
    const int slot = static_cast<int>(track);
    // With five entries in Bg_clips, slots 1 to 4 pass. On a failed check the old track plays on,
    // though Current_Music_State already names the new one.
    if (!music || slot < 1 || slot >= static_cast<int>(Bg_clips.size()))
        return;
    const engine::AudioClipPtr& clip = Bg_clips[static_cast<size_t>(slot)];
    if (!clip)
        return;
    music->clip = clip;
    // Music switched off: the track waits on the source and starts when it is switched on.
    if (music->isActiveAndEnabled())
        music->Play();
}

void BG_Music_Manager::Play_one_Shot(BG_All_Audio_Clips track) {
    Current_Music_State = track;
    const int slot = static_cast<int>(track);
    if (slot < 1 || slot >= static_cast<int>(Bg_clips.size()))
        return;
    engine::AudioSource* own = Source();
    if (own && Bg_clips[static_cast<size_t>(slot)])
        own->PlayOneShot(Bg_clips[static_cast<size_t>(slot)]);
}

void BG_Music_Manager::Play_one_shot_by_Clip(engine::AudioClipPtr clip) {
    engine::AudioSource* music = instance ? instance->Source() : nullptr;
    if (music && clip)
        music->PlayOneShot(std::move(clip));
}

bool BG_Music_Manager::Stored_Music_State() {
    if (!engine::PlayerPrefs::HasKey(PrefKeys::BG_Sound_Pref))
        engine::PlayerPrefs::SetString(PrefKeys::BG_Sound_Pref, kOn);
    return engine::PlayerPrefs::GetString(PrefKeys::BG_Sound_Pref) == kOn;
}

void BG_Music_Manager::Apply_Music_State(bool on) {
    // The preference is stored before Instance is called, because a manager made there reads it in
    // Awake.
    engine::PlayerPrefs::SetString(PrefKeys::BG_Sound_Pref, on ? kOn : kOff);
    BG_Music_Manager* manager = Instance();
    if (engine::AudioSource* music = manager ? manager->Source() : nullptr)
        music->SetEnabled(on);
}

}  // namespace game

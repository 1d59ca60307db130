// The hub with the story camera's ray and Main_Audio, and a door object with a clip player,
// as the doors' tests need them.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/Main_Audio.h"
#include "game/core/referenceManager.h"
#include "game/story/raycastModule.h"

namespace game::testing {

constexpr double kFrame = 1.0 / 60.0;

inline engine::AnimationClipPtr DoorClip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(0.5f);
    return clip;
}

struct DoorWorld {
    engine::World world;
    referenceManager* hub = engine::GameObject::Create("Hub")->AddComponent<referenceManager>();
    raycastModule* ray = nullptr;
    Main_Audio* audio = engine::GameObject::Create("Main_Audio")->AddComponent<Main_Audio>();
    engine::GameObject* door = nullptr;
    engine::Animation* clips = nullptr;
    engine::AnimationClipPtr openClip = DoorClip("DoorOpen");
    engine::AnimationClipPtr closeClip = DoorClip("DoorClose");

    explicit DoorWorld(const std::string& doorName) {
        hub->thirdPersonCam = engine::GameObject::Create("ThirdPersonCam");
        ray = hub->thirdPersonCam->AddComponent<raycastModule>();
        auto* source =
            engine::GameObject::Create("generalSource")->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        audio->generalSource = source;
        audio->doorOpen = engine::AudioClip::Create("doorOpen", 100, 1, 100);
        audio->doorClose = engine::AudioClip::Create("doorClose", 100, 1, 100);
        door = engine::GameObject::Create(doorName);
        clips = door->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
    }
    // The action button on the door: the ray's press, then the door's operation.
    void Press() {
        ray->clicked = true;
        door->SendMessage("doorFunc");
    }
    void Run(double seconds) { world.RunSeconds(seconds, kFrame); }
    // The clip that played last ("" for none).
    std::string Playing() const {
        for (const auto& s : clips->states())
            if (s->isPlaying())
                return s->name();
        return "";
    }
    std::vector<std::string> Sounds() {
        return world.Service<engine::AudioSystem>().EventSummaries();
    }
};

}  // namespace game::testing

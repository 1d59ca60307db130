// Small audio fixtures for the sound players' tests: a world with an in-memory store, clips
// named after what they stand for, and the recorded plays of the world's sources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace game::testing {

// A tenth of a second of a quiet tone; only the name matters to the tests.
inline engine::AudioClipPtr NamedClip(const std::string& name) {
    auto clip = engine::AudioClip::Create(name, 4410, 1, 44100);
    for (float& s : clip->samples)
        s = 0.1f;
    return clip;
}

inline engine::AudioSource* QuietSource(engine::GameObject* on, bool loop = false) {
    auto* s = on->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    return s;
}

struct AudioWorld {
    AudioWorld() : log(engine::LogCapture::Quiet) {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }
    std::vector<std::string> Plays() const {
        return world.FindService<engine::AudioSystem>()
                   ? world.FindService<engine::AudioSystem>()->EventSummaries()
                   : std::vector<std::string>{};
    }
    void Clear() { world.Service<engine::AudioSystem>().ClearEvents(); }
    void Frames(int n) { world.RunFrames(n, 1.0 / 30.0); }

    engine::World world;
    engine::LogCapture log;
};

}  // namespace game::testing

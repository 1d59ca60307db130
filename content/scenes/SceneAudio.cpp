#include "content/scenes/SceneAudio.h"

#include "content/Build.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/Main_Audio.h"

namespace content {

engine::AudioSource* MakeSource(engine::Transform* parent, const char* name, Looping loop) {
    auto* s = Build::Object(name, parent).Add<engine::AudioSource>();
    s->playOnAwake = false;
    s->loop = loop == Looping::Loop;
    return s;
}

game::Main_Audio* BuildMainAudio() {
    Build audio = Build::Object("Main_Audio");
    engine::Transform* a = audio.transform();
    auto* m = audio.Add<game::Main_Audio>();
    m->generalSource = MakeSource(a, "GeneralSource", Looping::Once);
    m->successSound = MakeSource(a, "SuccessSound", Looping::Once);
    m->homeBGSound = MakeSource(a, "HomeBGSound", Looping::Loop);
    m->brushingSound = MakeSource(a, "BrushingSound", Looping::Loop);
    m->washingSound = MakeSource(a, "WashingSound", Looping::Loop);
    m->clockTickingSound = MakeSource(a, "ClockTickingSound", Looping::Loop);
    m->pourSound = MakeSource(a, "PourSound", Looping::Loop);
    return m;
}

}  // namespace content

// Level 1: waking up in the bedroom, washing the face at the wash basin, brushing the teeth.
#include "game/story/Level1_Start.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/scenes/SceneAudio.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "game/story/checkPlayer.h"

namespace content {

void BuildLevel1_Start(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // She gets up beside the bed, facing the door.
    Build mom = Build::Object("momPos", root).At({-3.7f, 0.0f, 2.3f}).Euler({0, 200, 0});
    // Standing back from the basin, looking down at the brush and the paste.
    Build afterWash =
        Build::Object("afterWashPos", root).At({-1.0f, 0.0f, 2.55f}).Euler({45, 0, 0});
    Build lady = Build::Object("ladyPos", root).At({-1.0f, 0.0f, 3.15f});

    // Asleep in bed, seen from the foot of the bed.
    Build sleep = story::SceneCamera("sleepLadyDown", root.transform(), {-3.3f, 1.9f, 0.9f},
                                     {-4.8f, 0.6f, 2.8f});
    Build sleeper = Build::Object("Sleeper", root).At({-4.8f, 0.72f, 2.6f});
    sleeper.transform()->SetParent(sleep.transform(), true);
    Build::Object("Body", sleeper).Euler({90, 0, 0}).Capsule(0.42f, 1.3f, paint::Pink);
    Build::Object("Head", sleeper).At({0, 0.08f, 0.75f}).Sphere(0.25f, paint::Skin);

    Build checkpoint =
        story::Checkpoint("checkPoint", root.transform(), {-1.0f, 0.0f, 2.95f}, {1.2f, 2.0f, 0.9f});
    Build washroomCam = story::SceneCamera("washroomCam", root.transform(), {1.4f, 2.2f, 0.7f},
                                           {-1.0f, 1.3f, 3.2f});
    engine::AudioSource* steps = MakeSource(root.transform(), "footSteps", Looping::Loop);
    steps->playOnAwake = true;
    steps->gameObject->SetActive(false);

    // Walking out of the bedroom the first time shows how to look around.
    Build::Object("LookAroundCheck", root)
        .At({-3.0f, 1.0f, 0.9f})
        .BoxCollider({1.6f, 2.0f, 1.0f}, ColliderUse::Trigger)
        .Add<game::checkPlayer>();

    root.Add<game::Level1_Start>([&](game::Level1_Start& s) {
        s.momPos = mom.transform();
        s.ladyPos = lady.transform();
        s.afterWashPos = afterWash.transform();
        s.sleepLadyDown = sleep;
        s.checkPoint = checkpoint;
        s.washroomCam = washroomCam;
        s.footSteps = steps->gameObject;
        s.instructions = {"Go to the wash basin in the washroom.", "Pick up the toothbrush.",
                          "Pick up the toothpaste."};
    });
}

}  // namespace content

// Level 7: the baby into the carrycot, the feeder from the kitchen, the car keys from the
// bedroom, and out of the main door.
#include "game/story/Level7_Leaving.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"

namespace content {

void BuildLevel7_Leaving(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // In the baby room's doorway, looking at the crib.
    Build init = Build::Object("initPos", root).At({3.9f, 0.0f, 0.9f}).Euler({30, 40, 0});

    // The feeder, ready on the kitchen counter between the sink and the stove.
    Build feeder = Build::Object("feederShelf", root).At({-5.05f, 0.9f, -0.45f});
    Build::Object("Bottle", feeder)
        .At({0, 0.09f, 0})
        .Lathe(engine::LatheShape::Bottle, 0.08f, 0.18f, {"Feeder", {0.96f, 0.96f, 1.0f, 0.9f}});
    Build::Object("Teat", feeder)
        .At({0, 0.2f, 0})
        .Cylinder(0.035f, 0.045f, {"Teat", {0.95f, 0.75f, 0.45f, 1.0f}});
    story::Engage(feeder, {0.25f, 0.3f, 0.25f}, {0, 0.12f, 0});

    // The car keys on the bedside table.
    Build keys = Build::Object("carKeys", root).At({-3.65f, 0.58f, 3.55f});
    Build::Object("Ring", keys).Cylinder(0.06f, 0.012f, paint::Steel);
    Build::Object("Fob", keys)
        .At({0.06f, 0.005f, 0})
        .RoundedBox({0.08f, 0.02f, 0.04f}, 0.008f, paint::Black);
    story::Pickable(keys, {0.25f, 0.15f, 0.25f}, nullptr, nullptr, nullptr, nullptr);

    // Just inside the main door.
    Build out = story::Checkpoint("finalCheckPoint", root.transform(), {4.0f, 0.0f, -3.1f},
                                  {1.6f, 2.0f, 1.0f});

    root.Add<game::Level7_Leaving>([&](game::Level7_Leaving& s) {
        s.initPos = init.transform();
        s.feederShelf = feeder;
        s.carKeys = keys;
        s.finalCheckPoint = out;
    });
}

}  // namespace content

// Level 25: home with the baby: the carrycot down in the baby room, the baby into his crib and
// the feeder back in the kitchen.
#include "game/story/BackFromWork.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/story/engageScript.h"

namespace content {

namespace {

// An engage item shown only by its outline while it is the place to put something.
Build Spot(const char* name, Build& root, const glm::vec3& at, const glm::vec3& size,
           const glm::vec3& center) {
    Build b = Build::Object(name, root).At(at);
    Build hint = Build::Object("GlowHint", b).At(center).RoundedBox(size, 0.03f, paint::White);
    hint.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
    story::Engage(b, size + glm::vec3(0.1f), center);
    b.Tag("engage");
    return b;
}

}  // namespace

void BuildBackFromWork(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // Just in the baby room with the cot in her hand; the car on the driveway outside.
    Build start = Build::Object("playerStartPos", root).At({3.9f, 0.0f, 0.9f}).Euler({25, -60, 0});
    Build car = Build::Object("carStartPos", root).At(place::Driveway + glm::vec3(0, 0, -2.0f));
    // The crib's mattress, where the baby goes down.
    Build crib = Spot("Cribe", root, {4.9f, 0.0f, 3.2f}, {0.6f, 0.2f, 1.1f}, {0, 0.65f, 0});
    // The feeder's place on the kitchen counter, and the feeder standing there.
    const glm::vec3 shelf{-5.05f, 0.9f, -0.45f};
    Build spot =
        Spot("KitchenShelfFeederIndicator", root, shelf, {0.09f, 0.22f, 0.09f}, {0, 0.11f, 0});
    Build feeder = Build::Object("KitchenShelfFeeder", root).At(shelf).Off();
    Build::Object("Bottle", feeder)
        .At({0, 0.09f, 0})
        .Lathe(engine::LatheShape::Bottle, 0.08f, 0.18f, {"Feeder", {0.96f, 0.96f, 1.0f, 0.9f}});
    Build::Object("Teat", feeder)
        .At({0, 0.2f, 0})
        .Cylinder(0.035f, 0.045f, {"Teat", {0.95f, 0.75f, 0.45f, 1.0f}});

    root.Add<game::BackFromWork>([&](game::BackFromWork& s) {
        s.playerStartPos = start.transform();
        s.carStartPos = car.transform();
        s.Cribe = crib;
        s.KitchenShelfFeederIndicator = spot;
        s.KitchenShelfFeeder = feeder;
    });
}

}  // namespace content

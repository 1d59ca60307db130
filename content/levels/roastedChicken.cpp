// Level 29: dinner; a roast chicken from the home kitchen's oven to the dining table.
#include "game/story/roastedChicken.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/BabyCare.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/MyPositions.h"
#include "game/story/SetIkHands.h"
#include "game/story/engageScript.h"
#include "game/story/timerCount.h"

namespace content {

namespace {

namespace colour = babycare;

// The roasting time the oven's countdown shows, in seconds.
constexpr int kRoastSeconds = 8;

// A shaker on the side counter that goes back to its place after use.
Build Shaker(Build& root, const char* name, const glm::vec3& at, const Paint& p) {
    Build home = Build::Object(std::string(name) + "Place", root).At(at);
    Build shaker = Build::Object(name, root).At(at);
    Build::Object("Jar", shaker).At({0, 0.06f, 0}).Lathe(engine::LatheShape::Jar, 0.06f, 0.12f, p);
    Build::Object("Cap", shaker).At({0, 0.13f, 0}).Cylinder(0.05f, 0.025f, paint::Steel);
    story::Engage(shaker, {0.1f, 0.18f, 0.1f}, {0.0f, 0.07f, 0.0f});
    shaker.Add<game::MyPositions>(
        [&](game::MyPositions& m) { m.inetialPosition = home.transform(); });
    return shaker;
}

// Grains falling onto the chicken while a shaker is shaken over it.
Build Grains(Build& root, const char* name, const glm::vec3& over, const Paint& p) {
    Build grains = Build::Object(name, root).At(over);
    for (int k = 0; k < 8; ++k)
        Build::Object("Grain" + std::to_string(k), grains)
            .At({0.04f * static_cast<float>(k % 4) - 0.06f, -0.05f * static_cast<float>(k / 4),
                 0.03f * static_cast<float>(k % 3) - 0.03f})
            .Sphere(0.018f, p);
    grains.Add<engine::Animation>([&](engine::Animation& a) {
        a.AddClip(story::Shake(std::string(name) + "_Fall", "", over, {0, -0.14f, 0}, 0.45f));
    });
    return grains.Off();
}

}  // namespace

void BuildLevel29_roastedChicken(engine::GameObject& rootObject) {
    Build root(&rootObject);
    game::referenceManager* hub = game::referenceManager::Instance();
    engine::Transform* house =
        hub && hub->bedRoomDoor ? hub->bedRoomDoor->transform()->parent() : nullptr;
    engine::Transform* oven = house ? house->Find("HomeKitchen/Oven") : nullptr;

    // Home from work in the lounge, facing the kitchen across the dining room.
    if (hub && hub->thirdPerson && hub->thirdPersonCam) {
        hub->thirdPerson->transform()->SetPosition({2.6f, 0.0f, -2.2f});
        hub->thirdPersonCam->transform()->SetEulerAngles({10.0f, -90.0f, 0.0f});
    }
    if (hub && hub->Timer)
        if (auto* countdown = hub->Timer->GetComponent<game::timerCount>())
            countdown->time = kRoastSeconds;

    Build kitchen =
        story::Checkpoint("Kitchen", root.transform(), {-2.9f, 0.0f, -2.0f}, {1.0f, 2.0f, 2.2f});
    kitchen.go()->SetActive(true);

    // The raw chicken at the front of the fridge's low shelf.
    Build chicken = BuildChicken("uncookedChicken", root.transform(), colour::ChickenRaw);
    chicken.At({-5.0f, 0.77f, -3.33f}).Euler({0, 90, 0});
    story::Engage(chicken, {0.32f, 0.25f, 0.4f}, {0.0f, 0.1f, 0.0f});
    chicken.Add<game::SetIkHands>();

    // Its place on the side counter, shown by its glow, and where it then lies.
    Build spot = BuildChicken("Shelf", root.transform(), colour::Unseen);
    spot.At({-5.5f, 0.9f, -1.6f}).Euler({0, 90, 0});
    story::Engage(spot, {0.36f, 0.26f, 0.42f}, {0.0f, 0.1f, 0.0f});
    Build lies = Build::Object("shelfChicken", root).At({-5.5f, 0.9f, -1.6f}).Euler({0, 90, 0});

    Build salt = Shaker(root, "salt", {-5.5f, 0.9f, -1.1f}, paint::White);
    Build pepper = Shaker(root, "pepper", {-5.5f, 0.9f, -0.95f}, paint::Black);

    // The shaking, seen from beside the counter; the grains fall on the chicken.
    Build shaking = story::SceneCamera("SaltHandAnimation", root.transform(), {-4.7f, 1.55f, -1.6f},
                                       {-5.5f, 0.95f, -1.6f});
    Build hand =
        Build::Object("ShakerHand", shaking).At({-0.05f, -0.12f, 0.55f}).Euler({150, 0, 0});
    Build::Object("Shaker", hand).Lathe(engine::LatheShape::Jar, 0.06f, 0.12f, paint::Steel);
    Build::Object("Hand", hand).At({0, -0.04f, 0}).Sphere(0.09f, paint::Skin);
    hand.Add<engine::Animation>([](engine::Animation& a) {
        a.AddClip(story::Shake("Shaking", "", {-0.05f, -0.12f, 0.55f}, {0.0f, 0.06f, 0.0f}, 0.3f));
    });
    Build saltGrains = Grains(root, "SaltParticles", {-5.5f, 1.12f, -1.6f}, paint::White);
    Build pepperGrains = Grains(root, "pepperParticles", {-5.5f, 1.12f, -1.6f}, paint::Black);

    // In the oven: where the chicken goes, and the chicken roasting on the turning rack.
    Build place = BuildChicken("ovenIndicator", oven, colour::Unseen);
    place.At({0.0f, 0.96f, 0.0f});
    story::Engage(place, {0.36f, 0.26f, 0.42f}, {0.0f, 0.1f, 0.0f});
    Build roasting = BuildChicken("OvenChicken", oven, colour::ChickenPeppered);
    roasting.At({0.0f, 0.96f, 0.0f});
    roasting.BoxCollider({0.36f, 0.26f, 0.42f}, ColliderUse::Solid, {0.0f, 0.1f, 0.0f});
    roasting.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    roasting.Tag("Untagged");
    roasting.Add<game::engageScript>([](game::engageScript& e) { e.SetEnabled(false); });
    AddSkinnedGlow(roasting);
    auto turning = std::make_shared<engine::AnimationClip>("Turning", true);
    turning->SetCurve("", engine::AnimatedProperty::EulerY,
                      engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 360.0f));
    roasting.Add<engine::Animation>([&](engine::Animation& a) { a.AddClip(turning); });
    roasting.Off();

    // On the plate at the dining table's end.
    Build served = Build::Object("DiningChicken", root).At({-0.4f, 0.79f, -2.0f});

    root.Add<game::roastedChicken>([&](game::roastedChicken& s) {
        s.Kitchen = kitchen;
        s.uncookedChicken = chicken;
        s.shelfChicken = lies.transform();
        s.Shelf = spot;
        s.salt = salt;
        s.pepper = pepper;
        s.SaltHandAnimation = shaking;
        s.SaltParticles = saltGrains;
        s.pepperParticles = pepperGrains;
        s.chickenSalt = MaterialOf(colour::ChickenSalted);
        s.chickenpepper = MaterialOf(colour::ChickenPeppered);
        s.CookedMaterial = MaterialOf(colour::ChickenRoast);
        s.ovenIndicator = place;
        s.OvenChicken = roasting;
        s.OvenDoor = oven ? oven->Find("OvenDoor")->gameObject : nullptr;
        s.OvenButton = oven ? oven->Find("OvenButton")->gameObject : nullptr;
        s.OvenLight = oven ? oven->Find("OvenLight")->gameObject : nullptr;
        s.DiningChicken = served.transform();
    });
}

}  // namespace content

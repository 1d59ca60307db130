// Level 4: the baby's feeder made up at the feeding corner, washed at the kitchen sink first.
#include "game/story/level4_feeder.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/ChoreRooms.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/render/MeshRenderer.h"
#include "game/story/milkControl.h"

namespace content {

namespace {

using engine::LatheShape;

// The feeder, its outline and the pouring, spooning and shaking scenes are placed as offsets from
// this point and move with it. The water, the tin, the cap put aside and kCloseView have
// coordinates of their own and must be moved by hand.
constexpr glm::vec3 kFeeder{-3.5f, 0.9f, -3.7f};  // where the feeder stands on the cabinet
// Seen from the feeder, the eye is 0.2 to the side, 0.65 above and 0.62 out into the room.
constexpr glm::vec3 kCloseView{-3.3f, 1.55f, -3.08f};

// Builds the cap upward from the parent's origin: the ring is 0.025 high and centred at 0.0125, so
// its underside lies at zero. A parent placed at the top of a bottle thus has the cap resting on
// it.
void Cap(Build& parent) {
    Build::Object("Ring", parent)
        .At({0, 0.0125f, 0})
        .Lathe(LatheShape::Lid, 0.07f, 0.025f, chores::Cap);
    Build::Object("Teat", parent).At({0, 0.04f, 0}).Sphere(0.035f, chores::Teat);
}

// An arm reaching from the bottom of a close view toward `hand` (world points).
void Arm(Build& parent, const char* name, const glm::vec3& shoulder, const glm::vec3& hand) {
    // The capsule is centred halfway between the two points and made as long as their distance, so
    // it spans from one to the other. The points must differ, or there is no direction to turn it
    // to.
    const glm::vec3 mid = (shoulder + hand) * 0.5f;
    Build arm = Build::Object(name, parent);
    // The right-hand rotation applies first and tips the capsule's upright axis onto the forward
    // axis, which LookRotation then turns toward the hand. Position and rotation are set in world
    // space, so callers can pass world points whatever the parent's own placement.
    arm.transform()->SetPositionAndRotation(
        mid, engine::LookRotation(hand - shoulder) *
                 glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    arm.Capsule(0.08f, glm::distance(shoulder, hand), chores::Sleeve);
    Build grip = Build::Object("Hand", parent);
    grip.transform()->SetPosition(hand);
    grip.Sphere(0.085f, paint::Skin);
}

}  // namespace

// Builds the items on the cabinet first, then a close scene each for pouring, spooning and
// shaking, and adds the level script last, when the objects it refers to exist.
void BuildLevel4_feeder(engine::GameObject& rootObject) {
    Build root(&rootObject);
    Build init = Build::Object("initPos", root).At({-3.3f, 0.0f, -1.5f}).Euler({25, 180, 0});

    // The feeder on the cabinet, its cap on; and a glow-only outline of it for putting it back.
    Build feeder = Build::Object("feederShelf", root).At(kFeeder);
    Build bottle = Build::Object("feedrShelfNew", feeder)
                       .At({0, 0.08f, 0})
                       .Lathe(LatheShape::Bottle, 0.075f, 0.16f, chores::Feeder);
    // The bottle is 0.16 high and centred at 0.08, so its top is at 0.16, where the cap sits.
    Build cap = Build::Object("placedCap", feeder).At({0, 0.16f, 0});
    Cap(cap);
    story::Engage(cap, {0.14f, 0.12f, 0.14f}, {0, 0.03f, 0});
    story::Pickable(feeder, {0.18f, 0.3f, 0.18f}, nullptr, nullptr, nullptr, nullptr,
                    {0, 0.12f, 0});
    feeder.Off();
    // Stands exactly where the feeder does. The outline is 0.2 high, enough to cover the 0.16
    // bottle and the cap's ring above it.
    Build placed = Build::Object("feederPlaced", root).At(kFeeder);
    Build outline = Build::Object("Outline", placed)
                        .At({0, 0.1f, 0})
                        .Lathe(LatheShape::Bottle, 0.08f, 0.2f, chores::Feeder);
    outline.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
    story::Engage(placed, {0.2f, 0.3f, 0.2f}, {0, 0.12f, 0});

    // The cap put aside, the water bottle and the formula milk.
    Build aside = Build::Object("capShelf", root).At({-3.28f, 0.9f, -3.58f}).Off();
    // The same shape as the cap on the feeder, so this one can stand in for it. It starts switched
    // off while placedCap starts switched on under the feeder.
    Cap(aside);
    story::Engage(aside, {0.14f, 0.12f, 0.14f}, {0, 0.03f, 0});
    Build water = Build::Object("milkShelf", root).At({-2.95f, 0.9f, -3.75f});
    Build::Object("Bottle", water)
        .At({0, 0.13f, 0})
        .Lathe(LatheShape::Bottle, 0.09f, 0.26f, chores::Water);
    Build::Object("Lid", water).At({0, 0.27f, 0}).Lathe(LatheShape::Lid, 0.04f, 0.02f, chores::Cap);
    story::Engage(water, {0.18f, 0.34f, 0.18f}, {0, 0.14f, 0});
    Build box = Build::Object("MilkBox", root).At({-3.82f, 0.9f, -3.75f});
    Build::Object("Tin", box)
        .At({0, 0.09f, 0})
        .Lathe(LatheShape::Jar, 0.13f, 0.18f, chores::Formula);
    Build::Object("Label", box)
        .At({0, 0.09f, 0.0f})
        .Lathe(LatheShape::Jar, 0.135f, 0.07f, paint::White);
    story::Engage(box, {0.2f, 0.26f, 0.2f}, {0, 0.1f, 0});
    box.Tag("engage");

    Build atSink = story::Checkpoint("sinkCheckPoint", root.transform(), {-4.95f, 0.0f, -1.15f},
                                     {1.0f, 2.0f, 1.0f});
    // Back from the sink she faces the feeding corner.
    atSink.Euler({20, 150, 0});
    Build atShelf = story::Checkpoint("milkCheckPoint", root.transform(), {-3.3f, 0.0f, -2.95f},
                                      {1.2f, 2.0f, 0.8f});

    // Pouring the water, seen close: the bottle tipped over the feeder with its stream.
    Build pourCam = story::SceneCamera("milkCam", root.transform(), kCloseView,
                                       kFeeder + glm::vec3(0, 0.12f, 0));
    Build pour = Build::Object("milkIK", root).Off();
    // A roll of 115 degrees takes the neck past level, pointing down and back over the feeder. The
    // neck is 0.13 from the bottle's centre, which puts its tip about 0.12 to the side and 0.05
    // lower: roughly above the feeder's middle, at a height of 0.28.
    Build tipped =
        Build::Object("Bottle", pour).At(kFeeder + glm::vec3(0.1f, 0.33f, 0.0f)).Euler({0, 0, 115});
    Build::Object("Body", tipped).Lathe(LatheShape::Bottle, 0.09f, 0.26f, chores::Water);
    // Centred at 0.24 and 0.12 long, the stream runs from 0.30 down to 0.18, from the tipped neck
    // to just above the 0.16 high bottle.
    Build stream = Build::Object("Stream", pour)
                       .At(kFeeder + glm::vec3(0.0f, 0.24f, 0.0f))
                       .Cylinder(0.02f, 0.12f, chores::Water)
                       .Off();
    // The arm runs from (-3.15, 1.15, -2.98) to (-3.3, 1.26, -3.7), so its capsule is about 0.74
    // long.
    Arm(pour, "Arm", kCloseView + glm::vec3(0.15f, -0.4f, 0.1f),
        kFeeder + glm::vec3(0.2f, 0.36f, 0.0f));
    pour.Add<game::milkControl>([&](game::milkControl& m) { m.milkParticles = stream; });
    // The clip carries only two timed events: milkOn at 0.6 and milkOff at 4.0, which is 3.4
    // seconds of pouring. Its length has to stay beyond 4.0, or the second event would fall
    // outside the clip.
    auto pourClip = std::make_shared<engine::AnimationClip>("Pour");
    pourClip->AddEvent(0.6f, "milkOn").AddEvent(4.0f, "milkOff");
    pourClip->SetLength(4.4f);
    pour.Add<engine::Animation>([&](engine::Animation& a) { a.clip = pourClip; });

    // The formula spooned in, and the feeder shaken with its cap on: each a close view of
    // its own with the hands at work.
    Build spooning = story::SceneCamera("milkHands", root.transform(), kCloseView,
                                        kFeeder + glm::vec3(0, 0.12f, 0));
    Build spoon = Build::Object("Spoon", root).At(kFeeder + glm::vec3(0.02f, 0.28f, 0.0f));
    // The spoon is placed in world space under the root and then moved under the camera with its
    // world position kept. After this its local position is measured from the camera.
    spoon.transform()->SetParent(spooning.transform(), true);
    Build::Object("Scoop", spoon).Lathe(LatheShape::Bowl, 0.05f, 0.025f, paint::White);
    Build::Object("Handle", spoon).At({0.07f, 0.02f, 0}).Box({0.12f, 0.01f, 0.015f}, paint::White);
    // Parented to the spoon, so the arm and hand follow it when the clip moves it.
    Arm(spoon, "Arm", kCloseView + glm::vec3(0.2f, -0.45f, 0.15f),
        kFeeder + glm::vec3(0.15f, 0.3f, 0.0f));
    spoon.Add<engine::Animation>([&](engine::Animation& a) {
        // The local position is read after the change of parent. Read earlier, it would be in the
        // root's space and the clip would throw the spoon out of view.
        a.clip = story::Shake("Spoon", "", spoon.transform()->localPosition(), {0.0f, -0.08f, 0.0f},
                              0.8f);
    });
    Build milkTarget = Build::Object("ikMilk", root).At(kFeeder + glm::vec3(0, 0.2f, 0)).Off();
    Build spoonTarget =
        Build::Object("ikSpoon", root).At(kFeeder + glm::vec3(0.02f, 0.28f, 0)).Off();
    Build shaking = story::SceneCamera("milkMixHands", root.transform(),
                                       kCloseView + glm::vec3(0, -0.1f, 0.05f),
                                       kFeeder + glm::vec3(0, 0.35f, 0));
    // Held 0.3 above the cabinet, close to the point 0.35 above it that this camera looks at, and
    // then handed to the camera in the same way as the spoon.
    Build shaken = Build::Object("Feeder", root).At(kFeeder + glm::vec3(0, 0.3f, 0));
    shaken.transform()->SetParent(shaking.transform(), true);
    Build::Object("Bottle", shaken)
        .At({0, 0.08f, 0})
        .Lathe(LatheShape::Bottle, 0.075f, 0.16f, chores::Feeder);
    Build shakenCap = Build::Object("Cap", shaken).At({0, 0.16f, 0});
    Cap(shakenCap);
    // The arms mirror each other around the feeder: the hands end 0.07 to either side of its
    // centre, and the shoulders start 0.22 to either side of the eye.
    for (float side : {-1.0f, 1.0f})
        Arm(shaken, side < 0 ? "LeftArm" : "RightArm",
            kCloseView + glm::vec3(0.22f * side, -0.5f, 0.15f),
            kFeeder + glm::vec3(0.07f * side, 0.36f, 0.0f));
    shaken.Add<engine::Animation>([&](engine::Animation& a) {
        // As with the spoon, the position must be the one under the camera, so this has to follow
        // SetParent.
        a.clip = story::Shake("Shake", "", shaken.transform()->localPosition(), {0.0f, 0.07f, 0.0f},
                              0.3f);
    });

    root.Add<game::level4_feeder>([&](game::level4_feeder& s) {
        s.initPos = init.transform();
        s.milkShelf = water;
        s.feederShelf = feeder;
        s.feederPlaced = placed;
        s.placedCap = cap;
        s.capShelf = aside;
        s.sinkCheckPoint = atSink;
        s.milkCheckPoint = atShelf;
        s.milkCam = pourCam;
        s.milkIK = pour;
        s.feedrShelfNew = bottle;
        s.MilkBox = box;
        s.milkHands = spooning;
        s.ikMilk = milkTarget;
        s.ikSpoon = spoonTarget;
        s.milkMixHands = shaking;
        // The bottle is built with the Feeder look; FeederDirty is used nowhere else in this level
        // and reaches it only through the script.
        s.feederMat = MaterialOf(chores::Feeder);
        s.feederDirtyMat = MaterialOf(chores::FeederDirty);
    });
}

}  // namespace content

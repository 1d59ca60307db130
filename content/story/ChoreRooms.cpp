#include "content/story/ChoreRooms.h"

#include <memory>

#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/MyClothColor.h"
#include "game/story/clothID.h"
#include "game/story/doorOpenClose.h"
#include "game/story/sinkcontroller.h"

namespace content {

namespace {

using engine::GameObject;
using engine::LatheShape;
using engine::Transform;

constexpr Paint kSinkDepth{"SinkDepth", {0.45f, 0.47f, 0.50f, 1.0f}};

// An empty place a hand reaches for, off until a step shows it.
Transform* Target(Build& parent, const char* name, const glm::vec3& at = glm::vec3(0.0f)) {
    return Build::Object(name, parent).At(at).Off().transform();
}

// A target that stays on (a hand's own grip point).
Transform* Grip(Transform* hand, const char* name) {
    return Build::Object(name, hand).transform();
}

// The baby's feeder: a bottle, its cap ring and teat.
Build FeederBottle(const char* name, Build& parent, const Paint& bottle) {
    Build f = Build::Object(name, parent);
    Build::Object("Bottle", f).At({0, 0.08f, 0}).Lathe(LatheShape::Bottle, 0.075f, 0.16f, bottle);
    Build::Object("Ring", f).At({0, 0.17f, 0}).Lathe(LatheShape::Lid, 0.07f, 0.025f, chores::Cap);
    Build::Object("Teat", f).At({0, 0.2f, 0}).Sphere(0.035f, chores::Teat);
    return f;
}

// Arms reaching forward and down from a scripted camera, with a controller for their poses.
struct CameraArms {
    Build arms;
    Build scrubber;  // the right arm, moving back and forth while it is on
    game::IKControl* ik = nullptr;
};

CameraArms MakeCameraArms(Build& camera) {
    // Low in the view and reaching into it, the hands in the middle of the picture.
    Build arms = Build::Object("SinkArms", camera).At({0.0f, -0.16f, 0.5f});
    Build scrubber = Build::Object("Scrubber", arms).At({0.12f, 0.0f, 0.0f});
    Build leftArm = Build::Object("LeftArm", arms);
    leftArm.At({-0.14f, 0.0f, 0.0f})
        .Euler({60.0f, 15.0f, 0.0f})
        .Capsule(0.08f, 0.42f, chores::Sleeve);
    Build rightArm = Build::Object("RightArm", scrubber);
    rightArm.Euler({60.0f, -15.0f, 0.0f}).Capsule(0.08f, 0.42f, chores::Sleeve);
    for (Build* arm : {&leftArm, &rightArm})
        Build::Object("Hand", *arm).At({0.0f, 0.23f, 0.0f}).Sphere(0.085f, paint::Skin);
    scrubber.Add<engine::Animation>([](engine::Animation& a) {
        a.clip = story::Shake("Scrub", "", {0.12f, 0.0f, 0.0f}, {-0.07f, 0.0f, 0.03f}, 0.45f);
    });
    auto controller = std::make_shared<engine::AnimatorController>("SinkArms");
    controller->AddState("Hold", nullptr);
    auto* animator = arms.Add<engine::Animator>();
    animator->controller = std::move(controller);
    auto* ik = arms.Add<game::IKControl>();
    ik->animator = animator;
    return {arms, scrubber, ik};
}

void Sink(const SharedWorld& w, game::referenceManager& hub, Transform* right, Transform* left) {
    Build house(w.house);
    const glm::vec3 basin{-5.45f, 0.9f, -0.42f};
    Build::Object("SinkBasin", house)
        .At(basin + glm::vec3(0.0f, -0.005f, 0.02f))
        .RoundedBox({0.5f, 0.02f, 0.32f}, 0.01f, kSinkDepth);

    // A raised steel rim round the basin, and its drain.
    for (float side : {-1.0f, 1.0f}) {
        Build::Object(side < 0 ? "RimFront" : "RimBack", house)
            .At(basin + glm::vec3(0.0f, 0.0f, 0.02f + 0.19f * side))
            .RoundedBox({0.6f, 0.03f, 0.03f}, 0.01f, paint::Steel);
        Build::Object(side < 0 ? "RimWest" : "RimEast", house)
            .At(basin + glm::vec3(0.29f * side, 0.0f, 0.02f))
            .RoundedBox({0.03f, 0.03f, 0.4f}, 0.01f, paint::Steel);
    }
    Build::Object("Drain", house)
        .At(basin + glm::vec3(0.15f, -0.003f, 0.06f))
        .Cylinder(0.05f, 0.004f, paint::Black);

    // Running water under the tap while the sink scene plays.
    Build water = Build::Object("TapWater", house)
                      .At({-5.45f, 0.96f, -0.24f})
                      .Cylinder(0.025f, 0.13f, chores::Water)
                      .Off();

    // The dish rack on the wall above the sink.
    Build rack = Build::Object("DishRack", house).At({-5.45f, 1.2f, -0.13f});
    Build::Object("Tray", rack).RoundedBox({0.52f, 0.025f, 0.17f}, 0.008f, paint::Steel);
    for (int k = 0; k < 7; ++k)
        Build::Object("Rod" + std::to_string(k), rack)
            .At({-0.24f + 0.08f * static_cast<float>(k), 0.08f, 0.05f})
            .Cylinder(0.012f, 0.15f, paint::Steel);
    Build::Object("Rail", rack)
        .At({0.0f, 0.15f, 0.05f})
        .Euler({0, 0, 90})
        .Cylinder(0.012f, 0.5f, paint::Steel);

    // The sink seen from above the player's shoulder, with the arms that wash.
    Build cam = story::SceneCamera("sinkCam", house.transform(), {-5.12f, 1.72f, -1.02f}, basin);
    cam.Add<game::sinkcontroller>([&](game::sinkcontroller& s) { s.sinkTapParticles = water; });
    auto tap = std::make_shared<engine::AnimationClip>("SinkTap");
    tap->AddEvent(0.2f, "tapON").AddEvent(6.6f, "tapOff");
    tap->SetLength(6.8f);
    cam.Add<engine::Animation>([&](engine::Animation& a) { a.clip = tap; });
    CameraArms arms = MakeCameraArms(cam);
    Build sponge = Build::Object("SpongeHand", arms.scrubber)
                       .At({-0.05f, 0.1f, 0.2f})
                       .RoundedBox({0.09f, 0.04f, 0.06f}, 0.015f, chores::Sponge);
    Build plate = Build::Object("plateHandSink", arms.arms)
                      .At({-0.03f, 0.09f, 0.25f})
                      .Euler({-60.0f, 0.0f, 0.0f})
                      .Lathe(LatheShape::Plate, 0.26f, 0.025f, chores::CleanPlate)
                      .Off();
    Build glass = Build::Object("GlassHandSink", arms.arms)
                      .At({-0.04f, 0.08f, 0.24f})
                      .Lathe(LatheShape::Glass, 0.08f, 0.14f, paint::Glass)
                      .Off();
    Build feeder = FeederBottle("feederSinkHand", arms.arms, chores::FeederDirty)
                       .At({-0.05f, 0.02f, 0.24f})
                       .Euler({0, 0, 30})
                       .Off();

    // What she carries from the table, and the feeder from the shelf.
    Build handGlass = Build::Object("handGlass", right).Off();
    handGlass.Lathe(LatheShape::Glass, 0.08f, 0.14f, chores::DirtyGlass);
    Build handPlate = Build::Object("plateHandEmpty", left).Off();
    handPlate.Lathe(LatheShape::Plate, 0.26f, 0.025f, chores::CleanPlate);
    Build feederHand = Build::Object("feederHand", right).Off();
    Build feederInHand = FeederBottle("FeederInHand", feederHand, chores::FeederDirty);

    hub.handGlass = handGlass;
    hub.plateHandEmpty = handPlate;
    hub.plateHandSink = plate;
    hub.GlassHandSink = glass;
    hub.sinkCam = cam;
    hub.SpongeHand = sponge;
    hub.spongeHand = sponge;
    hub.SpongeIkSink = Target(arms.arms, "SpongeIkSink", {0.07f, 0.1f, 0.2f})->gameObject;
    hub.plateIkSink = Target(arms.arms, "plateIkSink", {-0.03f, 0.09f, 0.25f})->gameObject;
    hub.GlassIkSink = Target(arms.arms, "GlassIkSink", {-0.03f, 0.09f, 0.25f})->gameObject;
    hub.SinkplateIk = Target(arms.arms, "SinkplateIk", {-0.03f, 0.09f, 0.25f})->gameObject;
    hub.spongeIk = Target(arms.arms, "spongeIk", {0.07f, 0.1f, 0.2f})->gameObject;
    hub.glassik = Target(arms.arms, "glassik", {-0.03f, 0.09f, 0.25f})->gameObject;
    hub.sinkCamIkcontroller = arms.ik;
    hub.SinkCamIkControl = arms.ik;
    hub.shakeIk = Grip(right, "shakeIk");
    hub.plateIk = Grip(left, "plateIk");
    hub.feederSinkHand = feeder;
    hub.feederHand = feederHand;
    hub.feederHandObject = feederInHand;
    hub.ikAnimation = Grip(right, "ikAnimation");
    // The feeder is lifted with the player's own hands when no other arms are set for it.
    if (!hub.diaperpickIK)
        hub.diaperpickIK = hub._IK;
}

// Along the kitchen's south wall: a low cabinet where the feeder is made up, a shelf above.
void FeedingCorner(const SharedWorld& w) {
    Build corner = Build::Object("FeedingCorner", w.house).At({-3.3f, 0.0f, -3.7f});
    Build::Object("Cabinet", corner)
        .At({0, 0.43f, 0})
        .RoundedBox({1.1f, 0.86f, 0.5f}, 0.04f, paint::Wood)
        .Solid();
    Build::Object("Top", corner)
        .At({0, 0.88f, 0})
        .RoundedBox({1.14f, 0.04f, 0.54f}, 0.01f, paint::Worktop)
        .Solid();
    Build shelf = Build::Object("WallShelf", corner).At({0, 1.5f, -0.14f});
    shelf.RoundedBox({1.0f, 0.03f, 0.22f}, 0.008f, paint::Wood).Solid();
    const Paint jars[] = {chores::Formula, paint::Toy, chores::Cap};
    for (int k = 0; k < 3; ++k)
        Build::Object("Jar" + std::to_string(k), shelf)
            .At({-0.3f + 0.3f * static_cast<float>(k), 0.08f, 0.0f})
            .Lathe(LatheShape::Jar, 0.1f, 0.13f, jars[k]);
}

// The bedroom wardrobe, opened up: a hollow carcass with a rail and a sliding door over one
// half, where the dresses hang. The door opens with the action button in the levels
// that tag it a door.
void Wardrobe(const SharedWorld& w, game::referenceManager& hub) {
    Transform* cupboard = w.house->transform()->Find("BedRoom/CupBoard");
    if (!cupboard)
        return;
    GameObject* oldDoor = hub.cupBoardDoor;
    for (const char* solid : {"Body", "CupBoardDoor"})
        if (Transform* t = cupboard->Find(solid))
            t->gameObject->SetActive(false);
    Build c = Build::Object("Wardrobe", cupboard);
    Build::Object("Back", c)
        .At({0.28f, 1.0f, 0})
        .RoundedBox({0.04f, 2.0f, 1.2f}, 0.01f, paint::Wood)
        .Solid();
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "SideSouth" : "SideNorth", c)
            .At({0, 1.0f, 0.58f * side})
            .RoundedBox({0.6f, 2.0f, 0.04f}, 0.01f, paint::Wood)
            .Solid();
    Build::Object("Top", c)
        .At({0, 1.98f, 0})
        .RoundedBox({0.6f, 0.04f, 1.2f}, 0.01f, paint::Wood)
        .Solid();
    Build::Object("Plinth", c)
        .At({0, 0.05f, 0})
        .RoundedBox({0.6f, 0.1f, 1.2f}, 0.01f, paint::Wood)
        .Solid();
    Build::Object("Rail", c)
        .At({0, 1.75f, 0})
        .Euler({90, 0, 0})
        .Cylinder(0.025f, 1.12f, paint::Steel);
    Build::Object("FixedPanel", c)
        .At({-0.3f, 1.0f, 0.3f})
        .RoundedBox({0.03f, 1.96f, 0.6f}, 0.01f, paint::DarkWood)
        .Solid();

    Build door = Build::Object("CupBoardDoor", c).At({-0.335f, 0.0f, 0.0f}).Tag("Untagged");
    door.BoxCollider({0.03f, 2.0f, 0.62f}, ColliderUse::Solid, {0.0f, 1.0f, -0.3f});
    Build leaf = Build::Object("Leaf", door).At({0, 1.0f, -0.3f});
    leaf.RoundedBox({0.03f, 1.96f, 0.6f}, 0.01f, paint::DarkWood);
    Build::Object("Handle", leaf).At({-0.03f, 0.0f, 0.24f}).Box({0.02f, 0.3f, 0.03f}, paint::Steel);
    story::AddGlow(door);
    auto open = std::make_shared<engine::AnimationClip>("CupBoardDoor_Open");
    open->SetCurve("", engine::AnimatedProperty::PositionZ,
                   engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.8f, 0.6f));
    auto close = std::make_shared<engine::AnimationClip>("CupBoardDoor_Close");
    close->SetCurve("", engine::AnimatedProperty::PositionZ,
                    engine::AnimationCurve::EaseInOut(0.0f, 0.6f, 0.8f, 0.0f));
    door.Add<engine::Animation>([&](engine::Animation& a) {
        a.playAutomatically = false;
        a.AddClip(open);
        a.AddClip(close);
    });
    door.Add<game::doorOpenClose>([&](game::doorOpenClose& d) {
        d.openAnimation = open;
        d.closeAnimation = close;
    });
    hub.cupBoardDoor = door;
    if (hub.CupBoardDoor == oldDoor)
        hub.CupBoardDoor = door;
}

// A dress over the arm or on its hanger: a body with its picture (the fabric) on it.
Build DressOver(const char* name, Transform* parent, const glm::vec3& at, const Paint& p) {
    Build d = Build::Object(name, parent).At(at).Off();
    Build hanger = Build::Object("Hanger", d);
    Build::Object("Picture", hanger).RoundedBox({0.06f, 0.6f, 0.34f}, 0.03f, p);
    return d;
}

// A model made ready to walk a scripted way: tagged as the player (checkpoints see her), a
// body for the triggers, a "walking" animator parameter, hand poses and a navigation agent.
void ReadyToWalk(GameObject* model) {
    Build m(model);
    m.Tag("Player");
    if (!model->GetComponent<engine::Rigidbody>())
        m.Body();
    auto* animator = model->GetComponent<engine::Animator>();
    if (!animator)
        animator = m.Add<engine::Animator>();
    auto controller = animator->controller
                          ? std::make_shared<engine::AnimatorController>(*animator->controller)
                          : std::make_shared<engine::AnimatorController>(model->name);
    if (!animator->controller)
        controller->AddState("Stand", nullptr);
    controller->AddBool("walking");
    animator->controller = std::move(controller);
    auto* ik = m.Add<game::IKControl>();
    ik->animator = animator;
    ik->SetEnabled(false);
    m.Add<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
        a.speed = 1.5f;
        a.acceleration = 4.0f;
        a.angularSpeed = 360.0f;
        a.stoppingDistance = 0.05f;
        a.SetEnabled(false);
    });
}

void Models(const SharedWorld& w, game::referenceManager& hub, Transform* right) {
    ReadyToWalk(w.homeLady);
    ReadyToWalk(w.officeLady);
    // The office dress she carries to the washroom, and the home dress on the way back.
    Build toOffice = DressOver("LadyHandDress", w.homeLady->transform(), {0.3f, 0.7f, 0.12f},
                               chores::OfficeDress1);
    Build toHome = DressOver("officeladyHandSuit", w.officeLady->transform(), {0.3f, 0.7f, 0.12f},
                             chores::HomeDress);
    hub.LadyHandDress = toOffice;
    hub.LadyHandDressImage = toOffice.transform()->Find("Hanger/Picture")->gameObject;
    hub.officeladyHandSuit = toHome;
    hub.OfficeLadyHandImage = toHome.transform()->Find("Hanger/Picture")->gameObject;

    // The office lady wears the dress picked last ("myClothID"); 0 is her uniform.
    engine::Transform* torso = w.officeLady->transform()->Find("Torso");
    Build(w.officeLady).Add<game::MyClothColor>([&](game::MyClothColor& c) {
        c.lady = torso ? torso->gameObject->GetComponent<engine::MeshRenderer>() : nullptr;
        c.myClothSlot = 0;
        c.materials = {MaterialOf(paint::Uniform), MaterialOf(chores::OfficeDress1),
                       MaterialOf(chores::OfficeDress2)};
    });

    // The dresses in the player's hand.
    hub.oDressHand = DressOver("oDressHand", right, {0.0f, -0.1f, 0.05f}, chores::OfficeDress1);
    hub.oDressHand2 = DressOver("oDressHand2", right, {0.0f, -0.1f, 0.05f}, chores::OfficeDress2);
    hub.DressIk = Grip(right, "DressIk");
    hub.bedDoor = w.bedRoomDoor->GetComponent<engine::Animation>();
    hub.washDoor = w.washRoomDoor->GetComponent<engine::Animation>();
}

}  // namespace

void BuildChoreRooms(const SharedWorld& w, game::referenceManager& hub) {
    Transform* right = w.thirdPerson->transform()->Find("RightHand");
    Transform* left = w.thirdPerson->transform()->Find("LeftHand");
    if (!right || !left)
        return;
    Sink(w, hub, right, left);
    FeedingCorner(w);
    Wardrobe(w, hub);
    Models(w, hub, right);
}

namespace chores {

Build HangingDress(const char* name, engine::Transform* wardrobe, float along, const Paint& p,
                   int id) {
    Build dress = Build::Object(name, wardrobe).At({0.0f, 1.3f, along});
    Build hanger = Build::Object("Hanger", dress);
    Build::Object("Hook", hanger).At({0, 0.44f, 0}).Box({0.02f, 0.05f, 0.02f}, paint::Steel);
    Build::Object("Bar", hanger).At({0, 0.4f, 0}).Box({0.02f, 0.02f, 0.24f}, paint::Steel);
    Build::Object("Bodice", hanger).At({0, 0.22f, 0}).RoundedBox({0.07f, 0.34f, 0.22f}, 0.03f, p);
    Build::Object("Skirt", hanger).At({0, -0.18f, 0}).RoundedBox({0.08f, 0.48f, 0.27f}, 0.03f, p);
    dress.Add<game::clothID>([id](game::clothID& c) { c.myDressID = id; });
    return dress;
}

// The way from the bedroom to the washroom, seen from the front of the dining room.
Build CorridorCam(Build& root) {
    return story::SceneCamera("corridorCam", root.transform(), {-1.0f, 2.3f, -3.6f},
                              {-1.3f, 1.0f, 0.0f});
}

}  // namespace chores

}  // namespace content

/*
 * Furnishes the already built house with what the baby and dinner chores handle: three versions of
 * the baby (in the crib, on the changing table, in her mother's arms), the diapers, shirts,
 * basket, bin and oven. BuildBabyCare collects the player's hands once and passes them to the
 * helpers, which look up rooms by path, add shapes, colliders and interaction components, and
 * store what the story needs in the referenceManager hub. Items that can be picked up are paired
 * with a hidden copy on the player, which stands for the item while it is carried. The house, the
 * player and the hub's _IK and fridgeDoor must be set up before it runs.
 */
#include "content/story/BabyCare.h"

#include <memory>

#include "content/scenes/SceneAudio.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/interaction/OutlineAnimation2.h"
#include "game/story/DiaperID.h"
#include "game/story/IKControl.h"
#include "game/story/Mover.h"
#include "game/story/bClothesController.h"
#include "game/story/doorOpenClose.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
namespace colour = babycare;

engine::Mesh Ellipsoid(const glm::vec3& size) {
    return {engine::MeshKind::Sphere, size};
}

// The glow of skinned items: the story camera pulses one material for all of them.
void SkinnedGlowMaterial(GameObject* camera) {
    // A camera that already pulses keeps its component and material, so a second call changes
    // nothing.
    if (camera->GetComponent<game::OutlineAnimation2>())
        return;
    auto* pulse = camera->AddComponent<game::OutlineAnimation2>();
    pulse->GlowMaterial = engine::MakeMaterial(game::GlowingMaterial_Setting::Glow_Material_Name,
                                               {1.0f, 0.85f, 0.2f, 0.6f}, "GlowShader");
    // The glow colour has an alpha of 0.6, so it is drawn in the transparent queue to blend over
    // what it covers.
    pulse->GlowMaterial->renderQueue = engine::render_queue::kTransparent;
    pulse->Speed = 1.5f;
}

// A clip that turns `path` about an axis (EulerX or EulerY) from `from` to `to` degrees.
engine::AnimationClipPtr Turn(const std::string& name, engine::AnimatedProperty axis, float from,
                              float to, float seconds, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClip>(name, loop);
    // A looping turn is linear, so its speed does not dip where the loop joins; a single turn
    // eases at both ends. The doors, drawer and lid here use the eased form.
    clip->SetCurve("", axis,
                   loop ? engine::AnimationCurve::Linear(0.0f, from, seconds, to)
                        : engine::AnimationCurve::EaseInOut(0.0f, from, seconds, to));
    return clip;
}

// A hinged or sliding part the action button opens and closes (a lid, a drawer, an oven door).
void Openable(Build& b, engine::AnimationClipPtr open, engine::AnimationClipPtr close) {
    // The same two clips go to the Animation and to doorOpenClose, so the script asks for clips
    // the Animation knows. Build the part with its origin on the hinge, since the clips only turn
    // it. The glow comes last and leaves a GlowingMaterial_Setting_WW on the part, which
    // ChangingTable later narrows to the drawer's front.
    b.Tag("door");
    b.Add<engine::Animation>([&](engine::Animation& a) {
        a.playAutomatically = false;
        a.AddClip(open);
        a.AddClip(close);
    });
    b.Add<game::doorOpenClose>([&](game::doorOpenClose& d) {
        d.openAnimation = open;
        d.closeAnimation = close;
    });
    story::AddGlow(b);
}

// The player's hands as HomeChores made them.
struct Hands {
    game::IKControl* ik = nullptr;
    Transform* right = nullptr;
    Transform* left = nullptr;
    Transform* body = nullptr;
};

// --- The baby.

// Her head, lying face up with the crown toward +Z.
void BabyHead(Build& baby) {
    Build head = Build::Object("Head", baby).At({0, 0.07f, 0.2f});
    head.Shape(Ellipsoid({0.16f, 0.15f, 0.17f}), paint::Skin);
    Build::Object("Hair", head)
        .At({0, 0.02f, 0.03f})
        .Shape(Ellipsoid({0.15f, 0.12f, 0.14f}), paint::Blond);
    // Paired parts are made by a loop over side -1 and 1, which mirrors the x offset and picks the
    // name: -1 gives LeftEye at x -0.03, 1 gives RightEye at x 0.03.
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "LeftEye" : "RightEye", head)
            .At({0.03f * side, 0.07f, -0.015f})
            .Sphere(0.022f, paint::Eye);
    Build::Object("Mouth", head)
        .At({0, 0.065f, -0.06f})
        .Shape(Ellipsoid({0.035f, 0.012f, 0.015f}), paint::Lips);
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "LeftCheek" : "RightCheek", head)
            .At({0.05f * side, 0.05f, -0.04f})
            .Sphere(0.03f, paint::Pink);
}

// The bare body: torso, arms and legs.
Build BareBody(Build& baby, const char* name) {
    // The five parts are separate children under one root, so the body can be shown or hidden as a
    // whole. TableBaby finds the legs by the names given here, so renaming them breaks it.
    Build body = Build::Object(name, baby);
    // Ninety degrees about X lays the upright capsule down along the baby's length.
    Build torso = Build::Object("Torso", body).At({0, 0.065f, 0.02f}).Euler({90, 0, 0});
    Skin(torso, engine::Mesh::Capsule(0.16f, 0.26f), paint::Skin);
    for (float side : {-1.0f, 1.0f}) {
        Build arm = Build::Object(side < 0 ? "LeftArm" : "RightArm", body)
                        .At({0.1f * side, 0.07f, 0.04f})
                        .Euler({90, 0, -25.0f * side});
        Skin(arm, engine::Mesh::Capsule(0.05f, 0.17f), paint::Skin);
        Build leg = Build::Object(side < 0 ? "LeftLeg" : "RightLeg", body)
                        .At({0.045f * side, 0.06f, -0.2f})
                        .Euler({90, 0, 8.0f * side});
        Skin(leg, engine::Mesh::Capsule(0.065f, 0.2f), paint::Skin);
    }
    return body;
}

// The pyjamas: one skinned garment whose second slot is the shirt, with bare hands and feet.
Build Pyjamas(Build& baby, const char* name, engine::SkinnedMeshRenderer** garment) {
    Build wear = Build::Object(name, baby);
    Build suit = Build::Object("Suit", wear).At({0, 0.066f, -0.05f}).Euler({90, 0, 0});
    engine::SkinnedMeshRenderer* r =
        Skin(suit, engine::Mesh::Capsule(0.18f, 0.44f), colour::Unseen);
    // Skin filled slot 0 with the unseen material, so this one lands in slot 1. Code that changes
    // the shirt's look relies on that index, as TableBaby does with materials[1].
    r->materials.push_back(MaterialOf(colour::Pyjama));
    // The caller may pass null when it has no use for the renderer, as HeldBaby does.
    if (garment)
        *garment = r;
    for (float side : {-1.0f, 1.0f}) {
        Build::Object(side < 0 ? "LeftSleeve" : "RightSleeve", wear)
            .At({0.1f * side, 0.07f, 0.04f})
            .Euler({90, 0, -25.0f * side})
            .Capsule(0.055f, 0.17f, colour::Pyjama);
        Build::Object(side < 0 ? "LeftHand" : "RightHand", wear)
            .At({0.125f * side, 0.07f, -0.03f})
            .Sphere(0.04f, paint::Skin);
    }
    return wear;
}

// The diaper: a glow outline where it goes (only the glow draws it) and the skinned diaper.
Build Diaper(Build& baby, const char* name, engine::SkinnedMeshRenderer** skinned) {
    Build diaper = Build::Object(name, baby);
    Build::Object("GlowHint", diaper)
        .At({0, 0.065f, -0.1f})
        .RoundedBox({0.2f, 0.11f, 0.15f}, 0.04f, colour::Unseen);
    // The diaper is 1 cm smaller than the hint on each axis, so the outline encloses it by 5 mm on
    // every side. Unlike the garment in Pyjamas, the output pointer must not be null here.
    Build mesh = Build::Object("Diaper", diaper).At({0, 0.065f, -0.1f});
    *skinned =
        Skin(mesh, engine::Mesh::RoundedBox({0.19f, 0.1f, 0.14f}, 0.04f), colour::DiaperClean);
    return diaper;
}

// Moods: a crying baby wriggles, a happy one bounces.
void Moods(Build& baby, const glm::vec3& rest) {
    // Each mood is a bool of the same name as its state. Both moods loop around the given rest
    // position, the cry moving along x and the happy bounce along y.
    auto controller = std::make_shared<engine::AnimatorController>("Baby_Moods");
    controller->AddBool("cry");
    controller->AddBool("happy");
    controller->AddState("Rest", nullptr);
    controller->AddState("cry", story::Shake("Cry", "", rest, {0.015f, 0.0f, 0.0f}, 0.22f))
        .wrapMode = engine::WrapMode::Loop;
    controller->AddState("happy", story::Shake("Happy", "", rest, {0.0f, 0.03f, 0.0f}, 0.5f))
        .wrapMode = engine::WrapMode::Loop;
    for (const char* mood : {"cry", "happy"}) {
        // A mood is entered from Rest when its bool is set and left for Rest when it is cleared.
        // There is no direct way from cry to happy, so a change of mood passes through Rest and
        // needs the old bool cleared.
        controller->AddTransition("Rest", mood).When(mood, engine::ConditionMode::If);
        controller->AddTransition(mood, "Rest").When(mood, engine::ConditionMode::IfNot);
    }
    baby.Add<engine::Animator>([&](engine::Animator& a) { a.controller = std::move(controller); });
}

void CribBaby(const SharedWorld& w, game::referenceManager& hub, const Hands& hands,
              GameObject* babyHand) {
    // The house already has a RoomBaby in the crib; she is given a look and behaviour here rather
    // than being created anew, so whatever she already carries stays on her.
    Transform* crib = w.house->transform()->Find("BabyRoom/Crib");
    Build baby(crib->Find("RoomBaby")->gameObject);
    BabyHead(baby);
    Build body = BareBody(baby, "BabyBody");
    engine::SkinnedMeshRenderer* suit = nullptr;
    Build wear = Pyjamas(baby, "BabyPyjamas", &suit);
    engine::SkinnedMeshRenderer* diaperMesh = nullptr;
    Build diaper = Diaper(baby, "BabyDiaper", &diaperMesh);
    // The touch box is centred on the diaper mesh, and is 6 to 8 cm larger than it on each axis.
    story::Engage(diaper, {0.26f, 0.16f, 0.22f}, {0.0f, 0.065f, -0.1f});
    story::Engage(body, {0.3f, 0.2f, 0.6f}, {0.0f, 0.07f, -0.02f});
    AddSkinnedGlow(body);
    // Her position is read once, at this point, and built into both mood clips, so she has to be
    // in place before this call.
    Moods(baby, baby.transform()->localPosition());
    baby.Add<game::bClothesController>([&](game::bClothesController& c) {
        c.babyDiaper = diaper;
        c.pyjamas = wear;
        c.babyBody = body;
        c.shirt1Mat = MaterialOf(colour::Shirt1);
        c.shirt2Mat = MaterialOf(colour::Shirt2);
    });
    // Picked up whole at bedtime (as the morning's leaving may have made her already).
    if (!baby.go()->GetComponent<game::pickableObject>())
        story::Pickable(baby, {0.34f, 0.24f, 0.66f}, hands.ik, babyHand, nullptr, nullptr,
                        {0.0f, 0.08f, 0.0f});
    // This glow covers the whole baby, so it is added after the head, body, pyjamas and diaper
    // exist. The earlier call on the body lights only the body.
    AddSkinnedGlow(baby);
    // A plain glow made for her before she had a look lights her head now.
    if (auto* glow = baby.go()->GetComponent<game::GlowingMaterial_Setting_WW>())
        glow->all_Renders = baby.go()->GetComponentsInChildren<engine::MeshRenderer>(true);

    hub.babyCry = MakeSource(baby.transform(), "babyCry", Looping::Loop, "BabyCry");
    hub.BabyLaugh = MakeSource(baby.transform(), "BabyLaugh", Looping::Loop, "BabyLaugh");
    hub.roombaby = baby;
    hub.babyBody = body;
    hub.babyPyjamas = wear;
    hub.babyDiaper = diaper;
    hub.babyMeshRederer = suit;
}

// The baby on the changing table, lying across it with her head to the right.
void TableBaby(const SharedWorld& w, game::referenceManager& hub, const Hands& hands,
               GameObject* babyHand) {
    Transform* table = w.house->transform()->Find("BabyRoom/ChangingTable");
    // The quarter turn about Y takes her crown from +Z to the table's +X, so she lies across the
    // table.
    Build baby = Build::Object("ChangingTableBaby", table).At({0, 0.99f, 0}).Euler({0, 90, 0});
    BabyHead(baby);
    Build bare = BareBody(baby, "BareTop");
    // The legs are the second bare part.
    Build legs = Build::Object("BareLegs", baby);
    // The legs move under their own root so they can be shown apart from the torso and arms. Both
    // roots sit at the baby's origin, so keeping the local pose leaves the legs where they were.
    for (const char* leg : {"LeftLeg", "RightLeg"})
        bare.transform()->Find(leg)->SetParent(legs.transform(), false);
    // Both bare parts start hidden, since she arrives dressed.
    bare.Off();
    legs.Off();
    engine::SkinnedMeshRenderer* suit = nullptr;
    Build wear = Pyjamas(baby, "Pyjamas", &suit);
    suit->materials[1] = MaterialOf(colour::Pyjama);
    story::Engage(wear, {0.3f, 0.2f, 0.62f}, {0.0f, 0.07f, -0.05f});
    Build diaper = Build::Object("Diaper", baby).At({0, 0.066f, -0.1f});
    engine::SkinnedMeshRenderer* diaperMesh =
        Skin(diaper, engine::Mesh::RoundedBox({0.19f, 0.1f, 0.14f}, 0.04f), colour::DiaperDirty);
    diaperMesh->material();  // its own colour: the new diaper's is copied onto it
    AddSkinnedGlow(diaper);
    Build place = Build::Object("DiaperPlaceIndicator", baby).At({0, 0.066f, -0.1f});
    place.RoundedBox({0.2f, 0.11f, 0.15f}, 0.04f, colour::Unseen);
    // The marker's own material is unseen, so only this glow can show where the new diaper goes.
    AddSkinnedGlow(place);
    story::Engage(baby, {0.32f, 0.2f, 0.64f}, {0.0f, 0.07f, -0.02f});
    baby.Add<game::pickableObject>([&](game::pickableObject& p) {
        p._IK = hands.ik;
        p.handChildObject = babyHand;
        // Picking her up is disabled separately from hiding her below, so showing the baby does
        // not yet make her pickable.
        p.SetEnabled(false);
    });
    baby.Off();

    hub.changingTableBaby = baby;
    hub.changingTableBabyPyjamas = wear;
    hub.babydirtydiaper = diaperMesh;
    hub.diaperPlaceindicator = place;
    // The order counts for anyone indexing the list: 0 is the torso with the arms, 1 is the legs.
    hub.bodyParts = {bare, legs};
}

// The baby in her mother's arms.
Build HeldBaby(const Hands& hands) {
    // She hangs on the body and not on a hand, so she stays in front of the chest at a height of
    // 1.05 whatever the hands do. She is returned hidden.
    Build held = Build::Object("BabyHand", hands.body).At({0.0f, 1.05f, 0.36f}).Euler({-20, 90, 0});
    BabyHead(held);
    Pyjamas(held, "Pyjamas", nullptr);
    held.Off();
    return held;
}

// --- The baby's things.

void ChangingTable(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    Build table(w.house->transform()->Find("BabyRoom/ChangingTable")->gameObject);
    // Used as a whole (the baby is laid on it): both glows light its top.
    std::vector<engine::MeshRenderer*> top = {
        table.transform()->Find("Top")->gameObject->GetComponent<engine::MeshRenderer>(),
        table.transform()->Find("Pad")->gameObject->GetComponent<engine::MeshRenderer>()};
    // The box spans heights 0.85 to 1.19, which covers the table top and the space where the baby
    // lies.
    table.BoxCollider({1.04f, 0.34f, 0.64f}, ColliderUse::Solid, {0.0f, 1.02f, 0.0f});
    // The box overlaps the closed drawer's collider, which reaches up to 1.03, and encloses things
    // on the table. It therefore starts off together with the engageScript, and both have to be
    // enabled before the table can be used as a whole.
    table.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    table.Add<game::engageScript>([](game::engageScript& e) { e.SetEnabled(false); });
    table.Add<game::GlowingMaterial_Setting_WW>(
        [&](game::GlowingMaterial_Setting_WW& g) { g.all_Renders = top; });
    table.Add<game::GlowingMaterial_Setting>(
        [&](game::GlowingMaterial_Setting& g) { g.all_Renders = top; });

    // The powder tin on the table, and in the hand.
    Build powder(table.transform()->Find("Powder")->gameObject);
    // The tin in the hand is built hidden and handed to Pickable with the real one, which gets a
    // matching cap so the two look alike.
    Build inHand = Build::Object("handpowder", hands.right).Off();
    Build::Object("Tin", inHand).Cylinder(0.07f, 0.16f, colour::Powder);
    Build::Object("Cap", inHand).At({0, 0.09f, 0}).Cylinder(0.05f, 0.03f, paint::Pink);
    Build::Object("Cap", powder).At({0, 0.09f, 0}).Cylinder(0.05f, 0.03f, paint::Pink);
    story::Pickable(powder, {0.16f, 0.24f, 0.16f}, hands.ik, inHand, hands.right, nullptr);
    powder.Tag("pickable");

    // Under the top, the first drawer: a cubby whose front folds down, three diapers inside.
    Build cabinet(table.transform()->Find("Drawers")->gameObject);
    // Painted, so the table stands out on the wooden floor.
    cabinet.At({0, 0.28f, 0}).RoundedBox({0.95f, 0.56f, 0.55f}, 0.04f, paint::Pink);
    // The heights stack up: the cabinet fills 0 to 0.56, and the cubby walls, 0.3 high around
    // 0.71, go from there to 0.86 under the top.
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "CubbyWest" : "CubbyEast", table)
            .At({0.455f * side, 0.71f, 0})
            .Box({0.04f, 0.3f, 0.55f}, paint::Wood);
    Build::Object("CubbyBack", table).At({0, 0.71f, 0.255f}).Box({0.95f, 0.3f, 0.04f}, paint::Wood);
    // The origin is the bottom edge of the front, which makes that edge the hinge. The front is
    // 0.28 high and raised by half of that, so the turn to -85 degrees folds it down and outward,
    // toward -Z.
    Build drawer = Build::Object("FirstDrawer", table).At({0.0f, 0.57f, -0.285f});
    Build::Object("Front", drawer)
        .At({0, 0.14f, 0})
        .RoundedBox({0.86f, 0.28f, 0.03f}, 0.01f, paint::White);
    Build::Object("Knob", drawer).At({0, 0.22f, -0.03f}).Sphere(0.05f, paint::Steel);
    // Closed, it stands up to the top's edge, so a look into the cubby meets it first; folded
    // down it lies below the diapers.
    drawer.BoxCollider({0.86f, 0.46f, 0.05f}, ColliderUse::Solid, {0, 0.23f, -0.03f});
    Build handDiaper = Build::Object("playerHandDiaper", hands.right).Off();
    handDiaper.RoundedBox({0.16f, 0.05f, 0.13f}, 0.02f, colour::DiaperDirty);
    // Asking for material() gives the hand diaper its own copy, so a change of its look does not
    // recolour the other objects painted with DiaperDirty.
    handDiaper.go()->GetComponent<engine::MeshRenderer>()->material();
    std::vector<GameObject*> diapers;
    for (int k = 0; k < 3; ++k) {
        // The three lie side by side at x -0.24, 0 and 0.24.
        Build d = Build::Object("DrawerDiaper" + std::to_string(k), table)
                      .At({-0.24f + 0.24f * static_cast<float>(k), 0.6f, -0.18f});
        d.RoundedBox({0.16f, 0.05f, 0.13f}, 0.02f, colour::DiaperClean);
        // All three diapers share one hand object, so only one can be shown as carried at a time.
        // ChangeMaterial is set because that object has to stand for whichever was taken.
        story::Pickable(d, {0.18f, 0.08f, 0.16f}, hands.ik, handDiaper, hands.right, nullptr);
        d.go()->GetComponent<game::pickableObject>()->ChangeMaterial = true;
        d.Tag("pickable");  // out of play while its collider is off
        // The ids count from 1 while the hub's list counts from 0, so the diaper with id 3 is
        // drawDiaper[2].
        d.Add<game::DiaperID>([k](game::DiaperID& id) { id.IDdiaper = k + 1; });
        diapers.push_back(d);
    }
    Openable(drawer, Turn("Drawer_Open", engine::AnimatedProperty::EulerX, 0.0f, -85.0f, 0.5f),
             Turn("Drawer_Close", engine::AnimatedProperty::EulerX, -85.0f, 0.0f, 0.5f));
    // The drawer's glow is its front; the diapers glow on their own.
    drawer.go()->GetComponent<game::GlowingMaterial_Setting_WW>()->all_Renders = {
        drawer.transform()->Find("Front")->gameObject->GetComponent<engine::MeshRenderer>()};

    hub.Powder = powder;
    hub.handpowder = inHand;
    hub.drawDiaper = diapers;
    hub.DrawerDoor = drawer;
    hub.playerHandDiaper = handDiaper;
}

// The baby's wardrobe by the east wall, its door opening into the room, two shirts inside.
void Wardrobe(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    Transform* room = w.house->transform()->Find("BabyRoom");
    Build wardrobe = Build::Object("BabyWardrobe", room).At({1.7f, 0.0f, -0.75f});
    const Paint& wood = paint::Wood;
    Build::Object("Back", wardrobe).At({0.24f, 0.8f, 0}).Box({0.04f, 1.6f, 0.8f}, wood).Solid();
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "SideSouth" : "SideNorth", wardrobe)
            .At({0.0f, 0.8f, 0.38f * side})
            .Box({0.5f, 1.6f, 0.04f}, wood)
            .Solid();
    Build::Object("Top", wardrobe).At({0, 1.58f, 0}).Box({0.5f, 0.04f, 0.8f}, wood).Solid();
    Build::Object("Bottom", wardrobe).At({0, 0.05f, 0}).Box({0.5f, 0.1f, 0.8f}, wood).Solid();
    Build::Object("Shelf", wardrobe).At({0, 0.85f, 0}).Box({0.46f, 0.03f, 0.72f}, paint::White);
    Build::Object("ShelfHigh", wardrobe).At({0, 1.25f, 0}).Box({0.46f, 0.03f, 0.72f}, paint::White);

    // The door's origin is on its vertical edge at z -0.4, and the leaf is shifted by half its 0.8
    // width, so the door swings on that edge. At -105 degrees the free edge has moved about 0.77
    // toward -X, into the room and clear of the shelves.
    Build door = Build::Object("CupBoardDoor", wardrobe).At({-0.27f, 0.0f, -0.4f});
    Build leaf = Build::Object("Leaf", door).At({0, 0.8f, 0.4f});
    leaf.RoundedBox({0.03f, 1.56f, 0.8f}, 0.01f, paint::Toy);
    Build::Object("Knob", leaf).At({-0.03f, 0.0f, 0.3f}).Sphere(0.05f, paint::Steel);
    door.BoxCollider({0.04f, 1.56f, 0.8f}, ColliderUse::Solid, {0, 0.8f, 0.4f});
    Openable(door, Turn("Wardrobe_Open", engine::AnimatedProperty::EulerY, 0.0f, -105.0f, 0.8f),
             Turn("Wardrobe_Close", engine::AnimatedProperty::EulerY, -105.0f, 0.0f, 0.8f));

    GameObject* shirts[2] = {};
    GameObject* held[2] = {};
    const Paint* looks[2] = {&colour::Shirt1, &colour::Shirt2};
    // Each pass makes a shirt and its hidden hand copy from the same paint, so what she carries
    // matches what she took. Names count from 1: k = 0 gives CupBoardShirt1 and handShirt1 at z
    // -0.18.
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        Build inHand = Build::Object("handShirt" + n, hands.right).Off();
        inHand.RoundedBox({0.26f, 0.04f, 0.22f}, 0.015f, *looks[k]);
        Build shirt = Build::Object("CupBoardShirt" + n, wardrobe)
                          .At({-0.02f, 0.9f, k == 0 ? -0.18f : 0.18f});
        // The shelf's upper face is at 0.865 and the shirt's underside at 0.87, so the two
        // surfaces do not flicker against each other.
        shirt.RoundedBox({0.26f, 0.06f, 0.26f}, 0.02f, *looks[k]);
        Build::Object("Collar", shirt)
            .At({-0.1f, 0.035f, 0})
            .Box({0.05f, 0.01f, 0.12f}, paint::White);
        story::Pickable(shirt, {0.28f, 0.12f, 0.28f}, hands.ik, inHand, hands.right, nullptr);
        shirts[k] = shirt;
        held[k] = inHand;
    }

    hub.CupBoardDoor = door;
    hub.CupBoardShirt1 = shirts[0];
    hub.CupBoardShirt2 = shirts[1];
    hub.handShirt1 = held[0];
    hub.handShirt2 = held[1];
}

// The clothes basket in the baby room's south-west corner.
void Basket(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    // The house's existing TrashBin is moved and reshaped into the basket, so it keeps its old
    // object name; the bin with the lid is a separate object made by Bin.
    Build basket(w.house->transform()->Find("BabyRoom/TrashBin")->gameObject);
    basket.At({-1.55f, 0.25f, -1.5f});
    basket.Lathe(engine::LatheShape::Pot, 0.5f, 0.5f, colour::Basket);
    Build::Object("Clothes", basket).At({0, 0.18f, 0}).Sphere(0.36f, colour::Pyjama);
    // The collider and the engageScript both start off, so the basket cannot be used until the two
    // are enabled.
    basket.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    basket.Tag("engage");
    basket.Add<game::engageScript>([](game::engageScript& e) { e.SetEnabled(false); });
    AddSkinnedGlow(basket);
    Build opening = Build::Object("Opening", basket).At({0, 0.3f, 0});

    // The clothes taken off the baby, thrown from the hand into the basket.
    Build clothes = Build::Object("changingTableBabyHandPyjamas", hands.right).Off();
    clothes.RoundedBox({0.22f, 0.09f, 0.2f}, 0.04f, colour::Pyjama);
    clothes.Add<game::Mover>([&](game::Mover& m) {
        m._target = opening.transform();
        // The curve rises from 0 to 1 at the halfway point and falls back to 0, with flat tangents
        // at each key. Because it ends at 0, an arc scaled by it adds no height at the hand or at
        // the opening.
        m.newCurve = engine::AnimationCurve(
            {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        m.Max_Amplitude = 0.6f;
        m.fixedTime = 1.0f;
        // The mover stays disabled so the clothes remain in the hand until they are to be thrown.
        m.SetEnabled(false);
    });

    hub.TrashCan = basket;
    hub.changingTableBabyHandPyjamas = clothes;
}

// The bin in the hall by the main door, its lid ("trash") hinged at the wall.
void Bin(const SharedWorld& w, game::referenceManager& hub) {
    Transform* lounge = w.house->transform()->Find("Lounge");
    Build bin = Build::Object("TrashBinCorridor", lounge).At({-0.78f, 0.0f, -1.6f});
    Build::Object("Body", bin)
        .At({0, 0.27f, 0})
        .Lathe(engine::LatheShape::Pot, 0.4f, 0.54f, paint::Steel);
    bin.BoxCollider({0.4f, 0.54f, 0.4f}, ColliderUse::Solid, {0, 0.27f, 0});
    // The lid's origin is at the rim by the wall, and its top is shifted 0.2 forward to sit
    // centred over the body. Turning to -95 degrees lifts it just past upright, so it leans back
    // toward the wall.
    Build lid = Build::Object("trash", bin).At({0, 0.55f, -0.2f});
    Build::Object("Top", lid).At({0, 0.0f, 0.2f}).Cylinder(0.42f, 0.03f, paint::Black);
    Build::Object("Handle", lid).At({0, 0.03f, 0.36f}).Box({0.1f, 0.02f, 0.03f}, paint::Steel);
    lid.BoxCollider({0.42f, 0.05f, 0.42f}, ColliderUse::Solid, {0, 0, 0.2f});
    Openable(lid, Turn("Lid_Open", engine::AnimatedProperty::EulerX, 0.0f, -95.0f, 0.4f),
             Turn("Lid_Close", engine::AnimatedProperty::EulerX, -95.0f, 0.0f, 0.4f));
    // Two hub fields differ only in case and both refer to this lid; set them together.
    hub.trashBinDoor = lid;
    hub.TrashBinDoor = lid;
}

// The player's own hands in the dirt and the diaper she carries.
void HandsAndDiapers(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    // The visible hand of the arm is preferred; when the player has no such child, the skin goes
    // on the RightHand object instead.
    Transform* hand = w.thirdPerson->transform()->Find("RightShoulder/Hand");
    Build glove = Build::Object("Skin", hand ? hand : hands.right);
    hub.MomArmRendderer = Skin(glove, Ellipsoid({0.07f, 0.115f, 0.055f}), paint::Skin);

    Build diaperHand = Build::Object("DiaperHand", hands.right).Off();
    diaperHand.RoundedBox({0.18f, 0.08f, 0.14f}, 0.03f, colour::DiaperDirty);
    // One object serves both as the diaper in the hand and as the new diaper in the hand, so
    // showing or hiding either field affects the other.
    hub.DiaperHand = diaperHand;
    hub.newDiaperHand = diaperHand;
    hub.DiaperIk = hands.right;
    hub.IkObject = hands.right;
    hub.diaperpickIK = hands.ik;
}

// --- The kitchen's oven, built into a tall unit against the front wall beside the fridge, its
// door at waist height.
void Oven(const SharedWorld& w) {
    Transform* kitchen = w.house->transform()->Find("HomeKitchen");
    Build oven = Build::Object("Oven", kitchen).At({0.0f, 0.0f, -1.65f});
    const Paint& body = colour::OvenBody;
    Build::Object("Cabinet", oven)
        .At({0, 0.42f, 0})
        .RoundedBox({0.72f, 0.84f, 0.6f}, 0.02f, paint::Wood)
        .Solid();
    // The oven is assembled from separate solid plates and not from one box, so the space inside
    // stays open to reach into. That space runs from 0.9, the upper face of this plate, to 1.48,
    // the underside of the top, and the side walls fill exactly that height.
    Build::Object("Bottom", oven).At({0, 0.87f, 0}).Box({0.7f, 0.06f, 0.6f}, body).Solid();
    Build::Object("Top", oven)
        .At({0, 1.55f, 0})
        .RoundedBox({0.72f, 0.14f, 0.6f}, 0.02f, paint::Steel)
        .Solid();
    Build::Object("Upper", oven)
        .At({0, 1.8f, 0})
        .RoundedBox({0.72f, 0.36f, 0.6f}, 0.02f, paint::Wood)
        .Solid();
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "SideWest" : "SideEast", oven)
            .At({0.34f * side, 1.19f, 0})
            .Box({0.04f, 0.58f, 0.6f}, body)
            .Solid();
    Build::Object("Back", oven)
        .At({0, 1.19f, -0.28f})
        .Box({0.64f, 0.58f, 0.04f}, paint::Black)
        .Solid();
    Build::Object("Rack", oven).At({0, 0.95f, 0.02f}).Box({0.6f, 0.01f, 0.5f}, paint::Steel);
    Build::Object("OvenLight", oven).At({0, 1.4f, -0.1f}).Sphere(0.08f, colour::OvenGlow).Off();

    // The hinge is the door's bottom edge, level with the oven floor at 0.9, and the leaf's 0.58
    // height closes the opening up to 1.48. The oven faces +Z, so it opens with a positive turn,
    // where the drawer, facing -Z, needs a negative one.
    Build door = Build::Object("OvenDoor", oven).At({0, 0.9f, 0.31f});
    Build leaf = Build::Object("Leaf", door).At({0, 0.29f, 0.0f});
    leaf.RoundedBox({0.66f, 0.58f, 0.04f}, 0.01f, body);
    Build::Object("Window", leaf).At({0, 0.02f, 0.021f}).Box({0.46f, 0.3f, 0.01f}, paint::Glass);
    Build::Object("Handle", leaf).At({0, 0.23f, 0.06f}).Box({0.45f, 0.03f, 0.03f}, paint::Steel);
    door.BoxCollider({0.66f, 0.58f, 0.06f}, ColliderUse::Solid, {0, 0.29f, 0.0f});
    Openable(door, Turn("OvenDoor_Open", engine::AnimatedProperty::EulerX, 0.0f, 85.0f, 0.6f),
             Turn("OvenDoor_Close", engine::AnimatedProperty::EulerX, 85.0f, 0.0f, 0.6f));
    // Left open after the last use: the way in stays clear until someone shuts it.
    door.Euler({85.0f, 0.0f, 0.0f});
    // The flag has to agree with the pose set just above; change one and the other must follow.
    door.go()->GetComponent<game::doorOpenClose>()->open = true;

    // The quarter turn makes the knob point out of the front. Only this knob gets an Engage box;
    // the dial next to it is scenery.
    Build button = Build::Object("OvenButton", oven).At({0.2f, 1.55f, 0.31f}).Euler({90, 0, 0});
    button.Lathe(engine::LatheShape::Knob, 0.08f, 0.04f, paint::Black);
    story::Engage(button, {0.12f, 0.1f, 0.12f});
    Build::Object("Dial", oven)
        .At({-0.2f, 1.55f, 0.31f})
        .Euler({90, 0, 0})
        .Lathe(engine::LatheShape::Knob, 0.08f, 0.04f, paint::Black);
}

}  // namespace

// Gives an object a skinned renderer, so its mesh goes into the skin list of AddSkinnedGlow and
// not the plain one. The material is shared with everything of the same paint, so a caller that
// wants to recolour one object must first ask for its own copy through material(). The renderer is
// returned for callers that change slots later.
engine::SkinnedMeshRenderer* Skin(Build& b, const engine::Mesh& mesh, const Paint& p) {
    auto* r = b.Add<engine::SkinnedMeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(MaterialOf(p));
    return r;
}

// The renderers are collected once, at the time of the call, with hidden children included. Call
// it after the object's parts are built, because a part added later will not glow.
void AddSkinnedGlow(Build& b) {
    b.Add<game::GlowingMaterial_Setting>([&](game::GlowingMaterial_Setting& g) {
        g.all_Renders = b.go()->GetComponentsInChildren<engine::MeshRenderer>(true);
        g.all_skin_Renders = b.go()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    });
}

Build BuildChicken(const std::string& name, engine::Transform* parent, const Paint& p) {
    // A big roasting chicken, about 34 cm long.
    constexpr float k = 1.25f;
    // The factor k is applied to offsets and sizes alike, so the parts keep their fit when it
    // changes: the body's length is 0.27 * 1.25, or 0.3375. The angles are left alone. All parts
    // take the same paint, so a raw and a cooked bird differ only in the argument.
    Build chicken = Build::Object(name, parent);
    Build::Object("Body", chicken)
        .At(glm::vec3(0, 0.07f, 0) * k)
        .Shape(Ellipsoid(glm::vec3(0.22f, 0.15f, 0.27f) * k), p);
    Build::Object("Breast", chicken)
        .At(glm::vec3(0, 0.1f, 0.06f) * k)
        .Shape(Ellipsoid(glm::vec3(0.17f, 0.1f, 0.14f) * k), p);
    for (float side : {-1.0f, 1.0f}) {
        Build::Object(side < 0 ? "LeftDrumstick" : "RightDrumstick", chicken)
            .At(glm::vec3(0.08f * side, 0.07f, -0.12f) * k)
            .Euler({-60, 20.0f * side, 0})
            .Shape(Ellipsoid(glm::vec3(0.07f, 0.14f, 0.07f) * k), p);
        Build::Object(side < 0 ? "LeftWing" : "RightWing", chicken)
            .At(glm::vec3(0.11f * side, 0.08f, 0.05f) * k)
            .Euler({0, 0, 30.0f * side})
            .Shape(Ellipsoid(glm::vec3(0.04f, 0.06f, 0.12f) * k), p);
    }
    return chicken;
}

void BuildBabyCare(const SharedWorld& w, game::referenceManager& hub) {
    SkinnedGlowMaterial(w.thirdPersonCam);
    Hands hands;
    // The pointer is copied into the pickable items as they are built, so hub._IK must be final by
    // now; replacing it later does not reach them.
    hands.ik = hub._IK;
    hands.body = w.thirdPerson->transform();
    hands.right = hands.body->Find("RightHand");
    hands.left = hands.body->Find("LeftHand");

    // One baby in her arms for every level that carries her.
    if (!hub.babyHand)
        hub.babyHand = HeldBaby(hands);
    // Taken after the check above, so the crib baby and the table baby share the same carried
    // baby, even when an earlier builder made it.
    GameObject* held = hub.babyHand;
    CribBaby(w, hub, hands, held);
    TableBaby(w, hub, hands, held);
    ChangingTable(w, hub, hands);
    Wardrobe(w, hub, hands);
    Basket(w, hub, hands);
    Bin(w, hub);
    HandsAndDiapers(w, hub, hands);
    Oven(w);

    // Dinner in the hands: the chicken carried in front of her, the salt in her right hand.
    hub.HandUncoockedChicken =
        Build::Object("HandUncoockedChicken", hands.body).At({0.0f, 1.0f, 0.42f}).transform();
    // The two grips sit 0.14 to either side of the carried chicken's anchor. That matches half the
    // width of the body BuildChicken makes, 0.22 * 1.25 = 0.275, so the hands meet its sides.
    hub.ChickenPickLeftIk =
        Build::Object("ChickenPickLeftIk", hands.body).At({-0.14f, 1.02f, 0.42f}).transform();
    hub.ChickenPickRightIk =
        Build::Object("ChickenPickRightIk", hands.body).At({0.14f, 1.02f, 0.42f}).transform();
    hub.HandSalt = Build::Object("HandSalt", hands.right).transform();
    // The lower door is the same object as the fridge door, so fridgeDoor has to be set before
    // this runs.
    hub.fridgelowerDoor = hub.fridgeDoor;
}

}  // namespace content

// The strawberry shake, laid out in the kitchen's own coordinates: the drinks fridge stands
// against the east wall between the big fridge and the shelves, and the blender at the east end
// of the back counter with everything that goes into it lined up to its west.
#include "content/recipes/StrawberryShake.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/Build.h"
#include "content/recipes/RecipeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/interaction/Animation_Handler.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"
#include "game/recipes/Strawberry_Shake.h"

namespace content {

namespace {

using engine::AnimatedProperty;
using engine::Transform;
using game::Item_Types;
using game::Strawberry_Shake;

// The drinks fridge: its front faces the room (-X), its doors hinge on their south edge.
constexpr float kFridgeX = 5.6f;
// The z of the fridge's middle. The doors' hinge edge is derived from it as -1.9 - 0.4 = -2.3, and
// the two bowls and the player's starting marks use it directly, so moving the fridge along the
// wall takes this one value.
constexpr float kFridgeZ = -1.9f;
constexpr float kFridgeFront = 5.22f;
constexpr float kFridgeDepth = 0.7f;
constexpr float kFridgeWidth = 0.8f;
// Height of the divider's centre. The divider is 0.04 thick, so it fills 1.18 to 1.22, and both
// door heights are worked out to stop at those edges.
constexpr float kFreezerBottom = 1.2f;
constexpr float kFridgeTop = 1.7f;
// The glass shelf is placed from this y (its top comes out at exactly 0.62), so raising the bowl
// raises the shelf with it.
constexpr glm::vec3 kStrawberryBowl{5.55f, 0.62f, kFridgeZ};
constexpr glm::vec3 kIceBowl{5.55f, 1.27f, kFridgeZ};
// The blender and its row on the back counter.
constexpr glm::vec3 kBlender{2.55f, 0.90f, -4.45f};
// The blender's base is 0.14 high, so the jug stands at 0.90 + 0.14 = 1.04. A change to the base's
// height has to be repeated here.
constexpr glm::vec3 kJug{2.55f, 1.04f, -4.45f};
// Just above the rim: the jug is 0.26 high before scaling, 0.26 * 1.4 = 0.364 after, which puts
// the rim at 1.404. The pouring targets and effects for the jug are placed from this point.
constexpr glm::vec3 kJugMouth{2.55f, 1.42f, -4.45f};
// The jug is drawn this much bigger than its parts are written, so it reads from afar.
constexpr float kJugScale = 1.4f;
// Stands on the plate from the start: 0.90 for the plate plus 0.015 for the dish's thickness. x
// and z must stay equal to those of kPlate.
constexpr glm::vec3 kGlass{1.95f, 0.915f, -4.30f};
constexpr glm::vec3 kPlate{1.95f, 0.90f, -4.30f};
constexpr glm::vec3 kMilk{1.45f, 0.90f, -4.50f};
constexpr glm::vec3 kSugar{1.20f, 0.90f, -4.50f};
constexpr glm::vec3 kCone{1.55f, 0.90f, -4.15f};
// The two bowl spots share a z and lie 0.35 apart, so bowls with hit boxes 0.2 wide do not overlap
// there.
constexpr glm::vec3 kBowlAfter1{2.05f, 0.90f, -4.72f};
constexpr glm::vec3 kBowlAfter2{1.70f, 0.90f, -4.72f};

// Each pair is read as time, then value, and goes into the curve in the order written, so list the
// keys by rising time.
engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve c;
    for (const auto& [t, v] : keys)
        c.AddKey(t, v);
    return c;
}

// The body is 0.07 high and raised by half of that, so the bowl's origin lies at its underside and
// an item position can be given as the height of the surface below it. The jug, the glass and the
// dish follow the same rule.
void BowlShape(Build& b) {
    Build::Object("Body", b)
        .At({0, 0.035f, 0})
        .Lathe(engine::LatheShape::Bowl, 0.18f, 0.07f, food::Crockery);
}

// Draws five berries around the parent's origin. spread widens or tightens the heap without
// changing the size of a berry, so the same heap can serve a bowl and the jug.
void Strawberries(Build& b, float spread) {
    const glm::vec3 at[] = {{0, 0, 0},
                            {0.035f, 0, 0.02f},
                            {-0.03f, 0, 0.025f},
                            {0.01f, 0, -0.035f},
                            {-0.03f, 0, -0.02f}};
    int k = 0;
    for (const glm::vec3& p : at) {
        // The offset is multiplied by spread before the 0.015 lift is added, so the heap keeps its
        // lift at any spread.
        Build berry = Build::Object("Berry" + std::to_string(k++), b)
                          .At(p * spread + glm::vec3(0, 0.015f, 0));
        // The stretch sits on the berry's own transform, and the leaf is its child, so the leaf's
        // 0.018 offset ends up at 0.018 * 1.2 = 0.0216, on top of the stretched berry.
        berry.Scale({1.0f, 1.2f, 1.0f}).Sphere(0.035f, food::Strawberry);
        Build::Object("Leaf", berry).At({0, 0.018f, 0}).Cylinder(0.02f, 0.004f, food::Leaf);
    }
}

// Works like Strawberries, but cube k is also turned by 25 * k degrees (0, 25, 50, 75) with a
// fixed tilt of 10, so the four cubes do not look stacked in line.
void IceCubes(Build& b, float spread) {
    const glm::vec3 at[] = {
        {0, 0, 0}, {0.035f, 0.005f, 0.015f}, {-0.03f, 0, 0.025f}, {0.0f, 0.01f, -0.03f}};
    int k = 0;
    for (const glm::vec3& p : at) {
        Build::Object("Cube" + std::to_string(k), b)
            .At(p * spread + glm::vec3(0, 0.015f, 0))
            .Euler({0, 25.0f * static_cast<float>(k), 10})
            .RoundedBox(glm::vec3(0.03f), 0.005f, food::Ice);
        ++k;
    }
}

// Serves both as the shapes of the bowl that is carried and as the item in its pouring copy, so
// the two look alike.
void StrawberryBowl(Build& b) {
    BowlShape(b);
    // The builder looks this child up by name to hand the berries to the script apart from the
    // bowl. Rename it in both places.
    Build inside = Build::Object("Strawberry_Inside_Bowl", b).At({0, 0.04f, 0});
    Strawberries(inside, 1.0f);
}

void IceBowl(Build& b) {
    BowlShape(b);
    // Found by name in the builder, like the berries, so the ice can be switched apart from its
    // bowl.
    Build inside = Build::Object("Icecubes_Inside_Bowl", b).At({0, 0.04f, 0});
    IceCubes(inside, 1.0f);
}

// Sizes are those before kJugScale. The jug item applies the scale on the parent it passes in,
// while the pouring copy draws the jug at the size written here.
void JugShape(Build& b) {
    Build::Object("Glass", b)
        .At({0, 0.13f, 0})
        .Lathe(engine::LatheShape::Glass, 0.15f, 0.26f, food::JarGlass);
    Build::Object("Grip", b)
        .At({0.09f, 0.14f, 0})
        .RoundedBox({0.025f, 0.16f, 0.03f}, 0.01f, food::Appliance);
}

// The bag's profile is turned upside down by the 180 degrees about x, and the steel tip sits at
// the origin. Positions given for the cone are therefore positions of its tip.
void ConeShape(Build& b) {
    Build::Object("Bag", b)
        .At({0, 0.09f, 0})
        .Euler({180, 0, 0})
        .Lathe(engine::LatheShape::Vase, 0.07f, 0.18f, food::Cream);
    Build::Object("Tip", b).At({0, 0.005f, 0}).Cylinder(0.015f, 0.01f, paint::Steel);
}

void GlassShape(Build& b) {
    Build::Object("Glass", b)
        .At({0, 0.08f, 0})
        .Lathe(engine::LatheShape::Glass, 0.085f, 0.16f, food::JarGlass);
}

// A door of the drinks fridge: a switch at its hinge whose panel swings out into the room.
Switch FridgeDoor(Transform* r, const std::string& name, float bottom, float height) {
    // The switch's origin is the hinge, not the middle of the door: hit box, panel and handle are
    // all shifted by half the width or more toward +z, so that turning the origin swings the whole
    // door. The shapes lambda copies height, so it stays valid after this function returns.
    return MakeSwitch(
        r, {.name = name,
            .at = {kFridgeFront, bottom, kFridgeZ - kFridgeWidth * 0.5f},
            .hitSize = {0.06f, height, kFridgeWidth},
            .hitCenter = {-0.03f, height * 0.5f, kFridgeWidth * 0.5f},
            .turn = {0.0f, -100.0f, 0.0f},
            .seconds = 0.6f,
            .shapes = [=](Build& b) {
                // The panel is 0.02 shorter than its opening, which leaves a gap of 0.01 above and
                // below, so the two doors do not touch the divider.
                Build::Object("Panel", b)
                    .At({-0.025f, height * 0.5f, kFridgeWidth * 0.5f})
                    .RoundedBox({0.05f, height - 0.02f, kFridgeWidth}, 0.015f, paint::White);
                // The handle sits near the edge away from the hinge, at 0.8 - 0.08 = 0.72. Its
                // length is capped: the fridge door, 1.06 high, would give 0.636 and gets 0.4,
                // while the freezer door, 0.48 high, gets 0.288.
                Build::Object("Handle", b)
                    .At({-0.065f, height * 0.5f, kFridgeWidth - 0.08f})
                    .RoundedBox({0.03f, std::min(0.4f, height * 0.6f), 0.03f}, 0.01f, paint::Steel);
            }});
}

// Builds an open-fronted box out of separate panels, because one solid block would shut the bowls
// in. The doors are separate switches hung before it. Local +x points to the back wall.
void FridgeBody(Transform* r) {
    Build body = Build::Object("Drinks_Fridge", r).At({kFridgeX, 0, kFridgeZ});
    const float back = kFridgeDepth * 0.5f;
    Build::Object("Back", body)
        .At({back - 0.02f, kFridgeTop * 0.5f, 0})
        .Box({0.04f, kFridgeTop, kFridgeWidth}, paint::White)
        .Solid();
    // The centres lie at 0.4 - 0.02 = 0.38 from the middle, so the outer faces of the 0.04 panels
    // end flush with the fridge's width.
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "SideSouth" : "SideNorth", body)
            .At({0, kFridgeTop * 0.5f, side * (kFridgeWidth * 0.5f - 0.02f)})
            .Box({kFridgeDepth, kFridgeTop, 0.04f}, paint::White)
            .Solid();
    // These three close the box from below and above and split fridge from freezer. The divider is
    // also the freezer's floor.
    for (const auto& [name, y] : {std::pair{"Bottom", 0.1f}, std::pair{"Divider", kFreezerBottom},
                                  std::pair{"Top", kFridgeTop}})
        Build::Object(name, body)
            .At({0, y, 0})
            .Box({kFridgeDepth, 0.04f, kFridgeWidth}, paint::White)
            .Solid();
    // Placed from the bowl rather than the other way round: centre 0.62 - 0.01 = 0.61, half
    // thickness 0.01, so the top meets the bowl's underside. Unlike the panels, it is not made
    // solid.
    Build::Object("Shelf", body)
        .At({0, kStrawberryBowl.y - 0.01f, 0})
        .Box({kFridgeDepth - 0.06f, 0.02f, kFridgeWidth - 0.06f}, food::JarGlass);
    // Hangs under the divider at the back: its centre at 1.14 puts its top at 1.16, just clear of
    // the divider's underside at 1.18.
    Build::Object("Light", body)
        .At({back - 0.05f, kFreezerBottom - 0.06f, 0})
        .Box({0.02f, 0.04f, 0.3f}, food::Lamp);
}

}  // namespace

// Lays the scene out station by station, storing what the script drives in its fields as it goes,
// and binds the events last, since the flights, relays and receivers they hang on must exist by
// then. Everything made here hangs below the root, so the recipe is shown or hidden with one
// switch. Child names matter: several parts are found again, or animated, by their path.
game::Recipe_Holder BuildStrawberryShake(const RecipeSite& site) {
    Build root = RecipeRoot(site, "Strawberry_Shake");
    Transform* r = root.transform();
    auto* shake = root.Add<Strawberry_Shake>();
    shake->_Utensils_Refrences = site.utensils;
    // Without a look camera there is nothing to hang the hands on, so the slots are skipped. The
    // list names the types given to the carried items below; an item of a new type needs its entry
    // here as well.
    if (site.lookCamera)
        MakeHandSlots(root, site.lookCamera,
                      {Item_Types::Bowl, Item_Types::Container_Milk, Item_Types::Container_Sugar,
                       Item_Types::Blender_Jug, Item_Types::Creem_Cone, Item_Types::Plate});

    // Stands 5.22 - 3.9 = 1.32 before the doors, level with the fridge's middle, which is also
    // where the look-at mark lies.
    shake->Start_Standing_Pos =
        Build::Object("Start_Standing_Pos", r).At({3.9f, 0.0f, kFridgeZ}).Euler({0, 90, 0});
    shake->Start_look_At = Build::Object("Start_look_At", r).At({kFridgeFront, 1.0f, kFridgeZ});
    shake->Delivery_Taker_Obj =
        Build::Object("Delivery_Taker_Obj", r).At({0.0f, 1.1f, 4.9f}).transform();
    shake->Dummy_Strawberry_Mixture_Pouring_Effect_Pos =
        Build::Object("Dummy_Strawberry_Mixture_Pouring_Effect_Pos", r).At(kBowlAfter1).transform();
    shake->Dummy_IceCubes_Mixture_Pouring_Effect_Pos =
        Build::Object("Dummy_IceCubes_Mixture_Pouring_Effect_Pos", r).At(kBowlAfter2).transform();
    shake->Dummy_Jug_Pos = Build::Object("Dummy_Jug_Pos", r).At(kJug).transform();

    // --- the drinks fridge with a bowl behind each door
    FridgeBody(r);
    // Both doors stop at the divider's edges. The fridge door starts at 0.12, the top of the
    // bottom panel, and ends at 0.12 + 1.06 = 1.18; the freezer door starts at 1.22 and ends at
    // 1.22 + 0.48 = 1.70.
    Switch fridge = FridgeDoor(r, "Fridge_Door_Orignal", 0.12f, kFreezerBottom - 0.14f);
    Switch freezer = FridgeDoor(r, "Freezer_Door_Orignal", kFreezerBottom + 0.02f,
                                kFridgeTop - kFreezerBottom - 0.02f);
    shake->Fridge_Door_Orignal = fridge;
    shake->Freezer_Door_Orignal = freezer;
    // drops is set for the two bowls because they share one target: the step is bound to the
    // bowl's own Drop_Event[0] instead of the target's event, and that entry has to exist.
    Item berries = MakeItem(r, {.name = "Bowl_Strawberry",
                                .type = Item_Types::Bowl,
                                .at = kStrawberryBowl,
                                .hitSize = {0.2f, 0.12f, 0.2f},
                                .hitCenter = {0, 0.04f, 0},
                                .drops = 1,
                                .shapes = StrawberryBowl});
    shake->Bowl_Strawberry = berries;
    // The name must match the one StrawberryBowl gives its child, since the result of Find is used
    // straight away.
    shake->Strawberry_Inside_Bowl =
        berries.go->transform()->Find("Strawberry_Inside_Bowl")->gameObject;
    Item ice = MakeItem(r, {.name = "Bowl_IceCubes",
                            .type = Item_Types::Bowl,
                            .at = kIceBowl,
                            .hitSize = {0.2f, 0.12f, 0.2f},
                            .hitCenter = {0, 0.04f, 0},
                            .drops = 1,
                            .shapes = IceBowl});
    shake->Bowl_IceCubes = ice;
    shake->Icecubes_Inside_Bowl = ice.go->transform()->Find("Icecubes_Inside_Bowl")->gameObject;

    // --- the blender: base with its switch, the jug with its lid and what goes into it
    Build base = Build::Object("Blender_Base", r).At(kBlender);
    // Its top, at 0.90 + 0.14 = 1.04, is the surface the jug stands on.
    Build::Object("Body", base)
        .At({0, 0.07f, 0})
        .RoundedBox({0.28f, 0.14f, 0.28f}, 0.04f, paint::Steel);
    // The dial sits at z 0.145, just outside the base's front face at 0.14, so it is not buried in
    // the steel. Opening the switch turns it a quarter turn about z, the axis that comes out of
    // that face.
    Switch power = MakeSwitch(
        r, {.name = "Blender",
            .at = kBlender + glm::vec3(0, 0.07f, 0.145f),
            .hitSize = {0.08f, 0.08f, 0.06f},
            .turn = {0.0f, 0.0f, -90.0f},
            .seconds = 0.3f,
            .shapes = [](Build& b) {
                Build::Object("Dial", b).Euler({90, 0, 0}).Cylinder(0.05f, 0.02f, food::Label);
                // Set off the dial's centre, because a mark in the middle of a round dial would
                // hardly show that it has turned.
                Build::Object("Pointer", b)
                    .At({0, 0.015f, 0.012f})
                    .Box({0.006f, 0.02f, 0.004f}, paint::White);
            }});
    shake->Blender = power;
    // The visible jug goes into a child, Shaker, that carries both the scale and the wobble. The
    // item's own transform stays at scale 1, so its hit box is in real size: from -0.02 to 0.38,
    // around a jug 0.364 high.
    Item jug = MakeItem(r, {.name = "Blender_Jug",
                            .type = Item_Types::Blender_Jug,
                            .at = kJug,
                            .hitSize = {0.24f, 0.4f, 0.24f},
                            .hitCenter = {0, 0.18f, 0},
                            .shapes = [](Build& b) {
                                Build shaker =
                                    Build::Object("Shaker", b).Scale(glm::vec3(kJugScale));
                                JugShape(shaker);
                            }});
    shake->Blender_Jug = jug;
    // The contents built below hang from this child, so they take on the jug's scale and shake
    // with it. The names given to them are also paths in the Blend clip.
    Transform* shaker = jug.go->transform()->Find("Shaker");
    auto fill = [&](const std::string& name, float y, const Paint& p) {
        return Build::Object(name, shaker).At({0, y, 0}).Cylinder(0.12f, 0.05f, p).Off().go();
    };
    // Built out of sight, like the ice and the milk, and handed to the script, so the jug starts
    // empty and its contents can be shown one by one.
    Build pieces = Build::Object("Blender_Strawberry", shaker).At({0, 0.03f, 0});
    Strawberries(pieces, 1.0f);
    shake->Blender_Strawberry = pieces.Off();
    Build cubes = Build::Object("Blender_IceCubes", shaker).At({0, 0.08f, 0});
    // The spread of 1.1 sets the cubes slightly wider apart than in the bowl; the cubes themselves
    // keep their size.
    IceCubes(cubes, 1.1f);
    shake->Blender_IceCubes = cubes.Off();
    shake->Blender_Milk = fill("Blender_Milk", 0.1f, food::Milk);
    // What the blades make of it: pink to the brim, shown once the blender has run a while.
    engine::GameObject* blended = Build::Object("Blended", shaker)
                                      .At({0, 0.1f, 0})
                                      .Cylinder(0.125f, 0.17f, food::Shake)
                                      .Off();
    // The whirl of the blades, until the jug is emptied into the glass.
    Build whirl = Build::Object("Blender_Jug_Anim_Object", shaker).At({0, 0.025f, 0});
    // Two equal bars crossed at 90 degrees. They hang below whirl, so turning that one object
    // turns both.
    Build::Object("Blade", whirl).Box({0.09f, 0.006f, 0.015f}, paint::Steel);
    Build::Object("Blade2", whirl).Euler({0, 90, 0}).Box({0.09f, 0.006f, 0.015f}, paint::Steel);
    shake->Blender_Jug_Anim_Object = whirl;
    // The lid hinges at its back edge and swings up.
    Build lidHinge =
        Build::Object("Blender_Cap", jug.go).At({0, 0.265f * kJugScale, -0.075f * kJugScale});
    // Shifted forward by the same 0.075 * 1.4 = 0.105 by which the hinge is set back, so the lid
    // is centred over the jug but turns about its back edge. The lid hangs from the jug itself and
    // not from Shaker, which is why kJugScale is multiplied in by hand.
    Build::Object("Lid", lidHinge)
        .At({0, 0.014f, 0.075f * kJugScale})
        .Cylinder(0.155f * kJugScale, 0.028f, food::Appliance);
    auto* lid = lidHinge.Add<game::Custom_Animator>();
    lid->_Animation_Handler.Final_Rotation = {-110.0f, 0.0f, 0.0f};
    lid->_Animation_Handler.Time_To_Complete = 0.4f;
    shake->Blender_Cap = lidHinge;
    // The run: the jug shakes on its base and the contents turn into the shake.
    auto run = std::make_shared<engine::AnimationClip>("Blend");
    // The wobble and the whirl below both run to exactly 10 seconds; change their last keys along
    // with this length.
    run->SetLength(10.0f);
    // A zigzag of 101 keys, 0.1 seconds apart. Even keys lean -2.5 degrees and odd ones +2.5, so
    // one full shake takes 0.2 seconds and the run holds 50 of them.
    engine::AnimationCurve wobble;
    for (int k = 0; k <= 100; ++k)
        wobble.AddKey(0.1f * static_cast<float>(k), k % 2 == 0 ? -2.5f : 2.5f);
    run->SetCurve("Shaker", AnimatedProperty::EulerZ, wobble);
    // 7200 degrees in 10 seconds is 20 turns, or two a second. The blades are a child of Shaker,
    // so this adds to the wobble.
    run->SetCurve("Shaker/Blender_Jug_Anim_Object", AnimatedProperty::EulerY,
                  engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 7200.0f));
    // The separate ingredients vanish at 2.5 seconds, the same moment the blended drink appears,
    // so the jug is never seen empty or with both. Paths start at the jug, which carries the
    // animator, and must match the names used above.
    for (const char* piece :
         {"Shaker/Blender_Strawberry", "Shaker/Blender_IceCubes", "Shaker/Blender_Milk"})
        run->AddActiveKey(piece, 2.5f, false);
    run->AddActiveKey("Shaker/Blended", 2.5f, true);
    AddOneStateAnimator(jug, "Blend", std::move(run));

    const glm::vec3 mouth = kJugMouth;
    // One description reused for the bowls, the milk and the sugar, which all go in at the jug's
    // mouth. Name and ghost must be set anew before each MakeTarget call, or the new target takes
    // over those of the one before.
    TargetDesc intoJug{.at = mouth,
                       .hitSize = {0.36f, 0.3f, 0.36f},
                       .hitCenter = {0, 0.08f, 0},
                       .restAt = {0.08f, 0.12f, 0},
                       .restEuler = {0, 0, 100}};
    // Wraps a shape so that its ghost is drawn lying tipped over the mouth. The offset and angle
    // repeat restAt and restEuler of intoJug, so the ghost shows the pose in which the item will
    // rest; change them together. The inner lambda holds its own copy of shapes, since it outlives
    // this call.
    auto tipped = [](Shapes shapes) {
        return [shapes](Build& b) {
            Build t = Build::Object("Tipped", b).At({0.08f, 0.12f, 0}).Euler({0, 0, 100});
            shapes(t);
        };
    };
    intoJug.name = "Dummy_Bowl_Adding_Effect";
    // The ghost is the bare bowl without contents, so it fits the strawberries and the ice alike.
    intoJug.ghost = tipped(BowlShape);
    Target bowlSpot = MakeTarget(r, intoJug);
    shake->Dummy_Bowl_Adding_Effect = bowlSpot;
    // The copy that plays the pouring in place of the carried bowl. Its relay raises three events,
    // bound further down: the effect starts, the effect ends, the pouring is done. The other
    // pouring copies follow the same pattern.
    ActionCopy berryPour = MakePourCopy(r, {.name = "Actual_Strawbery_PouringEffect",
                                            .at = mouth,
                                            .height = 0.14f,
                                            .stream = food::Strawberry,
                                            .streamWidth = 0.035f,
                                            .grains = true,
                                            .item = StrawberryBowl});
    shake->Actual_Strawbery_PouringEffect = berryPour;
    ActionCopy icePour = MakePourCopy(r, {.name = "Actual_Icecubes_PouringEffect",
                                          .at = mouth,
                                          .height = 0.14f,
                                          .stream = food::Ice,
                                          .streamWidth = 0.035f,
                                          .grains = true,
                                          .item = IceBowl});
    shake->Actual_Icecubes_PouringEffect = icePour;

    // The bottle is drawn by the same call for the item, its ghost and its pouring copy, so a
    // change to its look belongs in all three.
    Item milk = MakeItem(r, {.name = "Milk",
                             .type = Item_Types::Container_Milk,
                             .at = kMilk,
                             .hitSize = {0.1f, 0.24f, 0.1f},
                             .hitCenter = {0, 0.1f, 0},
                             .shapes = [](Build& b) { BottleShape(b, food::Milk); }});
    shake->Milk = milk;
    intoJug.name = "Dummy_Milk_Pouring_Effect";
    intoJug.ghost = tipped([](Build& b) { BottleShape(b, food::Milk); });
    Target milkSpot = MakeTarget(r, intoJug);
    shake->Dummy_Milk_Pouring_Effect = milkSpot;
    ActionCopy milkPour = MakePourCopy(r, {.name = "Actual_Milk_Pouring_Effect",
                                           .at = mouth,
                                           .height = 0.2f,
                                           .stream = food::Milk,
                                           .item = [](Build& b) { BottleShape(b, food::Milk); }});
    shake->Actual_Milk_Pouring_Effect = milkPour;
    // The y of fall is positive here, so the drops rise: they start 0.05 below the mouth and look
    // like splashes. The sugar's and the shake's effects use a negative y and fall.
    shake->Milk_Effect = MakeParticles(r, {.name = "Milk_Effect",
                                           .at = mouth + glm::vec3(0, -0.05f, 0),
                                           .count = 6,
                                           .diameter = 0.015f,
                                           .spread = 0.03f,
                                           .fall = {0, 0.06f, 0},
                                           .period = 0.4f,
                                           .paint = food::Milk});

    // Built like the milk: item, tipped ghost at the mouth, pouring copy, then particles. A
    // thinner stream made of grains sets it apart.
    Item sugar = MakeItem(r, {.name = "Sugar_Container",
                              .type = Item_Types::Container_Sugar,
                              .at = kSugar,
                              .hitSize = {0.1f, 0.15f, 0.1f},
                              .hitCenter = {0, 0.06f, 0},
                              .shapes = [](Build& b) { JarShape(b, food::Sugar); }});
    shake->Sugar_Container = sugar;
    intoJug.name = "Dummy_Suger_Poring_Effect";
    intoJug.ghost = tipped([](Build& b) { JarShape(b, food::Sugar); });
    Target sugarSpot = MakeTarget(r, intoJug);
    shake->Dummy_Suger_Poring_Effect = sugarSpot;
    ActionCopy sugarPour = MakePourCopy(r, {.name = "Actual_Sugar_PouringEffect",
                                            .at = mouth,
                                            .height = 0.16f,
                                            .stream = food::Sugar,
                                            .streamWidth = 0.015f,
                                            .grains = true,
                                            .item = [](Build& b) { JarShape(b, food::Sugar); }});
    shake->Actual_Sugar_PouringEffect = sugarPour;
    shake->Sugar_Particle_Effect = MakeParticles(r, {.name = "Sugar_Particle_Effect",
                                                     .at = mouth + glm::vec3(0, 0.05f, 0),
                                                     .count = 9,
                                                     .diameter = 0.008f,
                                                     .spread = 0.02f,
                                                     .fall = {0, -0.12f, 0},
                                                     .period = 0.5f,
                                                     .paint = food::Sugar});

    // --- the plate and the glass: the jug pours into the glass, which then rides on the plate
    Item plate =
        MakeItem(r, {.name = "Plate",
                     .type = Item_Types::Plate,
                     .at = kPlate,
                     .hitSize = {0.2f, 0.2f, 0.2f},
                     .hitCenter = {0, 0.08f, 0},
                     .shapes = [](Build& b) {
                         // Half its thickness up, so the dish's top lies at 0.015, the height the
                         // glass stands at.
                         Build::Object("Dish", b)
                             .At({0, 0.0075f, 0})
                             .Lathe(engine::LatheShape::Plate, 0.18f, 0.015f, food::Crockery);
                     }});
    shake->Plate = plate;
    // A mount on the dish's top and a child of the plate. It lies exactly where the glass already
    // stands, so a glass hung here does not jump and then moves along with the plate.
    shake->Shake_Glass_Parent = Build::Object("Shake_Glass_Parent", plate.go).At({0, 0.015f, 0});
    // Built by hand rather than with MakeItem or MakeTarget, because this one object is a visible
    // part of the dish and also the target for the jug. The tag marks it as a target until the jug
    // has been emptied.
    Build glass = Build::Object("Shake_Glass", r)
                      .At(kGlass)
                      .Tag("Receive_Able")
                      .Layer(game::GameManager::PickAble_Layer_index);
    GlassShape(glass);
    // The pivot lies at the bottom of the drink: a cylinder 0.13 high, centred at 0.065, starts at
    // 0. Scaling this parent in y therefore makes the drink rise from the bottom instead of
    // growing from its middle.
    Build shakeFill = Build::Object("Shake_Fill", glass).At({0, 0.01f, 0});
    Build::Object("Drink", shakeFill).At({0, 0.065f, 0}).Cylinder(0.074f, 0.13f, food::Shake);
    // Flat at first, so the glass looks empty. It matches the first key of the Fill clip, which
    // leads from 0 to 1 in 1.4 seconds, so the drink does not jump when the clip starts.
    shakeFill.Scale({1.0f, 0.0f, 1.0f});
    Build cream = Build::Object("Shake_Glass_Creem", glass).At({0, 0.155f, 0});
    Build::Object("Swirl", cream).Scale({1.0f, 0.6f, 1.0f}).Sphere(0.08f, food::Cream);
    Build::Object("Peak", cream)
        .At({0, 0.03f, 0})
        .Scale({1.0f, 0.8f, 1.0f})
        .Sphere(0.045f, food::Cream);
    Build::Object("Cherry", cream).At({0, 0.065f, 0}).Sphere(0.022f, food::Strawberry);
    // Swirl, peak and cherry hang from one object, so the script can show the whole topping with
    // one switch.
    shake->Shake_Glass_Creem = cream.Off();
    auto filling = std::make_shared<engine::AnimationClip>("Fill");
    filling->SetCurve("Shake_Fill", AnimatedProperty::ScaleY,
                      engine::AnimationCurve::Linear(0.0f, 0.0f, 1.4f, 1.0f));
    AddOneStateAnimator(glass, "Fill", std::move(filling));
    glass.BoxCollider({0.16f, 0.3f, 0.16f}, ColliderUse::Trigger);
    auto* glassTarget = glass.Add<game::Receive_item_Behaviour>();
    // Where the jug comes to rest on its way to the glass: above the rim, to one side and leaning
    // by 60 degrees.
    glassTarget->Place_Item_here =
        Build::Object("Place_Item_here", glass).At({0.1f, 0.28f, 0}).Euler({0, 0, 60}).transform();
    glassTarget->Can_Disable_Object = false;
    AddKitchenGlow(glass);
    // The glass starts with its collider off, so it cannot be hit as a target before the jug's
    // turn. This has to come after BoxCollider, which creates the component fetched here.
    glass.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    shake->Shake_Glass = glass;

    // Runs for 3 seconds, long enough for the two motions that belong to it: the glass fills in
    // 1.4 seconds and the jug drains in 1.6.
    ActionCopy jugPour = MakePourCopy(
        r, {.name = "Actual_Shake_Pouring_Effect",
            .at = kGlass + glm::vec3(0, 0.17f, 0),
            .height = 0.18f,
            .tilt = 110.0f,
            .length = 3.0f,
            .stream = food::Shake,
            .streamWidth = 0.03f,
            .item = [](Build& b) {
                JugShape(b);
                // The drink still in the jug, with the same size and height as Blended, so the
                // copy takes over a jug that looks equally full. The drain animator below finds it
                // by this name.
                Build::Object("Left", b).At({0, 0.1f, 0}).Cylinder(0.125f, 0.17f, food::Shake);
            }});
    shake->Actual_Shake_Pouring_Effect = jugPour;
    auto drain = std::make_shared<engine::AnimationClip>("Drain");
    // Ends at 0.05 instead of 0, so a thin rest of the shake is left in the jug.
    drain->SetCurve("", AnimatedProperty::ScaleY, Keys({{0.0f, 1.0f}, {1.6f, 0.05f}}));
    // The copy keeps its item's shapes below a child named Tilt, hence the path. The animator is
    // kept by the script, which can then start the draining in time with the pour.
    shake->_Shake_Reducing_Animation = AddOneStateAnimator(
        jugPour.go->transform()->Find("Tilt/Left")->gameObject, "Drain", std::move(drain));
    shake->Blender_Pouring_Effect = MakeParticles(r, {.name = "Blender_Pouring_Effect",
                                                      .at = kGlass + glm::vec3(0, 0.16f, 0),
                                                      .count = 6,
                                                      .diameter = 0.014f,
                                                      .spread = 0.02f,
                                                      .fall = {0, -0.1f, 0},
                                                      .period = 0.4f,
                                                      .paint = food::Shake});

    // --- the cream cone
    Item cone = MakeItem(r, {.name = "Cone",
                             .type = Item_Types::Creem_Cone,
                             .at = kCone,
                             .hitSize = {0.09f, 0.2f, 0.09f},
                             .hitCenter = {0, 0.09f, 0},
                             .shapes = ConeShape});
    shake->Cone = cone;
    // The ghost needs no tipping, unlike those at the jug, since ConeShape already points its tip
    // down. It hovers 0.22 above the foot of the glass, clear of the 0.16 high rim.
    Target creamSpot = MakeTarget(r, {.name = "Dummy_Creem_Adding_Effect",
                                      .at = kGlass + glm::vec3(0, 0.22f, 0),
                                      .hitSize = {0.3f, 0.3f, 0.3f},
                                      .ghost = ConeShape});
    shake->Dummy_Creem_Adding_Effect = creamSpot;
    ActionCopy topping = MakePourCopy(r, {.name = "Actual_Creem_Adding_Effect",
                                          .at = kGlass + glm::vec3(0, 0.16f, 0),
                                          .height = 0.1f,
                                          .tilt = 180.0f,
                                          .stream = food::Cream,
                                          .streamWidth = 0.03f,
                                          .item = ConeShape});
    shake->Actual_Creem_Adding_Effect = topping;

    // --- the wiring: each scene event to the step that answers it
    using S = Strawberry_Shake;
    // The doors' opening motions (steps 1 and 7) are bound by the steps before them.
    Bind(berries.flight->Picked_Event[0], shake, &S::Shake_001_Bowl_Picked_from_Fridge);
    // Both bowls land on the one target, so each raises its step from its own drop.
    Bind(berries.flight->Drop_Event[0], shake, &S::Shake_002_Add_Strawbarries_To_Blender);
    // The three entries of a relay are bound in the order of the action: 0 when the effect starts,
    // 1 when it ends, 2 when the pouring is done. Swapping two of them would run the steps out of
    // order.
    Bind(berryPour.relay->My_events[0], shake, &S::Shake_003_Strawbarries_Adding_Effect_Start);
    Bind(berryPour.relay->My_events[1], shake, &S::Shake_004_Strawbarries_Adding_Effect_Ended);
    Bind(berryPour.relay->My_events[2], shake, &S::Shake_005_Done_Adding_Strawbarries);
    // The same five bindings as for the strawberries, but to steps 11 to 15, so the script can
    // tell which bowl is being handled although both use one target.
    Bind(ice.flight->Picked_Event[0], shake, &S::Shake_011_Bowl_Picked_from_Fridge);
    Bind(ice.flight->Drop_Event[0], shake, &S::Shake_012_Add_IceCubes_To_Blender);
    Bind(icePour.relay->My_events[0], shake, &S::Shake_013_IceCubes_Adding_Effect_Start);
    Bind(icePour.relay->My_events[1], shake, &S::Shake_014_IceCubes_Adding_Effect_Ended);
    Bind(icePour.relay->My_events[2], shake, &S::Shake_015_Done_Adding_IceCubes);
    Bind(milk.flight->Picked_Event[0], shake, &S::Shake_02_Milk_Picked);
    // The milk has a target to itself, so the step can be bound to the target's own event, unlike
    // the bowls. The sugar, the jug and the cone do the same.
    Bind(milkSpot.receiver->Item_Action_Event, shake, &S::Shake_022_Add_Milk_To_Blender);
    Bind(milkPour.relay->My_events[0], shake, &S::Shake_023_Milk_Adding_Effect_Start);
    Bind(milkPour.relay->My_events[1], shake, &S::Shake_024_Milk_Adding_Effect_Ended);
    Bind(milkPour.relay->My_events[2], shake, &S::Shake_025_Done_Adding_Milk);
    Bind(sugar.flight->Picked_Event[0], shake, &S::Shake_03_Sugar_Picked);
    Bind(sugarSpot.receiver->Item_Action_Event, shake, &S::Shake_031_Add_Sugar_To_Blender);
    Bind(sugarPour.relay->My_events[0], shake, &S::Shake_032_Sugar_Adding_Effect_Start);
    Bind(sugarPour.relay->My_events[1], shake, &S::Shake_033_Sugar_Adding_Effect_Ended);
    Bind(sugarPour.relay->My_events[2], shake, &S::Shake_034_Done_Adding_Sugar);
    Bind(power.openable->Open_Behaviour, shake, &S::Shake_04_Turn_ON_Blender);
    // The timer's completion (step 24) is bound by step 23 at run time.
    Bind(jug.flight->Picked_Event[0], shake, &S::Shake_042_Blender_Jug_Picked);
    // Here the receiver is the one on the glass itself, not that of a ghost target.
    Bind(glassTarget->Item_Action_Event, shake, &S::Shake_0421_Shake_Add_to_Glass);
    Bind(jugPour.relay->My_events[0], shake, &S::Shake_043_Shake_Adding_Effect_Start);
    Bind(jugPour.relay->My_events[1], shake, &S::Shake_044_Shake_Adding_Effect_Ended);
    // The jug comes back empty, and the glass is part of the dish now, no longer a target.
    BindSwitch(jugPour.relay->My_events[2], blended, Switching::Off);
    // A handle that can be checked later, in place of a plain pointer: the listener runs long
    // after this function has returned and does nothing if the glass is gone by then.
    engine::Ref<engine::GameObject> glassRef(glass.go());
    jugPour.relay->My_events[2].AddConfigured([glassRef] {
        if (engine::GameObject* g = glassRef.get())
            g->tag = "Untagged";
    });
    // Third listener on the same event, added after the jug's contents are switched off and the
    // glass is untagged.
    Bind(jugPour.relay->My_events[2], shake, &S::Shake_045_Done_Pouring_Shake);
    Bind(cone.flight->Picked_Event[0], shake, &S::Shake_046_Creem_Cone_Picked);
    Bind(creamSpot.receiver->Item_Action_Event, shake, &S::Shake_047_Creem_Add_To_Shake);
    Bind(topping.relay->My_events[0], shake, &S::Shake_048_Creem_Adding_Start);
    Bind(topping.relay->My_events[1], shake, &S::Shake_049_Creem_Adding_Ended);
    Bind(topping.relay->My_events[2], shake, &S::Shake_0491_Done_Adding_Creem);
    Bind(plate.flight->Picked_Event[0], shake, &S::Shake_05_Plate_Picked);
    // The plate has no drop target in this scene: the last step is raised by the site's delivery
    // window. The lambda keeps a plain pointer to the script, which lives on the root passed
    // alongside it.
    BindDeliveryWindow(site.delivery, root, [shake] { shake->Shake_051_Place_Delivery(); });

    // Switched off once everything is built and bound, so the finished scene stays hidden until
    // the recipe is started.
    root.Off();
    return {game::Recipe::Strawberry_Shake, root};
}

}  // namespace content

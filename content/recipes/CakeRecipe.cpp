// The chocolate cake, laid out in the kitchen's own coordinates on the middle table: the rack
// with the bowl and the tray at its west end, the ingredients along its back edge, the oven on
// its east end and the fridge beside the table's west end. The player starts north of the
// table facing south.
#include "content/recipes/CakeRecipe.h"

#include <string>

#include "content/Build.h"
#include "content/recipes/RecipeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"
#include "game/recipes/Cake_Recipe.h"

namespace content {

namespace {

using engine::AnimatedProperty;
using engine::Transform;
using game::Cake_Recipe;
using game::Item_Types;

// Heights on the table are built from this value, so a change here moves the rack, bowl, tray,
// plate and oven together. The fridge is the exception: it stands on the floor at height zero.
constexpr float kTop = 0.90f;  // the middle table's top
constexpr glm::vec3 kRack{-1.15f, kTop, -0.85f};
// The 0.22 here and in kPanStart is the top of the rack's shelf: a board 0.02 thick centred at
// 0.21. Change the shelf and both starts have to follow, or the bowl and the tray will float or
// sink. Across, the bowl spans -1.44 to -1.20 and the tray -1.13 to -0.87, so both fit side by
// side on a shelf running from -1.5 to -0.8.
constexpr glm::vec3 kBowlStart{-1.32f, kTop + 0.22f, -0.85f};
constexpr glm::vec3 kPanStart{-1.0f, kTop + 0.22f, -0.85f};
constexpr glm::vec3 kBowl{-0.25f, kTop, -0.45f};
constexpr glm::vec3 kPan{-0.75f, kTop + 0.03f, -0.45f};
constexpr glm::vec3 kPlate{0.35f, kTop, -0.45f};
constexpr glm::vec3 kCherries{0.62f, kTop, -0.2f};
constexpr glm::vec3 kCone{0.62f, kTop, -0.55f};
constexpr glm::vec3 kOven{1.15f, kTop, -0.6f};
constexpr glm::vec3 kFridge{-2.05f, 0.0f, -0.55f};
// The ingredients stand along the back edge and go back a little further once used.
constexpr float kRow = -0.88f;
// Used ingredients keep their x and move 0.12 further from the player, which leaves the front of
// the row to those still to be picked.
constexpr float kUsedRow = -1.0f;
// The spacing keeps the pick boxes apart. The tightest pair is the vanilla, whose box ends at
// 0.28, and the beater, whose box begins at 0.32 because it is 0.24 wide and centred 0.02 off its
// own x.
constexpr float kCocoaX = -0.45f, kTinX = -0.28f, kFlourX = -0.1f, kMilkX = 0.08f,
                kVanillaX = 0.24f, kBeaterX = 0.42f;
// A cream every 72 degrees round the cake's edge.
constexpr int kSlots = 5;
// The creams and cherries sit on a ring at 0.7 of this radius, which is 0.077, so they stay inside
// the cake's rim.
constexpr float kCakeRadius = 0.11f;
// Height of the bare sponge. The coat is centred on this height and adds 0.005 above it, which is
// why the toppings are placed at kCakeHeight + 0.005.
constexpr float kCakeHeight = 0.08f;

// Turns an x into a place on the table top. Left at its default, z gives the starting row; the
// parking poses pass kUsedRow instead.
glm::vec3 Row(float x, float z = kRow) {
    return {x, kTop, z};
}

// Like the other shapes here, this one has its origin at the foot: the body is raised by half its
// height, 0.045 of 0.09. An item can therefore be placed at the height of the surface it stands
// on, and its ghost and pour copy can reuse the same function.
void BowlShape(Build& b) {
    Build::Object("Body", b)
        .At({0, 0.045f, 0})
        .Lathe(engine::LatheShape::Bowl, 0.24f, 0.09f, food::Crockery);
}

// A layer lying in the bowl at `height`.
engine::GameObject* InBowl(Build& bowl, const std::string& name, float height, float radius,
                           const Paint& paint) {
    // The width goes on unchanged as Cylinder's first argument, the place where CakeOnPlate passes
    // twice the cake's radius. Being a child of the bowl, the layer travels with it when it is
    // carried, and it starts switched off.
    return Build::Object(name, bowl).At({0, height, 0}).Cylinder(radius, 0.012f, paint).Off();
}

// The rim is at 0.05. The batter and the baked cake added to the real tray are measured from the
// same origin, so a deeper or shallower tin means adjusting them too.
void PanShape(Build& b) {
    Build::Object("Tin", b)
        .At({0, 0.025f, 0})
        .Lathe(engine::LatheShape::Pan, 0.26f, 0.05f, paint::Steel);
}

// The dish is 0.016 thick with its foot at zero, so 0.016 is also the height at which the cake,
// the cherry targets and the cream copy start above kPlate. Keep those numbers in step.
void PlateShape(Build& b) {
    Build::Object("Dish", b)
        .At({0, 0.008f, 0})
        .Lathe(engine::LatheShape::Plate, 0.3f, 0.016f, food::Crockery);
}

void CocoaShape(Build& b) {
    JarShape(b, food::CocoaPowder);
}

// Shared by the item, its ghost and the spoonful copy. The spoon drawn here is a fixed part of the
// tin; the one that moves in the copy is a separate object called "Scoop".
void TinShape(Build& b) {
    Build::Object("Tin", b).At({0, 0.05f, 0}).Cylinder(0.08f, 0.1f, food::Label);
    Build::Object("Lid", b).At({0, 0.102f, 0}).Cylinder(0.082f, 0.006f, paint::Steel);
    Build::Object("Spoon", b)
        .At({0.01f, 0.12f, 0})
        .Euler({0, 0, 60})
        .Box({0.09f, 0.008f, 0.015f}, paint::Steel);
}

void FlourShape(Build& b) {
    Build::Object("Pack", b)
        .At({0, 0.08f, 0})
        .RoundedBox({0.1f, 0.16f, 0.06f}, 0.012f, food::Sugar);
    // The pack's front face is at z 0.03. Centring a band 0.004 thick at 0.031 lets it stand out
    // by 0.003, so it does not share a plane with the pack and flicker.
    Build::Object("Band", b).At({0, 0.1f, 0.031f}).Box({0.1f, 0.04f, 0.004f}, food::Yolk);
}

void MilkShape(Build& b) {
    BottleShape(b, food::Milk);
}

void VanillaShape(Build& b) {
    Build::Object("Bottle", b)
        .At({0, 0.06f, 0})
        .Lathe(engine::LatheShape::Bottle, 0.05f, 0.12f, food::Vanilla);
    Build::Object("Cap", b).At({0, 0.125f, 0}).Cylinder(0.02f, 0.015f, paint::Black);
}

// The beater lies along x with its head at the positive end. A turn of -70 about z therefore
// swings the head downwards, which is the pose used by the mixing ghost and the mixing copy.
void BeaterShape(Build& b) {
    Build::Object("Handle", b).At({-0.03f, 0.008f, 0}).Box({0.14f, 0.016f, 0.025f}, food::Whisk);
    Build::Object("Head", b)
        .At({0.08f, 0.012f, 0})
        .Scale({1.4f, 0.5f, 1.0f})
        .Sphere(0.05f, paint::Steel);
}

// The sphere is stretched to 0.065 high around a centre at 0.03, so the shell reaches 0.0025 below
// its origin. The egg's place in the fridge allows for this.
void EggShape(Build& b) {
    Build::Object("Shell", b)
        .At({0, 0.03f, 0})
        .Scale({1.0f, 1.3f, 1.0f})
        .Sphere(0.05f, food::EggShell);
}

void CherryShape(Build& b) {
    Build::Object("Fruit", b).At({0, 0.018f, 0}).Sphere(0.036f, food::Strawberry);
    Build::Object("Stalk", b).At({0, 0.045f, 0}).Box({0.004f, 0.03f, 0.004f}, food::Leaf);
}

// The paint is a parameter so that the ghost and the real cream on a slot have exactly the same
// form, and one can replace the other without a jump.
void CreamShape(Build& b, const Paint& paint) {
    Build::Object("Swirl", b).At({0, 0.012f, 0}).Scale({1, 0.7f, 1}).Sphere(0.038f, paint);
    Build::Object("Peak", b).At({0, 0.035f, 0}).Scale({1, 0.9f, 1}).Sphere(0.02f, paint);
}

// The bag is turned upside down and the steel tip sits at the origin, making the tip the lowest
// part while the cone stands on the table.
void ConeShape(Build& b) {
    Build::Object("Bag", b)
        .At({0, 0.09f, 0})
        .Euler({180, 0, 0})
        .Lathe(engine::LatheShape::Vase, 0.07f, 0.18f, food::Cream);
    Build::Object("Tip", b).At({0, 0.005f, 0}).Cylinder(0.015f, 0.01f, paint::Steel);
}

// A tipped copy of `shapes`, as a ghost over a bowl or tray shows it.
Shapes Tipped(Shapes shapes, float tilt = 100.0f) {
    // The lambda takes copies of the builder and the tilt because it runs after Tipped has
    // returned; references to the parameters would dangle by then. With the default tilt, the top
    // of a bottle 0.12 high moves to about x 0.08 - 0.118 = -0.04 and y 0.12 - 0.02 = 0.10. The
    // 0.08 offset is what brings the mouth back near the middle of the bowl.
    return [shapes, tilt](Build& b) {
        Build t = Build::Object("Tipped", b).At({0.08f, 0.12f, 0}).Euler({0, 0, tilt});
        shapes(t);
    };
}

// The target's rest pose repeats the offset (0.08, 0.12, 0) and the 100 degrees that Tipped uses
// for the ghost, so the pose given for the item agrees with the ghost the player sees. Change them
// in both places. The box is wider than the bowl, 0.36 against 0.24, which makes it easier to aim
// at.
TargetDesc OverBowl(const std::string& name, Shapes ghost) {
    return {.name = name,
            .at = kBowl + glm::vec3(0, 0.1f, 0),
            .hitSize = {0.36f, 0.3f, 0.36f},
            .hitCenter = {0, 0.06f, 0},
            .restAt = {0.08f, 0.12f, 0},
            .restEuler = {0, 0, 100},
            .ghost = Tipped(std::move(ghost))};
}

// The pour is set 0.06 above the bowl's foot, the height of the mixture layer, so the stream ends
// inside the bowl and not on the table. Powders pass grains as true and get a slightly thinner
// stream than liquids.
PourDesc PourIntoBowl(const std::string& name, Shapes item, const Paint& stream, bool grains) {
    return {.name = name,
            .at = kBowl + glm::vec3(0, 0.06f, 0),
            .height = 0.16f,
            .stream = stream,
            .streamWidth = grains ? 0.018f : 0.02f,
            .grains = grains,
            .item = std::move(item)};
}

// The particles start 0.12 above the bowl's foot, just over its 0.09 rim. The rise goes into the
// fall vector as a positive y, so the puff drifts up instead of dropping. Powders are given larger
// values than the liquids: 0.08 and 0.1 against 0.06.
engine::GameObject* Dust(Transform* r, const std::string& name, const Paint& paint, float rise) {
    return MakeParticles(r, {.name = name,
                             .at = kBowl + glm::vec3(0, 0.12f, 0),
                             .count = 8,
                             .diameter = 0.012f,
                             .spread = 0.03f,
                             .fall = {0, rise, 0},
                             .period = 0.5f,
                             .paint = paint});
}

// The cake on the plate: sponge, a chocolate coat and the cream slots round its top.
void CakeOnPlate(Build& b) {
    // Built with its origin at the cake's foot, so the caller only has to put the parent on the
    // dish. The creams and the final topping are added to the same parent by BuildCakeRecipe.
    Build::Object("Sponge", b)
        .At({0, kCakeHeight * 0.5f, 0})
        .Lathe(engine::LatheShape::Pot, kCakeRadius * 2.0f, kCakeHeight, food::CakeSponge);
    // The coat is 0.21 wide on a sponge of 0.22, leaving a narrow edge of sponge in view. Half its
    // thickness is sunk into the sponge, and its top ends at 0.085.
    Build::Object("Coat", b)
        .At({0, kCakeHeight, 0})
        .Cylinder(kCakeRadius * 2.0f - 0.01f, 0.01f, food::Chocolate);
}

}  // namespace

// Builds the parts first and wires them afterwards, because the bindings need the flights,
// receivers and relays that the Make functions return. The parts are direct or indirect children
// of the root, so switching the root switches the scene. The Cake_Recipe component receives a
// pointer to each part it has to show, hide or move, and its methods are the steps that the events
// call.
game::Recipe_Holder BuildCakeRecipe(const RecipeSite& site) {
    Build root = RecipeRoot(site, "Cake_Recipe");
    Transform* r = root.transform();
    auto* cake = root.Add<Cake_Recipe>();
    cake->_Utensils_Refrences = site.utensils;
    // Without a look camera the hand slots are left out and the rest is still built. The list
    // holds the twelve item types given to the items below; an item of a new type needs its entry
    // here too.
    if (site.lookCamera)
        MakeHandSlots(root, site.lookCamera,
                      {Item_Types::Bowl, Item_Types::Cocoa_Powder, Item_Types::Baking_Powder_Tin,
                       Item_Types::BakingPowder, Item_Types::Eggs, Item_Types::Liquid_Milk,
                       Item_Types::Vanilla_Extract, Item_Types::Spoon, Item_Types::Baking_Pan,
                       Item_Types::Creem_Cone, Item_Types::Cheeree, Item_Types::Plate});

    // The start is 1.2 from the bowl along z, and the half turn makes the player face the table.
    // The bowl's spot serves as the first thing to look at.
    cake->Start_Standing_Pos =
        Build::Object("Start_Standing_Pos", r).At({-0.2f, 0.0f, 0.75f}).Euler({0, 180, 0});
    cake->Start_look_At = Build::Object("Start_look_At", r).At(kBowl);
    cake->Delivery_Taker_Obj =
        Build::Object("Delivery_Taker_Obj", r).At({0.0f, 1.1f, 4.9f}).transform();
    // Makes an empty object that serves purely as a marked position, and returns its transform.
    // Being a child of the root, it is placed in the same coordinates as the items.
    auto pose = [&](const char* name, glm::vec3 at) {
        return Build::Object(name, r).At(at).transform();
    };
    cake->Dummy_Cocoa_Powder_Pos = pose("Dummy_Cocoa_Powder_Pos", Row(kCocoaX, kUsedRow));
    cake->Dummy_BakingPowder_Tin_Pos = pose("Dummy_BakingPowder_Tin_Pos", Row(kTinX, kUsedRow));
    // Mind the names: in this recipe "BakingPowder" without "Tin" is the flour pack, which is why
    // this pose uses kFlourX. The baking powder itself belongs to the names containing "Tin".
    cake->Dummy_BakingPowder_Pos = pose("Dummy_BakingPowder_Pos", Row(kFlourX, kUsedRow));
    cake->Dummy_Milk_Pos = pose("Dummy_Milk_Pos", Row(kMilkX, kUsedRow));
    cake->Dummy_Vanilla_Extract_Pos = pose("Dummy_Vanilla_Extract_Pos", Row(kVanillaX, kUsedRow));
    cake->Dummy_Spoon_Pos = pose("Dummy_Spoon_Pos", Row(kBeaterX, kUsedRow));
    cake->Dummy_Mixture_Pouring_Effect_Pos =
        pose("Dummy_Mixture_Pouring_Effect_Pos", kBowl + glm::vec3(0.0f, 0.0f, -0.3f));

    // --- the rack, the bowl and what goes into it
    Build rack = Build::Object("Cake_Rack", r).At(kRack);
    // The posts are 0.22 high and centred at half of that, so they stand on the table and reach
    // the top of the shelf.
    for (float x : {-0.33f, 0.33f})
        Build::Object("Post", rack).At({x, 0.11f, 0}).Box({0.02f, 0.22f, 0.2f}, paint::Wood);
    Build::Object("Shelf", rack).At({0, 0.21f, 0}).Box({0.7f, 0.02f, 0.22f}, paint::Wood).Solid();

    // The bowl is picked up twice, first from the rack and later full of batter, so it asks for
    // two picks. Each pick has its own entry in Picked_Event, bound to a different step at the
    // end. Fields left out of these descriptions keep the defaults of their struct.
    Item bowl = MakeItem(r, {.name = "Bowl",
                             .type = Item_Types::Bowl,
                             .at = kBowlStart,
                             .hitSize = {0.26f, 0.12f, 0.26f},
                             .hitCenter = {0, 0.05f, 0},
                             .picks = 2,
                             .shapes = BowlShape});
    cake->Bowl = bowl;
    Build inBowl(bowl.go);
    // The layers stack by height, each 0.012 thick. The cocoa ends at 0.031, where the flour
    // begins, and the flour ends at 0.043, where the egg begins. The milk overlaps the egg, and
    // the mixture reaches 0.066, above the milk's 0.061. The mixture is also the widest, so it
    // covers the others when shown.
    cake->Bowl_CocoaPowder = InBowl(inBowl, "Bowl_CocoaPowder", 0.025f, 0.1f, food::CocoaPowder);
    cake->Bowl_BakingPowder = InBowl(inBowl, "Bowl_BakingPowder", 0.037f, 0.13f, food::Sugar);
    cake->Bowl_Egg = InBowl(inBowl, "Bowl_Egg", 0.049f, 0.07f, food::Yolk);
    cake->Bowl_Milk = InBowl(inBowl, "Bowl_Milk", 0.055f, 0.16f, food::Milk);
    cake->Bowl_Mixture = InBowl(inBowl, "Bowl_Mixture", 0.06f, 0.18f, food::Batter);
    Target bowlSpot = MakeTarget(r, {.name = "Dummy_Bowl",
                                     .at = kBowl,
                                     .hitSize = {0.3f, 0.2f, 0.3f},
                                     .hitCenter = {0, 0.06f, 0},
                                     .ghost = BowlShape});
    cake->Dummy_Bowl = bowlSpot;
    // Among the targets built here, this one and the plate's also get the kitchen glow.
    AddKitchenGlow(bowlSpot);

    // The cocoa, poured.
    Item cocoa = MakeItem(r, {.name = "Cocoa_Powder",
                              .type = Item_Types::Cocoa_Powder,
                              .at = Row(kCocoaX),
                              .hitSize = {0.1f, 0.15f, 0.1f},
                              .hitCenter = {0, 0.06f, 0},
                              .shapes = CocoaShape});
    cake->Cocoa_Powder = cocoa;
    Target cocoaSpot = MakeTarget(r, OverBowl("Dummy_Cocoa_Powder_PouringEffect", CocoaShape));
    cake->Dummy_Cocoa_Powder_PouringEffect = cocoaSpot;
    // The copy is a separate object that plays the pour, while the real jar remains an item of its
    // own. Its relay raises three events in order: the stream starts, the stream ends, the action
    // is done. The flour, milk, vanilla and batter copies are wired in the same way.
    ActionCopy cocoaPour = MakePourCopy(
        r, PourIntoBowl("Actual_Cocoa_Powder_PouringEffect", CocoaShape, food::CocoaPowder, true));
    cake->Actual_Cocoa_Powder_PouringEffect = cocoaPour;
    cake->Cocoa_Powder_Particle_Effect =
        Dust(r, "Cocoa_Powder_Particle_Effect", food::CocoaPowder, 0.08f);

    // The baking powder: a spoonful lifted from the tin into the bowl.
    Item tin = MakeItem(r, {.name = "Tin_Baking_Powder",
                            .type = Item_Types::Baking_Powder_Tin,
                            .at = Row(kTinX),
                            .hitSize = {0.1f, 0.14f, 0.1f},
                            .hitCenter = {0, 0.06f, 0},
                            .shapes = TinShape});
    cake->Tin_Baking_Powder = tin;
    // The tin is held beside the bowl, 0.14 to its east, because the powder goes over by spoon.
    // The box is shifted back by 0.07, so it runs from 0.13 west of the bowl's centre to 0.27 east
    // of it and covers both the bowl and the tin.
    Target tinSpot = MakeTarget(r, {.name = "Dummy_Tin_BakingPowder_Stirring_Effect",
                                    .at = kBowl + glm::vec3(0.14f, 0.0f, 0.0f),
                                    .hitSize = {0.4f, 0.3f, 0.3f},
                                    .hitCenter = {-0.07f, 0.08f, 0},
                                    .ghost = TinShape});
    cake->Dummy_Tin_BakingPowder_Stirring_Effect = tinSpot;
    // The scoop rises from 0.1 to 0.2 to clear the tin, then moves 0.14 west while sinking to
    // 0.14. As the copy stands 0.14 east of the bowl, that ends exactly over the bowl's centre at
    // 1.3 seconds. Only then does it roll, reaching 90 degrees at 1.7, which is also the second
    // mark. The marks raise the relay's events 0, 1 and 2, and the last one comes before the
    // clip's end at 2.4.
    ActionCopy spoonful = MakeActionCopy(
        r, {.name = "Actual_Tin_BakingPowder_Stirring_Effect",
            .at = kBowl + glm::vec3(0.14f, 0.0f, 0.0f),
            .length = 2.4f,
            .tracks = {{"Scoop",
                        AnimatedProperty::PositionX,
                        {{0.0f, 0.0f}, {0.6f, 0.0f}, {1.3f, -0.14f}, {2.2f, -0.14f}}},
                       {"Scoop",
                        AnimatedProperty::PositionY,
                        {{0.0f, 0.1f}, {0.6f, 0.2f}, {1.3f, 0.14f}, {2.2f, 0.14f}}},
                       {"Scoop",
                        AnimatedProperty::EulerZ,
                        {{0.0f, 0.0f}, {1.3f, 0.0f}, {1.7f, 90.0f}}}},
            .marks = {0.4f, 1.7f, 2.3f},
            .shapes = [](Build& b) {
                TinShape(b);
                // The tracks find this object by its name, so "Scoop" must be spelled the same in
                // both places. It starts at the height of the first y key, and its parts are
                // children so that they move and roll with it.
                Build spoon = Build::Object("Scoop", b).At({0, 0.1f, 0});
                Build::Object("Bowl", spoon).Scale({1, 0.4f, 1}).Sphere(0.03f, paint::Steel);
                Build::Object("Handle", spoon)
                    .At({0.06f, 0.0f, 0})
                    .Box({0.08f, 0.006f, 0.012f}, paint::Steel);
                Build::Object("Baking_Powder_On_Spoon", spoon)
                    .At({0, 0.008f, 0})
                    .Scale({1, 0.5f, 1})
                    .Sphere(0.024f, food::Sugar)
                    .Off();
            }});
    cake->Actual_Tin_BakingPowder_Stirring_Effect = spoonful;
    // The powder is made inside the shape builder, so it has to be looked up by path afterwards.
    // The result is used at once, so renaming either object without changing this path would break
    // the build of the scene.
    cake->Baking_Powder_On_Spoon =
        spoonful.go->transform()->Find("Scoop/Baking_Powder_On_Spoon")->gameObject;

    // The corn flour, poured.
    Item flour = MakeItem(r, {.name = "BakingPowder",
                              .type = Item_Types::BakingPowder,
                              .at = Row(kFlourX),
                              .hitSize = {0.11f, 0.18f, 0.08f},
                              .hitCenter = {0, 0.08f, 0},
                              .shapes = FlourShape});
    // From here on this is the flour pack, in spite of the member's name; see the parking poses
    // above.
    cake->BakingPowder = flour;
    Target flourSpot = MakeTarget(r, OverBowl("Dummy_Powder_PouringEffect", FlourShape));
    cake->Dummy_Powder_PouringEffect = flourSpot;
    ActionCopy flourPour =
        MakePourCopy(r, PourIntoBowl("Actual_Powder_PouringEffect", FlourShape, food::Sugar, true));
    cake->Actual_Powder_PouringEffect = flourPour;
    cake->Baking_Powder_Particle_Effect =
        Dust(r, "Baking_Powder_Particle_Effect", food::Sugar, 0.1f);

    // --- the fridge and the egg
    Cabinet fridge = MakeCabinet(r, {.name = "Fridge_Door_Orignal",
                                     .at = kFridge,
                                     .size = {0.6f, 0.95f, 0.55f},
                                     .body = paint::White,
                                     .door = paint::White});
    // The door is kept on the component because its opening is not wired in this function; a step
    // of the recipe binds it when the fridge's turn comes.
    cake->Fridge_Door_Orignal = fridge.door;
    Build::Object("Fridge_Shelf", r)
        .At(fridge.inside + glm::vec3(0, 0.45f, 0))
        .Box({0.52f, 0.015f, 0.45f}, food::JarGlass);
    // The shelf's top is at 0.4575 above the fridge's inside point. The egg is placed at 0.46, and
    // its shell reaches 0.0025 below its origin, so it just touches the shelf.
    Item egg = MakeItem(r, {.name = "Eggs",
                            .type = Item_Types::Eggs,
                            .at = fridge.inside + glm::vec3(0, 0.46f, 0.05f),
                            .hitSize = {0.08f, 0.1f, 0.08f},
                            .hitCenter = {0, 0.035f, 0},
                            .shapes = EggShape});
    cake->Eggs = egg;
    Target eggSpot = MakeTarget(r, {.name = "Dummy_Egg_Pouring_Effect",
                                    .at = kBowl + glm::vec3(0, 0.14f, 0),
                                    .hitSize = {0.3f, 0.3f, 0.3f},
                                    .ghost = EggShape});
    cake->Dummy_Egg_Pouring_Effect = eggSpot;
    // The halves stay closed until 0.5 seconds and are 50 degrees open on each side at 0.9. The
    // yolk is hidden until 0.6, then falls from 0.03 to -0.06; with the copy 0.12 above the bowl's
    // foot, it ends 0.06 above that foot. The single mark at 1.5 comes after the fall, so the step
    // it calls can replace the yolk with the bowl's own egg layer.
    cake->Actual_Egg_Pouring_Effect = MakeActionCopy(
        r, {.name = "Actual_Egg_Pouring_Effect",
            .at = kBowl + glm::vec3(0, 0.12f, 0),
            .length = 1.6f,
            .tracks =
                {{"Left", AnimatedProperty::EulerZ, {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.9f, 50.0f}}},
                 {"Right", AnimatedProperty::EulerZ, {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.9f, -50.0f}}},
                 {"Yolk",
                  AnimatedProperty::PositionY,
                  {{0.0f, 0.03f}, {0.6f, 0.03f}, {1.2f, -0.06f}}}},
            .shown = {{"Yolk", {{0.0f, false}, {0.6f, true}}}},
            .marks = {1.5f},
            .shapes = [](Build& b) {
                // Each half is 0.0275 wide and only 0.012 off centre, so the two overlap in the
                // middle and look like one egg until they turn. Their names must match the tracks.
                for (float side : {-1.0f, 1.0f})
                    Build::Object(side < 0 ? "Left" : "Right", b)
                        .At({side * 0.012f, 0.03f, 0})
                        .Scale({0.55f, 1.3f, 1.0f})
                        .Sphere(0.05f, food::EggShell);
                Build::Object("Yolk", b).At({0, 0.03f, 0}).Sphere(0.028f, food::Yolk);
            }});

    // The milk and the vanilla, poured.
    Item milk = MakeItem(r, {.name = "Liquid_Milk",
                             .type = Item_Types::Liquid_Milk,
                             .at = Row(kMilkX),
                             .hitSize = {0.1f, 0.24f, 0.1f},
                             .hitCenter = {0, 0.1f, 0},
                             .shapes = MilkShape});
    cake->Liquid_Milk = milk;
    Target milkSpot = MakeTarget(r, OverBowl("Dummy_Liquid_Milk_Pouring_Effect", MilkShape));
    cake->Dummy_Liquid_Milk_Pouring_Effect = milkSpot;
    ActionCopy milkPour =
        MakePourCopy(r, PourIntoBowl("Actual_Milk_Pouring_Effect", MilkShape, food::Milk, false));
    cake->Actual_Milk_Pouring_Effect = milkPour;
    cake->Liquid_Milk_Particle_Effect = Dust(r, "Liquid_Milk_Particle_Effect", food::Milk, 0.06f);
    Item vanilla = MakeItem(r, {.name = "Vanilla_Extract",
                                .type = Item_Types::Vanilla_Extract,
                                .at = Row(kVanillaX),
                                .hitSize = {0.08f, 0.16f, 0.08f},
                                .hitCenter = {0, 0.07f, 0},
                                .shapes = VanillaShape});
    cake->Vanilla_Extract = vanilla;
    Target vanillaSpot =
        MakeTarget(r, OverBowl("Dummy_Vanilla_Extract_Pouring_Effect", VanillaShape));
    cake->Dummy_Vanilla_Extract_Pouring_Effect = vanillaSpot;
    ActionCopy vanillaPour = MakePourCopy(r, PourIntoBowl("Actual_VanillaExtract_Pouring_Effect",
                                                          VanillaShape, food::Vanilla, false));
    cake->Actual_VanillaExtract_Pouring_Effect = vanillaPour;
    cake->Vanilla_Particle_Effect = Dust(r, "Vanilla_Particle_Effect", food::Vanilla, 0.06f);

    // --- the beater
    Item beater = MakeItem(r, {.name = "Spoon",
                               .type = Item_Types::Spoon,
                               .at = Row(kBeaterX),
                               .hitSize = {0.24f, 0.05f, 0.07f},
                               .hitCenter = {0.02f, 0.01f, 0},
                               .shapes = BeaterShape});
    cake->Spoon = beater;
    // The rest angle and the ghost both use -70 degrees, so the beater stands head down as the
    // ghost shows it.
    Target beaterSpot = MakeTarget(r, {.name = "Dummy_Spoon_Stirring_Effect",
                                       .at = kBowl + glm::vec3(0, 0.1f, 0),
                                       .hitSize = {0.3f, 0.24f, 0.3f},
                                       .restEuler = {0, 0, -70},
                                       .ghost = [](Build& b) {
                                           Build t = Build::Object("Beater", b).Euler({0, 0, -70});
                                           BeaterShape(t);
                                       }});
    cake->Dummy_Spoon_Stirring_Effect = beaterSpot;
    // The pivot makes three full turns in 2.4 seconds, and the last mark falls exactly on the end
    // of the turning. The second mark, at 1.8, comes while the beater is still going round.
    ActionCopy mixing = MakeActionCopy(
        r, {.name = "Actual_SpoonStirring_Effect",
            .at = kBowl + glm::vec3(0, 0.1f, 0),
            .length = 2.6f,
            .tracks = {{"Pivot", AnimatedProperty::EulerY, {{0.0f, 0.0f}, {2.4f, 1080.0f}}}},
            .marks = {0.3f, 1.8f, 2.4f},
            .shapes = [](Build& b) {
                // Two objects are needed: the track turns the pivot about y, while the beater
                // below it keeps its own tilt. With its offset and tilt, the head ends up about
                // 0.07 from the axis, so it travels round the bowl and does not spin on the spot.
                Build pivot = Build::Object("Pivot", b);
                Build t = Build::Object("Beater", pivot).At({0.03f, 0.05f, 0}).Euler({0, 0, -70});
                BeaterShape(t);
            }});
    cake->Actual_SpoonStirring_Effect = mixing;

    // --- the tray: to the table, filled with batter, baked
    Item pan = MakeItem(r, {.name = "Baking_Pan",
                            .type = Item_Types::Baking_Pan,
                            .at = kPanStart,
                            .hitSize = {0.28f, 0.08f, 0.28f},
                            .hitCenter = {0, 0.03f, 0},
                            .picks = 3,
                            .shapes = PanShape});
    // The tray is picked up three times: empty from the rack, filled with batter, and with the
    // baked cake. That is the reason for its three picks and the three bindings below.
    cake->Baking_Pan = pan;
    Build inPan(pan.go);
    cake->Baking_Pan_Mixture = Build::Object("Baking_Pan_Mixture", inPan)
                                   .At({0, 0.02f, 0})
                                   .Cylinder(0.23f, 0.02f, food::Batter)
                                   .Off();
    // The batter lies between 0.01 and 0.03, below the tin's rim at 0.05. The baked cake starts at
    // the same 0.01 but reaches 0.06, so it looks risen above the rim. The crust is its child, so
    // one switch shows or hides both.
    Build baked = Build::Object("Baking_Pan_Cake", inPan).At({0, 0.035f, 0});
    baked.Cylinder(0.235f, 0.05f, food::CakeSponge);
    Build::Object("Crust", baked).At({0, 0.026f, 0}).Cylinder(0.22f, 0.006f, food::Chocolate);
    cake->Baking_Pan_Cake = baked.Off();
    Target panSpot = MakeTarget(r, {.name = "Dummy_Baking_Pan",
                                    .at = kPan,
                                    .hitSize = {0.34f, 0.16f, 0.34f},
                                    .hitCenter = {0, 0.04f, 0},
                                    .ghost = PanShape});
    cake->Dummy_Baking_Pan = panSpot;
    const glm::vec3 overPan = kPan + glm::vec3(0, 0.16f, 0);
    // The bowl is tipped by 80 degrees here, not the 100 used for jars and bottles. The ghost, the
    // rest angle and the pour copy each carry that figure, so change all three together.
    Target batterSpot = MakeTarget(r, {.name = "Dummy_Mixture_Pouring_Effect",
                                       .at = overPan,
                                       .hitSize = {0.34f, 0.26f, 0.34f},
                                       .restAt = {0.1f, 0.04f, 0},
                                       .restEuler = {0, 0, 80},
                                       .ghost = Tipped(BowlShape, 80.0f)});
    cake->Dummy_Mixture_Pouring_Effect = batterSpot;
    // BowlShape draws an empty bowl, and the layers belong to the real one, so the copy needs a
    // batter disc of its own. It runs for 2.8 seconds and sets no marks, which leaves the pour
    // copy's default ones for the three events bound below.
    ActionCopy batterPour = MakePourCopy(
        r, {.name = "Actual_Mixture_Pouring_Effect",
            .at = kPan + glm::vec3(0, 0.03f, 0),
            .height = 0.14f,
            .tilt = 80.0f,
            .length = 2.8f,
            .stream = food::Batter,
            .streamWidth = 0.03f,
            .item = [](Build& b) {
                BowlShape(b);
                Build::Object("Left", b).At({0, 0.06f, 0}).Cylinder(0.18f, 0.012f, food::Batter);
            }});
    cake->Actual_Mixture_Pouring_Effect = batterPour;

    // --- the oven
    Cabinet oven = MakeCabinet(r, {.name = "Over_Door_Orignal",
                                   .at = kOven,
                                   .size = {0.5f, 0.34f, 0.42f},
                                   .body = food::Appliance,
                                   .door = food::Appliance,
                                   .hingeBottom = true,
                                   .window = true});
    cake->Over_Door_Orignal = oven.door;
    cake->Oven_Door_Effect = oven.running;
    // The box is smaller than the oven in each direction, 0.4 by 0.2 by 0.36 against 0.5 by 0.34
    // by 0.42. The ghost is the tray, the item that goes in here.
    Target shelf = MakeTarget(r, {.name = "Collider_Inside_Oven",
                                  .at = oven.inside,
                                  .hitSize = {0.4f, 0.2f, 0.36f},
                                  .hitCenter = {0, 0.08f, 0},
                                  .ghost = PanShape});
    cake->Collider_Inside_Oven = shelf;

    // --- the plate, the creams and the cherries
    Item plate = MakeItem(r, {.name = "Plate",
                              .type = Item_Types::Plate,
                              .at = kPlate,
                              .hitSize = {0.3f, 0.14f, 0.3f},
                              .hitCenter = {0, 0.05f, 0},
                              .shapes = PlateShape});
    cake->Plate = plate;
    // The cake is a child of the plate, standing on the dish's upper face at 0.016, so it goes
    // along when the plate is picked up for delivery.
    Build onPlate = Build::Object("Cake_Inside_Plate", plate.go).At({0, 0.016f, 0});
    CakeOnPlate(onPlate);
    cake->Cake_Inside_Plate = onPlate.Off();
    // The creams and this topping are added after the cake has been switched off. They stay hidden
    // until the cake is on, whatever their own switches say. The finished topping is a set of its
    // own, separate from the cherries the player handles.
    Build finished = Build::Object("Cake_Topping_Final", onPlate).At({0, kCakeHeight + 0.005f, 0});
    Target plateSpot = MakeTarget(r, {.name = "Dummy_Plate",
                                      .at = kPlate,
                                      .hitSize = {0.32f, 0.16f, 0.32f},
                                      .hitCenter = {0, 0.05f, 0},
                                      .ghost = PlateShape});
    cake->Dummy_Plate = plateSpot;
    AddKitchenGlow(plateSpot);

    Build cherryDish = Build::Object("Cherry_Dish", r).At(kCherries);
    Build::Object("Dish", cherryDish)
        .At({0, 0.006f, 0})
        .Lathe(engine::LatheShape::Plate, 0.2f, 0.012f, food::Crockery);
    for (int k = 0; k < kSlots; ++k) {
        // The step of 72 is 360 divided by kSlots, written out by hand, so a different number of
        // slots needs a new angle as well. Slot 0 gives (0, 0, 0.077), on the side nearest the
        // player's start; slot 1 gives about (0.073, 0, 0.024).
        const float angle = glm::radians(72.0f * static_cast<float>(k));
        const glm::vec3 edge{std::sin(angle) * kCakeRadius * 0.7f, 0.0f,
                             std::cos(angle) * kCakeRadius * 0.7f};
        Build slot = Build::Object("Cream_" + std::to_string(k), onPlate)
                         .At(edge + glm::vec3(0, kCakeHeight + 0.005f, 0));
        Build ghost = Build::Object("Creem_Adding_Pos", slot);
        CreamShape(ghost, food::Ghost);
        Build cream = Build::Object("Orignal_Creem", slot);
        CreamShape(cream, food::Cream);
        // The finished topping's origin is level with the slots, so 0.045 above it is also 0.045
        // above the cream's foot. The cream's peak ends at 0.044, so the cherry's lower half sinks
        // into it and does not hover.
        Build::Object("Cherry_" + std::to_string(k), finished)
            .At(edge + glm::vec3(0, 0.045f, 0))
            .Sphere(0.022f, food::Strawberry);
        // The loose cherries use the same angles on a smaller ring of 0.04, and 0.012 lifts them
        // onto the dish. They are children of the root, not of the dish, so picking one leaves the
        // others where they are.
        Item cherry = MakeItem(r, {.name = "Orignal_Cherry_" + std::to_string(k),
                                   .type = Item_Types::Cheeree,
                                   .at = kCherries + glm::vec3(0.04f * std::sin(angle), 0.012f,
                                                               0.04f * std::cos(angle)),
                                   .hitSize = {0.07f, 0.07f, 0.07f},
                                   .hitCenter = {0, 0.02f, 0},
                                   .shapes = CherryShape});
        // Each of these targets has the same place and size: a box 0.24 wide over a cake of 0.22.
        // The player may therefore aim anywhere at the cake instead of at one small cream.
        Target place = MakeTarget(r, {.name = "Cherry_Placing_Pos_" + std::to_string(k),
                                      .at = kPlate + glm::vec3(0, 0.016f + kCakeHeight + 0.01f, 0),
                                      .hitSize = {0.24f, 0.14f, 0.24f},
                                      .hitCenter = {0, 0.03f, 0},
                                      .ghost = CherryShape});
        // An entry joins the parts of one slot: ghost, cream, loose cherry and target, in that
        // order. The cherries share the same two handlers, which are given no index, so the recipe
        // has to know by itself which entry is in turn. The first entry is read after the loop, so
        // kSlots must be at least one.
        cake->Cake_Toping.push_back({ghost.Off(), cream.Off(), cherry, place});
        Bind(cherry.flight->Picked_Event[0], cake, &Cake_Recipe::Cake_1035_Cherry_Picked);
        Bind(place.receiver->Item_Action_Event, cake, &Cake_Recipe::Cake_1036_Cherry_Placed);
    }
    Build::Object("Cherry_Top", finished).At({0, 0.02f, 0}).Sphere(0.026f, food::Strawberry);
    cake->Cake_Topping_Final = finished.Off();
    // The cherry put on the cake stays where it landed; the finished topping has its own.
    cake->cherry_24 = cake->Cake_Toping.front().Orignal_Cherry;
    cake->Cherry_Toping_Collider = Build::Object("Cherry_Toping_Collider", r).At(kCherries).Off();

    Item cone = MakeItem(r, {.name = "Cone",
                             .type = Item_Types::Creem_Cone,
                             .at = kCone,
                             .hitSize = {0.09f, 0.2f, 0.09f},
                             .hitCenter = {0, 0.09f, 0},
                             .shapes = ConeShape});
    cake->Cone = cone;
    const glm::vec3 overCake = kPlate + glm::vec3(0, 0.016f + kCakeHeight, 0);
    Target creamSpot = MakeTarget(r, {.name = "Dummy_Cone_Adding_Effect",
                                      .at = overCake + glm::vec3(0, 0.1f, 0),
                                      .hitSize = {0.3f, 0.3f, 0.3f},
                                      .ghost = ConeShape});
    cake->Dummy_Cone_Adding_Effect = creamSpot;
    // The copy stands on the creams' ring, 0.077 east of the cake's centre, at one fixed place for
    // every slot. It sets a single mark at 0.9, so its relay has one event to bind, unlike the
    // three of the other pours.
    ActionCopy piping = MakePourCopy(r, {.name = "Actual_Cone_Adding_Effect",
                                         .at = overCake + glm::vec3(kCakeRadius * 0.7f, 0, 0),
                                         .height = 0.1f,
                                         .tilt = 180.0f,
                                         .length = 2.0f,
                                         .stream = food::Cream,
                                         .streamWidth = 0.03f,
                                         .item = ConeShape,
                                         .marks = {0.9f}});
    cake->Actual_Cone_Adding_Effect = piping;
    auto squeeze = std::make_shared<engine::AnimationClip>("Squeeze");
    // The cone narrows evenly from full width to 0.8 over two seconds, the same length as the
    // piping copy, so at one second it is at 0.9. Change the two lengths together.
    squeeze->SetCurve("", AnimatedProperty::ScaleX,
                      engine::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.8f));
    cake->Cone_Adding_Animator = AddOneStateAnimator(piping, "Squeeze", std::move(squeeze));

    // --- the wiring: each scene event to the step that answers it
    using C = Cake_Recipe;
    // Three kinds of event drive the recipe: a flight reports that an item was picked, a receiver
    // that it was put on its target, and a relay that a mark in an action copy was reached. They
    // call methods on the one component under the root. The index has to match the number of picks
    // or marks requested above.
    Bind(bowl.flight->Picked_Event[0], cake, &C::Cake_00_Bowl_Picked);
    Bind(bowlSpot.receiver->Item_Action_Event, cake, &C::Cake_01_Bowl_Placed_On_Table);
    Bind(cocoa.flight->Picked_Event[0], cake, &C::Cake_01_Picked_Cocoa_Powder_Powder);
    Bind(cocoaSpot.receiver->Item_Action_Event, cake, &C::Cake_01_Pour_Cocoa_Powder_Into_the_Bowl);
    Bind(cocoaPour.relay->My_events[0], cake, &C::Cake_011_Pour_Cocoa_Powder_Effect_Start);
    Bind(cocoaPour.relay->My_events[1], cake, &C::Cake_012_Pour_Cocoa_Powder_Effect_End);
    Bind(cocoaPour.relay->My_events[2], cake, &C::Cake_013_Done_Pour_Cocoa_Powder_Into_the_Bowl);
    Bind(tin.flight->Picked_Event[0], cake, &C::Cake_0130_Picked_Baking_Powder);
    Bind(tinSpot.receiver->Item_Action_Event, cake, &C::Cake_0131_Pour_Baking_Powder_Into_the_Bowl);
    // These follow the spoonful's own marks: 0.4 for the start, 1.7 when the scoop is fully
    // tipped, and 2.3 for done.
    Bind(spoonful.relay->My_events[0], cake, &C::Cake_0132_Pour_Baking_Powder_Effect_Start);
    Bind(spoonful.relay->My_events[1], cake, &C::Cake_0133_Pour_Baking_Powder_Effect_End);
    Bind(spoonful.relay->My_events[2], cake, &C::Cake_0134_Done_Pour_Baking_Powder_Into_the_Bowl);
    Bind(flour.flight->Picked_Event[0], cake, &C::Cake_02_Picked_Baking_Powder);
    Bind(flourSpot.receiver->Item_Action_Event, cake, &C::Cake_03_Pour_Baking_Powder_Into_the_Bowl);
    Bind(flourPour.relay->My_events[0], cake, &C::Cake_030_Pour_Baking_Powder_Effect_Start);
    Bind(flourPour.relay->My_events[1], cake, &C::Cake_031_Pour_Baking_Powder_Effect_End);
    Bind(flourPour.relay->My_events[2], cake, &C::Cake_031_Done_Pour_Baking_Powder_Into_the_Bowl);
    // The fridge door's opening motion (step 18) is bound by step 17.
    Bind(egg.flight->Picked_Event[0], cake, &C::Cake_05_Egg_Picked_from_Fridge);
    Bind(eggSpot.receiver->Item_Action_Event, cake, &C::Cake_051_Egg_Add_To_Bowl);
    // The egg copy was stored as a plain object without keeping its relay, so the handler is
    // fetched from it here. It has one mark and therefore one event.
    auto* cracking = cake->Actual_Egg_Pouring_Effect->GetComponent<game::AnimmationEventHandler>();
    Bind(cracking->My_events[0], cake, &C::Cake_052_Egg_Added_To_Bowl);
    Bind(milk.flight->Picked_Event[0], cake, &C::Cake_06_Milk_Picked);
    Bind(milkSpot.receiver->Item_Action_Event, cake, &C::Cake_061_Adding_Milk_To_Bowl);
    Bind(milkPour.relay->My_events[0], cake, &C::Cake_062_Milk_Pouring_Start);
    Bind(milkPour.relay->My_events[1], cake, &C::Cake_063_Milk_Pouring_End);
    Bind(milkPour.relay->My_events[2], cake, &C::Cake_064_Done_Pouring_Milk);
    Bind(vanilla.flight->Picked_Event[0], cake, &C::Cake_07_VainallaExtract_Picked);
    Bind(vanillaSpot.receiver->Item_Action_Event, cake,
         &C::Cake_071_Adding_VainallaExtract_To_Bowl);
    Bind(vanillaPour.relay->My_events[0], cake, &C::Cake_072_VainallaExtract_Pouring_Start);
    Bind(vanillaPour.relay->My_events[1], cake, &C::Cake_073_VainallaExtract_Pouring_End);
    Bind(vanillaPour.relay->My_events[2], cake, &C::Cake_074_Done_Pouring_VainallaExtract);
    Bind(beater.flight->Picked_Event[0], cake, &C::Cake_08_Spoon_Picked);
    Bind(beaterSpot.receiver->Item_Action_Event, cake, &C::Cake_081_Interacted_With_Spoon_Effect);
    Bind(mixing.relay->My_events[0], cake, &C::Cake_082_Mixing_Effect_Starts);
    Bind(mixing.relay->My_events[1], cake, &C::Cake_083_Mixing_Effect_Ended);
    Bind(mixing.relay->My_events[2], cake, &C::Cake_084_Done_Spoon_Mixing);
    Bind(pan.flight->Picked_Event[0], cake, &C::Cake_09_BakingPan_Picked);
    Bind(panSpot.receiver->Item_Action_Event, cake, &C::Cake_091_BakingPan_Placed);
    // The bowl's second pick, after the mixing. It must stay at index 1, since index 0 already
    // calls the step for taking the empty bowl from the rack.
    Bind(bowl.flight->Picked_Event[1], cake, &C::Cake_092_Bowl_Mixture_Picked);
    Bind(batterSpot.receiver->Item_Action_Event, cake, &C::Cake_093_Add_Mixture_to_Pan);
    Bind(batterPour.relay->My_events[0], cake, &C::Cake_094_Mixture_Pouring_Effect_Start);
    Bind(batterPour.relay->My_events[1], cake, &C::Cake_095_Mixture_Pouring_Effect_End);
    Bind(batterPour.relay->My_events[2], cake, &C::Cake_096_Done_Pouring_Mixture);
    // The second pick of the tray, now with batter in it, leads to the oven; the third one takes
    // the baked cake out.
    Bind(pan.flight->Picked_Event[1], cake, &C::Cake_097_Baking_Pan_With_Mixture_Picked);
    // The oven door, its shelf and the timer (steps 45 to 47) are bound by the steps before.
    Bind(pan.flight->Picked_Event[2], cake, &C::Cake_102_Cake_Picked);
    // The plate already stands at this target's position from the start, so the spot is for
    // bringing the cake to it. The plate itself is picked once, after the toppings, to be
    // delivered.
    Bind(plateSpot.receiver->Item_Action_Event, cake, &C::Cake_103_Cake_Placed_On_Plate);
    Bind(cone.flight->Picked_Event[0], cake, &C::Cake_1031_Cone_Picked);
    Bind(creamSpot.receiver->Item_Action_Event, cake, &C::Cake_1032_Add_Creem_To_Cake);
    Bind(piping.relay->My_events[0], cake, &C::Cake_1032_Creem_Adding_Start);
    Bind(plate.flight->Picked_Event[0], cake, &C::Cake_104_Cake_Plate_Picked);
    // The window comes from the site and not from this root, and it takes a callable where Bind
    // takes a method. The lambda holds a plain pointer to the component, so it must not be called
    // once the root is gone.
    BindDeliveryWindow(site.delivery, root, [cake] { cake->Cake_105_Place_Delivery(); });

    // Switched off last, when everything is built and bound, so the cake's objects stay out of the
    // kitchen until the recipe is started through the returned holder.
    root.Off();
    return {game::Recipe::Chocolate_Cake, root};
}

}  // namespace content

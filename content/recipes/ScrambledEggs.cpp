// The scrambled eggs, laid out in the kitchen's own coordinates: the pan waits on the lowest
// shelf of the east wall (where the player starts), everything else stands on the back counter
// either side of the stove, and the plate is seasoned on the middle table before it goes to the
// delivery window in the north wall.
#include "content/recipes/ScrambledEggs.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/Build.h"
#include "content/recipes/RecipeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/controllers/Rotator.h"
#include "engine/render/Camera.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"
#include "game/recipes/Scrambled_Eggs.h"

namespace content {

namespace {

using engine::AnimatedProperty;
using engine::Transform;
using game::Item_Types;
using game::Scrambled_Eggs;

// Where things stand (kitchen space). The pan sits on the front-left burner.
constexpr glm::vec3 kPanSpot{-0.30f, 0.96f, -4.40f};
constexpr glm::vec3 kShelfPan{5.65f, 0.92f, -0.30f};
// Height 0.90 is the working surface, shared by the counter and the middle table. Each item's root
// is its base, so an item put at this height stands on the surface with no further offset.
constexpr glm::vec3 kButterPlate{-1.00f, 0.90f, -4.45f};
constexpr glm::vec3 kEggBasket{-1.50f, 0.90f, -4.45f};
constexpr glm::vec3 kMixingBowl{-2.10f, 0.90f, -4.45f};
// The whisk here (0.906) and the spatula below (0.908) lie slightly clear of the 0.90 surface.
constexpr glm::vec3 kWhisk{-2.50f, 0.906f, -4.45f};
constexpr glm::vec3 kPlate{0.85f, 0.90f, -4.45f};
constexpr glm::vec3 kSpatula{1.35f, 0.908f, -4.45f};
// The plate's target and the salt and pepper pouring are all placed from this point, so moving it
// moves them together. The two shakers' own spots below are separate numbers and would stay
// behind.
constexpr glm::vec3 kTableSpot{0.30f, 0.90f, -0.50f};
constexpr glm::vec3 kSalt{0.95f, 0.90f, -0.80f};
constexpr glm::vec3 kPepper{1.10f, 0.90f, -0.80f};
// The pan's top face: food lies just above it.
constexpr float kPanTop = 0.045f;

// --- shapes (each item's root is at its base, so it rests where it is put)

void PanShape(Build& b) {
    // The body is 0.045 high and centred at half of that, so its base is at 0 and its top at
    // kPanTop. A change of height has to be made in all three numbers, or the food will sink into
    // the pan or float.
    Build::Object("Body", b)
        .At({0, 0.0225f, 0})
        .Lathe(engine::LatheShape::Pan, 0.28f, 0.045f, food::Pan);
    // The handle spans x -0.36 to -0.14, where it meets the rim of the 0.28 wide body. The model
    // is therefore lopsided about its root, which is why the pan's hit box is centred at x -0.1.
    Build::Object("Handle", b)
        .At({-0.25f, 0.035f, 0})
        .RoundedBox({0.22f, 0.02f, 0.035f}, 0.009f, food::Pan);
}

void ButterShape(Build& b) {
    // The name matters: the tracks of the melting copy find this child as "Slice", so renaming it
    // here stops the melting from being seen.
    Build::Object("Slice", b).At({0, 0.0125f, 0}).Box({0.07f, 0.025f, 0.045f}, food::Butter);
}

void EggShape(Build& b) {
    Build::Object("Shell", b)
        .At({0, 0.03f, 0})
        .Scale({1.0f, 1.3f, 1.0f})
        .Sphere(0.05f, food::EggShell);
}

void BowlShape(Build& b) {
    // The rim is at 0.08 above the root. The eggs and the mixture put in the bowl later use
    // heights of 0.08 and 0.081 to lie level with it.
    Build::Object("Body", b)
        .At({0, 0.04f, 0})
        .Lathe(engine::LatheShape::Bowl, 0.22f, 0.08f, food::Terracotta);
}

void WhiskShape(Build& b) {
    Build::Object("Handle", b).At({-0.02f, 0.006f, 0}).Box({0.16f, 0.012f, 0.022f}, food::Whisk);
    Build::Object("Head", b)
        .At({0.09f, 0.01f, 0})
        .Scale({1.4f, 0.45f, 1.0f})
        .Sphere(0.05f, paint::Steel);
}

void SpatulaShape(Build& b) {
    // Handle and blade both have their underside at 0 (0.0075 less half of 0.015, 0.003 less half
    // of 0.006), so the tool lies flat although the two differ in thickness. The blade's centre at
    // x 0.1 is what the stirring copy later offsets against.
    Build::Object("Handle", b).At({-0.03f, 0.0075f, 0}).Box({0.2f, 0.015f, 0.025f}, food::Utensil);
    Build::Object("Blade", b).At({0.1f, 0.003f, 0}).Box({0.08f, 0.006f, 0.07f}, paint::Steel);
}

void PlateShape(Build& b) {
    Build::Object("Dish", b)
        .At({0, 0.0075f, 0})
        .Lathe(engine::LatheShape::Plate, 0.24f, 0.015f, food::Crockery);
}

// The cap is at the +y end, 0.095 up. When the pouring turns this shape by 150 degrees, that end
// swings down and to -x, which decides where the grains have to start.
void ShakerShape(Build& b, const Paint& body) {
    Build::Object("Body", b).At({0, 0.045f, 0}).Lathe(engine::LatheShape::Jar, 0.045f, 0.09f, body);
    Build::Object("Cap", b)
        .At({0, 0.095f, 0})
        .Scale({1.0f, 0.5f, 1.0f})
        .Sphere(0.045f, paint::Steel);
}

// A cracked egg: the white spread out and the yolk on it.
void CrackedEggShape(Build& b) {
    // The white fills y 0 to 0.004 and the yolk is centred at 0.008, so the yolk stands out of the
    // white instead of being buried in it.
    Build::Object("White", b).At({0, 0.002f, 0}).Cylinder(0.07f, 0.004f, food::EggWhite);
    Build::Object("Yolk", b).At({0, 0.008f, 0}).Scale({1.0f, 0.5f, 1.0f}).Sphere(0.03f, food::Yolk);
}

// Clumps of scrambled egg.
void ScrambledShape(Build& b, float spread) {
    // Offsets at spread 1. Spread moves the clumps apart sideways but leaves their size and their
    // 0.01 lift alone, so a small value gives a tight heap and not a small one. The last clump,
    // for example, lands at (0.078, 0.01, -0.039) for spread 1.3 and at (0.036, 0.01, -0.018) for
    // 0.6.
    const glm::vec3 clumps[] = {{0, 0, 0},          {0.05f, 0, 0.02f},    {-0.045f, 0, 0.03f},
                                {0.02f, 0, -0.05f}, {-0.03f, 0, -0.035f}, {0.06f, 0, -0.03f}};
    int k = 0;
    for (const glm::vec3& c : clumps)
        Build::Object("Clump" + std::to_string(k++), b)
            .At(c * spread + glm::vec3(0, 0.01f, 0))
            .Scale({1.0f, 0.45f, 1.0f})
            .Sphere(0.05f, food::Scrambled);
}

// Each pair is a time in seconds and the value at that time. Giving the same value at two
// successive times is how a track holds still between them.
engine::AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve c;
    for (const auto& [t, v] : keys)
        c.AddKey(t, v);
    return c;
}

// Points a camera at a point given in the root's space.
void Aim(Transform* camera, const Transform* root, const glm::vec3& at) {
    // LookAt needs a world position, while the caller thinks in kitchen coordinates, so the point
    // goes through the root first. The camera must already stand in its place, because the
    // direction is worked out from there.
    camera->LookAt(root->TransformPoint(at));
}

}  // namespace

// Builds the whole recipe under one root, hands each object to the Scrambled_Eggs script, and only
// then wires the events, since the wiring needs the finished items, targets and copies. A step
// mostly runs from an item's pick, to a landing on a target, to an animated copy whose timed marks
// call the script back. Stove objects are placed from kPanSpot, but the knob and the close-up
// camera have positions of their own and must be moved by hand. The root is returned switched off.
game::Recipe_Holder BuildScrambledEggs(const RecipeSite& site) {
    Build root = RecipeRoot(site, "Scrambled_Eggs");
    Transform* r = root.transform();
    // The script sits on the root itself, so this plain pointer, which the bindings below also
    // keep, is good for as long as the root exists.
    auto* eggs = root.Add<Scrambled_Eggs>();
    eggs->_Utensils_Refrences = site.utensils;
    // The hand slots are made on the look camera, so a site without one gets none. The list has to
    // name each type of item the player carries in this recipe.
    if (site.lookCamera)
        MakeHandSlots(root, site.lookCamera,
                      {Item_Types::Fring_Pan, Item_Types::Butter, Item_Types::Eggs,
                       Item_Types::Spoon, Item_Types::Bowl, Item_Types::Big_Spoon,
                       Item_Types::Plate, Item_Types::Salt, Item_Types::Pepper});

    // --- where the player starts (facing the shelf with the pan) and the delivery pose
    eggs->Start_Standing_Pos =
        Build::Object("Start_Standing_Pos", r).At({4.75f, 0.0f, -0.3f}).Euler({0, 90, 0});
    // The point is (5.65, 0.97, -0.30), just above the shelf pan. It shares z -0.3 with the
    // standing position, 0.90 away along x, so the player begins looking straight at the pan.
    eggs->Start_look_At = Build::Object("Start_look_At", r).At(kShelfPan + glm::vec3(0, 0.05f, 0));
    eggs->Delivery_Taker_Obj =
        Build::Object("Delivery_Taker_Obj", r).At({0.0f, 1.1f, 4.9f}).transform();
    // A bowl 0.22 wide put here covers x -0.86 to -0.64, which fits between the butter plate (up
    // to -0.92) and the pan on its burner (from -0.44).
    eggs->Dummy_Bowl_Palce_Pos =
        Build::Object("Dummy_Bowl_Palce_Pos", r).At({-0.75f, 0.9f, -4.3f}).transform();

    // --- the close-up on the pan; it takes over from the look camera, so it draws like it
    Build stoveCam = Build::Object("Stove_Cam", r).At({-0.3f, 1.75f, -3.5f}).Tag("MainCamera");
    auto* closeUp = stoveCam.Add<engine::Camera>();
    // look is null both when the site has no look camera and when that object carries no Camera
    // component. In either case the close-up keeps the defaults of a new Camera.
    if (const engine::Camera* look =
            site.lookCamera ? site.lookCamera->gameObject->GetComponent<engine::Camera>()
                            : nullptr) {
        closeUp->fieldOfView = look->fieldOfView;
        closeUp->nearClipPlane = look->nearClipPlane;
        closeUp->farClipPlane = look->farClipPlane;
        closeUp->cullingMask = look->cullingMask;
        closeUp->clearFlags = look->clearFlags;
        closeUp->backgroundColor = look->backgroundColor;
        closeUp->depth = look->depth;
    }
    // Camera and pan share x -0.3, so the view has no sideways slant: it drops 0.74 over a
    // distance of 0.90, about 39 degrees below level.
    Aim(stoveCam.transform(), r, kPanSpot + glm::vec3(0, 0.05f, 0));
    // It starts switched off so that the look camera keeps the view until the script, which gets
    // the reference on the next line, calls for the close-up.
    stoveCam.Off();
    eggs->Stove_Cam = stoveCam;

    // --- props that only stand there
    Build::Object("Butter_Plate", r)
        .At(kButterPlate + glm::vec3(0, 0.0075f, 0))
        .Lathe(engine::LatheShape::Plate, 0.16f, 0.015f, food::Crockery);
    // The basket's base is at 0.90 and its rim at 0.96. The eggs are placed from the same point
    // but 0.035 up, so they sit inside it. No script field refers to this prop or to the butter
    // plate.
    Build::Object("Egg_Basket", r)
        .At(kEggBasket + glm::vec3(0, 0.03f, 0))
        .Lathe(engine::LatheShape::Bowl, 0.2f, 0.06f, food::Ceramic);

    // --- the stove: its knob, the fire under the pan
    Switch knob = MakeSwitch(r, {.name = "Stove_Button",
                                 .at = {-0.3f, 0.75f, -4.13f},
                                 .hitSize = {0.12f, 0.12f, 0.08f},
                                 .turn = {0.0f, 0.0f, -90.0f},
                                 .seconds = 0.5f,
                                 .shapes = [](Build& b) {
                                     // A cylinder stands along y, so it is turned 90 degrees about
                                     // x to face out of the stove front along z. It then fills z 0
                                     // to 0.04.
                                     Build::Object("Cap", b)
                                         .At({0, 0, 0.02f})
                                         .Euler({90, 0, 0})
                                         .Cylinder(0.08f, 0.04f, paint::Black);
                                     // The pointer reaches from z 0.039 to 0.045: slightly sunk
                                     // into the cap, whose face is at 0.04, and the rest standing
                                     // proud. Without it the turn of the round cap could not be
                                     // seen.
                                     Build::Object("Pointer", b)
                                         .At({0, 0.02f, 0.042f})
                                         .Box({0.012f, 0.035f, 0.006f}, paint::White);
                                 }});
    eggs->Stove_Button = knob;
    Build fire = Build::Object("Stove_Fire_Effect", r).At(kPanSpot + glm::vec3(0, -0.005f, 0));
    // Ten flames at steps of 36 degrees. The angle stops at k = 9, 324 degrees, so none falls on
    // the first one. The ring's radius of 0.15 is a little more than the pan's 0.14, which lets
    // the flames show round its edge.
    for (int k = 0; k < 10; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 10.0f;
        Build::Object("Flame" + std::to_string(k), fire)
            .At({0.15f * std::cos(a), 0.012f, 0.15f * std::sin(a)})
            .Scale({1.0f, 1.8f, 1.0f})
            .Sphere(0.03f, food::Flame);
    }
    fire.Off();
    eggs->Stove_Fire_Effect = fire;

    // --- the pan and its place on the stove
    Item pan = MakeItem(r, {.name = "Frying_Pan",
                            .type = Item_Types::Fring_Pan,
                            .at = kShelfPan,
                            .hitSize = {0.52f, 0.08f, 0.3f},
                            .hitCenter = {-0.1f, 0.03f, 0},
                            .shapes = PanShape});
    eggs->Frying_Pan = pan;
    // restEuler is the turn the pan comes to rest with, and the ghost turns its own copy of the
    // shape by the same 90 degrees. Keep the two equal, or the pan will land differently from what
    // the ghost promised. The same pairing holds for the whisk, the spatula and the shakers.
    Target panSpot = MakeTarget(r, {.name = "Dummy_FryingPan_Place_Pos",
                                    .at = kPanSpot,
                                    .hitSize = {0.5f, 0.16f, 0.4f},
                                    .hitCenter = {0, 0.06f, 0},
                                    .restEuler = {0, 90, 0},
                                    .ghost = [](Build& b) {
                                        Build turned = Build::Object("Pan", b).Euler({0, 90, 0});
                                        PanShape(turned);
                                    }});
    eggs->Dummy_FryingPan_Place_Pos = panSpot;

    // --- food in the pan
    const glm::vec3 inPan = kPanSpot + glm::vec3(0, kPanTop, 0);
    // The food hangs from the root and not from the pan, so it fits only a pan that already stands
    // at kPanSpot and would not follow it elsewhere. Its base height, inPan, is 0.96 + 0.045 =
    // 1.005.
    eggs->Frying_Pan_Melted_Butter = Build::Object("Frying_Pan_Melted_Butter", r)
                                         .At(inPan + glm::vec3(0, 0.002f, 0))
                                         .Cylinder(0.22f, 0.004f, food::MeltedButter)
                                         .Off();
    // This disc spans 0.001 to 0.009 above the pan's top face, while the melted butter ends at
    // 0.004, and it is slightly wider (0.23 against 0.22). If both are shown, the raw egg covers
    // the butter.
    eggs->Frying_Pan_Scrumbled_Egg_UnCoocked =
        Build::Object("Frying_Pan_Scrumbled_Egg_UnCoocked", r)
            .At(inPan + glm::vec3(0, 0.005f, 0))
            .Cylinder(0.23f, 0.008f, food::RawEgg)
            .Off();
    Build cooked = Build::Object("Frying_Pan_Scrumbled_Egg_Coocked", r).At(inPan);
    ScrambledShape(cooked, 1.3f);
    eggs->Frying_Pan_Scrumbled_Egg_Coocked = cooked.Off();
    // The fall is positive in y, so these particles rise as steam. The salt and pepper grains use
    // a negative one.
    eggs->Egg_Coocking_particle_Effect = MakeParticles(r, {.name = "Egg_Coocking_particle_Effect",
                                                           .at = inPan + glm::vec3(0, 0.02f, 0),
                                                           .count = 8,
                                                           .diameter = 0.025f,
                                                           .spread = 0.09f,
                                                           .fall = {0, 0.25f, 0},
                                                           .period = 1.2f,
                                                           .paint = food::Steam});

    // --- butter: its landing in the pan starts the melting copy, whose marks raise 6 and 7
    Item butter = MakeItem(r, {.name = "Butter",
                               .type = Item_Types::Butter,
                               .at = kButterPlate + glm::vec3(0, 0.015f, 0),
                               .hitSize = {0.1f, 0.05f, 0.08f},
                               .hitCenter = {0, 0.02f, 0},
                               .shapes = ButterShape});
    eggs->Butter = butter;
    Target butterSpot = MakeTarget(r, {.name = "Dummy_Butter_Place_Effect",
                                       .at = inPan,
                                       .hitSize = {0.3f, 0.14f, 0.3f},
                                       .hitCenter = {0, 0.05f, 0},
                                       .ghost = ButterShape});
    eggs->Dummy_Butter_Place_Effect = butterSpot;
    // Tracks and shown entries find their objects by the names given in the shapes. Marks are
    // numbered in list order, so 0.5 s is My_events[0] and 1.9 s is My_events[1] in the wiring
    // below. From 0.5 to 1.9 s the slice flattens to a tenth of its height while spreading to 1.9
    // times its width. It is hidden at 1.95 s, just after the second mark, so what that step shows
    // can appear before the slice goes.
    ActionCopy melting = MakeActionCopy(
        r, {.name = "Actual_Butter_Place_Effect",
            .at = inPan,
            .length = 2.2f,
            // The slice shows once the real butter has landed (its flight takes 0.5 s).
            .tracks = {{"Slice", AnimatedProperty::ScaleY, {{0.5f, 1.0f}, {1.9f, 0.1f}}},
                       {"Slice", AnimatedProperty::ScaleX, {{0.5f, 1.0f}, {1.9f, 1.9f}}},
                       {"Slice", AnimatedProperty::ScaleZ, {{0.5f, 1.0f}, {1.9f, 1.9f}}}},
            .shown = {{"Slice", {{0.0f, false}, {0.45f, true}, {1.95f, false}}}},
            .marks = {0.5f, 1.9f},
            .shapes = ButterShape});
    eggs->Actual_Butter_Place_Effect = melting;
    // The butter's landing calls no step of the script. It starts the melting copy directly, and
    // the copy's marks then carry the recipe on, so without this line nothing would follow the
    // landing.
    BindSwitch(butterSpot.receiver->Item_Action_Event, melting, Switching::On);

    // --- three eggs in the basket, cracked one by one over the mixing bowl
    const glm::vec3 eggPlaces[] = {
        {-0.045f, 0.035f, -0.025f}, {0.045f, 0.035f, -0.025f}, {0.0f, 0.035f, 0.04f}};
    // Kept outside the loop because the wiring at the end goes over all three again.
    Item eggItems[3];
    for (int k = 0; k < 3; ++k) {
        eggItems[k] = MakeItem(r, {.name = "Egg_" + std::to_string(k + 1),
                                   .type = Item_Types::Eggs,
                                   .at = kEggBasket + eggPlaces[k],
                                   .hitSize = {0.06f, 0.07f, 0.06f},
                                   .hitCenter = {0, 0.03f, 0},
                                   .shapes = EggShape});
    }
    eggs->Egg_1 = eggItems[0];
    eggs->Egg_2 = eggItems[1];
    eggs->Egg_3 = eggItems[2];
    Item bowl = MakeItem(r, {.name = "Bowl",
                             .type = Item_Types::Bowl,
                             .at = kMixingBowl,
                             .hitSize = {0.24f, 0.1f, 0.24f},
                             .hitCenter = {0, 0.04f, 0},
                             .shapes = BowlShape});
    eggs->Bowl = bowl;
    // What lies in the bowl travels with it.
    engine::GameObject** cracked[] = {&eggs->Bowl_Egg_1, &eggs->Bowl_Egg_2, &eggs->Bowl_Egg_3};
    const glm::vec3 crackedAt[] = {
        {-0.04f, 0.08f, -0.02f}, {0.04f, 0.08f, -0.02f}, {0.0f, 0.08f, 0.04f}};
    // cracked holds the addresses of the script's fields, so the loop can fill Bowl_Egg_1 to
    // Bowl_Egg_3 in order. Each egg is a child of the bowl and starts hidden.
    for (int k = 0; k < 3; ++k) {
        Build egg = Build::Object("Bowl_Egg_" + std::to_string(k + 1), bowl.go).At(crackedAt[k]);
        CrackedEggShape(egg);
        *cracked[k] = egg.Off();
    }
    Build mixture = Build::Object("Bowl_Egg_Mixture", bowl.go).At({0, 0.081f, 0});
    Build::Object("Surface", mixture).Cylinder(0.19f, 0.006f, food::Beaten);
    // Only the streaks are under the turning object, because the turning of the plain round
    // surface would not be seen. They span 0.0025 to 0.0055 in the mixture's space and the surface
    // ends at 0.003, so they show on top of it.
    Build swirl = Build::Object("Egg_Rotation_Effect", mixture).At({0, 0.004f, 0});
    Build::Object("Streak0", swirl).At({0.03f, 0, 0}).Box({0.06f, 0.003f, 0.012f}, food::Yolk);
    Build::Object("Streak1", swirl).At({-0.03f, 0, 0.01f}).Box({0.05f, 0.003f, 0.01f}, food::Yolk);
    // The rotator is disabled on its own, apart from the mixture being hidden, so both have to be
    // switched on before anything swirls. At 240 degrees a second, one turn takes 1.5 s.
    auto* spin = swirl.Add<engine::Rotator>();
    spin->eulerSpeed = {0.0f, 240.0f, 0.0f};
    spin->SetEnabled(false);
    eggs->Egg_Rotation_Effect = spin;
    eggs->Bowl_Egg_Mixture = mixture.Off();

    // This is y 1.02, 0.04 above the bowl's rim. It serves as the landing spot for both the eggs
    // and the whisk.
    const glm::vec3 overBowl = kMixingBowl + glm::vec3(0, 0.12f, 0);
    Target crackSpot = MakeTarget(r, {.name = "Dummy_Egg_Breaking_Effect",
                                      .at = overBowl,
                                      .hitSize = {0.26f, 0.2f, 0.26f},
                                      .ghost = EggShape});
    eggs->Dummy_Egg_Breaking_Effect = crackSpot;
    // The halves stay shut until 0.6 s and are 50 degrees open each way at 1.0 s; the repeated 0
    // key keeps them from creeping open earlier. The yolk appears at 0.7 s and falls to y 0.99 by
    // 1.3 s, just above the rim at 0.98. One copy serves all three eggs, so the key at time 0 has
    // to hide the yolk again at the start of each run.
    ActionCopy cracking = MakeActionCopy(
        r, {.name = "Actual_Egg_Breaking_Effect",
            .at = overBowl,
            .length = 2.0f,
            .tracks =
                {{"Left", AnimatedProperty::EulerZ, {{0.0f, 0.0f}, {0.6f, 0.0f}, {1.0f, 50.0f}}},
                 {"Right", AnimatedProperty::EulerZ, {{0.0f, 0.0f}, {0.6f, 0.0f}, {1.0f, -50.0f}}},
                 {"Yolk",
                  AnimatedProperty::PositionY,
                  {{0.0f, 0.03f}, {0.7f, 0.03f}, {1.3f, -0.03f}}}},
            .shown = {{"Yolk", {{0.0f, false}, {0.7f, true}}}},
            .marks = {0.3f, 1.8f},
            .shapes = [](Build& b) {
                Build::Object("Left", b)
                    .At({-0.012f, 0.03f, 0})
                    .Scale({0.55f, 1.3f, 1.0f})
                    .Sphere(0.045f, food::EggShell);
                Build::Object("Right", b)
                    .At({0.012f, 0.03f, 0})
                    .Scale({0.55f, 1.3f, 1.0f})
                    .Sphere(0.045f, food::EggShell);
                Build::Object("Yolk", b).At({0, 0.03f, 0}).Sphere(0.028f, food::Yolk);
            }});
    eggs->Actual_Egg_Breaking_Effect = cracking;

    // --- the whisk
    Item whisk = MakeItem(r, {.name = "Spoon",
                              .type = Item_Types::Spoon,
                              .at = kWhisk,
                              .hitSize = {0.26f, 0.05f, 0.07f},
                              .hitCenter = {0.02f, 0.01f, 0},
                              .drops = 1,
                              .shapes = WhiskShape});
    eggs->Spoon = whisk;
    Target whiskSpot =
        MakeTarget(r, {.name = "Dummy_Spoon_Stirring_Effect",
                       .at = overBowl,
                       .hitSize = {0.26f, 0.2f, 0.26f},
                       .restEuler = {0, 0, -70},
                       .ghost = [](Build& b) {
                           Build tilted = Build::Object("Whisk", b).Euler({0, 0, -70});
                           WhiskShape(tilted);
                       }});
    eggs->Dummy_Spoon_Stirring_Effect = whiskSpot;
    // The pivot's 1080 degrees make three full turns, so the whisk ends facing as it began. It
    // hangs 0.03 off the pivot's axis and therefore sweeps round the bowl instead of spinning on
    // the spot. The last mark falls at 2.2 s, when the turning ends and 0.2 s before the copy
    // does.
    ActionCopy beating = MakeActionCopy(
        r,
        {.name = "Actual_Spoon_Stirring_Effect",
         .at = kMixingBowl + glm::vec3(0, 0.09f, 0),
         .length = 2.4f,
         .tracks = {{"Pivot", AnimatedProperty::EulerY, {{0.0f, 0.0f}, {2.2f, 1080.0f}}}},
         .marks = {0.2f, 1.6f, 2.2f},
         .shapes = [](Build& b) {
             Build pivot = Build::Object("Pivot", b);
             Build tilted = Build::Object("Whisk", pivot).At({0.03f, 0.05f, 0}).Euler({0, 0, -70});
             WhiskShape(tilted);
         }});
    eggs->Actual_Spoon_Stirring_Effect = beating;

    // --- pouring the bowl into the pan
    const glm::vec3 overPan = kPanSpot + glm::vec3(0, 0.2f, 0);
    Target pourSpot = MakeTarget(r, {.name = "Dummy_Egg_Pan_Adding_Effect",
                                     .at = overPan,
                                     .hitSize = {0.32f, 0.25f, 0.32f},
                                     .ghost = BowlShape});
    eggs->Dummy_Egg_Pan_Adding_Effect = pourSpot;
    // The bowl leans to 70 degrees by 0.5 s, stays there until 2.1 s and is upright again at 2.6
    // s. The stream runs from 0.5 to 2.05 s, wholly within that hold, so it never flows from a
    // level bowl. Change the two tracks and the marks together.
    ActionCopy pouring = MakeActionCopy(
        r,
        {.name = "Actual_Egg_Pan_Adding_Effect",
         .at = overPan + glm::vec3(0.1f, 0, 0),
         .length = 2.8f,
         .tracks = {{"Tilt",
                     AnimatedProperty::EulerZ,
                     {{0.0f, 0.0f}, {0.5f, 70.0f}, {2.1f, 70.0f}, {2.6f, 0.0f}}},
                    {"Stream",
                     AnimatedProperty::ScaleY,
                     {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.7f, 1.0f}, {1.9f, 1.0f}, {2.05f, 0.0f}}}},
         .shown = {{"Stream", {{0.0f, false}, {0.5f, true}, {2.05f, false}}}},
         .marks = {0.5f, 2.0f, 2.6f},
         .shapes = [](Build& b) {
             Build tilt = Build::Object("Tilt", b);
             BowlShape(tilt);
             // A child of Tilt, so the surface leans with the bowl. Its shrinking is left to a
             // clip of its own, made below.
             Build::Object("Egg_Mixture_decreasing_Effect", tilt)
                 .At({0, 0.081f, 0})
                 .Cylinder(0.19f, 0.006f, food::Beaten);
             // The copy stands 0.1 to the +x side of the pan and the bowl leans towards -x, so the
             // offset of -0.1 brings the stream back over the pan's centre.
             Build stream = Build::Object("Stream", b).At({-0.1f, 0.0f, 0});
             // The flow hangs from its parent's origin down to -0.16, so scaling the parent in y
             // lengthens it downwards from the bowl. At full length it ends at 1.16 - 0.16 = 1.00,
             // just below the pan's top face at 1.005, and so leaves no gap.
             Build::Object("Flow", stream).At({0, -0.08f, 0}).Cylinder(0.025f, 0.16f, food::Beaten);
         }});
    eggs->Actual_Egg_Pan_Adding_Effect = pouring;
    // The path has to match the names Tilt and Egg_Mixture_decreasing_Effect given in the shapes
    // above, since the object found is used at once.
    engine::GameObject* draining =
        pouring.go->transform()->Find("Tilt/Egg_Mixture_decreasing_Effect")->gameObject;
    auto drain = std::make_shared<engine::AnimationClip>("Drain");
    // The empty path means the object that carries the animator. The surface shrinks from 0.19 to
    // 0.057 across in 1.4 s and is hidden at 1.45 s. Started at the pouring's first mark (0.5 s),
    // it would be gone at 1.95 s, just before the second mark at 2.0 s.
    drain->SetCurve("", AnimatedProperty::ScaleX, Curve({{0.0f, 1.0f}, {1.4f, 0.3f}}));
    drain->SetCurve("", AnimatedProperty::ScaleY, Curve({{0.0f, 1.0f}, {1.4f, 0.2f}}));
    drain->SetCurve("", AnimatedProperty::ScaleZ, Curve({{0.0f, 1.0f}, {1.4f, 0.3f}}));
    drain->AddActiveKey("", 0.0f, true);
    drain->AddActiveKey("", 1.45f, false);
    // The script receives this animator separately, so it can start the draining at a moment of
    // its own. The clip is moved away here, and drain must not be used after this line.
    eggs->Egg_Mixture_decreasing_Effect = AddOneStateAnimator(draining, "Drain", std::move(drain));

    // --- the spatula: stirs in the pan and lifts the eggs onto the plate
    Item spatula = MakeItem(r, {.name = "Big_Spoon",
                                .type = Item_Types::Big_Spoon,
                                .at = kSpatula,
                                .hitSize = {0.3f, 0.05f, 0.08f},
                                .hitCenter = {0.02f, 0.01f, 0},
                                .shapes = SpatulaShape});
    eggs->Big_Spoon = spatula;
    Target stirSpot =
        MakeTarget(r, {.name = "Dummy_BigSpoon_Stirring_Effect",
                       .at = inPan + glm::vec3(0, 0.06f, 0),
                       .hitSize = {0.3f, 0.16f, 0.3f},
                       .restEuler = {0, 0, -30},
                       .ghost = [](Build& b) {
                           Build tilted = Build::Object("Spatula", b).Euler({0, 0, -30});
                           SpatulaShape(tilted);
                       }});
    eggs->Dummy_BigSpoon_Stirring_Effect = stirSpot;
    // The plate stands off the pan by this much (copy space = kitchen space moved to the pan).
    const glm::vec3 toPlate = kPlate - kPanSpot + glm::vec3(0, 0.03f, 0);
    // toPlate works out as (1.15, -0.03, -0.05). Added to the copy's place at inPan, it ends at
    // (0.85, 0.975, -4.45), straight above the plate's centre. The spatula swings 0.06 to either
    // side until 1.2 s, returns to the middle by 1.6 s, then lifts and crosses to the plate. The
    // scoop shows at 1.7 s and goes at 2.5 s, the same times as the second and third marks, so the
    // eggs on the blade change over together with those in the pan. Move these times as pairs.
    ActionCopy stirring = MakeActionCopy(
        r,
        {.name = "Actual_BigSpoon_Stirring_Effect",
         .at = inPan,
         .length = 3.0f,
         .tracks =
             {{"Spatula",
               AnimatedProperty::PositionX,
               {{0.0f, -0.06f},
                {0.4f, 0.06f},
                {0.8f, -0.06f},
                {1.2f, 0.06f},
                {1.6f, 0.0f},
                {2.4f, toPlate.x},
                {3.0f, toPlate.x}}},
              {"Spatula",
               AnimatedProperty::PositionY,
               {{0.0f, 0.01f}, {1.6f, 0.01f}, {1.9f, 0.15f}, {2.3f, 0.15f}, {2.5f, toPlate.y}}},
              {"Spatula",
               AnimatedProperty::PositionZ,
               {{0.0f, 0.0f}, {1.6f, 0.0f}, {2.4f, toPlate.z}}}},
         .shown = {{"Spatula/Scoop", {{0.0f, false}, {1.7f, true}, {2.5f, false}}}},
         .marks = {0.3f, 1.7f, 2.5f, 2.8f},
         .shapes = [](Build& b) {
             // The starting place equals the first keys of the position tracks, so there is no
             // jump when the animation begins.
             Build tool = Build::Object("Spatula", b).At({-0.06f, 0.01f, 0});
             // The tracks overwrite the position of the parent, so the tilt and offset need an
             // object of their own. The offset of -0.1 cancels the blade's place at x 0.1 in the
             // shape: the blade, and not the handle, is then what follows the tracks and carries
             // the scoop.
             Build tilted = Build::Object("Tilted", tool).At({-0.1f, 0.04f, 0}).Euler({0, 0, -20});
             SpatulaShape(tilted);
             Build scoop = Build::Object("Scoop", tool).At({0.0f, 0.01f, 0});
             ScrambledShape(scoop, 0.6f);
         }});
    eggs->Actual_BigSpoon_Stirring_Effect = stirring;

    // --- the plate: filled by the spatula, seasoned on the middle table, delivered
    Item plate = MakeItem(r, {.name = "Egg_Plate",
                              .type = Item_Types::Plate,
                              .at = kPlate,
                              .hitSize = {0.26f, 0.06f, 0.26f},
                              .hitCenter = {0, 0.02f, 0},
                              .picks = 2,
                              .shapes = [](Build& b) {
                                  // The bob moves the first child: the whole dish.
                                  Build model = Build::Object("Model", b);
                                  PlateShape(model);
                              }});
    eggs->Egg_Plate = plate;
    // The plate is picked twice, first from the counter and later from the table, and the two
    // picks lead to different steps. Counting them is what tells Picked_Event[0] from
    // Picked_Event[1]; the two entries come from picks = 2 above.
    plate.flight->Should_Use_Pick_Event_Counter = true;
    // The eggs go under Model and not under the plate's root, so they bob together with the dish.
    Build served = Build::Object("Egg_Plate_Prepared_Egg", plate.go->transform()->Find("Model"))
                       .At({0, 0.012f, 0});
    ScrambledShape(served, 1.0f);
    eggs->Egg_Plate_Prepared_Egg = served.Off();
    // The curve starts and ends at 0, so the bob can repeat without a jump, rising 0.04 at the
    // half second. It moves Model only, which leaves the plate's root free to be carried and set
    // down.
    auto bobClip = std::make_shared<engine::AnimationClip>("Bob", true);
    bobClip->SetCurve("Model", AnimatedProperty::PositionY,
                      Curve({{0.0f, 0.0f}, {0.5f, 0.04f}, {1.0f, 0.0f}}));
    AddOneStateAnimator(plate, "Bob", std::move(bobClip));
    Target tableSpot = MakeTarget(r, {.name = "Dummy_Plate_Receiver",
                                      .at = kTableSpot,
                                      .hitSize = {0.4f, 0.12f, 0.4f},
                                      .hitCenter = {0, 0.04f, 0},
                                      .ghost = PlateShape});
    eggs->Dummy_Plate_Receiver = tableSpot;

    // --- salt and pepper: the script binds their pick and drop entries as it goes
    struct Shaker {
        const char* name;
        Item_Types type;
        glm::vec3 at;
        Paint body;
        Paint grains;
    };
    // The order counts: the loop stores the copies by position, and the wiring at the end takes
    // seasoning[0] as salt and seasoning[1] as pepper.
    const Shaker shakers[] = {
        {"Salt", Item_Types::Salt, kSalt, food::Salt, food::Salt},
        {"Pepper", Item_Types::Pepper, kPepper, food::Pepper, food::PepperGrain}};
    const glm::vec3 overPlate = kTableSpot + glm::vec3(0, 0.2f, 0);
    ActionCopy seasoning[2];
    int shakerIndex = 0;
    for (const Shaker& s : shakers) {
        const std::string n = s.name;
        // A local copy, so the shape functions below can capture just the paint by value and do
        // not depend on the loop's entry.
        const Paint body = s.body;
        Item shaker = MakeItem(r, {.name = n,
                                   .type = s.type,
                                   .at = s.at,
                                   .hitSize = {0.06f, 0.12f, 0.06f},
                                   .hitCenter = {0, 0.05f, 0},
                                   .picks = 1,
                                   .drops = 1,
                                   .shapes = [body](Build& b) { ShakerShape(b, body); }});
        Target spot =
            MakeTarget(r, {.name = "Dummy_" + n + "_Pouring_Effect",
                           .at = overPlate,
                           .hitSize = {0.3f, 0.25f, 0.3f},
                           .restEuler = {0, 0, 150},
                           .ghost = [body](Build& b) {
                               Build turned = Build::Object("Shaker", b).Euler({0, 0, 150});
                               ShakerShape(turned, body);
                           }});
        // Three shakes of 0.03, the last ending at 1.6 s, just before the second mark at 1.7 s.
        // Only the height is animated, so the 150 degree turn set in the shapes stays as it is
        // throughout.
        ActionCopy pour =
            MakeActionCopy(r, {.name = "Actual_" + n + "_Pouring_Effect",
                               .at = overPlate,
                               .length = 2.3f,
                               .tracks = {{"Shaker",
                                           AnimatedProperty::PositionY,
                                           {{0.0f, 0.0f},
                                            {0.6f, 0.03f},
                                            {0.8f, 0.0f},
                                            {1.0f, 0.03f},
                                            {1.2f, 0.0f},
                                            {1.4f, 0.03f},
                                            {1.6f, 0.0f}}}},
                               .marks = {0.5f, 1.7f, 2.1f},
                               .shapes = [body](Build& b) {
                                   Build turned = Build::Object("Shaker", b).Euler({0, 0, 150});
                                   ShakerShape(turned, body);
                               }});
        // The turned shaker has its cap at about (-0.048, -0.082) from its root. The grains start
        // at (-0.045, -0.1), just below it, so they seem to come out of the cap. A change to the
        // 150 degrees calls for a new offset here.
        engine::GameObject* grains =
            MakeParticles(r, {.name = n + "_Particles",
                              .at = overPlate + glm::vec3(-0.045f, -0.1f, 0),
                              .count = 9,
                              .diameter = 0.009f,
                              .spread = 0.03f,
                              .fall = {0, -0.1f, 0},
                              .period = 0.5f,
                              .paint = s.grains});
        seasoning[shakerIndex++] = pour;
        // The script has separate fields for each shaker. Whatever is not salt is taken as pepper,
        // so a third entry in the list would need a branch of its own as well as a larger
        // seasoning array.
        if (s.type == Item_Types::Salt) {
            eggs->Salt = shaker;
            eggs->Dummy_Salt_Pouring_Effect = spot;
            eggs->Actual_Salt_Pouring_Effect = pour;
            eggs->Salt_Particles = grains;
        } else {
            eggs->Pepper = shaker;
            eggs->Dummy_Pepper_Pouring_Effect = spot;
            eggs->Actual_Pepper_Pouring_Effect = pour;
            eggs->Pepper_Particles = grains;
        }
    }

    // --- the wiring: each scene event to the step that answers it
    Bind(pan.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_01_FringPan_Picked);
    Bind(panSpot.receiver->Item_Action_Event, eggs,
         &Scrambled_Eggs::Egg_011_FryingPan_Placed_On_Stove);
    // Knob (Open_Behaviour, Action_Event): bound by step 2 at run time.
    Bind(butter.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_02_Butter_Picked);
    // From here on, each index into My_events is the position of a time in that copy's marks list.
    // Adding or removing a mark shifts the later indexes, and the lines below have to follow.
    Bind(melting.relay->My_events[0], eggs, &Scrambled_Eggs::Egg_021_Butter_melting_Start);
    Bind(melting.relay->My_events[1], eggs, &Scrambled_Eggs::Egg_022_Butter_melting_Ended);
    for (const Item& egg : eggItems)
        Bind(egg.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_03_Egg_Picked);
    // All three eggs share this one target, so the step runs once for each egg that lands, and the
    // marks of the cracking copy follow each time.
    Bind(crackSpot.receiver->Item_Action_Event, eggs, &Scrambled_Eggs::Egg_031_Add_Egg_to_Bowl);
    Bind(cracking.relay->My_events[0], eggs, &Scrambled_Eggs::Egg_032_Egg_Adding_Start);
    // Step 11 switches this copy off, so the done step rides on the same mark.
    Bind(cracking.relay->My_events[1], eggs, &Scrambled_Eggs::Egg_033_Egg_Adding_Ended);
    // Second listener on the same mark; keep it after the Ended step above.
    Bind(cracking.relay->My_events[1], eggs, &Scrambled_Eggs::Egg_034_Done_Adding_Eggs);
    Bind(whisk.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_04_Spoon_Picked);
    Bind(whiskSpot.receiver->Item_Action_Event, eggs, &Scrambled_Eggs::Egg_041_Add_Spoon_To_Bowl);
    Bind(beating.relay->My_events[0], eggs, &Scrambled_Eggs::Egg_042_Spoon_Mixing_Start);
    Bind(beating.relay->My_events[1], eggs, &Scrambled_Eggs::Egg_043_Spoon_Mixing_Ended);
    Bind(beating.relay->My_events[2], eggs, &Scrambled_Eggs::Egg_044_Done_Mixing_Eggs);
    Bind(bowl.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_05_Bowl_Egg_Mixtre_Picked);
    Bind(pourSpot.receiver->Item_Action_Event, eggs, &Scrambled_Eggs::Egg_051_Add_Mixture_To_Pan);
    Bind(pouring.relay->My_events[0], eggs, &Scrambled_Eggs::Egg_052_Egg_Pourig_Start);
    Bind(pouring.relay->My_events[1], eggs, &Scrambled_Eggs::Egg_053_Egg_Pourig_End);
    Bind(pouring.relay->My_events[2], eggs, &Scrambled_Eggs::Egg_054_Done_Pouring_Eggs);
    Bind(spatula.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_06_Big_Spoon_Picked);
    Bind(stirSpot.receiver->Item_Action_Event, eggs,
         &Scrambled_Eggs::Egg_061_Big_Spoon_Added_To_Pan);
    Bind(stirring.relay->My_events[0], eggs, &Scrambled_Eggs::Egg_062_Big_Spoon_Stirring_Start);
    Bind(stirring.relay->My_events[1], eggs, &Scrambled_Eggs::Egg_0621_Big_Spoon_Picked_Egg);
    // This mark has two listeners: the script's step, and the switch below that clears the pan.
    // Both fall at 2.5 s, when the scoop vanishes from the spatula.
    Bind(stirring.relay->My_events[2], eggs, &Scrambled_Eggs::Egg_063_Big_Spoon_Placed_Egg);
    // The eggs have moved onto the plate: the pan no longer shows them.
    BindSwitch(stirring.relay->My_events[2], eggs->Frying_Pan_Scrumbled_Egg_Coocked,
               Switching::Off);
    Bind(stirring.relay->My_events[3], eggs, &Scrambled_Eggs::Egg_064_Done_Big_Spoon_Stirring);
    // No step hides the stirring copy; it has nothing left to show once the eggs are plated.
    BindSwitch(stirring.relay->My_events[3], stirring, Switching::Off);
    Bind(plate.flight->Picked_Event[0], eggs, &Scrambled_Eggs::Egg_07_Plate_Picked);
    Bind(plate.flight->Picked_Event[1], eggs,
         &Scrambled_Eggs::Egg_08_Finally_Plate_Picked_For_Delivery);
    Bind(tableSpot.receiver->Item_Action_Event, eggs, &Scrambled_Eggs::Egg_071_Plate_Placed);
    // Salt and pepper picks and drops (steps 31, 32, 36, 37): bound by the script at run time.
    game::AnimmationEventHandler* salt = seasoning[0].relay;
    // The three marks are 0.5, 1.7 and 2.1 s. The copy lasts 2.3 s, so the done step still comes
    // while it is running.
    Bind(salt->My_events[0], eggs, &Scrambled_Eggs::Egg_0721_Salt_Adding_Start);
    Bind(salt->My_events[1], eggs, &Scrambled_Eggs::Egg_0722_Salt_Adding_Ended);
    Bind(salt->My_events[2], eggs, &Scrambled_Eggs::Egg_0723_Done_Adding_Salt);
    game::AnimmationEventHandler* pepper = seasoning[1].relay;
    Bind(pepper->My_events[0], eggs, &Scrambled_Eggs::Egg_0732_Pepper_Adding_Start);
    Bind(pepper->My_events[1], eggs, &Scrambled_Eggs::Egg_0733_Pepper_Adding_Ended);
    Bind(pepper->My_events[2], eggs, &Scrambled_Eggs::Egg_0734_Done_Adding_Pepper);

    // The window belongs to the site and not to this recipe's root, so it is given a callback. The
    // callback holds the plain script pointer and may be called only while the root exists.
    BindDeliveryWindow(site.delivery, root, [eggs] { eggs->Egg_081_Place_Delivery(); });

    // Switched off last, once everything is built and wired, so the recipe stays hidden until the
    // holder's root is switched on. Objects switched off one by one above stay off even then,
    // until a step or a binding shows them.
    root.Off();
    return {game::Recipe::Scrambled_Egg, root};
}

}  // namespace content

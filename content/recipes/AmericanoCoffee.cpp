// The black coffee, laid out in the kitchen's own coordinates along the west side counter:
// the coffee machine stands in its middle, the powder and the water to its north, the tray with
// the cup to its south. The player starts facing the machine.
#include "content/recipes/AmericanoCoffee.h"

#include "content/Build.h"
#include "content/recipes/DrinkStation.h"
#include "content/recipes/RecipeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/Americano_Coffee.h"
#include "game/recipes/AnimmationEventHandler.h"

namespace content {

namespace {

using engine::Transform;
using game::Americano_Coffee;
using game::Item_Types;

// All five spots share the height 0.90, so a change to the counter's height has to reach every one
// of them. A larger z is further north.
constexpr glm::vec3 kPowder{-5.45f, 0.90f, 0.15f};
constexpr glm::vec3 kGallon{-5.45f, 0.90f, 0.55f};
constexpr glm::vec3 kKettle{-5.22f, 0.90f, -0.45f};
constexpr glm::vec3 kTray{-5.40f, 0.90f, -1.95f};
// 0.60 south of the tray. With hit boxes 0.26 and 0.18 deep, about 0.38 stays free between the
// tray and a kettle put down here.
constexpr glm::vec3 kKettleAfter{-5.40f, 0.90f, -2.55f};
// The cup stands on the tray, a little off its middle.
constexpr glm::vec3 kCupOnTray{0.0f, 0.02f, 0.05f};

// Built upwards from its origin: the body is 0.26 high and centred at 0.13, so its bottom is at 0
// and the gallon stands on the point where it is placed. The item, the ghost and the pouring copy
// all use this shape, so a change shows in all three.
void GallonShape(Build& b) {
    Build::Object("Body", b)
        .At({0, 0.13f, 0})
        .RoundedBox({0.14f, 0.26f, 0.14f}, 0.03f, food::Water);
    Build::Object("Neck", b).At({0, 0.28f, 0}).Cylinder(0.05f, 0.04f, food::Ceramic);
    Build::Object("Grip", b)
        .At({0.07f, 0.2f, 0})
        .RoundedBox({0.02f, 0.08f, 0.04f}, 0.008f, food::Ceramic);
}

// The board is 0.02 thick and centred at 0.01, so its top is at 0.02, the height of kCupOnTray.
// The saucer takes its place from the same constant, 0.005 lower, and so follows the cup if that
// is moved.
void TrayShape(Build& b) {
    Build::Object("Board", b)
        .At({0, 0.01f, 0})
        .RoundedBox({0.34f, 0.02f, 0.24f}, 0.006f, paint::DarkWood);
    Build::Object("Saucer", b)
        .At(kCupOnTray + glm::vec3(0, -0.005f, 0))
        .Lathe(engine::LatheShape::Plate, 0.13f, 0.01f, food::Crockery);
}

}  // namespace

// Works in three stages: the root with its component and start markers, then each station with its
// item, target, pouring copy and particles, and last the event wiring. Wiring needs the parts
// returned by the earlier stages, so it has to stay at the end. The whole recipe is returned
// switched off.
game::Recipe_Holder BuildAmericanoCoffee(const RecipeSite& site) {
    Build root = RecipeRoot(site, "Americano_Coffee");
    Transform* r = root.transform();
    auto* coffee = root.Add<Americano_Coffee>();
    coffee->_Utensils_Refrences = site.utensils;
    // Without a look camera no hand slots are made and the rest is still built. The list names the
    // type of each item made below; a new item to carry needs its type added here.
    if (site.lookCamera)
        MakeHandSlots(root, site.lookCamera,
                      {Item_Types::Coofee_Grains, Item_Types::Water, Item_Types::CoffeeKettle,
                       Item_Types::Tray});

    // Takes its z from the machine, so the player stands straight across from it even if the
    // machine is moved along the counter. The yaw of -90 turns the view west, towards the counter.
    coffee->Start_Standing_Pos = Build::Object("Start_Standing_Pos", r)
                                     .At({kDrinkStandX, 0.0f, kMachine.z})
                                     .Euler({0, -90, 0});
    coffee->Start_look_At = Build::Object("Start_look_At", r).At(kMachine);
    coffee->Delivery_Taker_Obj =
        Build::Object("Delivery_Taker_Obj", r).At({0.0f, 1.1f, 4.9f}).transform();
    coffee->Dummy_Kettle_Pos = Build::Object("Dummy_Kettle_Pos", r).At(kKettleAfter).transform();

    // --- the machine: its switch, the light and steam while it brews
    const DrinkMachine machine = MakeDrinkMachine(r, "Coffee_Machine");
    // The switch is used twice: the component holds it here, and its openable starts the brewing
    // step in the wiring below.
    coffee->Coffee_Machine = machine.power;
    coffee->Coffee_Machine_On_Effect = machine.brewing;

    // --- the powder into the machine's top
    Item powder = MakeItem(r, {.name = "Coffee_Powder",
                               .type = Item_Types::Coofee_Grains,
                               .at = kPowder,
                               .hitSize = {0.1f, 0.15f, 0.1f},
                               .hitCenter = {0, 0.06f, 0},
                               .shapes = [](Build& b) { JarShape(b, food::CoffeePowder); }});
    coffee->Coffee_Powder = powder;
    // The hit box is 0.4 wide against the jar's 0.1, which makes the machine's top an easy target
    // to aim at.
    Target powderSpot = MakeTarget(
        r, {.name = "Dummy_Coffee_Powder_Pouring_Effect",
            .at = kMachineTop,
            .hitSize = {0.4f, 0.3f, 0.4f},
            .hitCenter = {0, 0.12f, 0},
            .restAt = {0.05f, 0.12f, 0},
            .restEuler = {0, 0, 100},
            .ghost = [](Build& b) {
                // The same offset and tilt as restAt and restEuler above, so the ghost shows where
                // the jar will rest; change them together. At 100 degrees the jar is 10 past
                // level, with its mouth pointing slightly down.
                Build tipped = Build::Object("Jar", b).At({0.05f, 0.12f, 0}).Euler({0, 0, 100});
                JarShape(tipped, food::CoffeePowder);
            }});
    coffee->Dummy_Coffee_Powder_Pouring_Effect = powderSpot;
    // The pouring copy, the target and the particles all take their place from kMachineTop, so
    // they stay together when the machine changes.
    ActionCopy powderPour =
        MakePourCopy(r, {.name = "Actual_Coffee_Powder_Pouring_Effect",
                         .at = kMachineTop,
                         .height = 0.16f,
                         .stream = food::CoffeePowder,
                         .streamWidth = 0.018f,
                         .grains = true,
                         .item = [](Build& b) { JarShape(b, food::CoffeePowder); }});
    coffee->Actual_Coffee_Powder_Pouring_Effect = powderPour;
    coffee->Coffee_Powder_Particles = MakeParticles(r, {.name = "Coffee_Powder_Particles",
                                                        .at = kMachineTop + glm::vec3(0, 0.1f, 0),
                                                        .count = 8,
                                                        .diameter = 0.012f,
                                                        .spread = 0.02f,
                                                        .fall = {0, -0.1f, 0},
                                                        .period = 0.5f,
                                                        .paint = food::CoffeePowder});

    // --- the water into the machine's tank
    Item gallon = MakeItem(r, {.name = "Water_Gallan",
                               .type = Item_Types::Water,
                               .at = kGallon,
                               .hitSize = {0.16f, 0.3f, 0.16f},
                               .hitCenter = {0, 0.14f, 0},
                               .shapes = GallonShape});
    coffee->Water_Gallan = gallon;
    // The place and hit box are the same as the powder target's, so the two boxes coincide
    // exactly. Only the resting offset differs, to suit the larger gallon.
    Target waterSpot = MakeTarget(
        r, {.name = "Dummy_Water_Pouring_Effect",
            .at = kMachineTop,
            .hitSize = {0.4f, 0.3f, 0.4f},
            .hitCenter = {0, 0.12f, 0},
            .restAt = {0.06f, 0.14f, 0},
            .restEuler = {0, 0, 100},
            .ghost = [](Build& b) {
                Build tipped = Build::Object("Gallon", b).At({0.06f, 0.14f, 0}).Euler({0, 0, 100});
                GallonShape(tipped);
            }});
    coffee->Dummy_Water_Pouring_Effect = waterSpot;
    ActionCopy waterPour = MakePourCopy(r, {.name = "Actual_Water_Pouring_Effect",
                                            .at = kMachineTop,
                                            .height = 0.2f,
                                            .stream = food::Water,
                                            .streamWidth = 0.025f,
                                            .item = GallonShape});
    coffee->Actual_Water_Pouring_Effect = waterPour;
    // Despite its name, fall is a direction of movement: the positive y sends these drops up like
    // a splash, while the powder's negative y sends its grains down.
    coffee->Water_Particles = MakeParticles(r, {.name = "Water_Particles",
                                                .at = kMachineTop + glm::vec3(0, 0.06f, 0),
                                                .count = 6,
                                                .diameter = 0.015f,
                                                .spread = 0.04f,
                                                .fall = {0, 0.08f, 0},
                                                .period = 0.4f,
                                                .paint = food::Water});

    // --- the kettle, brewed into, poured into the cup on the tray
    Item kettle = MakeItem(r, {.name = "Kettle",
                               .type = Item_Types::CoffeeKettle,
                               .at = kKettle,
                               .hitSize = {0.2f, 0.2f, 0.18f},
                               .hitCenter = {0, 0.09f, 0},
                               .shapes = [](Build& b) { KettleShape(b, paint::Steel); }});
    coffee->Kettle = kettle;
    Item tray = MakeItem(r, {.name = "Tray",
                             .type = Item_Types::Tray,
                             .at = kTray,
                             .hitSize = {0.36f, 0.14f, 0.26f},
                             .hitCenter = {0, 0.05f, 0},
                             .shapes = [](Build& b) {
                                 TrayShape(b);
                                 // The name "Cup" is what the Find below looks for, so the two
                                 // must be changed together.
                                 Build cup = Build::Object("Cup", b).At(kCupOnTray);
                                 CupShape(cup, food::Crockery);
                             }});
    coffee->Tray = tray;
    // The cup exists only once MakeItem has built the tray's shapes, so it is looked up afterwards
    // to receive its coffee.
    Build cup(tray.go->transform()->Find("Cup")->gameObject);
    coffee->Coffee_Cup_Fill_Effect = CupFill(cup, "Coffee_Cup_Fill_Effect", food::Coffee);
    // Adds up to (-5.40, 0.90 + 0.02 + 0.10, -1.95 + 0.05) = (-5.40, 1.02, -1.90). The target, the
    // pouring copy and the steam use this fixed point under the recipe's root, so they do not move
    // with the tray.
    const glm::vec3 cupAt = kTray + kCupOnTray + glm::vec3(0, 0.1f, 0);
    Target cupSpot = MakeTarget(
        r,
        {.name = "Dummy_Coffee_Pouring_Effect",
         .at = cupAt,
         .hitSize = {0.3f, 0.3f, 0.3f},
         .hitCenter = {0, 0.1f, 0},
         .restAt = {0.08f, 0.14f, 0},
         .restEuler = {0, 0, 70},
         .ghost = [](Build& b) {
             // The half turn about y brings the spout to the front and also reverses the sense of
             // a tilt about z, so -70 here leans the same way as the 70 in restEuler.
             Build tipped = Build::Object("Kettle", b).At({0.08f, 0.14f, 0}).Euler({0, 180, -70});
             KettleShape(tipped, paint::Steel);
         }});
    coffee->Dummy_Coffee_Pouring_Effect = cupSpot;
    // The tilt of 70 matches the ghost's. The kettle is turned inside the copy, so the tilt itself
    // keeps its positive sign.
    ActionCopy coffeePour =
        MakePourCopy(r, {.name = "Actual_Coffee_Pouring_Effect",
                         .at = cupAt,
                         .height = 0.16f,
                         .tilt = 70.0f,
                         .stream = food::Coffee,
                         .streamWidth = 0.015f,
                         .item = [](Build& b) {
                             // The spout leads the tip.
                             Build turned = Build::Object("Kettle", b).Euler({0, 180, 0});
                             KettleShape(turned, paint::Steel);
                         }});
    coffee->Actual_Coffee_Pouring_Effect = coffeePour;
    // Painted as steam and moving upwards, 0.02 above the pouring point.
    coffee->Kettle_fluid_Particles = MakeParticles(r, {.name = "Kettle_fluid_Particles",
                                                       .at = cupAt + glm::vec3(0, 0.02f, 0),
                                                       .count = 5,
                                                       .diameter = 0.012f,
                                                       .spread = 0.015f,
                                                       .fall = {0, 0.05f, 0},
                                                       .period = 0.4f,
                                                       .paint = food::Steam});

    // --- the wiring: each scene event to the step that answers it
    using A = Americano_Coffee;
    // Powder, water and coffee share one pattern of five steps: the item is picked, it is put on
    // its target, then the pouring copy's relay reports start, end and done as events 0, 1 and 2.
    // Powder takes steps 1 to 5, water 6 to 10 and the machine's switch is step 11. A handler
    // bound to the wrong index would run at the wrong moment of the pour.
    Bind(powder.flight->Picked_Event[0], coffee, &A::Coffee_01_Coffee_Powder_Picked);
    Bind(powderSpot.receiver->Item_Action_Event, coffee,
         &A::Coffee_011_Coffee_Powder_Add_to_Machine);
    Bind(powderPour.relay->My_events[0], coffee, &A::Coffee_012_Coffee_Pouring_Strat);
    Bind(powderPour.relay->My_events[1], coffee, &A::Coffee_013_Coffee_Pouring_End);
    Bind(powderPour.relay->My_events[2], coffee, &A::Coffee_014_Done_Coffee_Pouring);
    Bind(gallon.flight->Picked_Event[0], coffee, &A::Coffee_02_Water_Picked);
    Bind(waterSpot.receiver->Item_Action_Event, coffee, &A::Coffee_021_Water_Add_to_Machine);
    Bind(waterPour.relay->My_events[0], coffee, &A::Coffee_022_Water_Pouring_Strat);
    Bind(waterPour.relay->My_events[1], coffee, &A::Coffee_023_Water_Pouring_End);
    Bind(waterPour.relay->My_events[2], coffee, &A::Coffee_024_Done_Water_Pouring);
    Bind(machine.power.openable->Open_Behaviour, coffee, &A::Coffee_03_MAchine_Turn_ON);
    // The timer's completion (step 12) is bound by step 11 at run time.
    Bind(kettle.flight->Picked_Event[0], coffee, &A::Coffee_04_Kettle_Picked);
    // The kettle's round follows the brewing as steps 13 to 17, then the tray is picked as step 18
    // and handed over as step 19.
    Bind(cupSpot.receiver->Item_Action_Event, coffee, &A::Coffee_041_Kettle_Add_to_Cup);
    Bind(coffeePour.relay->My_events[0], coffee, &A::Coffee_042_Coffee_Pouring_Strat);
    Bind(coffeePour.relay->My_events[1], coffee, &A::Coffee_043_Coffee_Pouring_End);
    Bind(coffeePour.relay->My_events[2], coffee, &A::Coffee_044_Done_Coffee_Pouring);
    Bind(tray.flight->Picked_Event[0], coffee, &A::Coffee_05_Prepared_Coffee_Picked);
    // The window comes from the site instead of being built here. The lambda holds a plain pointer
    // to the component, so the recipe's root has to outlive the binding.
    BindDeliveryWindow(site.delivery, root, [coffee] { coffee->Coffee_051_Place_Delivery(); });

    // Switched off only after every part is built and bound, so turning on the root is enough to
    // bring up the finished recipe.
    root.Off();
    return {game::Recipe::Americano_Coffee, root};
}

}  // namespace content

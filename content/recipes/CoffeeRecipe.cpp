// The coffee, laid out in the kitchen's own coordinates. The player starts by the recipe
// screen on the north wall; footprints lead her to the coffee machine on the west side
// counter, where the kettle, powder and the rest wait either side of it, and later on to the
// delivery window.
#include "content/recipes/CoffeeRecipe.h"

#include <string>

#include "content/Build.h"
#include "content/recipes/DrinkStation.h"
#include "content/recipes/RecipeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"
#include "game/recipes/Coffee_Recipie.h"

namespace content {

namespace {

using engine::AnimatedProperty;
using engine::Transform;
using game::Coffee_Recipie;
using game::Item_Types;

// The five items stand along one counter in order of falling z, with a gap between the powder at
// 0.05 and the sugar at -1.55. kCup is more than a starting place: the pouring target, the pour
// copy, the particles, the foam and the aroma are all offset from it, so moving it moves the whole
// pouring scene.
constexpr glm::vec3 kKettle{-5.45f, 0.90f, 0.45f};
constexpr glm::vec3 kPowder{-5.45f, 0.90f, 0.05f};
constexpr glm::vec3 kSugar{-5.45f, 0.90f, -1.55f};
constexpr glm::vec3 kMilk{-5.50f, 0.90f, -1.85f};
constexpr glm::vec3 kCup{-5.40f, 0.90f, -2.30f};
constexpr glm::vec3 kStart{-2.6f, 0.0f, 2.6f};
constexpr glm::vec3 kMachineStand{-4.2f, 0.0f, -1.0f};
constexpr glm::vec3 kWindowStand{0.0f, 0.0f, 3.9f};
// Shared by the drop pose at the machine's opening, the Tilt track and the counter-turn of each
// stream. These have to agree, or the streams no longer hang straight while the containers are
// tipped.
constexpr float kPourTilt = 100.0f;

// Footprints from `from` to `to` on the floor, named as the guide's are read, off.
engine::GameObject* Footprints(Transform* r, const std::string& name, const glm::vec3& from,
                               const glm::vec3& to, int count) {
    // Each print lies a fraction of the way from one end to the other and is pushed sideways in
    // turn. The two ends must differ in x or z, because the sideways direction is normalized from
    // their difference. A count of zero leaves an empty group.
    Build group = Build::Object(name, r);
    const glm::vec3 way = to - from;
    // A yaw of 0 looks along +z, hence x before z. The trail to the machine runs (-1.3, 0, -3.6),
    // which gives about -160 degrees.
    const float heading = glm::degrees(std::atan2(way.x, way.z));
    for (int k = 0; k < count; ++k) {
        // Counting from k + 1 leaves the start bare and puts the last print level with the end:
        // with 8 prints the first is at 1/8 and the last at 1.
        const float t = static_cast<float>(k + 1) / static_cast<float>(count);
        const float side = k % 2 == 0 ? -0.1f : 0.1f;
        // Swapping x and z and negating one gives a direction at right angles to the way on the
        // floor. The alternating 0.1 to either side sets left and right prints 0.2 apart.
        const glm::vec3 across = glm::normalize(glm::vec3(way.z, 0, -way.x)) * side;
        // The 0.01 lift keeps the print from lying in the same plane as the floor.
        Build step = Build::Object("Footprint" + std::to_string(k), group)
                         .At(from + way * t + across + glm::vec3(0, 0.01f, 0))
                         .Euler({0, heading, 0});
        // The stretch sits on the child, twice as long in local z as in x, so it follows the
        // heading given to its parent.
        Build::Object("Print", step)
            .Scale({0.6f, 1.0f, 1.2f})
            .Cylinder(0.16f, 0.01f, paint::Marking);
    }
    return group.Off();
}

// A container tipped in the ingredients copy, with its own stream hanging from its mouth.
void Poured(Build& tilt, const std::string& name, const Shapes& shapes, const Paint& stream,
            float mouth) {
    // The name given here is half of a path: the ingredients copy shows and hides
    // "Tilt/<name>/Stream", and the builder looks the containers up by the same names.
    Build container = Build::Object(name, tilt);
    shapes(container);
    // The stream is turned back by the pour angle, so at full tilt the two rotations cancel (100 -
    // 100 = 0) and it points straight down from the mouth.
    Build s = Build::Object("Stream", container).At({0, mouth, 0}).Euler({0, 0, -kPourTilt});
    // Lowered by half its 0.16 length, so that the flow begins at the mouth instead of being
    // centred on it.
    Build::Object("Flow", s).At({0, -0.08f, 0}).Cylinder(0.02f, 0.16f, stream);
    // The containers share one place under the same Tilt, so each starts hidden and is switched on
    // separately through the script's references.
    container.Off();
}

void CupOnSaucer(Build& b) {
    Build::Object("Saucer", b)
        .At({0, 0.005f, 0})
        .Lathe(engine::LatheShape::Plate, 0.13f, 0.01f, food::Crockery);
    // Raised by the saucer's 0.01 thickness. The builder finds this child by the name "Mug" to put
    // the coffee in it.
    Build cup = Build::Object("Mug", b).At({0, 0.01f, 0});
    CupShape(cup, food::Crockery);
}

}  // namespace

// Pieces are made first and stored in the script's fields, then their events are bound to the
// script's steps, since binding needs the receivers, relays and pick events of finished pieces.
// Names passed to the helpers matter where tracks or Find calls refer to them.
game::Recipe_Holder BuildCoffeeRecipe(const RecipeSite& site) {
    Build root = RecipeRoot(site, "Coffee_Recipie");
    Transform* r = root.transform();
    auto* coffee = root.Add<Coffee_Recipie>();
    coffee->_Utensils_Refrences = site.utensils;
    // Without a look camera the hand slots are left out and the rest is still built. The list
    // holds the types of the five items made below, so a new item to carry needs its type added
    // here too.
    if (site.lookCamera)
        MakeHandSlots(
            root, site.lookCamera,
            {Item_Types::CoffeeKettle, Item_Types::Coofee_Grains, Item_Types::Container_Sugar,
             Item_Types::Container_Milk, Item_Types::Coofee_Mug});
    coffee->PlayerStartPosition =
        Build::Object("PlayerStartPosition", r).At(kStart).Euler({0, -31, 0}).transform();
    coffee->Char_Pos = Build::Object("Char_Pos", r).At(kMachine).transform();
    coffee->Start_look_At = Build::Object("Start_look_At", r).At(kMachine);
    // The yaw of -90 faces her along -x, toward the counter. The tutorial also places its arrival
    // trigger around this point, so moving it moves the spot where cooking begins.
    coffee->Start_Standing_Pos =
        Build::Object("Stand_Pos_Rot", r).At(kMachineStand).Euler({0, -90, 0});
    coffee->Delivery_Taker_Obj =
        Build::Object("Delivery_Taker_Obj", r).At({0.0f, 1.1f, 4.9f}).transform();

    // --- the machine
    const DrinkMachine machine = MakeDrinkMachine(r, "Coffee_Maching");
    coffee->Coffee_Maching = machine.power;
    coffee->Coffee_Preperation_Effect = machine.brewing;
    // Stands at the same brew spot as the kettle's placement target below, so the two must move
    // together.
    coffee->Coffee_kettle_Parent = Build::Object("Coffee_kettle_Parent", r).At(kBrewSpot);

    // --- the kettle: into the machine, later over the cup
    Item kettle = MakeItem(r, {.name = "Coffee_Kettle",
                               .type = Item_Types::CoffeeKettle,
                               .at = kKettle,
                               .hitSize = {0.2f, 0.2f, 0.18f},
                               .hitCenter = {0, 0.09f, 0},
                               .shapes = [](Build& b) { KettleShape(b, paint::Steel); }});
    // Both picks raise the one step; its counter tells them apart.
    kettle.flight->Should_Use_Pick_Event_Counter = false;
    coffee->Coffee_Kettle = kettle;
    Target inMachine = MakeTarget(r, {.name = "Dummy_Coffee_Place_Effect",
                                      .at = kBrewSpot,
                                      .hitSize = {0.3f, 0.3f, 0.3f},
                                      .hitCenter = {0, 0.1f, 0},
                                      .ghost = [](Build& b) { KettleShape(b, paint::Steel); }});
    AddKitchenGlow(inMachine);
    coffee->Dummy_Coffee_Place_Effect = inMachine;

    // --- powder, sugar and milk, each poured through the machine's top opening
    Item powder = MakeItem(r, {.name = "Coffee_Powder",
                               .type = Item_Types::Coofee_Grains,
                               .at = kPowder,
                               .hitSize = {0.1f, 0.15f, 0.1f},
                               .hitCenter = {0, 0.06f, 0},
                               .shapes = [](Build& b) { JarShape(b, food::CoffeePowder); }});
    coffee->Coffee_Powder = powder;
    Item sugar = MakeItem(r, {.name = "Sugar",
                              .type = Item_Types::Container_Sugar,
                              .at = kSugar,
                              .hitSize = {0.1f, 0.15f, 0.1f},
                              .hitCenter = {0, 0.06f, 0},
                              .shapes = [](Build& b) { JarShape(b, food::Sugar); }});
    coffee->Sugar = sugar;
    Item milk = MakeItem(r, {.name = "Milk",
                             .type = Item_Types::Container_Milk,
                             .at = kMilk,
                             .hitSize = {0.1f, 0.24f, 0.1f},
                             .hitCenter = {0, 0.1f, 0},
                             .shapes = [](Build& b) { BottleShape(b, food::Milk); }});
    coffee->Milk = milk;
    // One target takes powder, sugar and milk in turn, which is why its ghost is a funnel and not
    // the shape of any one container.
    Target opening =
        MakeTarget(r, {.name = "Dummy_Ingredients_Pouring_Effect",
                       .at = kMachineTop,
                       .hitSize = {0.4f, 0.3f, 0.4f},
                       .hitCenter = {0, 0.12f, 0},
                       .restAt = {0.06f, 0.13f, 0},
                       .restEuler = {0, 0, kPourTilt},
                       .ghost = [](Build& b) {
                           Build::Object("Funnel", b)
                               .At({0, 0.04f, 0})
                               .Lathe(engine::LatheShape::Bowl, 0.16f, 0.08f, food::Ghost);
                       }});
    AddKitchenGlow(opening);
    coffee->Dummy_Ingredients_Pouring_Effect = opening;
    // The moment the container starts back upright and its stream stops. The tilt is complete at
    // 0.5 and the stream appears at 0.55, so it flows for 1.35. The container is upright at 2.35,
    // before the single mark at 2.4 reports the pour done.
    const float tipped = 1.9f;
    ActionCopy ingredients = MakeActionCopy(
        r, {.name = "Actual_ingredients_Poruing_Effect",
            .at = kMachineTop + glm::vec3(0.09f, 0.16f, 0),
            .length = 2.5f,
            .tracks = {{"Tilt",
                        AnimatedProperty::EulerZ,
                        {{0.0f, 0.0f}, {0.5f, kPourTilt}, {tipped, kPourTilt}, {2.35f, 0.0f}}}},
            .shown = {{"Tilt/dummy_Coffee_Container/Stream",
                       {{0.0f, false}, {0.55f, true}, {tipped, false}}},
                      {"Tilt/dummy_Sugar_Container/Stream",
                       {{0.0f, false}, {0.55f, true}, {tipped, false}}},
                      {"Tilt/dummy_Milk_Container/Stream",
                       {{0.0f, false}, {0.55f, true}, {tipped, false}}}},
            .marks = {2.4f},
            .shapes = [](Build& b) {
                // The track and the stream paths address this object by the name "Tilt".
                Build tilt = Build::Object("Tilt", b);
                Poured(
                    tilt, "dummy_Coffee_Container",
                    [](Build& c) { JarShape(c, food::CoffeePowder); }, food::CoffeePowder, 0.13f);
                Poured(
                    tilt, "dummy_Sugar_Container", [](Build& c) { JarShape(c, food::Sugar); },
                    food::Sugar, 0.13f);
                // The milk's mouth is higher than the jars', 0.21 against 0.13, because the bottle
                // is taller.
                Poured(
                    tilt, "dummy_Milk_Container", [](Build& c) { BottleShape(c, food::Milk); },
                    food::Milk, 0.21f);
            }});
    coffee->Actual_ingredients_Poruing_Effect = ingredients;
    // These lookups repeat the names given in the shapes above, and a rename has to be made in
    // both places and in the shown paths. Find must reach the containers even though they are
    // switched off.
    Transform* tilt = ingredients.go->transform()->Find("Tilt");
    coffee->dummy_Coffee_Container = tilt->Find("dummy_Coffee_Container")->gameObject;
    coffee->dummy_Sugar_Container = tilt->Find("dummy_Sugar_Container")->gameObject;
    coffee->dummy_Milk_Container = tilt->Find("dummy_Milk_Container")->gameObject;

    // --- the cup on its saucer, filled from the kettle
    Item cup = MakeItem(r, {.name = "Cup",
                            .type = Item_Types::Coofee_Mug,
                            .at = kCup,
                            .hitSize = {0.14f, 0.14f, 0.14f},
                            .hitCenter = {0, 0.05f, 0},
                            .shapes = CupOnSaucer});
    coffee->Cup = cup;
    // The fill is attached to the mug inside the item, not to the root, so that the coffee goes
    // with the cup when it is picked up.
    Build mug(cup.go->transform()->Find("Mug")->gameObject);
    coffee->Cup_Filling_Effect = CupFill(mug, "Cup_Filling_Effect", food::MilkCoffee);
    // Works out at (-5.40, 1.02, -2.30). The target and the pour copy both use it, so the kettle
    // pours where it was dropped.
    const glm::vec3 overCup = kCup + glm::vec3(0, 0.12f, 0);
    Target cupSpot = MakeTarget(
        r, {.name = "Dummy_Prepared_Coffee_Pour_Effect",
            .at = overCup,
            .hitSize = {0.3f, 0.3f, 0.3f},
            .hitCenter = {0, 0.1f, 0},
            .restAt = {0.08f, 0.14f, 0},
            .restEuler = {0, 0, 70},
            .ghost = [](Build& b) {
                // Repeats the target's rest offset and its 70 degrees of tilt, with the same half
                // turn that the pour copy gives its kettle.
                Build k = Build::Object("Kettle", b).At({0.08f, 0.14f, 0}).Euler({0, 180, -70});
                KettleShape(k, paint::Steel);
            }});
    AddKitchenGlow(cupSpot);
    coffee->Dummy_Prepared_Coffee_Pour_Effect = cupSpot;
    // Marks: pour start with the particles, two effects shown and hidden in turn, the
    // particles hidden, done.
    ActionCopy pour =
        MakePourCopy(r, {.name = "Actual_Prepared_Coffee_Pour_Effect",
                         .at = overCup,
                         .height = 0.16f,
                         .tilt = 70.0f,
                         .length = 3.0f,
                         .stream = food::Coffee,
                         .streamWidth = 0.015f,
                         .item =
                             [](Build& b) {
                                 Build turned = Build::Object("Kettle", b).Euler({0, 180, 0});
                                 KettleShape(turned, paint::Steel);
                             },
                         .marks = {0.5f, 0.6f, 0.8f, 1.3f, 1.5f, 2.0f, 2.3f, 2.9f}});
    coffee->Actual_Prepared_Coffee_Pour_Effect = pour;
    coffee->Cup_Filling_Particle_Effect = MakeParticles(r, {.name = "Cup_Filling_Particle_Effect",
                                                            .at = overCup + glm::vec3(0, -0.02f, 0),
                                                            .count = 6,
                                                            .diameter = 0.012f,
                                                            .spread = 0.02f,
                                                            .fall = {0, 0.06f, 0},
                                                            .period = 0.4f,
                                                            .paint = food::Steam});
    // Foam and aroma hang from the root at the cup's counter position, not from the cup, so they
    // do not follow it when it is carried.
    Build foam = Build::Object("Foam", r).At(kCup + glm::vec3(0, 0.09f, 0));
    Build::Object("Bubbles", foam).Cylinder(0.06f, 0.006f, food::Milk);
    Build aroma = Build::Object("Aroma", r).At(kCup + glm::vec3(0, 0.2f, 0));
    Build::Object("Wisp", aroma).Scale({1.0f, 2.0f, 1.0f}).Sphere(0.04f, food::Steam);
    // Both start hidden. Four marks of the pour, at 0.8, 1.3, 1.5 and 2.0, call the one step that
    // works through them, so adding an effect here means adding marks as well.
    coffee->All_Effects = {foam.Off(), aroma.Off()};

    // --- the way there and the way to the window; the tutorial stands her at the machine
    coffee->Foot_Steps_Start =
        Footprints(r, "Foot_Steps_Start", kStart, kMachineStand + glm::vec3(0.3f, 0, 0), 8);
    // Starts a little aside from where the first trail ends, and its last print lies at the window
    // stand. Ten prints over about 5.9 units give a stride near 0.6, against about 0.5 for the
    // eight prints of the first trail.
    coffee->Foot_Steps_End =
        Footprints(r, "Foot_Steps_End", kMachineStand + glm::vec3(0.4f, 0, 0.4f), kWindowStand, 10);

    // --- the wiring: each scene event to the step that answers it
    using C = Coffee_Recipie;
    // Slot 0 serves both picks of the kettle, from the counter and from the machine, because its
    // pick counter is turned off above.
    Bind(kettle.flight->Picked_Event[0], coffee, &C::C_00_Kettle_Picked);
    Bind(inMachine.receiver->Item_Action_Event, coffee, &C::C_01_Kettle_Placed_On_Coffee_Machine);
    // Placing the kettle over the cup raises the same step as placing it in the machine, so that
    // step has to tell the two apart by the recipe's progress.
    Bind(cupSpot.receiver->Item_Action_Event, coffee, &C::C_01_Kettle_Placed_On_Coffee_Machine);
    Bind(powder.flight->Picked_Event[0], coffee, &C::C_02_Picked_Coffee_Powder);
    Bind(sugar.flight->Picked_Event[0], coffee, &C::C_06_Picked_Sugar);
    Bind(milk.flight->Picked_Event[0], coffee, &C::C_07_Picked_Milk);
    // Raised once for each ingredient dropped at the opening, whatever the step's name says.
    Bind(opening.receiver->Item_Action_Event, coffee, &C::C_03_Interact_With_Coffee_Powder_Effect);
    // The ingredients copy and the last mark of the coffee pour both end in this step, so a change
    // to it affects both kinds of pour.
    Bind(ingredients.relay->My_events[0], coffee, &C::C_05_Done_Pouring_Coffee);
    Bind(machine.power.openable->Open_Behaviour, coffee, &C::C_08_Coffee_maker_Turned_ON);
    game::AnimmationEventHandler* marks = pour.relay;
    // The slots follow the order of the pour copy's marks list: slot 0 is 0.5, slot 1 is 0.6 and
    // slot 7 is 2.9. Inserting a mark shifts every later slot, and these bindings with it.
    Bind(marks->My_events[0], coffee, &C::C_0901_Coffee_Pouring_Start);
    Bind(marks->My_events[1], coffee, &C::C_09_Coffee_Pouring_Effect);
    for (int k = 2; k <= 5; ++k)
        Bind(marks->My_events[static_cast<size_t>(k)], coffee, &C::C_Particle_Effect_Activater);
    // The same step as slot 1, called a second time at 2.3 to hide the particles it showed at 0.6.
    Bind(marks->My_events[6], coffee, &C::C_09_Coffee_Pouring_Effect);
    Bind(marks->My_events[7], coffee, &C::C_05_Done_Pouring_Coffee);
    Bind(cup.flight->Picked_Event[0], coffee, &C::C_91_Prepared_Coffee_Picked);
    // The window belongs to the site and not to this root. The callback holds a plain pointer to
    // the script, so the script must exist whenever the window calls it.
    BindDeliveryWindow(site.delivery, root, [coffee] { coffee->C_10_Place_Delivery(); });

    root.Off();
    return {game::Recipe::Coffee, root};
}

// The position in the list carries the meaning, so repeats are deliberate: the opening appears
// after each of the three ingredients, and the machine at entry 8 is the switch-on after the last
// pour. The list has 13 entries, and the window passed in may be null and is stored as it is.
std::vector<engine::GameObject*> CoffeeHintOrder(engine::GameObject* coffeeRoot,
                                                 engine::GameObject* window) {
    // A null root, or one without the coffee script, gives an empty list. BuildCookingTutorial
    // replaces the front entry with the recipe screen's object, which it can do because it has
    // already checked for the script.
    auto* coffee = coffeeRoot ? coffeeRoot->GetComponent<Coffee_Recipie>() : nullptr;
    if (!coffee)
        return {};
    engine::GameObject* opening = coffee->Dummy_Ingredients_Pouring_Effect;
    return {coffee->Coffee_Maching,
            coffee->Dummy_Coffee_Place_Effect,
            coffee->Coffee_Powder,
            opening,
            coffee->Sugar,
            opening,
            coffee->Milk,
            opening,
            coffee->Coffee_Maching,
            coffee->Coffee_Kettle,
            coffee->Dummy_Prepared_Coffee_Pour_Effect,
            coffee->Cup,
            window};
}

}  // namespace content

// The fajita pizza, laid out in the kitchen's own coordinates on the middle table: the
// cutting board at its west end, the pan, sauce and dough along its back edge, the toppings
// along its front, the oven on its east end. The player starts north of the table.
#include "content/recipes/PizzaRecipe.h"

#include <cmath>
#include <string>

#include "content/Build.h"
#include "content/recipes/RecipeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"
#include "game/recipes/Pizza_Recipe.h"

namespace content {

namespace {

using engine::AnimatedProperty;
using engine::Transform;
using game::Item_Types;
using game::Pizza_Recipe;

// Height of the worktop. Shapes below have their base at their own origin, so an object placed at
// this height stands on the surface.
constexpr float kTop = 0.90f;
constexpr glm::vec3 kBoard{-0.8f, 0.935f, -0.5f};
// The crate is the one place that is not on or beside the table: it lies more than six units along
// x from the board, so the player has to fetch the tomato.
constexpr glm::vec3 kCrate{5.45f, 1.0f, 3.0f};
constexpr glm::vec3 kSliceBowl{-0.4f, kTop, -0.88f};
constexpr glm::vec3 kPanStart{-0.05f, kTop, -0.9f};
constexpr glm::vec3 kPan{0.1f, kTop, -0.45f};
constexpr glm::vec3 kDough{0.4f, kTop, -0.9f};
constexpr glm::vec3 kSauce{0.42f, kTop, -0.5f};
constexpr glm::vec3 kOven{1.15f, kTop, -0.62f};
constexpr glm::vec3 kTray{0.8f, kTop, -0.05f};
// Discs take their full width, so this radius is doubled for the dough: 0.28 across, which leaves
// a margin of 0.04 all round in the 0.36 pan.
constexpr float kPizzaRadius = 0.14f;

const Paint kDoughPaint{"PizzaDough", {0.96f, 0.87f, 0.66f, 1.0f}};
const Paint kCrust{"PizzaCrust", {0.85f, 0.58f, 0.28f, 1.0f}};
const Paint kSaucePaint{"PizzaSauce", {0.78f, 0.12f, 0.06f, 1.0f}};
const Paint kOnion{"Onion", {0.85f, 0.62f, 0.85f, 1.0f}};
const Paint kChicken{"Chicken", {0.93f, 0.80f, 0.60f, 1.0f}};
const Paint kCapsicum{"Capsicum", {0.20f, 0.65f, 0.20f, 1.0f}};
const Paint kJalapeno{"Jalapeno", {0.10f, 0.40f, 0.12f, 1.0f}};
const Paint kCheese{"Cheese", {1.00f, 0.85f, 0.30f, 1.0f}};
const Paint kMelted{"MeltedCheese", {1.00f, 0.80f, 0.35f, 0.85f}};

// Pieces scattered over a disc of `radius`, the same way every time.
template <class Piece>
void Scatter(Build& b, int count, float radius, Piece piece) {
    for (int k = 0; k < count; ++k) {
        const float a = 2.399963f * static_cast<float>(k);  // the golden angle
        // The square root spreads the pieces evenly by area instead of crowding them in the
        // middle, and the half step keeps the first off the centre and the last inside the edge.
        // With 8 pieces and a radius of 0.112, piece 0 lies 0.028 out and piece 7 about 0.108.
        const float r =
            radius * std::sqrt((static_cast<float>(k) + 0.5f) / static_cast<float>(count));
        // Turning each piece by its own placing angle keeps strips and chunks from lying parallel.
        Build p = Build::Object("Piece" + std::to_string(k), b)
                      .At({r * std::cos(a), 0.0f, r * std::sin(a)})
                      .Euler({0, glm::degrees(a), 0});
        piece(p);
    }
}

using Topping = void (*)(Build&, float);

// The topping functions share one signature, so the same function fills a bowl at a small radius
// and covers the pizza at a larger one. The number of pieces stays the same; only their spacing
// changes.
void Onions(Build& b, float radius) {
    Scatter(b, 7, radius, [](Build& p) {
        Build::Object("Ring", p).Euler({0, 0, 0}).Cylinder(0.03f, 0.006f, kOnion);
    });
}
void Chicken(Build& b, float radius) {
    Scatter(b, 8, radius, [](Build& p) {
        Build::Object("Chunk", p)
            .At({0, 0.008f, 0})
            .RoundedBox({0.03f, 0.016f, 0.022f}, 0.005f, kChicken);
    });
}
void Capsicum(Build& b, float radius) {
    Scatter(b, 9, radius, [](Build& p) {
        Build::Object("Strip", p).At({0, 0.004f, 0}).Box({0.04f, 0.008f, 0.008f}, kCapsicum);
    });
}
void Jalapenos(Build& b, float radius) {
    Scatter(b, 8, radius,
            [](Build& p) { Build::Object("Ring", p).Cylinder(0.02f, 0.006f, kJalapeno); });
}
void Tomatoes(Build& b, float radius) {
    Scatter(b, 6, radius,
            [](Build& p) { Build::Object("Slice", p).Cylinder(0.035f, 0.006f, food::Strawberry); });
}
void Cheese(Build& b, float radius) {
    Scatter(b, 14, radius, [](Build& p) {
        Build::Object("Shred", p).At({0, 0.004f, 0}).Box({0.03f, 0.006f, 0.006f}, kCheese);
    });
}

void BowlShape(Build& b) {
    Build::Object("Body", b)
        .At({0, 0.04f, 0})
        .Lathe(engine::LatheShape::Bowl, 0.18f, 0.08f, food::Crockery);
}

// A bowl of a topping, the pieces heaped inside.
Shapes ToppingBowl(Topping topping) {
    // The topping is captured by value because the returned shape function runs after this call
    // has ended.
    return [topping](Build& b) {
        BowlShape(b);
        Build inside = Build::Object("Inside", b).At({0, 0.05f, 0});
        topping(inside, 0.055f);
    };
}

// Serves as the pan itself and as the ghost of the table, oven and tray targets, so a change here
// shows in all of them. Its top is at 0.024, the height at which the pizza is stacked in the pan.
void PanShape(Build& b) {
    Build::Object("Pan", b)
        .At({0, 0.012f, 0})
        .Lathe(engine::LatheShape::Plate, 0.36f, 0.024f, paint::Steel);
}

void DoughDisc(Build& b, const Paint& paint) {
    Build::Object("Base", b).At({0, 0.01f, 0}).Cylinder(kPizzaRadius * 2.0f, 0.02f, paint);
}

// Holds the whole tomato and its slices as two sibling objects, so one item can change from whole
// to cut without being replaced. The recipe builder looks both up by name, so the names here and
// there must stay equal.
void TomatoShape(Build& b) {
    Build mesh = Build::Object("Tomato_Mesh", b).At({0, 0.035f, 0});
    mesh.Scale({1.0f, 0.85f, 1.0f}).Sphere(0.07f, food::Strawberry);
    // As a child of the mesh, the stalk disappears together with the whole tomato.
    Build::Object("Stalk", mesh).At({0, 0.035f, 0}).Cylinder(0.02f, 0.006f, food::Leaf);
    // The slices stand in a row from -0.045 to 0.045, tipped by 70 degrees so that they lean on
    // one another.
    Build slices = Build::Object("Tomato_Slices", b).At({0, 0.006f, 0});
    for (int k = 0; k < 4; ++k)
        Build::Object("Slice" + std::to_string(k), slices)
            .At({-0.045f + 0.03f * static_cast<float>(k), 0.0f, 0.0f})
            .Euler({0, 0, 70})
            .Cylinder(0.065f, 0.01f, food::Strawberry);
    // Off from the start, so the item and the ghost made from this shape both show a whole tomato.
    slices.Off();
}

// Handle and blade meet at x = -0.01, close to the origin, so the knife is placed and moved by the
// point where they join.
void KnifeShape(Build& b) {
    Build::Object("Handle", b).At({-0.06f, 0.008f, 0}).Box({0.1f, 0.016f, 0.022f}, paint::Black);
    Build::Object("Blade", b).At({0.06f, 0.004f, 0}).Box({0.14f, 0.006f, 0.03f}, paint::Steel);
}

void TrayShape(Build& b) {
    // The first child holds what is served on it.
    Build::Object("Pizza_Holder", b).At({0, 0.02f, 0});
    // Has to be created after the holder, which must remain the first child. The board is 0.02
    // thick with its base at the origin, so the holder lies exactly on its top.
    Build::Object("Board", b)
        .At({0, 0.01f, 0})
        .RoundedBox({0.44f, 0.02f, 0.44f}, 0.006f, paint::DarkWood);
}

void SauceBottle(Build& b, const Paint& sauce) {
    Build::Object("Bottle", b)
        .At({0, 0.08f, 0})
        .Lathe(engine::LatheShape::Bottle, 0.06f, 0.16f, sauce);
    Build::Object("Cap", b).At({0, 0.165f, 0}).Cylinder(0.025f, 0.02f, paint::White);
}

}  // namespace

// Puts the Pizza_Recipe script on the root, builds the props in roughly the order they are used,
// and stores each one in the script field that the steps work with. Nothing advances the recipe
// here: the bindings near the end connect picks, placements and animation marks to the script's
// steps.
game::Recipe_Holder BuildPizzaRecipe(const RecipeSite& site) {
    Build root = RecipeRoot(site, "Pizza_Recipe");
    Transform* r = root.transform();
    auto* pizza = root.Add<Pizza_Recipe>();
    pizza->_Utensils_Refrences = site.utensils;
    // The slots cover the five item types used below; an item of a new type needs its type added
    // here. Without a look camera no slots are made.
    if (site.lookCamera)
        MakeHandSlots(root, site.lookCamera,
                      {Item_Types::Bowl, Item_Types::Knife, Item_Types::Pizza_Pan,
                       Item_Types::Plate, Item_Types::Tray});

    // Turned half round because the table lies towards lower z from this spot.
    pizza->Start_Standing_Pos =
        Build::Object("Start_Standing_Pos", r).At({-0.4f, 0.0f, 0.75f}).Euler({0, 180, 0});
    pizza->Start_look_At = Build::Object("Start_look_At", r).At(kBoard);
    pizza->Delivery_Taker_Obj =
        Build::Object("Delivery_Taker_Obj", r).At({0.0f, 1.1f, 4.9f}).transform();
    pizza->tomatoPlace = Build::Object("tomatoPlace", r).At(kBoard).transform();

    // --- the tomato: from the crate, cut on the board, into the bowl
    Build crate = Build::Object("Tomato_Crates", r).At(kCrate);
    crate.RoundedBox({0.4f, 0.14f, 0.3f}, 0.01f, paint::Wood);
    // These four are only decoration belonging to the crate. The tomato the player takes is the
    // separate item below, resting a little higher, at 0.16 above the crate's origin against 0.09
    // for these.
    for (int k = 0; k < 4; ++k)
        Build::Object("Tomato" + std::to_string(k), crate)
            .At({-0.12f + 0.08f * static_cast<float>(k), 0.09f, 0.0f})
            .Sphere(0.07f, food::Strawberry);
    AddKitchenGlow(crate);
    pizza->Tomato_Crates = crate;
    // Picked twice, whole from the crate and sliced from the board, so it needs two pick events,
    // each bound to its own step. It carries the Bowl type and so shares that type's hand slot
    // with the real bowls.
    Item tomato = MakeItem(r, {.name = "Tomato",
                               .type = Item_Types::Bowl,
                               .at = kCrate + glm::vec3(0, 0.16f, 0),
                               .hitSize = {0.16f, 0.1f, 0.1f},
                               .hitCenter = {0, 0.03f, 0},
                               .picks = 2,
                               .drops = 2,
                               .shapes = TomatoShape});
    pizza->Tomato = tomato;
    // Both lookups depend on the child names given in TomatoShape, and the results are used at
    // once, so renaming a child there means changing it here.
    pizza->Tomato_Mesh = tomato.go->transform()->Find("Tomato_Mesh")->gameObject;
    pizza->Tomato_Slices = tomato.go->transform()->Find("Tomato_Slices")->gameObject;
    Target boardSpot = MakeTarget(r, {.name = "Dummy_Tomato_Place_Effect",
                                      .at = kBoard,
                                      .hitSize = {0.3f, 0.16f, 0.3f},
                                      .ghost = TomatoShape});
    pizza->Dummy_Tomato_Place_Effect = boardSpot;
    Item knife = MakeItem(r, {.name = "Knife",
                              .type = Item_Types::Knife,
                              .at = kBoard + glm::vec3(0, 0, 0.13f),
                              .hitSize = {0.26f, 0.04f, 0.06f},
                              .shapes = KnifeShape});
    pizza->Knife = knife;
    // Raised by 0.1 so that the ghost knife hovers over the tomato, which reaches about 0.065
    // above the board.
    Target knifeSpot = MakeTarget(r, {.name = "Dummy_Knife_Slicing_Effect",
                                      .at = kBoard + glm::vec3(0, 0.1f, 0),
                                      .hitSize = {0.3f, 0.2f, 0.3f},
                                      .ghost = KnifeShape});
    pizza->Dummy_Knife_Slicing_Effect = knifeSpot;
    // The knife chops twice in the two-second clip, down at 0.4 and 1.2 and up again at 0.8 and
    // 1.6. The mark at 1.9 comes after the last lift but before the end, and raises the relay's
    // first event, which finishes the slicing.
    ActionCopy slicing = MakeActionCopy(
        r, {.name = "Actual_Knife_Slicing_Effect",
            .at = kBoard + glm::vec3(0, 0.08f, 0),
            .length = 2.0f,
            .tracks = {{"Knife",
                        AnimatedProperty::PositionY,
                        {{0.0f, 0.05f}, {0.4f, 0.0f}, {0.8f, 0.05f}, {1.2f, 0.0f}, {1.6f, 0.05f}}}},
            .marks = {1.9f},
            .shapes = [](Build& b) {
                // The track addresses this child by the name Knife, so both must change together.
                Build k = Build::Object("Knife", b);
                KnifeShape(k);
            }});
    pizza->Actual_Knife_Slicing_Effect = slicing;

    // In spite of the field's name this is the empty bowl. The filled one, Bowl_Tomato, stands on
    // exactly the same spot and starts off, so swapping the two makes the slices appear in place.
    Build emptyBowl = Build::Object("Tomato_Slices_In_Bowl", r).At(kSliceBowl);
    BowlShape(emptyBowl);
    pizza->Tomato_Slices_In_Bowl = emptyBowl;
    Build slicedBowl = Build::Object("Bowl_Tomato", r).At(kSliceBowl);
    BowlShape(slicedBowl);
    Build inBowl = Build::Object("Slices", slicedBowl).At({0, 0.05f, 0});
    Tomatoes(inBowl, 0.04f);
    pizza->Bowl_Tomato = slicedBowl.Off();
    // The ghost shows slices without a bowl, as the bowl already stands there. They float 0.09
    // above the worktop, just over the 0.08 high rim, where the bowl does not hide them.
    Target bowlSpot = MakeTarget(r, {.name = "Dummy_Tomato_Bowl_Place_Effect",
                                     .at = kSliceBowl + glm::vec3(0, 0.05f, 0),
                                     .hitSize = {0.24f, 0.2f, 0.24f},
                                     .ghost = [](Build& b) {
                                         Build t = Build::Object("Slices", b).At({0, 0.04f, 0});
                                         Tomatoes(t, 0.04f);
                                     }});
    pizza->Dummy_Tomato_Bowl_Place_Effect = bowlSpot;

    // --- the pan with the pizza's states stacked in it
    Item pan = MakeItem(r, {.name = "Pizza_Pan",
                            .type = Item_Types::Pizza_Pan,
                            .at = kPanStart,
                            .hitSize = {0.36f, 0.08f, 0.36f},
                            .hitCenter = {0, 0.02f, 0},
                            .picks = 3,
                            .shapes = PanShape});
    pizza->Pizza_Pan = pan;
    // The pizza is a child of the pan, so whichever state is showing travels with it on every
    // move. The offset equals the pan's height, which sets the dough on its top.
    Build inPan = Build::Object("Pizza", pan.go).At({0, 0.024f, 0});
    Build dough = Build::Object("Pizza_Dough", inPan);
    DoughDisc(dough, kDoughPaint);
    pizza->Pizza_Dough = dough.Off();
    Build sauced = Build::Object("Pizza_Sauce", inPan);
    DoughDisc(sauced, kDoughPaint);
    // The sauce is 0.245 across on a 0.28 base, leaving a bare rim of about 0.018. Its centre is
    // at 0.021, so it is half sunk towards the dough and its top ends at 0.023.
    Build::Object("Sauce", sauced)
        .At({0, 0.021f, 0})
        .Cylinder(kPizzaRadius * 1.75f, 0.004f, kSaucePaint);
    pizza->Pizza_Sauce = sauced.Off();
    Build spread = Build::Object("Sauce_On_Pizze", inPan).At({0, 0.023f, 0});
    Build::Object("Blob", spread).Cylinder(0.09f, 0.005f, kSaucePaint);
    // The blob starts with no depth along z, so switching it on is not enough to show it as a
    // disc: its z scale has to grow as well.
    spread.transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
    pizza->Sauce_On_Pizze = spread.Off();
    // Ties a topping to the script field that receives its object. The field is held by address,
    // so the loop below can write straight into the script.
    struct Layer {
        const char* name;
        Topping topping;
        engine::GameObject** state;
    };
    // Used twice, for the raw layers and for the baked copies, so a topping added here appears in
    // both.
    const Layer layers[] = {
        {"Pizza_Onion", Onions, &pizza->Pizza_Onion},
        {"Pizza_Chicken", Chicken, &pizza->Pizza_Chicken},
        {"Pizza_Shimla", Capsicum, &pizza->Pizza_Shimla},
        {"Pizza_Jelopeno", Jalapenos, &pizza->Pizza_Jelopeno},
        {"Pizza_Tomato", Tomatoes, &pizza->Pizza_Tomato},
        {"Pizza_Cheez", Cheese, &pizza->Pizza_Cheez},
    };
    // Each raw topping becomes its own object, switched off, so the layers can be revealed one at
    // a time.
    for (const Layer& layer : layers) {
        Build on = Build::Object(layer.name, inPan).At({0, 0.027f, 0});
        // Piece centres stay within 0.112 of the middle, inside the sauce, whose radius is about
        // 0.123.
        layer.topping(on, kPizzaRadius * 0.8f);
        *layer.state = on.Off();
    }
    // The baked pizza is a complete second model with its own crust, sauce and toppings. It does
    // not rely on the raw layers, so they can be off while it shows.
    Build cooked = Build::Object("Pizza_Coocked", inPan);
    DoughDisc(cooked, kCrust);
    Build::Object("Sauce", cooked)
        .At({0, 0.021f, 0})
        .Cylinder(kPizzaRadius * 1.75f, 0.004f, kSaucePaint);
    Build::Object("Melted", cooked)
        .At({0, 0.024f, 0})
        .Cylinder(kPizzaRadius * 1.7f, 0.003f, kMelted);
    for (const Layer& layer : layers) {
        // The melted disc above takes the place of the shredded cheese. The comparison works
        // because a Topping is a plain function pointer; it would not compile with a
        // std::function.
        if (layer.topping == Cheese)
            continue;
        // The suffix keeps the baked copies distinct from the raw layers that have the same base
        // names.
        Build on = Build::Object(std::string(layer.name) + "_Baked", cooked).At({0, 0.027f, 0});
        layer.topping(on, kPizzaRadius * 0.8f);
    }
    pizza->Pizza_Coocked = cooked.Off();
    Target panSpot = MakeTarget(r, {.name = "Dummy_PizzaPan_Place_Effect",
                                    .at = kPan,
                                    .hitSize = {0.4f, 0.14f, 0.4f},
                                    .hitCenter = {0, 0.03f, 0},
                                    .ghost = PanShape});
    pizza->Dummy_PizzaPan_Place_Effect = panSpot;

    Item doughPlate =
        MakeItem(r, {.name = "Pizza_Dough_In_Plate",
                     .type = Item_Types::Plate,
                     .at = kDough,
                     .hitSize = {0.3f, 0.06f, 0.3f},
                     .hitCenter = {0, 0.02f, 0},
                     .shapes = [](Build& b) {
                         Build::Object("Dish", b)
                             .At({0, 0.006f, 0})
                             .Lathe(engine::LatheShape::Plate, 0.32f, 0.012f, food::Crockery);
                         Build d = Build::Object("Dough", b).At({0, 0.01f, 0});
                         DoughDisc(d, kDoughPaint);
                     }});
    pizza->Pizza_Dough_In_Plate = doughPlate;
    // Uses the same 0.024 offset as the pizza group in the pan, so the ghost lies exactly where
    // the real dough will appear.
    Target doughSpot = MakeTarget(r, {.name = "Dummy_Pizza_Dough_Place_Effect",
                                      .at = kPan + glm::vec3(0, 0.024f, 0),
                                      .hitSize = {0.36f, 0.12f, 0.36f},
                                      .ghost = [](Build& b) { DoughDisc(b, kDoughPaint); }});
    pizza->Dummy_Pizza_Dough_Place_Effect = doughSpot;

    // --- the sauce, spooned on twice and spread
    Item sauceBowl = MakeItem(
        r, {.name = "Bowl_Pizza_Sauce",
            .type = Item_Types::Bowl,
            .at = kSauce,
            .hitSize = {0.2f, 0.1f, 0.2f},
            .hitCenter = {0, 0.04f, 0},
            .shapes = [](Build& b) {
                BowlShape(b);
                Build::Object("Sauce", b).At({0, 0.06f, 0}).Cylinder(0.15f, 0.01f, kSaucePaint);
            }});
    pizza->Bowl_Pizza_Sauce = sauceBowl;
    // The sauce bowl is set down 0.26 to the side of the pan. The pouring animation draws its own
    // bowl at this same spot, so the two distances must be changed together.
    const glm::vec3 besidePan = kPan + glm::vec3(0.26f, 0, 0);
    Target sauceSpot = MakeTarget(r, {.name = "Dummy_PizzaSauce_Pouring_Effect",
                                      .at = besidePan,
                                      .hitSize = {0.3f, 0.2f, 0.3f},
                                      .hitCenter = {0, 0.05f, 0},
                                      .ghost = BowlShape});
    pizza->Dummy_PizzaSauce_Pouring_Effect = sauceSpot;
    using Keys = std::vector<std::pair<float, float>>;
    // Sideways path of the spoon, relative to the pan's middle: 0.26 is over the bowl and 0 over
    // the pizza. It makes two trips from bowl to pizza, then sweeps between 0.06 and -0.06 to
    // spread the sauce.
    const Keys spoonX = {{0.0f, 0.26f}, {0.5f, 0.26f},  {1.0f, 0.0f}, {1.4f, 0.0f},
                         {1.9f, 0.26f}, {2.1f, 0.26f},  {2.6f, 0.0f}, {3.0f, 0.0f},
                         {3.3f, 0.06f}, {3.6f, -0.06f}, {3.9f, 0.0f}};
    // Height over the same time line. The low points at 0.4 and 2.0 fall while the spoon is over
    // the bowl, those at 1.2 and 2.8 while it is over the pizza. From 3.1 to 3.9 it stays down for
    // the spreading, then lifts. Retiming one path means retiming the other.
    const Keys spoonY = {{0.0f, 0.12f}, {0.4f, 0.06f}, {0.6f, 0.12f}, {1.2f, 0.06f},
                         {1.5f, 0.12f}, {2.0f, 0.06f}, {2.2f, 0.12f}, {2.8f, 0.06f},
                         {3.1f, 0.05f}, {3.9f, 0.05f}, {4.2f, 0.14f}};
    // The five marks follow the spoon: 0.5 and 2.1 come just after it dips into the bowl, 1.3 and
    // 2.9 just after it touches the pizza, and 4.2 as it lifts off at the end. Their order fixes
    // the event indices used in the wiring.
    ActionCopy saucing = MakeActionCopy(
        r, {.name = "Actual_PizzaSauce_Pouring_Effect",
            .at = kPan + glm::vec3(0, 0.04f, 0),
            .length = 4.4f,
            .tracks = {{"Spoon", AnimatedProperty::PositionX, spoonX},
                       {"Spoon", AnimatedProperty::PositionY, spoonY}},
            .marks = {0.5f, 1.3f, 2.1f, 2.9f, 4.2f},
            .shapes = [](Build& b) {
                // The animation's origin is 0.04 above the pan's base, so the bowl is lowered by
                // the same amount to stand on the worktop.
                Build bowl = Build::Object("Bowl", b).At({0.26f, -0.04f, 0});
                BowlShape(bowl);
                Build::Object("Sauce", bowl).At({0, 0.06f, 0}).Cylinder(0.15f, 0.01f, kSaucePaint);
                // Both tracks and the lookup of the sauce fill reach this object by its name,
                // directly below the animation's root.
                Build spoon = Build::Object("Spoon", b);
                Build::Object("Cup", spoon).Scale({1, 0.4f, 1}).Sphere(0.045f, paint::Steel);
                Build::Object("Handle", spoon)
                    .At({0.07f, 0.03f, 0})
                    .Euler({0, 0, 30})
                    .Box({0.12f, 0.008f, 0.016f}, paint::Steel);
                // The clip opens with an empty spoon, so the fill starts off. Being a child of the
                // spoon, it follows the motion without tracks of its own.
                Build::Object("Sauce_Spoon_Fill", spoon)
                    .At({0, 0.008f, 0})
                    .Scale({1, 0.4f, 1})
                    .Sphere(0.038f, kSaucePaint)
                    .Off();
            }});
    pizza->Actual_PizzaSauce_Pouring_Effect = saucing;
    pizza->Sauce_Spoon_Fill = saucing.go->transform()->Find("Spoon/Sauce_Spoon_Fill")->gameObject;

    // --- the toppings in bowls along the front edge
    Target toppingSpot = MakeTarget(
        r, {.name = "Dummy_Topings_Receive_Effect",
            .at = kPan + glm::vec3(0, 0.12f, 0),
            .hitSize = {0.4f, 0.26f, 0.4f},
            .restAt = {0.06f, 0.06f, 0},
            .restEuler = {0, 0, 100},
            .ghost = [](Build& b) {
                // Repeats the target's resting offset and tilt, so the ghost shows the pose the
                // bowl will take; the two sets of numbers have to stay equal.
                Build t = Build::Object("Tipped", b).At({0.06f, 0.06f, 0}).Euler({0, 0, 100});
                BowlShape(t);
            }});
    pizza->Dummy_Topings_Receive_Effect = toppingSpot;
    // Describes one topping bowl: its looks, the script field that receives it, and the two steps
    // raised by its pick and its drop. Pointers to member functions let a single loop bind all of
    // them.
    struct Offer {
        const char* name;
        Topping topping;
        engine::GameObject** item;
        void (Pizza_Recipe::*picked)();
        void (Pizza_Recipe::*dropped)();
    };
    using P = Pizza_Recipe;
    const Offer offers[] = {
        {"Sliced_Onions", Onions, &pizza->Sliced_Onions, &P::Pizza_05_Onions_Picked,
         &P::Pizza_051_Onions_Droped},
        {"Sliced_Chicked", Chicken, &pizza->Sliced_Chicked, &P::Pizza_052_Chicken_Picked,
         &P::Pizza_053_Chicken_Droped},
        {"Sliced_ShimlaMirch", Capsicum, &pizza->Sliced_ShimlaMirch, &P::Pizza_054_Shimla_Picked,
         &P::Pizza_055_Shimla_Droped},
        {"Sliced_Jelopeno", Jalapenos, &pizza->Sliced_Jelopeno, &P::Pizza_056_Jelapeno_Picked,
         &P::Pizza_056_Jelapeno_Droped},
        {"Sliced_Tomato", Tomatoes, &pizza->Sliced_Tomato, &P::Pizza_057_Tomato_Picked,
         &P::Pizza_058_Tomato_Droped},
        {"Sliced_Cheez", Cheese, &pizza->Sliced_Cheez, &P::Pizza_059_Cheez_Picked,
         &P::Pizza_0591_Cheez_Droped},
    };
    // Counts the bowls along the front edge. They stand 0.2 apart, from x = -0.6 for the onions to
    // 0.4 for the cheese, and since each hit box is 0.2 wide, neighbours touch but do not overlap.
    // A wider box or a smaller step would make them overlap.
    int k = 0;
    for (const Offer& offer : offers) {
        Item bowl = MakeItem(r, {.name = offer.name,
                                 .type = Item_Types::Bowl,
                                 .at = {-0.6f + 0.2f * static_cast<float>(k++), kTop, -0.08f},
                                 .hitSize = {0.2f, 0.1f, 0.2f},
                                 .hitCenter = {0, 0.04f, 0},
                                 .drops = 1,
                                 .shapes = ToppingBowl(offer.topping)});
        *offer.item = bowl;
        Bind(bowl.flight->Picked_Event[0], pizza, offer.picked);
        // All six land on the one target, so each raises its step from its own drop.
        Bind(bowl.flight->Drop_Event[0], pizza, offer.dropped);
    }

    // --- the oven and the serving tray
    Cabinet oven = MakeCabinet(r, {.name = "Oven_Door",
                                   .at = kOven,
                                   .size = {0.5f, 0.3f, 0.46f},
                                   .body = food::Appliance,
                                   .door = food::Appliance,
                                   .hingeBottom = true,
                                   .window = true});
    pizza->Oven_Door = oven.door;
    pizza->Oven_Door_Effect = oven.running;
    Target ovenSpot = MakeTarget(r, {.name = "Dummy_Oven_PizzaPan_Place_Effect",
                                     .at = oven.inside,
                                     .hitSize = {0.4f, 0.2f, 0.4f},
                                     .hitCenter = {0, 0.08f, 0},
                                     .ghost = PanShape});
    pizza->Dummy_Oven_PizzaPan_Place_Effect = ovenSpot;
    Item tray = MakeItem(r, {.name = "Tray",
                             .type = Item_Types::Tray,
                             .at = kTray,
                             .hitSize = {0.46f, 0.1f, 0.46f},
                             .hitCenter = {0, 0.03f, 0},
                             .shapes = TrayShape});
    pizza->Tray = tray;
    // Set 0.02 above the tray's origin, level with the board's top and with the holder for the
    // served pizza.
    Target traySpot = MakeTarget(r, {.name = "Dummy_Tray_Pizza_PLace_Effect",
                                     .at = kTray + glm::vec3(0, 0.02f, 0),
                                     .hitSize = {0.46f, 0.14f, 0.46f},
                                     .hitCenter = {0, 0.03f, 0},
                                     .ghost = PanShape});
    pizza->Dummy_Tray_Pizza_PLace_Effect = traySpot;
    // The two sauce bottles are plain props: they have no hit box and no event here, and the
    // script only receives their objects.
    Build chilli =
        Build::Object("Chilli_Sauce_Bottle", r).At({1.35f, kTop, -0.1f}).Euler({0, 90, 0});
    SauceBottle(chilli, kSaucePaint);
    pizza->Chilli_Sauce_Bottle = chilli;
    Build soya = Build::Object("Soya_Sauce_Bottle", r).At({1.45f, kTop, -0.1f}).Euler({0, 90, 0});
    SauceBottle(soya, food::Coffee);
    pizza->Soya_Sauce_Bottle = soya;

    // --- the wiring: each scene event to the step that answers it
    Bind(tomato.flight->Picked_Event[0], pizza, &P::Pizza_01_Tomato_Picked);
    Bind(boardSpot.receiver->Item_Action_Event, pizza,
         &P::Pizza_011_Tomato_Placed_On_Cutting_Board);
    Bind(knife.flight->Picked_Event[0], pizza, &P::Pizza_012_Picked_Knife);
    Bind(knifeSpot.receiver->Item_Action_Event, pizza, &P::Pizza_012_Place_Knife_On_Tomato);
    // A relay's events are numbered like the marks of its clip, so index 0 is the mark at 1.9
    // seconds.
    Bind(slicing.relay->My_events[0], pizza, &P::Pizza_015_Done_Tomato_Slicing);
    Bind(tomato.flight->Picked_Event[1], pizza, &P::Pizza_016_Pick_Tomato_Slicing);
    Bind(bowlSpot.receiver->Item_Action_Event, pizza, &P::Pizza_017_Tomato_Slicing_Placed_In_Bowl);
    Bind(pan.flight->Picked_Event[0], pizza, &P::Pizza_02_Pan_Picked);
    Bind(panSpot.receiver->Item_Action_Event, pizza, &P::Pizza_020_Pan_Placed);
    Bind(doughPlate.flight->Picked_Event[0], pizza, &P::Pizza_03_Dough_Picked);
    Bind(doughSpot.receiver->Item_Action_Event, pizza, &P::Pizza_031_Dough_Placed_In_Pan);
    Bind(sauceBowl.flight->Picked_Event[0], pizza, &P::Pizza_04_Pizza_Sauce_Picked);
    Bind(sauceSpot.receiver->Item_Action_Event, pizza, &P::Pizza_041_Pizza_Sauce_Pour);
    // The first four events alternate between filling and emptying the spoon, one pair for each
    // trip; the same two steps therefore run twice. The fifth starts the spreading. Adding or
    // moving a mark shifts these indices.
    Bind(saucing.relay->My_events[0], pizza, &P::Pizza_042_Pizza_Sauce_Spoon_Filling);
    Bind(saucing.relay->My_events[1], pizza, &P::Pizza_043_Pizza_Sauce_Spoon_Unfill);
    Bind(saucing.relay->My_events[2], pizza, &P::Pizza_042_Pizza_Sauce_Spoon_Filling);
    Bind(saucing.relay->My_events[3], pizza, &P::Pizza_043_Pizza_Sauce_Spoon_Unfill);
    Bind(saucing.relay->My_events[4], pizza, &P::Pizza_044_Pizza_Sauce_Expending);
    Bind(pan.flight->Picked_Event[1], pizza, &P::Pizza_06_Pan_Picked);
    Bind(ovenSpot.receiver->Item_Action_Event, pizza, &P::Pizza_062_Pan_Placed_In_Oven);
    // The door's motions and the timer (steps 32, 34, 35) are bound by the steps before.
    Bind(pan.flight->Picked_Event[2], pizza, &P::Pizza_08_Cocked_Pizza_Picked);
    Bind(traySpot.receiver->Item_Action_Event, pizza, &P::Pizza_081_Cocked_Pizza_Placed_In_Tray);
    Bind(tray.flight->Picked_Event[0], pizza, &P::Pizza_70_Finally_Plate_Picked_For_Delivery);
    // The callback keeps a bare pointer to the script, which lives on the root, so it must not run
    // after the root has been destroyed.
    BindDeliveryWindow(site.delivery, root, [pizza] { pizza->Pizza_71_Place_Delivery(); });

    // Switched off last, once everything below it is built and bound. The holder pairs the root
    // with its recipe value.
    root.Off();
    return {game::Recipe::Pizza_Fajita, root};
}

}  // namespace content

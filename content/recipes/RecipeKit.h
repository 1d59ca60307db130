// RecipeKit: the building blocks every recipe root of the hotel kitchen is made of.
//
// A recipe is a handful of kinds of object, each with the same components and the same rules:
//   - an item: tagged "Pick_Able" on the kitchen layer, with Items_Behaviour,
//     Pick_Drop_CustomAnimator (a half-second flight with a small arc) and the highlight glow;
//     its collider starts off, because only the item a step hands over may be aimed at;
//   - a placement target: tagged "Receive_Able", a trigger the look ray meets, a translucent
//     ghost of what lands there, and its rest pose; it is off until its item is in the hand;
//   - an action copy: an animated stand-in (off) whose clip plays when it is switched on and
//     whose timed marks call the animation-event relay; each mark raises the relay's next
//     entry, and the recipe binds its steps to those entries;
//   - a switch: tagged "Open_Able", with Openable_Behavioue and a Custom_Animator that turns it;
//   - the hand slots: one empty transform per item type below the look camera.
// Every piece is built in the recipe root's space, so a recipe reads as a list of places.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Build.h"
#include "engine/animation/AnimationClip.h"
#include "game/interaction/Item_Types.h"

namespace engine {
class Animation;
class Animator;
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class AnimmationEventHandler;
class Custom_Animator;
class Delivery_Receiver;
class GlowingMaterial_Setting_Cooking;
class Item_Manager;
class Items_Behaviour;
class Openable_Behavioue;
class Pick_Drop_CustomAnimator;
class Receive_item_Behaviour;
}  // namespace game

namespace content {

// Food and kitchenware colours the recipes share.
namespace food {
inline constexpr Paint EggShell{"EggShell", {0.98f, 0.96f, 0.90f, 1.0f}};
inline constexpr Paint Yolk{"Yolk", {1.00f, 0.76f, 0.10f, 1.0f}};
inline constexpr Paint EggWhite{"EggWhite", {0.99f, 0.99f, 0.97f, 1.0f}};
inline constexpr Paint Beaten{"BeatenEgg", {1.00f, 0.85f, 0.35f, 1.0f}};
inline constexpr Paint Scrambled{"ScrambledEgg", {1.00f, 0.88f, 0.30f, 1.0f}};
inline constexpr Paint RawEgg{"RawEggInPan", {1.00f, 0.80f, 0.25f, 1.0f}};
inline constexpr Paint Butter{"Butter", {1.00f, 0.93f, 0.45f, 1.0f}};
inline constexpr Paint MeltedButter{"MeltedButter", {0.98f, 0.82f, 0.30f, 0.85f}};
inline constexpr Paint Pan{"PanIron", {0.12f, 0.12f, 0.13f, 1.0f}};
inline constexpr Paint Ceramic{"Ceramic", {0.55f, 0.75f, 0.90f, 1.0f}};
inline constexpr Paint Terracotta{"Terracotta", {0.88f, 0.50f, 0.30f, 1.0f}};
inline constexpr Paint Crockery{"Crockery", {0.97f, 0.97f, 0.99f, 1.0f}};
inline constexpr Paint Utensil{"UtensilRed", {0.80f, 0.18f, 0.15f, 1.0f}};
inline constexpr Paint Whisk{"WhiskGreen", {0.25f, 0.62f, 0.35f, 1.0f}};
inline constexpr Paint Salt{"SaltShaker", {0.96f, 0.96f, 0.96f, 1.0f}};
inline constexpr Paint Pepper{"PepperShaker", {0.25f, 0.16f, 0.10f, 1.0f}};
inline constexpr Paint PepperGrain{"PepperGrain", {0.10f, 0.08f, 0.06f, 1.0f}};
inline constexpr Paint Steam{"Steam", {0.92f, 0.92f, 0.95f, 0.55f}};
inline constexpr Paint Flame{"Flame", {1.00f, 0.35f, 0.05f, 1.0f}};
// Drinks: what is poured shows its colour in the cup, the jug and the stream.
inline constexpr Paint Coffee{"Coffee", {0.30f, 0.17f, 0.08f, 1.0f}};
inline constexpr Paint MilkCoffee{"MilkCoffee", {0.62f, 0.43f, 0.27f, 1.0f}};
inline constexpr Paint CoffeePowder{"CoffeePowder", {0.36f, 0.22f, 0.12f, 1.0f}};
inline constexpr Paint Milk{"Milk", {0.97f, 0.97f, 0.94f, 1.0f}};
inline constexpr Paint Sugar{"Sugar", {0.99f, 0.99f, 0.99f, 1.0f}};
inline constexpr Paint Water{"Water", {0.55f, 0.78f, 0.98f, 0.6f}};
inline constexpr Paint Strawberry{"Strawberry", {0.86f, 0.12f, 0.18f, 1.0f}};
inline constexpr Paint Leaf{"Leaf", {0.25f, 0.60f, 0.22f, 1.0f}};
inline constexpr Paint Ice{"Ice", {0.85f, 0.95f, 1.00f, 0.7f}};
inline constexpr Paint Shake{"StrawberryShake", {0.97f, 0.60f, 0.70f, 1.0f}};
inline constexpr Paint Cream{"Cream", {1.00f, 0.98f, 0.92f, 1.0f}};
inline constexpr Paint JarGlass{"JarGlass", {0.80f, 0.90f, 0.95f, 0.35f}};
inline constexpr Paint Appliance{"Appliance", {0.18f, 0.18f, 0.20f, 1.0f}};
inline constexpr Paint Lamp{"PowerLamp", {0.30f, 1.00f, 0.35f, 1.0f}};
inline constexpr Paint Label{"Label", {0.90f, 0.35f, 0.20f, 1.0f}};
// Baking.
inline constexpr Paint CocoaPowder{"CocoaPowder", {0.33f, 0.19f, 0.10f, 1.0f}};
inline constexpr Paint Vanilla{"Vanilla", {0.55f, 0.35f, 0.15f, 1.0f}};
inline constexpr Paint Batter{"ChocolateBatter", {0.40f, 0.22f, 0.12f, 1.0f}};
inline constexpr Paint CakeSponge{"ChocolateSponge", {0.30f, 0.16f, 0.08f, 1.0f}};
inline constexpr Paint Chocolate{"Chocolate", {0.20f, 0.10f, 0.05f, 1.0f}};
// The see-through stand-in showing where the held item goes.
inline constexpr Paint Ghost{"Ghost", {0.55f, 0.95f, 0.60f, 0.35f}};
}  // namespace food

// Adds the visible parts of an object (primitives below `parent`).
using Shapes = std::function<void(Build& parent)>;

// A pickable item and the components a recipe binds to.
struct Item {
    engine::GameObject* go = nullptr;
    game::Items_Behaviour* behaviour = nullptr;
    game::Pick_Drop_CustomAnimator* flight = nullptr;
    game::GlowingMaterial_Setting_Cooking* glow = nullptr;
    engine::BoxCollider* collider = nullptr;
    operator engine::GameObject*() const { return go; }  // NOLINT: reads as the object
};

struct ItemDesc {
    std::string name{};
    game::Item_Types type = game::Item_Types::Container_Sugar;
    glm::vec3 at{0.0f};
    glm::vec3 euler{0.0f};
    // The box the look ray meets, around `hitCenter` (the item's own space).
    glm::vec3 hitSize{0.1f};
    glm::vec3 hitCenter{0.0f};
    // How many picks and drops raise an event list of their own.
    int picks = 1;
    int drops = 0;
    Shapes shapes{};
};

// A pickable item under `parent`: its shapes, the three item components (the glow lists every
// renderer below it) and a disabled collider.
Item MakeItem(engine::Transform* parent, const ItemDesc& desc);

// A placement target and the components a recipe binds to.
struct Target {
    engine::GameObject* go = nullptr;
    game::Receive_item_Behaviour* receiver = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::Transform* rest = nullptr;                   // Place_Item_here
    operator engine::GameObject*() const { return go; }  // NOLINT: reads as the object
};

struct TargetDesc {
    std::string name{};
    glm::vec3 at{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 hitSize{0.2f};
    glm::vec3 hitCenter{0.0f};
    // Where the item comes to rest, in the target's space.
    glm::vec3 restAt{0.0f};
    glm::vec3 restEuler{0.0f};
    // The ghost, drawn in the ghost paint whatever the shapes ask for.
    Shapes ghost{};
};

// A placement target under `parent` (switched off): trigger, ghost and rest pose.
Target MakeTarget(engine::Transform* parent, const TargetDesc& desc);

// An animated stand-in and the relay its marks call.
struct ActionCopy {
    engine::GameObject* go = nullptr;
    engine::Animation* player = nullptr;
    game::AnimmationEventHandler* relay = nullptr;
    operator engine::GameObject*() const { return go; }  // NOLINT: reads as the object
};

// One animated property of a clip: (time, value) keys with flat tangents (eased segments).
struct Track {
    std::string path;  // below the copy ("" is the copy itself)
    engine::AnimatedProperty property;
    std::vector<std::pair<float, float>> keys;
};

// When an object below the copy shows: (time, on) keys, each held until the next.
struct Shown {
    std::string path;
    std::vector<std::pair<float, bool>> keys;
};

struct ActionDesc {
    std::string name{};
    glm::vec3 at{0.0f};
    glm::vec3 euler{0.0f};
    float length = 2.0f;
    std::vector<Track> tracks{};
    std::vector<Shown> shown{};
    // Each mark calls the relay once; the relay raises its entries in mark order.
    std::vector<float> marks{};
    Shapes shapes{};
};

// An action copy under `parent` (switched off) that plays its clip from the start each time
// it is switched on; the relay has one (empty) entry per mark.
ActionCopy MakeActionCopy(engine::Transform* parent, const ActionDesc& desc);

// A switch the Open button works on.
struct Switch {
    engine::GameObject* go = nullptr;
    game::Openable_Behavioue* openable = nullptr;
    game::Custom_Animator* animator = nullptr;
    game::GlowingMaterial_Setting_Cooking* glow = nullptr;
    engine::BoxCollider* collider = nullptr;
    operator engine::GameObject*() const { return go; }  // NOLINT: reads as the object
};

struct SwitchDesc {
    std::string name{};
    glm::vec3 at{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 hitSize{0.1f};
    glm::vec3 hitCenter{0.0f};
    // The turn (Euler degrees added to its pose) and how long it takes.
    glm::vec3 turn{0.0f, 0.0f, -90.0f};
    float seconds = 0.5f;
    Shapes shapes{};
};

// A switch under `parent`: tagged "Open_Able", event on, collider disabled, glow ready.
Switch MakeSwitch(engine::Transform* parent, const SwitchDesc& desc);

// Small spheres that drift along `fall` and start over every `period` seconds while on.
struct ParticlesDesc {
    std::string name{};
    glm::vec3 at{0.0f};
    int count = 6;
    float diameter = 0.015f;
    float spread = 0.05f;
    glm::vec3 fall{0.0f, -0.15f, 0.0f};
    float period = 0.6f;
    Paint paint = food::Salt;
};

// A particle effect under `parent`, switched off.
engine::GameObject* MakeParticles(engine::Transform* parent, const ParticlesDesc& desc);

// Where a held item hangs from the look camera, and at what size: low and to the right, small
// enough to leave the middle of the view and most of the counter in sight.
inline constexpr glm::vec3 kHandSlotAt{0.26f, -0.25f, 0.62f};
inline constexpr float kHandSlotScale = 0.5f;

// The hand slot of each type in `types`: an empty at kHandSlotAt under `lookCamera`, scaled
// by kHandSlotScale, listed in a new Item_Manager on `recipeRoot`.
game::Item_Manager* MakeHandSlots(engine::GameObject* recipeRoot, engine::Transform* lookCamera,
                                  std::initializer_list<game::Item_Types> types);

// Adds `fn` to `list` as a configured listener that only runs while `recipeRoot` is active
// in the hierarchy: for event lists of the shared kitchen, which every recipe binds to.
void BindWhileActive(engine::EventList& list, engine::GameObject* recipeRoot,
                     std::function<void()> fn);

// The delivery window's receive event calls `fn` while `recipeRoot` is on: the window serves
// every recipe, so each answers only while it is the one being cooked.
void BindDeliveryWindow(game::Delivery_Receiver* window, engine::GameObject* recipeRoot,
                        std::function<void()> fn);

// --- drinks: shapes whose root is at their base, so they rest where they are put

// A cup with a handle; `fill` (may be null) is the drink inside, shown by the recipe.
void CupShape(Build& b, const Paint& body);
// The drink inside a CupShape, as a child named `name` (switched off).
engine::GameObject* CupFill(Build& cup, const std::string& name, const Paint& drink);
// A kettle: lathe body, lid, spout and handle.
void KettleShape(Build& b, const Paint& body);
// A screw-top jar with a label and what it holds showing through.
void JarShape(Build& b, const Paint& contents);
// A milk bottle (or any bottle of `contents`).
void BottleShape(Build& b, const Paint& contents);

// What a pour copy shows: the item tipping over a spot with a stream of `stream` below it.
struct PourDesc {
    std::string name{};
    glm::vec3 at{0.0f};   // the spot the stream falls on (kitchen space of the parent)
    float height = 0.2f;  // how high above the spot the item tips
    float tilt = 100.0f;  // degrees it tips over (about -Z)
    float length = 2.6f;
    Paint stream = food::Water;
    float streamWidth = 0.02f;
    // Particles instead of a steady stream (powder, sugar): grains of `stream`.
    bool grains = false;
    Shapes item{};
    // Marks of its own instead of start, end and done (times in seconds).
    std::vector<float> marks{};
};

// A pour: an action copy (off) that tips `item` in over the spot, runs the stream and tips it
// back. Its three marks are the pour's start, end and done, in that order.
ActionCopy MakePourCopy(engine::Transform* parent, const PourDesc& desc);

// A cupboard the recipes open: an oven or a fridge with its front to +Z of the kitchen. The
// door is a switch hinged on its left edge (or its bottom edge, an oven's); `inside` is the
// middle of its floor, where what goes in stands.
struct CabinetDesc {
    std::string name{};
    glm::vec3 at{0.0f};  // the middle of its floor
    glm::vec3 size{0.5f};
    Paint body = paint::White;
    Paint door = paint::White;
    bool hingeBottom = false;
    // A lit glass pane in the door (an oven's).
    bool window = false;
};

struct Cabinet {
    Switch door;
    glm::vec3 inside{0.0f};
    // The glow of its inside while it runs (off).
    engine::GameObject* running = nullptr;
};

Cabinet MakeCabinet(engine::Transform* parent, const CabinetDesc& desc);

// The highlight glow of a kitchen object over every renderer below it (no bob).
game::GlowingMaterial_Setting_Cooking* AddKitchenGlow(engine::GameObject* go);

// A disabled animator with one state playing `clip`; a step or the glow switches it on.
engine::Animator* AddOneStateAnimator(engine::GameObject* go, const std::string& clipName,
                                      std::shared_ptr<engine::AnimationClip> clip);

// A configured listener that switches `object` on (or off).
enum class Switching : std::uint8_t { On, Off };
void BindSwitch(engine::EventList& list, engine::GameObject* object, Switching to);

}  // namespace content

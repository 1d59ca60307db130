/*
 * Turns plain descriptions into scene objects whose components are already wired, so that a recipe
 * only has to place them and bind its steps. Each of the item, action-copy and switch builders
 * creates an object, runs the caller's shapes callback on it, then adds components and hands back
 * a struct of pointers into the scene. The callback comes first because the glow and layer passes
 * cover only what exists when they run. Pours and cabinets are compositions: a pour fills in an
 * action copy, and a cabinet's door is a switch. The Bind functions add listeners to event lists,
 * which look their target object up again each time the event is raised.
 */
#include "content/recipes/RecipeKit.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/Animation_Handler.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Items_Behaviour.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/AnimmationEventHandler.h"

namespace content {

namespace {

constexpr int kItemsLayer = game::GameManager::PickAble_Layer_index;
// A flight takes half a second and rises 15 cm at its middle; the arc is flat outside 0..1 so
// the pose of the boundary frame is the rest pose.
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightArc = 0.15f;

// Zero tangents at all three keys make the lift start, peak and land with no vertical speed: 0 at
// the start, 0.15 halfway, 0 at the end.
engine::AnimationCurve Arc() {
    return engine::AnimationCurve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, kFlightArc, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

// Takes (time, value) pairs in the order given, so callers list them by rising time.
engine::AnimationCurve Eased(const std::vector<std::pair<float, float>>& keys) {
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey(time, value);
    return curve;
}

std::vector<engine::MeshRenderer*> RenderersBelow(engine::GameObject* go) {
    return go->GetComponentsInChildren<engine::MeshRenderer>(true);
}

// The glow of a kitchen object. The bob is off: Remove_Glowing would also put the object's
// first child back to its parent's origin, and most of our objects are built from children.
game::GlowingMaterial_Setting_Cooking* AddGlow(engine::GameObject* go) {
    auto* glow = go->AddComponent<game::GlowingMaterial_Setting_Cooking>();
    glow->Use_Animation = false;
    // This is a snapshot: a renderer added below the object later is not in the list, so the
    // shapes have to be built before the glow.
    glow->all_Renders = RenderersBelow(go);
    return glow;
}

engine::BoxCollider* AddBox(engine::GameObject* go, const glm::vec3& size, const glm::vec3& center,
                            ColliderUse use) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = use == ColliderUse::Trigger;
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

// `go` and everything below it on `layer`, as the hub's pick and drop leave them.
void SetLayerBelow(engine::GameObject* go, int layer) {
    go->layer = layer;
    // Recurses through the whole subtree, but reaches only children that exist at the time of the
    // call.
    for (engine::Transform* child : go->transform()->children())
        SetLayerBelow(child->gameObject, layer);
}

// Every renderer below `go` drawn in `paint`.
void Repaint(engine::GameObject* go, const Paint& paint) {
    for (engine::MeshRenderer* r : RenderersBelow(go))
        r->SetSharedMaterial(MaterialOf(paint));
}

}  // namespace

// The order matters: shapes first, then the layer pass and the glow, which both walk the children
// the shapes created. The collider is sized from the description and not from the shapes, so
// changing a shape means checking hitSize and hitCenter as well.
Item MakeItem(engine::Transform* parent, const ItemDesc& desc) {
    Build b = Build::Object(desc.name, parent)
                  .At(desc.at)
                  .Euler(desc.euler)
                  .Tag("Pick_Able")
                  .Layer(kItemsLayer);
    if (desc.shapes)
        desc.shapes(b);
    SetLayerBelow(b, kItemsLayer);
    Item item;
    item.go = b;
    item.behaviour = b.Add<game::Items_Behaviour>();
    item.behaviour->_Item_Type = desc.type;
    // Kept on while it flies: an item switched off would never finish its flight.
    item.behaviour->DontDisable_Object = true;
    item.flight = b.Add<game::Pick_Drop_CustomAnimator>();
    item.flight->_Animation_Handler.Time_To_Complete = kFlightSeconds;
    item.flight->_Animation_Handler._Animation_Behaviour =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    item.flight->_Pick_Anim_Curve = Arc();
    item.flight->Drop_Anim_Curve = Arc();
    // One event list per expected pick or drop, so a recipe can bind by index: with the defaults
    // there is one pick list and no drop list. Neither count may be negative, because the cast
    // would turn -1 into an enormous size.
    item.flight->Picked_Event.resize(static_cast<size_t>(desc.picks));
    item.flight->Drop_Event.resize(static_cast<size_t>(desc.drops));
    item.glow = AddGlow(b);
    item.collider = AddBox(b, desc.hitSize, desc.hitCenter, ColliderUse::Solid);
    item.collider->SetEnabled(false);
    return item;
}

Target MakeTarget(engine::Transform* parent, const TargetDesc& desc) {
    Build b = Build::Object(desc.name, parent)
                  .At(desc.at)
                  .Euler(desc.euler)
                  .Tag("Receive_Able")
                  .Layer(kItemsLayer);
    Target target;
    target.go = b;
    // The rest pose is a child of the target, so restAt and restEuler are relative to it and move
    // with it.
    target.rest =
        Build::Object("Place_Item_here", b).At(desc.restAt).Euler(desc.restEuler).transform();
    // Without a ghost callback the target has no Ghost child, only its trigger and rest pose.
    if (desc.ghost) {
        Build ghost = Build::Object("Ghost", b);
        desc.ghost(ghost);
        // Runs after the callback, so it replaces whatever paints the shapes chose. That lets a
        // recipe pass the same shapes callback for an item and for its ghost.
        Repaint(ghost, food::Ghost);
    }
    target.collider = AddBox(b, desc.hitSize, desc.hitCenter, ColliderUse::Trigger);
    target.receiver = b.Add<game::Receive_item_Behaviour>();
    target.receiver->Place_Item_here = target.rest;
    b.Off();
    return target;
}

// Builds the shapes, then a clip that addresses them by path. The paths in tracks and shown have
// to match the object names the shapes callback creates, since the names are the only link between
// the two.
ActionCopy MakeActionCopy(engine::Transform* parent, const ActionDesc& desc) {
    Build b = Build::Object(desc.name, parent).At(desc.at).Euler(desc.euler);
    if (desc.shapes)
        desc.shapes(b);
    auto clip = std::make_shared<engine::AnimationClip>(desc.name);
    clip->SetLength(desc.length);
    for (const Track& t : desc.tracks)
        clip->SetCurve(t.path, t.property, Eased(t.keys));
    for (const Shown& s : desc.shown)
        for (const auto& [time, on] : s.keys)
            clip->AddActiveKey(s.path, time, on);
    // Every mark calls the same relay function and carries no index. Entry k therefore belongs to
    // mark k only if the marks are listed by rising time: marks at 0.6, 1.95 and 2.5 raise entries
    // 0, 1 and 2.
    for (float time : desc.marks)
        clip->AddEvent(time, "Call_Animation_Event");
    ActionCopy copy;
    copy.go = b;
    copy.relay = b.Add<game::AnimmationEventHandler>();
    // Sized here so that a recipe can bind to an entry by its index straight after the call.
    copy.relay->My_events.resize(desc.marks.size());
    copy.player = b.Add<engine::Animation>();
    copy.player->clip = std::move(clip);
    copy.player->playAutomatically = true;
    b.Off();
    return copy;
}

// The turn pivots about the object's own origin, so the shapes and the hit box have to be laid out
// around the hinge or axle and not around their middle.
Switch MakeSwitch(engine::Transform* parent, const SwitchDesc& desc) {
    Build b = Build::Object(desc.name, parent)
                  .At(desc.at)
                  .Euler(desc.euler)
                  .Tag("Open_Able")
                  .Layer(kItemsLayer);
    if (desc.shapes)
        desc.shapes(b);
    Switch s;
    s.go = b;
    s.openable = b.Add<game::Openable_Behavioue>();
    s.openable->CanUseEvent = true;
    s.animator = b.Add<game::Custom_Animator>();
    s.animator->_Animation_Handler.Final_Rotation = desc.turn;
    s.animator->_Animation_Handler.Time_To_Complete = desc.seconds;
    s.animator->_Animation_Handler._Animation_Behaviour =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    s.glow = AddGlow(b);
    s.collider = AddBox(b, desc.hitSize, desc.hitCenter, ColliderUse::Solid);
    s.collider->SetEnabled(false);
    return s;
}

engine::GameObject* MakeParticles(engine::Transform* parent, const ParticlesDesc& desc) {
    Build b = Build::Object(desc.name, parent).At(desc.at);
    // The clip loops, unlike the one of an action copy, so the grains keep falling for as long as
    // the object is on.
    auto clip = std::make_shared<engine::AnimationClip>(desc.name, true);
    clip->SetLength(desc.period);
    for (int k = 0; k < desc.count; ++k) {
        // A fixed scatter around the centre: the same look every run.
        const float angle = 2.39996f * static_cast<float>(k);
        // Cycles through three rings at 0.35, 0.675 and 1 times the spread. With the default
        // spread of 0.05 that is 0.0175, 0.03375 and 0.05.
        const float radius = desc.spread * (0.35f + 0.65f * static_cast<float>(k % 3) / 2.0f);
        const glm::vec3 start{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
        // The name doubles as the path of the grain's curves, so it has to be unique below this
        // object.
        const std::string grain = "Grain" + std::to_string(k);
        Build::Object(grain, b).At(start).Sphere(desc.diameter, desc.paint);
        // Grains start at staggered heights so the stream looks continuous.
        const float lag = static_cast<float>(k) / static_cast<float>(desc.count);
        // The offset stays below half a fall. With the default count of 6 and fall of -0.15, grain
        // 3 has a lag of 0.5 and runs from -0.0375 to -0.1875. All grains jump back at the same
        // moment; only their heights differ. A count of 0 skips the loop, so the division by count
        // is never reached.
        const glm::vec3 from = start + desc.fall * lag * 0.5f;
        const glm::vec3 to = from + desc.fall;
        // The order matches the vector's components, since the same index picks the property and
        // the coordinate in from and to.
        const engine::AnimatedProperty axes[] = {engine::AnimatedProperty::PositionX,
                                                 engine::AnimatedProperty::PositionY,
                                                 engine::AnimatedProperty::PositionZ};
        for (int a = 0; a < 3; ++a)
            clip->SetCurve(grain, axes[a],
                           engine::AnimationCurve::Linear(0.0f, from[a], desc.period, to[a]));
    }
    auto* player = b.Add<engine::Animation>();
    player->clip = std::move(clip);
    player->playAutomatically = true;
    b.Off();
    return b;
}

// The slots are children of the camera, not of the recipe root, so their names carry the root's
// name to tell the recipes' slots apart. Each call adds another Item_Manager, and a type listed
// twice gets two slots, so call it once per root with distinct types.
game::Item_Manager* MakeHandSlots(engine::GameObject* recipeRoot, engine::Transform* lookCamera,
                                  std::initializer_list<game::Item_Types> types) {
    auto* hands = recipeRoot->AddComponent<game::Item_Manager>();
    for (game::Item_Types type : types) {
        engine::Transform* slot =
            Build::Object(recipeRoot->name + "_Hand_" + std::to_string(static_cast<int>(type)),
                          lookCamera)
                .At(kHandSlotAt)
                .Scale(glm::vec3(kHandSlotScale))
                .transform();
        hands->All_Items.push_back({type, slot});
    }
    return hands;
}

void BindWhileActive(engine::EventList& list, engine::GameObject* recipeRoot,
                     std::function<void()> fn) {
    // The root is looked up and its state tested when the event is raised, not when it is bound,
    // so a recipe can bind while its root is still off. If the lookup gives null the event is
    // ignored. An empty fn would throw when called, so pass a real one.
    engine::Ref<engine::GameObject> root(recipeRoot);
    list.AddConfigured([root, fn = std::move(fn)] {
        const engine::GameObject* r = root.get();
        if (r && r->activeInHierarchy())
            fn();
    });
}

// Tests only that the object still resolves, not whether a recipe is running. It therefore suits a
// recipe's own event lists; on a list shared between recipes use BindWhileActive, or the switch
// happens during the others too.
void BindSwitch(engine::EventList& list, engine::GameObject* object, Switching to) {
    engine::Ref<engine::GameObject> target(object);
    list.AddConfigured([target, to] {
        if (engine::GameObject* t = target.get())
            t->SetActive(to == Switching::On);
    });
}

void BindDeliveryWindow(game::Delivery_Receiver* window, engine::GameObject* recipeRoot,
                        std::function<void()> fn) {
    auto* receiver =
        window && window->Delivery_Main_Object
            ? window->Delivery_Main_Object->GetComponent<game::Receive_item_Behaviour>()
            : nullptr;
    // Reached when the window, its main object or the receiver on that object is null. The recipe
    // is still built, but fn is then bound to nothing, and the log line is the only sign of it.
    // recipeRoot itself must not be null, as its name is read here.
    if (!receiver) {
        engine::Log("RECIPE: {} has no delivery window to bind its last step to", recipeRoot->name);
        return;
    }
    BindWhileActive(receiver->Item_Action_Event, recipeRoot, std::move(fn));
}

// The body is centred at half its height, which puts the base at 0. The handle's inner face is at
// 0.055 - 0.0125 = 0.0425, exactly the body's radius, so the two have to be changed together.
void CupShape(Build& b, const Paint& body) {
    Build::Object("Body", b).At({0, 0.045f, 0}).Lathe(engine::LatheShape::Cup, 0.085f, 0.09f, body);
    Build::Object("Handle", b)
        .At({0.055f, 0.05f, 0})
        .RoundedBox({0.025f, 0.05f, 0.012f}, 0.006f, body);
}

// The disc spans 0.072 to 0.078, a little below the rim at 0.09. Called from within an item's
// shapes callback, it is in place before MakeItem's layer and glow passes.
engine::GameObject* CupFill(Build& cup, const std::string& name, const Paint& drink) {
    return Build::Object(name, cup).At({0, 0.075f, 0}).Cylinder(0.072f, 0.006f, drink).Off();
}

// The spout points to -X and the grip sits on +X, which matches MakePourCopy: there the item tips
// towards -X, where the stream falls.
void KettleShape(Build& b, const Paint& body) {
    Build::Object("Body", b).At({0, 0.08f, 0}).Lathe(engine::LatheShape::Pot, 0.15f, 0.16f, body);
    Build::Object("Lid", b).At({0, 0.165f, 0}).Lathe(engine::LatheShape::Lid, 0.11f, 0.02f, body);
    Build::Object("Spout", b)
        .At({-0.09f, 0.12f, 0})
        .Euler({0, 0, 50})
        .Cylinder(0.022f, 0.09f, body);
    Build::Object("Grip", b)
        .At({0.085f, 0.11f, 0})
        .RoundedBox({0.02f, 0.1f, 0.025f}, 0.008f, paint::Black);
}

void JarShape(Build& b, const Paint& contents) {
    // Narrower than the glass and raised to span 0.005 to 0.085, so the contents stay inside the
    // jar's wall and below its cap.
    Build::Object("Inside", b).At({0, 0.045f, 0}).Cylinder(0.062f, 0.08f, contents);
    Build::Object("Glass", b)
        .At({0, 0.06f, 0})
        .Lathe(engine::LatheShape::Jar, 0.075f, 0.12f, food::JarGlass);
    Build::Object("Cap", b).At({0, 0.125f, 0}).Cylinder(0.06f, 0.02f, food::Label);
}

void BottleShape(Build& b, const Paint& contents) {
    Build::Object("Body", b)
        .At({0, 0.1f, 0})
        .Lathe(engine::LatheShape::Bottle, 0.08f, 0.2f, contents);
    Build::Object("Cap", b).At({0, 0.205f, 0}).Cylinder(0.03f, 0.02f, food::Label);
    // Slightly wider than the body (0.082 against 0.08), so the band shows on the outside instead
    // of vanishing into it.
    Build::Object("Band", b).At({0, 0.08f, 0}).Cylinder(0.082f, 0.04f, food::Ceramic);
}

ActionCopy MakePourCopy(engine::Transform* parent, const PourDesc& desc) {
    // The item tips about a point beside the spot, so its mouth comes over the spot.
    constexpr float kSide = 0.09f;
    // Times count back from the end, so a longer pour only stretches the middle. At the default
    // length of 2.6 the item is tipped by 0.5, holds until 2.0 and is upright at 2.45, with marks
    // at 0.6, 1.95 and 2.5. The length has to stay above 1.4, or the stream's key at tipped - 0.1
    // no longer comes after its key at 0.7.
    const float tipped = desc.length - 0.6f;
    const float back = desc.length - 0.15f;
    const std::string stream = "Stream";
    // The shapes callback captures these copies, so it needs nothing from desc.
    const Shapes item = desc.item;
    const Paint flow = desc.stream;
    const float width = desc.streamWidth;
    const float height = desc.height;
    const bool grains = desc.grains;
    return MakeActionCopy(
        parent,
        {.name = desc.name,
         .at = desc.at + glm::vec3(kSide, desc.height, 0),
         .length = desc.length,
         .tracks = {{"Tilt",
                     engine::AnimatedProperty::EulerZ,
                     {{0.0f, 0.0f}, {0.5f, desc.tilt}, {tipped, desc.tilt}, {back, 0.0f}}},
                    {stream,
                     engine::AnimatedProperty::ScaleY,
                     {{0.5f, 0.0f}, {0.7f, 1.0f}, {tipped - 0.1f, 1.0f}, {tipped, 0.1f}}}},
         .shown = {{stream, {{0.0f, false}, {0.55f, true}, {tipped, false}}}},
         .marks = desc.marks.empty() ? std::vector<float>{0.6f, tipped - 0.05f, desc.length - 0.1f}
                                     : desc.marks,
         .shapes = [=](Build& b) {
             // The name has to stay "Tilt", the path the rotation track drives. Only the item goes
             // below it, so the stream does not turn with the item.
             Build tilt = Build::Object("Tilt", b);
             if (item)
                 item(tilt);
             // Shifting back by kSide cancels the sideways offset of the copy, so the stream hangs
             // directly above the spot. Its origin is at the top, so the ScaleY track makes it
             // grow downwards from the item's mouth.
             Build s = Build::Object(stream, b).At({-kSide, 0.0f, 0});
             if (!grains) {
                 // Centred half a height down, the cylinder runs from the stream's origin to the
                 // spot when the scale is 1.
                 Build::Object("Flow", s).At({0, -height * 0.5f, 0}).Cylinder(width, height, flow);
                 return;
             }
             // Six grains in three columns 8 mm apart, from 0.1 to 0.85 of the way down. At the
             // default height of 0.2 that is 0.02 to 0.17 below the mouth.
             for (int k = 0; k < 6; ++k)
                 Build::Object("Grain" + std::to_string(k), s)
                     .At({0.008f * static_cast<float>((k % 3) - 1),
                          -height * (0.1f + 0.15f * static_cast<float>(k)), 0})
                     .Sphere(width * 0.5f, flow);
         }});
}

// Call it once the object's children are built, because the list of renderers is taken at that
// moment.
game::GlowingMaterial_Setting_Cooking* AddKitchenGlow(engine::GameObject* go) {
    return AddGlow(go);
}

engine::Animator* AddOneStateAnimator(engine::GameObject* go, const std::string& clipName,
                                      std::shared_ptr<engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>(clipName);
    // The state takes clipName, not the clip's own name, so that is the name to use when referring
    // to the state.
    controller->AddState(clipName, std::move(clip));
    auto* animator = go->AddComponent<engine::Animator>();
    animator->controller = std::move(controller);
    animator->SetEnabled(false);
    return animator;
}

// The shell is five boards around an open front, all inside desc.size. The door is built under
// parent and not under the shell, so moving the body object afterwards would leave the door
// behind.
Cabinet MakeCabinet(engine::Transform* parent, const CabinetDesc& desc) {
    const glm::vec3 size = desc.size;
    const float wall = 0.03f;
    Build body = Build::Object(desc.name + "_Body", parent).At(desc.at);
    Build::Object("Back", body)
        .At({0, size.y * 0.5f, -size.z * 0.5f + wall * 0.5f})
        .Box({size.x, size.y, wall}, desc.body)
        .Solid();
    // Half a wall is taken off so the outer faces stay flush with the size: at a width of 0.5 the
    // side boards are centred at -0.235 and 0.235.
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "Left" : "Right", body)
            .At({side * (size.x * 0.5f - wall * 0.5f), size.y * 0.5f, 0})
            .Box({wall, size.y, size.z}, desc.body)
            .Solid();
    // The two heights are the middles of the floor and top boards, 0.015 and 0.485 for a height of
    // 0.5; the comparison with half the height picks the name.
    for (float level : {wall * 0.5f, size.y - wall * 0.5f})
        Build::Object(level < size.y * 0.5f ? "Floor" : "Top", body)
            .At({0, level, 0})
            .Box({size.x, wall, size.z}, desc.body)
            .Solid();
    // Centred on the inner face of the back wall, so half of its 0.01 depth stands out in front
    // and is visible. It is made two walls smaller than the cabinet to fit between the boards.
    Build lit = Build::Object("Running", body).At({0, size.y * 0.5f, -size.z * 0.5f + wall});
    lit.Box({size.x - 2.0f * wall, size.y - 2.0f * wall, 0.01f}, food::Flame);
    lit.Off();

    const float front = size.z * 0.5f;
    // The lower left front corner lies on both the left and the bottom edge, so one origin serves
    // either kind of door. Only the turn differs: about Y the leaf swings out sideways, about X it
    // drops forward to 5 degrees short of level.
    const glm::vec3 hinge = desc.at + glm::vec3(-size.x * 0.5f, 0.0f, front);
    const glm::vec3 leaf{size.x, size.y, 0.03f};
    const Paint door = desc.door;
    const bool window = desc.window;
    const bool bottomHinged = desc.hingeBottom;
    Switch sw = MakeSwitch(
        parent,
        {.name = desc.name,
         .at = hinge,
         .hitSize = leaf,
         .hitCenter = leaf * 0.5f,
         .turn = desc.hingeBottom ? glm::vec3(85.0f, 0.0f, 0.0f) : glm::vec3(0.0f, -100.0f, 0.0f),
         .seconds = 0.6f,
         .shapes = [leaf, door, window, bottomHinged](Build& b) {
             Build::Object("Panel", b).At(leaf * 0.5f).RoundedBox(leaf, 0.01f, door);
             // The door's front face is at z 0.03 and the pane spans 0.030 to 0.034, so it lies on
             // the face instead of being hidden in the panel.
             if (window)
                 Build::Object("Window", b)
                     .At(leaf * 0.5f + glm::vec3(0, 0, 0.017f))
                     .Box({leaf.x * 0.7f, leaf.y * 0.55f, 0.004f}, paint::Glass);
             // The handle goes on the edge opposite the hinge: a wide bar near the top of a
             // bottom-hinged door, an upright one near the right edge otherwise.
             Build::Object("Handle", b)
                 .At(bottomHinged ? glm::vec3(leaf.x * 0.5f, leaf.y - 0.04f, 0.03f)
                                  : glm::vec3(leaf.x - 0.05f, leaf.y * 0.5f, 0.03f))
                 .RoundedBox(bottomHinged ? glm::vec3(leaf.x * 0.6f, 0.025f, 0.025f)
                                          : glm::vec3(0.025f, leaf.y * 0.4f, 0.025f),
                             0.008f, paint::Steel);
         }});
    // The inside point is raised by one wall thickness to lie on top of the floor board. Like
    // desc.at it is in the parent's space, not relative to the shell.
    return {sw, desc.at + glm::vec3(0.0f, wall, 0.0f), lit};
}

}  // namespace content

#include "content/recipes/RecipeKit.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/Animation_Handler.h"
#include "game/interaction/Custom_Animator.h"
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

engine::AnimationCurve Arc() {
    return engine::AnimationCurve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, kFlightArc, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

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
    for (engine::Transform* child : go->transform()->children())
        SetLayerBelow(child->gameObject, layer);
}

// Every renderer below `go` drawn in `paint`.
void Repaint(engine::GameObject* go, const Paint& paint) {
    for (engine::MeshRenderer* r : RenderersBelow(go))
        r->SetSharedMaterial(MaterialOf(paint));
}

}  // namespace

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
    target.rest =
        Build::Object("Place_Item_here", b).At(desc.restAt).Euler(desc.restEuler).transform();
    if (desc.ghost) {
        Build ghost = Build::Object("Ghost", b);
        desc.ghost(ghost);
        Repaint(ghost, food::Ghost);
    }
    target.collider = AddBox(b, desc.hitSize, desc.hitCenter, ColliderUse::Trigger);
    target.receiver = b.Add<game::Receive_item_Behaviour>();
    target.receiver->Place_Item_here = target.rest;
    b.Off();
    return target;
}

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
    for (float time : desc.marks)
        clip->AddEvent(time, "Call_Animation_Event");
    ActionCopy copy;
    copy.go = b;
    copy.relay = b.Add<game::AnimmationEventHandler>();
    copy.relay->My_events.resize(desc.marks.size());
    copy.player = b.Add<engine::Animation>();
    copy.player->clip = std::move(clip);
    copy.player->playAutomatically = true;
    b.Off();
    return copy;
}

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
    s.collider = AddBox(b, desc.hitSize, glm::vec3(0.0f), ColliderUse::Solid);
    s.collider->SetEnabled(false);
    return s;
}

engine::GameObject* MakeParticles(engine::Transform* parent, const ParticlesDesc& desc) {
    Build b = Build::Object(desc.name, parent).At(desc.at);
    auto clip = std::make_shared<engine::AnimationClip>(desc.name, true);
    clip->SetLength(desc.period);
    for (int k = 0; k < desc.count; ++k) {
        // A fixed scatter around the centre: the same look every run.
        const float angle = 2.39996f * static_cast<float>(k);
        const float radius = desc.spread * (0.35f + 0.65f * static_cast<float>(k % 3) / 2.0f);
        const glm::vec3 start{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
        const std::string grain = "Grain" + std::to_string(k);
        Build::Object(grain, b).At(start).Sphere(desc.diameter, desc.paint);
        // Grains start at staggered heights so the stream looks continuous.
        const float lag = static_cast<float>(k) / static_cast<float>(desc.count);
        const glm::vec3 from = start + desc.fall * lag * 0.5f;
        const glm::vec3 to = from + desc.fall;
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
    engine::Ref<engine::GameObject> root(recipeRoot);
    list.AddConfigured([root, fn = std::move(fn)] {
        const engine::GameObject* r = root.get();
        if (r && r->activeInHierarchy())
            fn();
    });
}

void BindSwitch(engine::EventList& list, engine::GameObject* object, Switching to) {
    engine::Ref<engine::GameObject> target(object);
    list.AddConfigured([target, to] {
        if (engine::GameObject* t = target.get())
            t->SetActive(to == Switching::On);
    });
}

}  // namespace content

#include "game/ui/Goal_Marker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProjection.h"
#include "game/interaction/GlowingMaterial_Setting.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/Skinned_Glow.h"
#include "game/story/checkPointScript.h"

namespace game {

namespace {

constexpr float kMarkerAbove = 0.45f;      // over an item's top
constexpr float kCheckpointHeight = 1.9f;  // over a checkpoint's floor
constexpr float kBobHeight = 0.08f;
constexpr float kBobPerSecond = 2.5f;
// Within this slope of straight behind the arrow says "turn round" rather than a side.
constexpr float kTurnRoundSlope = 0.27f;  // about 15 degrees
// How far a side arrow tilts toward a goal above or below (a slope of the arrow).
constexpr float kSideTilt = 0.5f;

bool StoryTag(const std::string& tag) {
    return tag == "pickable" || tag == "interactable" || tag == "engage" || tag == "door";
}

// The world box around an object's drawn parts, or a point at its position.
engine::Bounds BoundsOf(const engine::GameObject& go) {
    engine::Bounds b{go.transform()->position(), go.transform()->position()};
    bool any = false;
    for (const engine::Renderer* r : go.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds rb = r->worldBounds();
        b.min = any ? glm::min(b.min, rb.min) : rb.min;
        b.max = any ? glm::max(b.max, rb.max) : rb.max;
        any = true;
    }
    return b;
}

// An arrow glyph for a direction on screen (x right, y up).
const char* ArrowFor(const glm::vec2& d) {
    static constexpr std::array<const char*, 8> kArrows = {"\u2192", "\u2197", "\u2191", "\u2196",
                                                           "\u2190", "\u2199", "\u2193", "\u2198"};
    const float angle = std::atan2(d.y, d.x);
    const int octant = static_cast<int>(std::lround(angle / (glm::pi<float>() / 4.0f)) + 8) % 8;
    return kArrows[static_cast<std::size_t>(octant)];
}

// The walkable way from `from` to `to`, through doors as if they were open. Standing pressed
// against a wall or a door can put the player just off the walkable ground, so the way is
// also looked for from a step to each side; failing that, the straight line.
std::vector<glm::vec3> WayTo(const glm::vec3& from, const glm::vec3& to) {
    constexpr float kStep = 0.35f;
    engine::NavMeshPath path;
    for (int k = -1; k < 8; ++k) {
        glm::vec3 start = from;
        if (k >= 0) {
            const float a = glm::radians(45.0f * static_cast<float>(k));
            start += glm::vec3(std::sin(a), 0.0f, std::cos(a)) * kStep;
        }
        if (engine::NavMesh::CalculatePath(start, to, path, engine::NavDoors::Open) &&
            !path.corners.empty()) {
            std::vector<glm::vec3> corners = path.corners;
            if (k >= 0)
                corners.insert(corners.begin(), from);
            return corners;
        }
    }
    return {from, to};
}

}  // namespace

void Goal_Marker::LateUpdate() {
    if (frames_++ % std::max(1, refreshEvery) == 0)
        FindGoal();
    engine::GameObject* g = goal_.get();
    if (!g || !g->activeInHierarchy()) {
        goal_ = nullptr;
        HideAll();
        return;
    }
    const bool inView = [&] {
        if (!view)
            return false;
        const glm::vec3 p = view->WorldToViewportPoint(goalPoint_);
        return p.z > 0.0f && p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f;
    }();
    // A glowing item shows itself; the marker is for checkpoints, and for items out of view.
    ShowMarker(!isItem_ || !inView);
    if (pointer)
        pointer->gameObject->SetActive(!inView);
    if (!inView)
        PlacePointer();
    if (frames_ % std::max(1, refreshEvery) == 1 || refreshEvery <= 1)
        LayFootprints();
}

void Goal_Marker::OnDisable() {
    HideAll();
}

void Goal_Marker::FindGoal() {
    const glm::vec3 from = player ? player->position() : glm::vec3(0.0f);
    if (goals == Goal_Kind::Kitchen)
        return FindKitchenGoal(from);
    float best = std::numeric_limits<float>::max();
    engine::GameObject* found = nullptr;
    bool item = false;
    auto consider = [&](engine::GameObject* go, bool isItem) {
        const float d = glm::distance(from, go->transform()->position());
        if (d < best) {
            best = d;
            found = go;
            item = isItem;
        }
    };
    RefreshCandidates();
    for (const engine::Ref<checkPointScript>& ref : checkpoints_) {
        checkPointScript* checkpoint = ref.get();
        if (checkpoint && checkpoint->gameObject->activeInHierarchy())
            consider(checkpoint->gameObject, false);
    }
    for (const engine::Ref<GlowingMaterial_Setting_WW>& ref : glows_) {
        GlowingMaterial_Setting_WW* glow = ref.get();
        if (!glow || !glow->IsGlowing || !StoryTag(glow->gameObject->tag))
            continue;
        engine::GameObject* go = glow->gameObject;
        if (!go->activeInHierarchy())
            continue;
        const auto* collider = go->GetComponent<engine::Collider>();
        if (!collider || !collider->enabled())
            continue;
        consider(go, true);
    }
    // Items drawn as skinned meshes glow their own way.
    for (const engine::Ref<GlowingMaterial_Setting>& ref : skinnedGlows_) {
        GlowingMaterial_Setting* glow = ref.get();
        if (!glow || !StoryTag(glow->gameObject->tag) || !glow->gameObject->activeInHierarchy() ||
            !Skinned_Glow::IsOn(glow->gameObject))
            continue;
        const auto* collider = glow->gameObject->GetComponent<engine::Collider>();
        if (collider && collider->enabled())
            consider(glow->gameObject, true);
    }
    goal_ = found;
    isItem_ = item;
    if (!found)
        return;
    const engine::Bounds b = BoundsOf(*found);
    const glm::vec3 base = found->transform()->position();
    goalPoint_ = item ? glm::vec3(b.center().x, b.max.y + kMarkerAbove, b.center().z)
                      : base + glm::vec3(0.0f, kCheckpointHeight, 0.0f);
    goalGround_ = glm::vec3(goalPoint_.x, from.y, goalPoint_.z);
}

void Goal_Marker::RefreshCandidates() {
    // Walking the whole scene for its checkpoints and glows costs a cast per component, so it
    // is done again only when objects came or went, or now and then.
    engine::World& world = engine::World::Get();
    const std::size_t objects = world.activeScene().objects().size();
    const bool lost =
        std::any_of(checkpoints_.begin(), checkpoints_.end(),
                    [](const auto& r) { return !r.get(); }) ||
        std::any_of(glows_.begin(), glows_.end(), [](const auto& r) { return !r.get(); }) ||
        std::any_of(skinnedGlows_.begin(), skinnedGlows_.end(),
                    [](const auto& r) { return !r.get(); });
    if (!lost && objects == scannedObjects_ && frames_ - scannedAt_ < kRescanFrames)
        return;
    scannedObjects_ = objects;
    scannedAt_ = frames_;
    checkpoints_.clear();
    glows_.clear();
    skinnedGlows_.clear();
    world.ForEachObject([this](engine::GameObject& go) {
        if (go.IsDestroyed())
            return;
        for (checkPointScript* c : go.GetComponents<checkPointScript>())
            checkpoints_.emplace_back(c);
        for (GlowingMaterial_Setting_WW* g : go.GetComponents<GlowingMaterial_Setting_WW>())
            glows_.emplace_back(g);
        for (GlowingMaterial_Setting* g : go.GetComponents<GlowingMaterial_Setting>())
            skinnedGlows_.emplace_back(g);
    });
}

void Goal_Marker::FindKitchenGoal(const glm::vec3& from) {
    float best = std::numeric_limits<float>::max();
    engine::GameObject* found = nullptr;
    auto consider = [&](engine::GameObject* go) {
        const float d = glm::distance(from, go->transform()->position());
        if (d < best) {
            best = d;
            found = go;
        }
    };
    for (GlowingMaterial_Setting_Cooking* glow :
         engine::FindObjectsOfType<GlowingMaterial_Setting_Cooking>()) {
        const auto renderers = glow->gameObject->GetComponentsInChildren<engine::Renderer>();
        const bool glowing = std::any_of(renderers.begin(), renderers.end(), [](auto* r) {
            return !r->materials.empty() && r->materials.back() &&
                   r->materials.back()->name == GlowingMaterial_Setting_Cooking::Glow_Material_Name;
        });
        if (glowing)
            consider(glow->gameObject);
    }
    for (engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>())
        if (collider->enabled() && collider->gameObject->tag == "Receive_Able")
            consider(collider->gameObject);
    goal_ = found;
    isItem_ = true;
    if (!found)
        return;
    const engine::Bounds b = BoundsOf(*found);
    goalPoint_ = b.center();
    goalGround_ = glm::vec3(goalPoint_.x, from.y, goalPoint_.z);
}

void Goal_Marker::ShowMarker(bool shown) {
    if (!marker)
        return;
    marker->SetActive(shown);
    if (!shown)
        return;
    const float bob =
        kBobHeight * std::sin(static_cast<float>(engine::Time::time()) * kBobPerSecond);
    marker->transform()->SetPosition(goalPoint_ + glm::vec3(0.0f, bob, 0.0f));
}

void Goal_Marker::PlacePointer() {
    if (!pointer || !canvas || !view)
        return;
    const Pointing way = PointerDirection();
    const glm::vec2 dir = way.direction;
    const glm::vec2 half =
        canvas->transform->gameObject->GetComponent<engine::RectTransform>()->rect().size * 0.5f;
    // The arrow rides the edge of a frame inside the screen: below the banner at the top, and at
    // the bottom above the stick and the buttons in the corners (lower in the free middle).
    const float side = std::max(half.x - edgeMargin, 1.0f);
    const float top = std::max(half.y - topMargin, 1.0f);
    const float corner = std::max(half.y - bottomMargin, 1.0f);
    const float middle = std::max(half.y - std::min(bottomMargin, bottomMiddleMargin), 1.0f);
    if (way.turn) {
        // The way to turn: halfway up that side's edge, clear of the stick and the buttons
        // below; the glyph tilts toward the goal's height.
        pointer->SetAnchoredPosition({dir.x > 0.0f ? side : -side, 0.0f});
        SetArrow(dir);
        return;
    }
    float scale = side / std::max(std::abs(dir.x), 1e-4f);
    if (dir.y > 0.0f)
        scale = std::min(scale, top / dir.y);
    if (dir.y < 0.0f) {
        scale = std::min(scale, middle / -dir.y);
        // Where the way down reaches a corner, it stops on the corner's top or side.
        const float intoCorner =
            std::max(bottomMiddle / std::max(std::abs(dir.x), 1e-4f), corner / -dir.y);
        scale = std::min(scale, intoCorner);
    }
    pointer->SetAnchoredPosition(dir * scale);
    SetArrow(dir);
}

void Goal_Marker::SetArrow(const glm::vec2& dir) {
    if (engine::Transform* label = pointer->transform->Find("Text"))
        if (auto* text = label->gameObject->GetComponent<engine::Text>())
            text->text = ArrowFor(dir);
}

Goal_Marker::Pointing Goal_Marker::PointerDirection() const {
    const glm::vec3 local =
        glm::inverse(view->transform->rotation()) * (goalPoint_ - view->transform->position());
    const float tanHalf = std::tan(glm::radians(view->fieldOfView) * 0.5f);
    const float across = std::abs(local.x);
    if (local.z > 0.0f && across <= local.z * tanHalf * view->aspect()) {
        // Within the view's width, only above or below it: the way the point lies on screen.
        const engine::CanvasPoint at =
            engine::UiProjection::WorldToCanvas(*view, *canvas, goalPoint_);
        if (glm::dot(at.position, at.position) > 1e-4f)
            return {at.position, false};
        return {{0.0f, local.y >= 0.0f ? 1.0f : -1.0f}, false};
    }
    // Right behind: turn round.
    if (local.z < 0.0f && across < -local.z * kTurnRoundSlope)
        return {{0.0f, -1.0f}, false};
    // Off to a side: the way to turn, tilted a little toward its height.
    const float rise = local.y / std::max(std::sqrt(local.x * local.x + local.z * local.z), 1e-4f);
    return {{local.x < 0.0f ? -1.0f : 1.0f, std::clamp(rise, -kSideTilt, kSideTilt)}, true};
}

void Goal_Marker::LayFootprints() {
    if (footprints.empty())
        return;
    std::vector<glm::vec3> corners;
    if (player) {
        const glm::vec3 from = player->position();
        if (glm::distance(glm::vec2(from.x, from.z), glm::vec2(goalGround_.x, goalGround_.z)) >
            footprintsUntil) {
            corners = WayTo(from, goalGround_);
        }
    }
    // Walk the corners, dropping a footprint every footprintSpacing metres from the player on.
    std::size_t shown = 0;
    float carried = 0.0f;
    for (std::size_t k = 1; k < corners.size() && shown < footprints.size(); ++k) {
        const glm::vec3 a = corners[k - 1];
        const glm::vec3 b = corners[k];
        const float length = glm::distance(a, b);
        float along = footprintSpacing - carried;
        while (along <= length && shown < footprints.size()) {
            const glm::vec3 p = a + (b - a) * (along / std::max(length, 1e-4f));
            engine::GameObject* step = footprints[shown++];
            step->SetActive(true);
            const glm::vec3 d = b - a;
            step->transform()->SetPositionAndRotation(
                {p.x, p.y + 0.02f, p.z},
                glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0.0f, 1.0f, 0.0f)));
            along += footprintSpacing;
        }
        carried = length - (along - footprintSpacing);
    }
    for (std::size_t k = shown; k < footprints.size(); ++k)
        footprints[k]->SetActive(false);
}

void Goal_Marker::HideAll() {
    if (marker)
        marker->SetActive(false);
    if (pointer)
        pointer->gameObject->SetActive(false);
    for (engine::GameObject* step : footprints)
        step->SetActive(false);
}

void Goal_Marker::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("view", view);
    v.Required("player", player);
    v.Required("pointer", pointer);
    v.Required("canvas", canvas);
    if (goals == Goal_Kind::Kitchen)
        return;
    v.Required("marker", marker);
    v.RequiredAll("footprints", footprints);
}

}  // namespace game

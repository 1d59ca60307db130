// What the player's own camera shows: while the bot plays, the reticle never lands on her body or
// head and what she holds stays small and low, clear of the middle of the screen; on a walk
// through the house and round the kitchen, the camera never sees from inside a wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "content/scenes/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProjection.h"
#include "game/core/PrefKeys.h"
#include "game/story/doorOpenClose.h"
#include "game/ui/Aim_Reticle.h"

namespace {

constexpr std::uint64_t kFrameLimit = 60 * 60 * 20;
// The share of the screen a held item may cover, and how far from the middle (in halves of
// the screen's height) its outline must keep.
constexpr float kHeldShare = 0.05f;
constexpr float kHeldOffCentre = 0.2f;
// The layer of walls and furniture.
constexpr std::uint32_t kSolids = 1u << 0;

struct Level {
    int index;
    const char* name;
};

void PrintTo(const Level& l, std::ostream* os) {
    *os << l.name;
}

// How far along the ray (unit `dir`) it enters the renderer's mesh box, or a negative number.
float RayEnters(const engine::Renderer& r, const glm::vec3& origin, const glm::vec3& dir) {
    const glm::mat4 toLocal = glm::inverse(r.localToWorldMatrix());
    const glm::vec3 o = toLocal * glm::vec4(origin, 1.0f);
    const glm::vec3 d = toLocal * glm::vec4(dir, 0.0f);
    return r.mesh.localBounds().RayEnters(o, d);
}

// The screen rectangle (pixels) around a renderer's mesh box; false when part of it is behind
// the camera's near plane.
bool ScreenRect(const engine::Camera& camera, const engine::Renderer& r, glm::vec2& lo,
                glm::vec2& hi) {
    const engine::Bounds box = r.mesh.localBounds();
    lo = glm::vec2(std::numeric_limits<float>::max());
    hi = -lo;
    for (int k = 0; k < 8; ++k) {
        const glm::vec3 corner((k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                               (k & 4) ? box.max.z : box.min.z);
        const glm::vec3 s =
            camera.WorldToScreenPoint(glm::vec3(r.localToWorldMatrix() * glm::vec4(corner, 1.0f)));
        if (s.z < camera.nearClipPlane)
            return false;
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    return true;
}

// The reticle that shows this frame and the screen pixel it marks.
bool ReticlePoint(glm::vec2& screen) {
    for (game::Aim_Reticle* r : engine::FindObjectsOfType<game::Aim_Reticle>())
        if (r->reticle && r->canvas && r->reticle->gameObject->activeInHierarchy()) {
            screen =
                engine::UiProjection::CanvasToScreen(*r->canvas, r->reticle->anchoredPosition());
            return true;
        }
    return false;
}

// The held item a part belongs to: the child of one of her hand anchors, or of a hand slot
// under the camera; nullptr for a part of neither.
engine::Transform* HeldItem(engine::Transform* t) {
    for (; t && t->parent(); t = t->parent()) {
        const std::string& holder = t->parent()->gameObject->name;
        if (holder == "RightHand" || holder == "LeftHand" ||
            holder.find("_Hand_") != std::string::npos)
            return t;
    }
    return nullptr;
}

// Her figure's parts, and what she holds once it has settled in a hand (the story's hand
// copies hang from her hand anchors, the kitchen's items from the slots below the camera),
// item by item.
struct Player {
    std::vector<engine::Renderer*> figure;
    std::vector<std::vector<engine::Renderer*>> held;
};

Player SeePlayer(engine::GameObject* body, engine::GameObject* camera) {
    Player p;
    std::vector<engine::Transform*> items;
    auto hold = [&](engine::Transform* item, engine::Renderer* r) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) {
            items.push_back(item);
            p.held.emplace_back();
            it = items.end() - 1;
        }
        p.held[static_cast<std::size_t>(it - items.begin())].push_back(r);
    };
    for (engine::Renderer* r : body->GetComponentsInChildren<engine::Renderer>()) {
        if (engine::Transform* item = HeldItem(r->transform))
            hold(item, r);
        else
            p.figure.push_back(r);
    }
    for (engine::Renderer* r : camera->GetComponentsInChildren<engine::Renderer>())
        if (engine::Transform* item = HeldItem(r->transform);
            item && glm::length(item->localPosition()) < 0.01f)
            hold(item, r);
    return p;
}

class PlayerView : public ::testing::TestWithParam<Level> {
protected:
    PlayerView() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    engine::World world;
    engine::LogCapture log;
};

TEST_P(PlayerView, ReticleNeverOnHerAndWhatSheHoldsStaysSmallAndOffCentre) {
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, GetParam().index);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, GetParam().index);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    engine::GameObject* body = world.FindObject("ThirdPerson");
    engine::GameObject* cam = world.FindObject("ThirdPersonCam");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(cam, nullptr);
    const glm::vec2 screen = engine::Camera::screenSize;

    app::Autoplay bot(world);
    std::uint64_t frames = 0;
    int aimed = 0;
    int holding = 0;
    std::vector<std::string> onHer;
    std::vector<std::string> heldBadly;
    while (frames < kFrameLimit && bot.Step() == app::PlayState::Playing) {
        world.Tick(1.0 / 60.0);
        ++frames;
        const engine::Camera* camera = engine::Camera::main();
        glm::vec2 point;
        if (!camera || camera->gameObject != cam || !ReticlePoint(point))
            continue;
        ++aimed;
        glm::vec3 origin;
        glm::vec3 dir;
        camera->ScreenPointToRay(point, origin, dir);
        const Player player = SeePlayer(body, cam);
        for (const engine::Renderer* r : player.figure)
            if (RayEnters(*r, origin, dir) >= 0.0f)
                onHer.push_back("frame " + std::to_string(frames) + ": " + r->gameObject->name);

        if (player.held.empty())
            continue;
        ++holding;
        const glm::vec2 middle = screen * 0.5f;
        const float keep = screen.y * 0.5f * kHeldOffCentre;
        bool inFront = true;
        bool nearMiddle = false;
        float share = 0.0f;
        for (const std::vector<engine::Renderer*>& item : player.held) {
            glm::vec2 lo(std::numeric_limits<float>::max());
            glm::vec2 hi = -lo;
            for (const engine::Renderer* r : item) {
                glm::vec2 a;
                glm::vec2 b;
                inFront = ScreenRect(*camera, *r, a, b) && inFront;
                lo = glm::min(lo, a);
                hi = glm::max(hi, b);
            }
            const glm::vec2 size =
                glm::clamp(hi, glm::vec2(0.0f), screen) - glm::clamp(lo, glm::vec2(0.0f), screen);
            share += size.x * size.y / (screen.x * screen.y);
            nearMiddle = nearMiddle || (lo.x < middle.x + keep && hi.x > middle.x - keep &&
                                        lo.y < middle.y + keep && hi.y > middle.y - keep);
        }
        if (!inFront || share > kHeldShare || nearMiddle)
            heldBadly.push_back("frame " + std::to_string(frames) + ": " +
                                HeldItem(player.held.front().front()->transform)->gameObject->name +
                                " covers " + std::to_string(share));
    }
    ASSERT_EQ(bot.state(), app::PlayState::Succeeded) << "after " << frames << " frames";
    EXPECT_GT(aimed, 0);
    EXPECT_GT(holding, 0);
    EXPECT_TRUE(onHer.empty()) << onHer.size() << " of " << aimed << " frames, first "
                               << onHer.front() << ", last " << onHer.back();
    EXPECT_TRUE(heldBadly.empty()) << heldBadly.size() << " of " << holding << " frames, first "
                                   << heldBadly.front() << ", last " << heldBadly.back();
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerView,
                         ::testing::Values(Level{0, "FirstMorning"}, Level{1, "Toast"},
                                           Level{14, "ScrambledEggs"}),
                         [](const ::testing::TestParamInfo<Level>& p) {
                             return std::string(p.param.name);
                         });

// Whether a world point lies inside the collider's shape.
bool Inside(const engine::Collider& c, const glm::vec3& p) {
    const engine::Transform* t = c.transform;
    const glm::vec3 scale = t->lossyScale();
    const glm::vec3 local = glm::inverse(t->rotation()) * (p - t->position()) / scale - c.center();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
        const glm::vec3 half = box->size() * 0.5f;
        return glm::all(glm::lessThan(glm::abs(local), half));
    }
    const glm::vec3 world = local * scale;
    const float widest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (const auto* ball = dynamic_cast<const engine::SphereCollider*>(&c))
        return glm::length(world) < ball->radius() * widest;
    if (const auto* pill = dynamic_cast<const engine::CapsuleCollider*>(&c)) {
        const int axis = static_cast<int>(pill->direction());
        const float radius = pill->radius() * widest;
        const float reach = std::max(0.0f, pill->height() * std::abs(scale[axis]) * 0.5f - radius);
        glm::vec3 nearest(0.0f);
        nearest[axis] = std::clamp(world[axis], -reach, reach);
        return glm::distance(world, nearest) < radius;
    }
    return false;
}

// The solid collider on `mask` that holds one of `points`, or nullptr.
const engine::Collider* SolidAt(std::span<const glm::vec3> points, std::uint32_t mask) {
    for (const engine::Collider* c : engine::FindObjectsOfType<engine::Collider>()) {
        if (c->isTrigger || !c->isActiveAndEnabled() || !((mask >> c->gameObject->layer) & 1u))
            continue;
        for (const glm::vec3& p : points)
            if (Inside(*c, p))
                return c;
    }
    return nullptr;
}

// The solid collider on `mask` that holds a corner or the middle of the camera's near plane.
const engine::Collider* NearPlaneInside(const engine::Camera& camera, std::uint32_t mask) {
    const engine::Transform* t = camera.transform;
    const float n = camera.nearClipPlane;
    const float h = n * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float w = h * camera.aspect();
    const glm::vec3 middle = t->position() + t->forward() * n;
    const glm::vec3 points[] = {
        middle, middle + t->right() * w + t->up() * h, middle + t->right() * w - t->up() * h,
        middle - t->right() * w + t->up() * h, middle - t->right() * w - t->up() * h};
    return SolidAt(points, mask);
}

struct Walk {
    int level;
    const char* name;
};

void PrintTo(const Walk& w, std::ostream* os) {
    *os << w.name;
}

class CameraWalk : public ::testing::TestWithParam<Walk> {
protected:
    CameraWalk() : log(engine::LogCapture::Quiet) {
        engine::Camera::screenSize = {1280.0f, 720.0f};
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    }

    engine::World world;
    engine::LogCapture log;
};

// The house's rooms in turn, through every inner door and arch; the way between them is the
// walkable one, round the furniture.
std::vector<glm::vec3> HouseRoute() {
    const glm::vec3 rooms[] = {{-4.0f, 0, 1.4f}, {-3.6f, 0, -2.2f}, {-0.8f, 0, -0.6f},
                               {-0.3f, 0, 1.8f}, {0.8f, 0, -0.6f},  {3.6f, 0, -2.4f},
                               {4.0f, 0, 2.2f},  {4.4f, 0, -1.0f},  {-3.0f, 0, -1.0f},
                               {-3.5f, 0, 2.0f}};
    std::vector<glm::vec3> route{rooms[0]};
    for (std::size_t k = 1; k < std::size(rooms); ++k) {
        engine::NavMeshPath path;
        if (engine::NavMesh::CalculatePath(route.back(), rooms[k], path, engine::NavDoors::Open))
            route.insert(route.end(), path.corners.begin() + 1, path.corners.end());
        else
            route.push_back(rooms[k]);
    }
    return route;
}

// Round the hotel kitchen, between its counters and along its walls.
std::vector<glm::vec3> KitchenRoute(const glm::vec3& kitchen) {
    const glm::vec3 spots[] = {{-4.0f, 0, 2.5f}, {-4.3f, 0, -3.4f}, {-1.0f, 0, -3.5f},
                               {3.8f, 0, -3.4f}, {4.3f, 0, 0.8f},   {4.3f, 0, 3.8f},
                               {0.0f, 0, 3.9f},  {-4.5f, 0, 3.9f},  {-2.0f, 0, 1.2f}};
    std::vector<glm::vec3> route;
    for (const glm::vec3& s : spots)
        route.push_back(kitchen + s);
    return route;
}

TEST_P(CameraWalk, NearPlaneNeverInsideACollider) {
    engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, GetParam().level);
    engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, GetParam().level);
    content::RegisterScenes();
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(90);  // the level's opening turn is over
    engine::GameObject* body = world.FindObject("ThirdPerson");
    auto* rig = world.FindObject("ThirdPersonCam")->GetComponent<engine::ThirdPersonCamera>();
    const auto* camera = rig->GetComponent<engine::Camera>();
    ASSERT_NE(body, nullptr);
    // Every door stands open, as she would open them on her way.
    for (game::doorOpenClose* door : engine::FindObjectsOfType<game::doorOpenClose>())
        if (auto* swing = door->GetComponent<engine::Animation>())
            swing->Play(door->gameObject->name + "_Open");
    const std::vector<glm::vec3> route =
        GetParam().level == 14
            ? KitchenRoute(world.FindObject("HotelKitchen")->transform()->position())
            : HouseRoute();
    ASSERT_GE(route.size(), 2u);
    body->transform()->SetPosition(route.front());
    world.RunFrames(60);

    constexpr float kStep = 2.0f / 60.0f;  // her walking speed
    int frames = 0;
    int seen = 0;
    std::vector<std::string> inside;
    for (std::size_t leg = 1; leg < route.size(); ++leg) {
        const glm::vec3 a = route[leg - 1];
        const glm::vec3 b = route[leg];
        const float length = glm::distance(a, b);
        const float heading = engine::HeadingOf(b - a);
        for (float along = 0.0f; along < length; along += kStep) {
            // Walking on while looking round: to each side, down at the floor, up a little.
            const float t = static_cast<float>(frames++) / 60.0f;
            body->transform()->SetPosition(a + (b - a) * (along / length));
            rig->yaw = heading + 110.0f * std::sin(t * 1.3f);
            rig->pitch = 25.0f + 40.0f * std::sin(t * 0.7f);
            world.Tick(1.0 / 60.0);
            // Where the route runs through a solid (the leaf of a door standing open) she could
            // never stand, so that is no view a player gets.
            const glm::vec3 at = body->transform()->position();
            const glm::vec3 her[] = {at + glm::vec3(0, 0.5f, 0), at + glm::vec3(0, 1.5f, 0)};
            if (engine::Camera::main() != camera || SolidAt(her, kSolids))
                continue;
            ++seen;
            if (const engine::Collider* c = NearPlaneInside(*camera, kSolids))
                inside.push_back("frame " + std::to_string(frames) + " in " + c->gameObject->name);
        }
    }
    EXPECT_GT(seen, frames / 2);
    EXPECT_TRUE(inside.empty()) << inside.size() << " of " << seen << " frames, first "
                                << inside.front() << ", last " << inside.back();
}

INSTANTIATE_TEST_SUITE_P(Walks, CameraWalk,
                         ::testing::Values(Walk{1, "House"}, Walk{14, "Kitchen"}),
                         [](const ::testing::TestParamInfo<Walk>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace

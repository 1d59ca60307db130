// The home's usable items read at a glance: each one's colour stands out from the surface it
// stands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "content/Build.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace {

using content::testing::SceneTest;

// How far apart two paints must be (in 0..1 colour units) for one to stand out on the other.
constexpr float kStandsOut = 0.3f;

engine::Bounds Around(const std::vector<engine::MeshRenderer*>& parts) {
    engine::Bounds b = parts.front()->worldBounds();
    for (const engine::MeshRenderer* r : parts) {
        b.min = glm::min(b.min, r->worldBounds().min);
        b.max = glm::max(b.max, r->worldBounds().max);
    }
    return b;
}

float Volume(const engine::Bounds& b) {
    const glm::vec3 s = b.size();
    return s.x * s.y * s.z;
}

glm::vec3 ColourOf(const engine::MeshRenderer& r) {
    return r.sharedMaterial() ? glm::vec3(r.sharedMaterial()->color()) : glm::vec3(1.0f);
}

bool Within(const engine::Transform* t, const engine::GameObject* root) {
    for (; t; t = t->parent())
        if (t->gameObject == root)
            return true;
    return false;
}

class HomeChores : public SceneTest {};

TEST_F(HomeChores, EveryUsableItemStandsOutFromWhatItStandsOn) {
    engine::PlayerPrefs::SetInt("currentLevel", 1);
    engine::PlayerPrefs::SetInt("unlockedMax", 1);
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(2);

    // The home: what stands over the house's floor, the level's own things included.
    engine::GameObject* house = world.FindObject("House");
    ASSERT_NE(house, nullptr);
    engine::Transform* floor = house->transform()->Find("Floor");
    ASSERT_NE(floor, nullptr);
    const engine::Bounds home =
        floor->gameObject->GetComponent<engine::MeshRenderer>()->worldBounds();
    auto atHome = [&](const glm::vec3& p) {
        return p.x > home.min.x && p.x < home.max.x && p.z > home.min.z && p.z < home.max.z;
    };
    std::vector<engine::GameObject*> items;
    std::vector<engine::MeshRenderer*> drawn;
    world.ForEachObject([&](engine::GameObject& go) {
        if ((go.GetComponent<game::pickableObject>() || go.GetComponent<game::engageScript>()) &&
            atHome(go.transform()->position()))
            items.push_back(&go);
        if (auto* r = go.GetComponent<engine::MeshRenderer>(); r && go.activeInHierarchy())
            drawn.push_back(r);
    });
    ASSERT_FALSE(items.empty());
    int standing = 0;
    for (engine::GameObject* item : items) {
        SCOPED_TRACE(content::PathOf(*item));
        const std::vector<engine::MeshRenderer*> parts =
            item->GetComponentsInChildren<engine::MeshRenderer>(true);
        if (parts.empty())
            continue;
        const engine::Bounds box = Around(parts);
        const engine::MeshRenderer* main = parts.front();
        for (const engine::MeshRenderer* r : parts)
            if (Volume(r->worldBounds()) > Volume(main->worldBounds()))
                main = r;
        // The highest drawn top just under the item's foot (or that it sinks into a little).
        const glm::vec3 foot(box.center().x, box.min.y, box.center().z);
        const engine::MeshRenderer* under = nullptr;
        for (const engine::MeshRenderer* r : drawn) {
            const engine::Bounds b = r->worldBounds();
            if (Within(r->transform, item) || foot.x < b.min.x || foot.x > b.max.x ||
                foot.z < b.min.z || foot.z > b.max.z || b.max.y > foot.y + 0.06f ||
                b.max.y < foot.y - 0.15f)
                continue;
            if (!under || b.max.y > under->worldBounds().max.y)
                under = r;
        }
        if (!under)
            continue;  // hung or hinged, not standing on anything
        ++standing;
        EXPECT_GE(glm::distance(ColourOf(*main), ColourOf(*under)), kStandsOut)
            << main->gameObject->name << " on " << content::PathOf(*under->gameObject);
    }
    EXPECT_GT(standing, 3);
}

}  // namespace

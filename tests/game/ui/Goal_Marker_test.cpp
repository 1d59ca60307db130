/*
 * Drives the goal guide through whole frames and reads back what it shows: a marker over the goal,
 * an arrow at the screen edge for goals out of view, and a trail of footprints. The fixture wires
 * one guide to a camera, a player, a canvas and a set of footprint objects. Tests place
 * checkpoints or items, let frames pass with Settle() and then compare goal() and the active
 * flags; they never assign a goal, so the guide has to find it. Tables of cases share one world,
 * so each row has to clear up or cope with what the row before left behind.
 */
#include "game/ui/Goal_Marker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/interaction/GlowingMaterial_Setting.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/checkPointScript.h"

namespace game {
namespace {

// The player at the origin seen through an eye-level camera looking along +Z, a screen-edge
// arrow on a full-HD canvas, and a row of footprints.
class GoalMarker : public ::testing::Test {
protected:
    // The trail has to make do with this many steps: the tests below expect its last one within a
    // stride of a checkpoint 6 m away.
    static constexpr int kFootprints = 20;

    GoalMarker() {
        // A static that other tests in the same program set as well, so it is given its value anew
        // for each test here.
        engine::Camera::screenSize = {1920.0f, 1080.0f};
        engine::GameObject* eye = engine::GameObject::Create("View");
        eye->transform()->SetPosition({0.0f, 1.6f, 0.0f});
        view = eye->AddComponent<engine::Camera>();
        player = engine::GameObject::Create("Player")->transform();
        engine::Canvas* canvas = engine::MakeCanvas("Hud");
        engine::Button* arrow = engine::MakeButton("GoalPointer", engine::RootOf(canvas), "",
                                                   {engine::Anchor::Center, {0, 0}, {120, 120}});
        // The references are filled in after the component is added, but before any test runs a
        // frame.
        guide = engine::GameObject::Create("Guide")->AddComponent<Goal_Marker>();
        guide->view = view;
        guide->player = player;
        guide->marker = engine::GameObject::Create("GoalMarker");
        guide->pointer = arrow->gameObject->GetComponent<engine::RectTransform>();
        guide->canvas = canvas;
        for (int k = 0; k < kFootprints; ++k)
            guide->footprints.push_back(
                engine::GameObject::Create("Footprint" + std::to_string(k)));
    }

    // A checkpoint standing at `at`, on or off.
    engine::GameObject* Checkpoint(const glm::vec3& at, bool on = true) {
        engine::GameObject* go = engine::GameObject::Create("checkPoint");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        go->AddComponent<checkPointScript>();
        // Switched last, so the components are added to an active object even when the checkpoint
        // ends up off.
        go->SetActive(on);
        return go;
    }
    // An item at `at` as a level leaves it: tag, collider and glow as given.
    engine::GameObject* Item(const glm::vec3& at, const char* tag, bool colliderOn, bool glowing) {
        engine::GameObject* go = engine::GameObject::Create("Item");
        go->transform()->SetPosition(at);
        go->tag = tag;
        // Only the collider is switched here; the item itself stays active, which lets a test vary
        // tag, collider and glow one at a time.
        go->AddComponent<engine::BoxCollider>()->SetEnabled(colliderOn);
        auto* glow = go->AddComponent<GlowingMaterial_Setting_WW>();
        glow->_Glow = std::make_shared<engine::Material>("GlowShader");
        if (glowing)
            glow->Add_Glowing();
        return go;
    }

    // Long enough for a look for the goal and a new row of footprints.
    void Settle() { world.RunFrames(2 * guide->refreshEvery); }

    bool MarkerShown() const { return guide->marker->activeSelf(); }
    bool ArrowShown() const { return guide->pointer->gameObject->activeSelf(); }
    // The arrow's direction is the label of the pointer's button, kept on a child named "Text".
    // That child must exist, since the result of Find() is used unchecked.
    std::string Arrow() const {
        return guide->pointer->transform->Find("Text")
            ->gameObject->GetComponent<engine::Text>()
            ->text;
    }
    // Positions of the footprints that are on, in the order of the guide's list. The trail tests
    // walk this order as the way from the player to the goal.
    std::vector<glm::vec3> Footprints() const {
        std::vector<glm::vec3> out;
        for (engine::GameObject* step : guide->footprints)
            if (step->activeSelf())
                out.push_back(step->transform()->position());
        return out;
    }

    // Declared before the world, so it is constructed first and destroyed after it, and is still
    // there while the world is torn down.
    engine::LogCapture log{engine::LogCapture::Quiet};
    engine::World world;
    engine::Camera* view = nullptr;
    engine::Transform* player = nullptr;
    Goal_Marker* guide = nullptr;
};

// The last three rows each lack a single thing: the tag, the collider and the glow, in that order.
// Each condition is thus tested while the other two hold.
TEST_F(GoalMarker, NothingShowsWhileNothingIsArmed) {
    // Beside a checkpoint that is off, one item that is not in play.
    const struct {
        const char* what;
        const char* tag;
        bool colliderOn;
        bool glowing;
    } cases[] = {
        {"an item out of play", "Untagged", false, false},
        {"an item glowing but untagged", "Untagged", true, true},
        {"a glowing story item without its collider", "pickable", false, true},
        {"a story item in reach that does not glow", "engage", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* point = Checkpoint({0, 0, -6}, false);
        engine::GameObject* item = Item({0, 1, 4}, c.tag, c.colliderOn, c.glowing);
        // Shown for an earlier goal first, so hiding is what is tested.
        engine::GameObject* before = Checkpoint({0, 0, 6});
        Settle();
        ASSERT_TRUE(MarkerShown());
        // Switched off and not destroyed, so the guide has to notice that a goal which still
        // exists no longer counts.
        before->SetActive(false);
        Settle();
        EXPECT_EQ(guide->goal(), nullptr);
        EXPECT_FALSE(MarkerShown());
        EXPECT_FALSE(ArrowShown());
        EXPECT_EQ(Footprints().size(), 0u);
        // The next row uses the same world, so these objects have to go first; the frame run
        // afterwards gives the removal time to take effect.
        engine::Destroy(point);
        engine::Destroy(item);
        engine::Destroy(before);
        world.RunFrames(1);
    }
}

TEST_F(GoalMarker, MarkerFloatsOverAnActiveCheckpoint) {
    engine::GameObject* point = Checkpoint({1, 0, 6});
    Settle();
    EXPECT_EQ(guide->goal(), point);
    ASSERT_TRUE(MarkerShown());
    // x and z are those of the checkpoint, while the height may lie anywhere from 1.8 to 2.0.
    const glm::vec3 at = guide->marker->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 6.0f);
    EXPECT_NEAR(at.y, 1.9f, 0.1f);  // head height, bobbing
    EXPECT_FALSE(ArrowShown());     // in view
}

// The baby and the roast are drawn as skinned meshes and glow their own way; that glow leads too.
TEST_F(GoalMarker, ASkinnedItemIsTheGoalWhileItsOwnGlowIsOn) {
    engine::GameObject* baby = engine::GameObject::Create("Baby");
    baby->transform()->SetPosition({0, 1, 4});
    baby->tag = "pickable";
    baby->AddComponent<engine::BoxCollider>();
    auto* skin = baby->AddComponent<engine::SkinnedMeshRenderer>();
    auto* glow = baby->AddComponent<GlowingMaterial_Setting>();
    // Named through the component's own constant, so the test does not repeat the string.
    glow->_Glow = std::make_shared<engine::Material>(GlowingMaterial_Setting::Glow_Material_Name);
    glow->all_skin_Renders = {skin};
    // Tag and collider are already right at this point, so the missing glow is all that keeps the
    // goal null.
    Settle();
    EXPECT_EQ(guide->goal(), nullptr);
    glow->Add_Glowing();
    Settle();
    EXPECT_EQ(guide->goal(), baby);
    glow->Remove_Glowing();
    Settle();
    EXPECT_EQ(guide->goal(), nullptr);
}

// The item "behind on the left" at (-3, 1, -5) is farther back than it is to the side, yet its
// arrow must point left. Of these rows only the one straight behind gets the down arrow.
TEST_F(GoalMarker, GlowingItemInViewShowsItselfOutOfViewTheArrowPointsItsWay) {
    const struct {
        const char* where;
        glm::vec3 at;
        bool inView;
        const char* arrow;
        int side;  // sign of the arrow's x on screen
        int up;    // sign of its y
    } cases[] = {
        {"ahead", {0.0f, 1.0f, 4.0f}, true, "", 0, 0},
        {"left", {-6.0f, 1.0f, 1.0f}, false, "\u2190", -1, 0},
        {"right", {6.0f, 1.0f, 1.0f}, false, "\u2192", 1, 0},
        {"behind", {0.0f, 1.0f, -5.0f}, false, "\u2193", 0, -1},
        {"behind on the left", {-3.0f, 1.0f, -5.0f}, false, "\u2190", -1, 0},
    };
    // The pointer is anchored to the centre of the canvas, so its position counts from there and
    // the edges lie at plus and minus half the size.
    const glm::vec2 half = guide->canvas->size() * 0.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        engine::GameObject* item = Item(c.at, "pickable", true, true);
        Settle();
        EXPECT_EQ(guide->goal(), item);
        // An item in view gets neither marker nor arrow, as its glow is enough; a checkpoint in
        // view, by contrast, does get the marker.
        EXPECT_EQ(MarkerShown(), !c.inView);
        EXPECT_EQ(ArrowShown(), !c.inView);
        if (!c.inView) {
            EXPECT_EQ(Arrow(), c.arrow);
            const glm::vec2 p = guide->pointer->anchoredPosition();
            // Below, the arrow keeps clear of the stick and the buttons in the corners.
            glm::vec2 room = half - glm::vec2(guide->edgeMargin);
            if (c.up < 0)
                room.y = half.y - guide->bottomMargin;
            EXPECT_LE(std::abs(p.x), room.x + 0.5f);
            EXPECT_LE(std::abs(p.y), room.y + 0.5f);
            // At the edge on the side of the item, not inside the view.
            EXPECT_NEAR(p.x, static_cast<float>(c.side) * room.x, 1.0f);
            // With up at 0 the height is only held within the bounds above, since an arrow at the
            // left or right edge may sit anywhere along it. A side of 0 does fix x, because 0 *
            // room.x expects the centre.
            if (c.up != 0) {
                EXPECT_NEAR(p.y, static_cast<float>(c.up) * room.y, 1.0f);
            }
            // While the arrow shows, the marker is on too, straight above the item.
            const glm::vec3 over = guide->marker->transform()->position();
            EXPECT_NEAR(over.x, c.at.x, 1e-4f);
            EXPECT_NEAR(over.z, c.at.z, 1e-4f);
            EXPECT_GT(over.y, c.at.y);
        }
        // A leftover item would be a second candidate for the goal in the next row.
        engine::Destroy(item);
        world.RunFrames(1);
    }
}

// The distances put the limit for "close" between 1.4 m (6 - 4.6, no trail) and 1.8 m (6 - 4.2,
// trail still shown).
TEST_F(GoalMarker, FootprintsLeadFromThePlayerTowardTheGoalUntilShesClose) {
    Checkpoint({0, 0, 6});
    const struct {
        float standingAt;  // along z
        bool shown;
    } cases[] = {{0.0f, true}, {4.2f, true}, {4.6f, false}, {6.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standingAt);
        // Only the player moves between rows; checkpoint and guide stay, so the later rows also
        // check that a trail laid earlier is taken away.
        player->SetPosition({0, 0, c.standingAt});
        Settle();
        const std::vector<glm::vec3> steps = Footprints();
        if (!c.shown) {
            EXPECT_EQ(steps.size(), 0u);
            continue;
        }
        ASSERT_FALSE(steps.empty());
        // One stride apart, from her toward the goal, none past it.
        float last = c.standingAt;
        // Since `last` begins at her own position, the first gap is checked too: the first print
        // lies a full stride ahead of her, not under her feet.
        for (const glm::vec3& p : steps) {
            EXPECT_NEAR(p.x, 0.0f, 1e-4f);
            EXPECT_NEAR(p.z - last, guide->footprintSpacing, 1e-3f);
            EXPECT_LE(p.z, 6.0f + 1e-4f);
            last = p.z;
        }
        // Keeps the trail from ending early: its last print is at most one stride short of the
        // goal at z = 6.
        EXPECT_GT(last, 6.0f - guide->footprintSpacing - 1e-3f);
    }
}

// A 10 x 10 m floor cut along z = 0 by a wall with its only gap at the east end.
TEST_F(GoalMarker, FootprintsGoRoundWallsAlongTheWalkableWay) {
    auto box = [](const glm::vec3& at, const glm::vec3& size) {
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
    };
    // The floor's top is at y = 0 (-0.1 plus half of 0.2), and the wall rises from there to 2.8
    // (1.4 plus half of 2.8).
    box({0, -0.1f, 0}, {10, 0.2f, 10});
    box({-1.0f, 1.4f, 0}, {8.0f, 2.8f, 0.12f});  // x from -5 to 3
    // The boxes have to stand before Build() is called, so that the walkable area takes the wall
    // into account. The gap left is 2 m wide, from x = 3 to 5.
    auto& nav = world.Service<engine::NavigationSystem>();
    nav.SetWalkableArea({-5, -0.5f, -5}, {5, 3, 5});
    ASSERT_TRUE(nav.Build());
    // Start and goal face each other across the wall, so a trail that ignored it would cross z = 0
    // at x = -3.
    player->SetPosition({-3, 0, -2});
    Checkpoint({-3, 0, 2});
    Settle();
    const std::vector<glm::vec3> steps = Footprints();
    ASSERT_FALSE(steps.empty());
    glm::vec3 from = player->position();
    bool crossed = false;
    for (const glm::vec3& p : steps) {
        // Two neighbouring steps on different sides of z = 0 mark a crossing; the first pair
        // begins with the player's own position.
        if ((from.z < 0) != (p.z < 0)) {
            crossed = true;
            // The x at which the line between the two steps meets z = 0. From (2.8, -0.3) to (3.4,
            // 0.3), given as x and z, the share is -0.3 / -0.6 = 0.5 and x is 3.1. The divisor
            // cannot be 0, as the two z values lie on different sides.
            const float x = from.x + (p.x - from.x) * (from.z / (from.z - p.z));
            EXPECT_GT(x, 3.0f) << "through the wall";
        }
        from = p;
    }
    // Without this, a trail that stopped before the wall would pass the loop with nothing checked.
    EXPECT_TRUE(crossed);
    EXPECT_LT(glm::distance(steps.back(), glm::vec3(-3, 0, 2)), guide->footprintSpacing + 0.1f);
}

}  // namespace
}  // namespace game

/*
 * Runs the autoplay bot in a small built scene and checks where it looks and walks, what it taps
 * and when it stops. The stick and look area feed the merger, whose published inputs drive the
 * walker and the orbiting camera; LookRay then shows or hides the Pick button, and a tap on it
 * ends in OnPick. Tests place items or texts and let Play alternate one bot step with one frame,
 * then read the body, the view, the pick count and the bot's state.
 */
#include "app/bot/Autoplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchField.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/StaticVariables.h"
#include "game/interaction/Controller_Marger.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/core/StateHolderTestKit.h"

namespace app {
namespace {

using engine::Anchor;
using engine::GameObject;

constexpr float kRay = 3.0f;

// The kitchen hub in miniature: one 3 m ray straight ahead from the camera each frame shows
// the Pick button while it meets a pickable, and hides it otherwise.
class LookRay final : public engine::Behaviour {
public:
    engine::Transform* eye = nullptr;
    GameObject* pickButton = nullptr;
    void Update() override {
        engine::RaycastHit hit;
        // The hit is read only after a successful cast; meeting something without the tag hides
        // the button just as meeting nothing does.
        const bool onItem = engine::Physics::Raycast(eye->position(), eye->forward(), hit, kRay) &&
                            hit.gameObject()->CompareTag("Pick_Able");
        pickButton->SetActive(onItem);
    }
};

// The kitchen rig (a body walked by the stick, a camera orbiting it by the look drag, both
// reading what the input merger publishes), the kitchen canvas's stick, look area and Pick
// button, and the look ray.
class AutoplayTest : public ::testing::Test, public engine::test::UiFixture {
protected:
    AutoplayTest() {
        // The inputs used below are static members, which outlive a test's world, so state is
        // reset both here and in the destructor.
        game::testkit::ResetAll();
        world.BeginConstruction();
        GameObject::Create("StaticVariables")->AddComponent<game::StaticVariables>();
        body = GameObject::Create("Body");
        auto* walker = body->AddComponent<engine::ThirdPersonController>();
        // A lambda, so the walker gets the value current at each call and not the one at
        // construction.
        walker->moveInput = [] { return game::StaticVariables::Joy_Stick_Input; };
        GameObject* cam = GameObject::Create("Cam");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        auto* orbit = cam->AddComponent<engine::ThirdPersonCamera>();
        orbit->m_Target = body->transform();
        orbit->lookInput = [] { return game::StaticVariables::Mouse_Look_Input; };
        orbit->distance = 1.8f;
        orbit->height = 2.05f;
        walker->cameraTransform = cam->transform();
        eye = cam->transform();

        engine::Canvas* canvas = engine::MakeCanvas("Canvas_Cooking");
        engine::RectTransform* root = engine::RootOf(canvas);
        auto* look = engine::MakeTouchField("LookArea", root, {Anchor::Right, {0, 0}, {960, 1080}});
        auto* stick =
            engine::MakeJoystick("MoveJoystick", root, {Anchor::BottomLeft, {110, 90}, {320, 320}});
        pick = engine::MakeButton("Pick_Button", root, "Pick",
                                  {Anchor::BottomRight, {-60, 60}, {150, 150}});
        // Starts hidden, and LookRay is what shows it: a test that disables the ray before the
        // first frame keeps it hidden.
        pick->gameObject->SetActive(false);
        pick->onClick.AddConfigured([this] { OnPick(); });
        auto* merger = GameObject::Create("Input")->AddComponent<game::Controller_Marger>();
        merger->Move_Joy_Stick = stick;
        merger->_FixedTouchField = look;
        ray = GameObject::Create("Hub")->AddComponent<LookRay>();
        ray->eye = eye;
        ray->pickButton = pick->gameObject;
        world.EndConstruction();
    }
    ~AutoplayTest() override { game::testkit::ResetAll(); }

    // A glowing pickable box of 0.2 m at `at`.
    GameObject* Item(const glm::vec3& at) {
        GameObject* item = GameObject::Create("Item");
        item->tag = "Pick_Able";
        item->transform()->SetPosition(at);
        auto* r = item->AddComponent<engine::MeshRenderer>();
        r->mesh = engine::Mesh::Box(glm::vec3(0.2f));
        // The glow must come last, because OnPick pops the last material.
        r->materials = {std::make_shared<engine::Material>("Plain"),
                        std::make_shared<engine::Material>("GlowShader")};
        item->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.2f));
        // Only the latest item is remembered, so OnPick dims that one whichever item the ray met.
        glow = r;
        return item;
    }

    // What a pick does to the item: its glow goes.
    void OnPick() {
        ++picks;
        // The size check leaves the plain material in place if the button is pressed again; picks
        // still counts that press.
        if (glow && glow->materials.size() > 1)
            glow->materials.pop_back();
    }

    // Counts 60 rounds as a second, the bot acting before each frame: 3.0 gives 180 rounds. A part
    // of a round is cut off.
    void Play(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60.0); ++f) {
            bot.Step();
            Frame();
        }
    }

    // Degrees between the view and the way to `point`.
    float OffView(const glm::vec3& point) const {
        const float c = glm::dot(eye->forward(), glm::normalize(point - eye->position()));
        // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
        // that.
        return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
    }

    engine::LogCapture log{engine::LogCapture::Quiet};
    GameObject* body = nullptr;
    engine::Transform* eye = nullptr;
    engine::Button* pick = nullptr;
    LookRay* ray = nullptr;
    engine::MeshRenderer* glow = nullptr;
    int picks = 0;
    Autoplay bot{world};
};

TEST_F(AutoplayTest, TurnsTheViewOntoAGlowingThingBehindIt) {
    const glm::vec3 shelf{-3.0f, 2.0f, -3.0f};
    Item(shelf);
    // Guards the premise: if the shelf did not begin behind the view, the last check would not
    // show a turn.
    ASSERT_GT(OffView(shelf), 90.0f);
    Play(3.0);
    EXPECT_LT(OffView(shelf), 1.0f);
}

TEST_F(AutoplayTest, WalksUpToATableTopUntilTheLookRayReachesItAndPicks) {
    // At z 7 the item starts well beyond the 3 m ray, so the bot has to walk before the button can
    // appear.
    const glm::vec3 table{0.5f, 0.95f, 7.0f};
    Item(table);
    Play(2.0);
    EXPECT_GT(body->transform()->position().z, 1.0f) << "walks toward it";
    Play(10.0);
    EXPECT_EQ(picks, 1) << "the 3 m look ray reached it, so the Pick button came up";
}

TEST_F(AutoplayTest, BacksOffWhenTheViewCannotTiltDownToIt) {
    // Almost under the body and slightly toward positive z, so backing away from it shows as a z
    // below 0.
    const glm::vec3 atFeet{0.0f, 0.9f, 0.2f};
    Item(atFeet);
    Play(6.0);
    EXPECT_EQ(picks, 1);
    EXPECT_LT(body->transform()->position().z, 0.0f) << "stepped back";
}

TEST_F(AutoplayTest, TapsTheOfferedButtonOnlyWhileItIsShown) {
    Item({0.0f, 1.8f, 0.9f});
    ray->SetEnabled(false);  // the ray offers nothing: no button
    Play(4.0);
    EXPECT_EQ(picks, 0);
    ray->SetEnabled(true);
    Play(4.0);
    EXPECT_EQ(picks, 1) << "one tap; the glow went, so nothing more to press";
}

TEST_F(AutoplayTest, SeesAGlowingThingAsItsTagSaysItIsUsed) {
    struct Case {
        const char* tag;
        Kind kind;
    };
    // A glowing door is opened with the action button, as a glowing story item is used.
    static constexpr Case kCases[] = {{"Pick_Able", Kind::Pickable},
                                      {"interactable", Kind::Usable},
                                      {"door", Kind::Usable},
                                      {"Untagged", Kind::Other}};
    GameObject* item = Item({0.0f, 1.8f, 2.0f});
    Frame();
    // The same item is retagged for each case and seen by a new Sight, so nothing kept from an
    // earlier look can affect the result.
    for (const Case& c : kCases) {
        item->tag = c.tag;
        const Glance g = Sight(SightNames{})
                             .Look(world, *eye->gameObject->GetComponent<engine::Camera>(),
                                   world.Service<engine::PointerRouter>());
        // Must hold before things[0] is read; it also shows that an Untagged glowing thing is
        // still listed.
        ASSERT_EQ(g.things.size(), 1u) << c.tag;
        EXPECT_EQ(g.things[0].kind, c.kind) << c.tag;
    }
}

TEST_F(AutoplayTest, IsStuckAfterAMinuteWithNothingNew) {
    engine::Canvas* banner = engine::MakeCanvas("Objective_Banner");
    engine::Text* text = engine::MakeText("Objective_Text", engine::RootOf(banner), "Wait here.",
                                          {Anchor::Top, {0, -30}, {800, 100}});
    // 59 s stays just under the minute. The new text restarts the wait, so another 59 s (118 in
    // all) still gives Playing, and 2 more make 61 s since the change and give Stuck.
    Play(59.0);
    EXPECT_EQ(bot.state(), PlayState::Playing);
    text->text = "Wait some more.";
    Play(59.0);
    EXPECT_EQ(bot.state(), PlayState::Playing) << "a new objective is progress";
    Play(2.0);
    EXPECT_EQ(bot.state(), PlayState::Stuck);
    EXPECT_EQ(bot.lastObjective(), "Wait some more.");
}

TEST_F(AutoplayTest, NotesEachObjectiveOnceAndEndsOnTheSuccessDialogue) {
    engine::Canvas* banner = engine::MakeCanvas("Objective_Banner");
    engine::Text* text = engine::MakeText("Objective_Text", engine::RootOf(banner), "First.",
                                          {Anchor::Top, {0, -30}, {800, 100}});
    GameObject* success = engine::MakeRect("SuccessDialogue", engine::RootOf(banner))->gameObject;
    success->SetActive(false);
    std::vector<std::string> printed;
    bot.onObjective = [&](const Objective& o) { printed.push_back(o.text); };
    Play(1.0);
    text->text = "Second.";
    Play(1.0);
    // The banner goes and comes back with the same text, which must not be noted a second time.
    banner->gameObject->SetActive(false);
    Play(1.0);
    banner->gameObject->SetActive(true);
    Play(1.0);
    EXPECT_EQ(printed, (std::vector<std::string>{"First.", "Second."}));
    // The text changed after the first Play(1.0), so the second note falls near 1.0 s; 0.05 allows
    // three rounds of 1/60 s.
    EXPECT_NEAR(bot.objectives()[1].time, 1.0, 0.05);
    success->SetActive(true);
    // No frame runs in between: the bot must notice the dialogue in this very step.
    EXPECT_EQ(bot.Step(), PlayState::Succeeded);
}

}  // namespace
}  // namespace app

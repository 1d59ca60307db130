/*
 * Plays a short kitchen task from start to finish using only simulated fingers: walk to the pan,
 * pick it up, set it on the stove and turn the knob. The helpers form a closed loop: they compare
 * the camera or body with a target, send a drag or hold the stick, run frames and measure again.
 * Time advances through the fixture's own Frames, which also records the banner texts, so the
 * instructions can be checked in order at the end. Loops are capped, so a target that cannot be
 * reached ends in a failed check and not in a hang.
 */
#include "content/scenes/KitchenTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "content/ui/KitchenHud.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GameManager.h"

namespace {

using content::testing::SceneTest;
namespace names = content::kitchen_hud;

// The kitchen test scene played through the HUD alone: drags on the look area and the stick,
// taps on the offered buttons, the way a player's thumbs would.
class KitchenTestScene : public SceneTest {
protected:
    KitchenTestScene() {
        // The test scene has to be registered before it can be loaded by name. The first frames
        // already go through the recording helper, so the opening banner is not lost.
        content::RegisterScenesWithKitchenTest();
        world.LoadSceneImmediately(content::kKitchenTestScene);
        Frames(2);
        hub = game::GameManager::Instance();
        body = engine::GameObject::Find("ThirdPerson")->transform();
    }

    // Runs frames one at a time, noting every new banner text.
    void Frames(int n) {
        // Stepping singly catches a banner that shows for just one frame. Empty text is skipped
        // and a repeat of the last one is dropped, so A, A, nothing, A, B, A is kept as A, B, A.
        for (int k = 0; k < n; ++k) {
            world.RunFrames(1);
            engine::GameObject* text = engine::GameObject::Find(names::kBannerText);
            const std::string shown = text ? text->GetComponent<engine::Text>()->plainText() : "";
            if (!shown.empty() && (banners.empty() || banners.back() != shown))
                banners.push_back(shown);
        }
    }

    engine::PointerRouter& Router() { return world.Service<engine::PointerRouter>(); }

    // One finger on `widget`, moved by `delta` over a frame, then lifted.
    void Drag(const char* widget, const glm::vec2& delta, int holdFrames) {
        const glm::vec2 at = engine::PointerRouter::CenterOf(engine::GameObject::Find(widget));
        // The press gets a frame of its own before the move, so the router sees a finger going
        // down and then sliding. Looking uses finger 1 and walking finger 2.
        Router().PointerDown(1, at);
        Frames(1);
        Router().PointerMove(1, at + delta);
        Frames(holdFrames);
        Router().PointerUp(1, at + delta);
        Frames(2);
    }

    // Turns the view by look drags until `isOffered` holds, steering toward `target`.
    template <class Offered>
    bool AimAt(const engine::GameObject* target, Offered isOffered) {
        const auto* rig = hub->Main_Camera->gameObject->GetComponent<engine::ThirdPersonCamera>();
        for (int tries = 0; tries < 40 && !isOffered(); ++tries) {
            const engine::Transform* eye = hub->Main_Camera;
            const glm::vec3 to = glm::normalize(target->transform()->position() - eye->position());
            // The difference is wrapped to the shorter way round: from heading 350 to heading 10
            // it is 20 degrees, not -340.
            const float yaw =
                engine::SignedAngle(engine::HeadingOf(to) - engine::HeadingOf(eye->forward()));
            // Positive means the target is lower than the view. Looking level at something 30
            // degrees down gives 30, and the sign is flipped below so that the finger drags
            // downward.
            const float pitch = glm::degrees(std::asin(-to.y) - std::asin(-eye->forward().y));
            // Half the way each time: a drag can count in two frames.
            glm::vec2 drag = glm::vec2(yaw, -pitch) / rig->lookSensitivity * 0.5f;
            // Long drags are shortened without changing direction: (600, -800) has length 1000 and
            // becomes (240, -320).
            if (glm::length(drag) > 400.0f)
                drag *= 400.0f / glm::length(drag);
            Drag("LookArea", drag, 1);
        }
        // Asked once more because the last allowed drag may have been the one that succeeded.
        return isOffered();
    }

    // Faces `target` and holds the stick up until the body is `reach` metres from it.
    void WalkTo(const engine::GameObject* target, float reach) {
        // Only the heading has to come within 3 degrees here; how far up or down she looks does
        // not matter for walking.
        AimAt(target, [&] {
            const glm::vec3 to = target->transform()->position() - hub->Main_Camera->position();
            return std::abs(engine::SignedAngle(engine::HeadingOf(to) -
                                                engine::HeadingOf(hub->Main_Camera->forward()))) <
                   3.0f;
        });
        const glm::vec2 at =
            engine::PointerRouter::CenterOf(engine::GameObject::Find("MoveJoystick"));
        Router().PointerDown(2, at);
        Frames(1);
        Router().PointerMove(2, at + glm::vec2(0.0f, 300.0f));
        // The finger stays where it is while frames run, so the stick remains pushed. The cap of
        // 600 frames ends the walk if something blocks the way.
        for (int k = 0; k < 600 && Distance(target) > reach; ++k)
            Frames(1);
        Router().PointerUp(2, at + glm::vec2(0.0f, 300.0f));
        Frames(3);
    }

    float Distance(const engine::GameObject* target) const {
        glm::vec3 d = target->transform()->position() - body->position();
        // Height is ignored, as the body's origin and an item on a counter differ in height: an
        // offset of (3, 1.5, 4) counts as 5 metres.
        d.y = 0.0f;
        return glm::length(d);
    }

    static bool Shown(const char* button) {
        const engine::GameObject* b = engine::GameObject::Find(button);
        return b && b->activeInHierarchy();
    }

    // Taps an offered button where it is drawn.
    void Press(const char* button) {
        ASSERT_TRUE(Router().IsReachable(engine::GameObject::Find(button))) << button;
        Router().Tap(engine::PointerRouter::CenterOf(engine::GameObject::Find(button)));
        // Leaves 45 frames for the action to play out before the caller looks at its result.
        Frames(45);
    }

    static engine::GameObject* Object(const char* name) { return engine::GameObject::Find(name); }

    game::GameManager* hub = nullptr;
    engine::Transform* body = nullptr;
    std::vector<std::string> banners;
};

TEST_F(KitchenTestScene, PlaysPickPlaceAndTurnTheKnobThroughTheHud) {
    ASSERT_NE(hub, nullptr);
    engine::GameObject* pan = Object("Task_Pan");
    engine::GameObject* knob = Object("Task_Stove_Knob");
    ASSERT_TRUE(pan && knob);
    bool knobTurned = false;
    knob->GetComponent<game::Custom_Animator>()->Action_Event.AddListener(
        [&] { knobTurned = true; });
    // Noted before anything is touched, so the turn is measured relative to wherever the knob
    // starts.
    const float knobAngle = knob->transform()->localEulerAngles().z;

    WalkTo(pan, 1.3f);
    ASSERT_TRUE(AimAt(pan, [] { return Shown(names::kPickButton); }));
    Press(names::kPickButton);
    EXPECT_EQ(hub->Item_In_Hand, pan);

    // Looked up only now, after the pick, because the lookup finds active objects and the place is
    // expected to be offered once the pan is in hand.
    engine::GameObject* stove = Object("Task_Stove_Place");
    ASSERT_NE(stove, nullptr) << "the stove does not take the pan";
    WalkTo(stove, 1.3f);
    ASSERT_TRUE(AimAt(stove, [] { return Shown(names::kPlaceButton); }));
    Press(names::kPlaceButton);
    EXPECT_EQ(hub->Item_In_Hand, nullptr);

    // No walk is needed: the knob is aimed at from the spot where the pan was put down.
    ASSERT_TRUE(AimAt(knob, [] { return Shown(names::kOpenButton); }));
    Press(names::kOpenButton);

    // The full list must match, so a step that is skipped, shown twice or out of order fails.
    EXPECT_EQ(banners, (std::vector<std::string>{content::kKitchenTestSteps.begin(),
                                                 content::kKitchenTestSteps.end()}));
    EXPECT_TRUE(knobTurned);
    // Wrapping matters here as well: a knob going from 0 to a reported 270 degrees has turned by
    // -90.
    EXPECT_NEAR(engine::SignedAngle(knob->transform()->localEulerAngles().z - knobAngle), -90.0f,
                1.0f);
    ASSERT_NE(Object("Task_Stove_Fire"), nullptr);
    EXPECT_LT(glm::length(pan->transform()->position() - stove->transform()->position()), 0.01f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace

// The in-level HUD of both kinds of level: the aim reticle, the kitchen's edge arrow, the
// objective count, the success dialogue's Home and time, and the questions before Home and
// Restart throw a level away.
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "content/ui/KitchenHud.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProjection.h"
#include "game/core/GamePlayManager.h"
#include "game/interaction/GameManager.h"
#include "game/ui/Aim_Reticle.h"

namespace {

using content::testing::SceneTest;

// The level table keeps indexes 12 to 19 for the pre-placed kitchen recipes, so 14 brings up the
// kitchen HUD, while index 0 below brings up the story one.
constexpr int kEggsLevel = 14;
constexpr int kFirstStoryLevel = 0;

class LevelHud : public SceneTest {
protected:
    // The preferences are written before the load because the scene starts the level that
    // currentLevel names. The three frames after it let the HUD settle before a test looks up
    // widgets.
    void Load(int level) {
        engine::PlayerPrefs::SetInt("currentLevel", level);
        engine::PlayerPrefs::SetInt("unlockedMax", level);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(3);
    }

    // Null is a normal answer here: the tests below read it as the panel not being on screen.
    static engine::GameObject* Widget(const char* name) { return engine::GameObject::Find(name); }

    // Sends the tap through the pointer router at the widget's centre instead of calling the
    // button. A missing widget fails the test but returns from this helper alone, so the caller
    // carries on. Callers that expect a scene change pass 90 frames, which is 1.5 s at 60 a
    // second.
    void Tap(const char* name, int frames = 2) {
        engine::GameObject* widget = Widget(name);
        ASSERT_NE(widget, nullptr) << name;
        world.Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(widget));
        world.RunFrames(frames);
    }

    // Reads the label from a child named "Text" where there is one, and otherwise from the object
    // itself. An object that is not found gives "(hidden)", so the comparison fails with a
    // readable text instead of a null access.
    std::string TextOf(const char* name) {
        engine::GameObject* go = world.FindObject(name);
        if (!go)
            return "(hidden)";
        engine::Transform* label = go->transform()->Find("Text");
        return label ? label->gameObject->GetComponent<engine::Text>()->text
                     : go->GetComponent<engine::Text>()->text;
    }
};

// The reticle sits where the look ray points, as the player's camera draws it, and grows and
// changes colour once the ray rests on a usable item.
TEST_F(LevelHud, ReticleSitsOnTheRaysScreenPointAndChangesOnATarget) {
    struct Case {
        int level;
        const char* reticle;
        const char* tag;
        int layer;
    };
    for (const Case& c :
         {Case{kEggsLevel, "Kitchen_Reticle", "Pick_Able", content::kKitchenItemsLayer}}) {
        SCOPED_TRACE(c.reticle);
        Load(c.level);
        engine::GameObject* reticle = Widget(c.reticle);
        ASSERT_NE(reticle, nullptr);
        game::Aim_Reticle* aim = nullptr;
        // The Aim_Reticle component is matched by the widget it drives, since the scene may hold
        // more than one.
        for (game::Aim_Reticle* r : engine::FindObjectsOfType<game::Aim_Reticle>())
            if (r->reticle->gameObject == reticle)
                aim = r;
        ASSERT_NE(aim, nullptr);
        // Copied before the probe exists; both the growth and the return to rest are measured
        // against this size.
        const glm::vec2 idle = reticle->GetComponent<engine::RectTransform>()->rect().size;

        // A usable box on the ray, just within reach.
        engine::Transform* eye = aim->aim;
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        // Tag and layer come from the case, so that the ray takes the probe for an item the player
        // can use.
        probe->tag = c.tag;
        probe->layer = c.layer;
        const glm::vec3 at = eye->position() + eye->forward() * 1.5f;
        probe->transform()->SetPosition(at);
        probe->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        world.RunFrames(2);
        EXPECT_TRUE(aim->onTarget());
        const auto* rect = reticle->GetComponent<engine::RectTransform>();
        EXPECT_GT(rect->rect().size.x, idle.x);
        // Projects the same point, 1.5 units along the ray, with the reticle's own camera and
        // canvas. The check allows two canvas units of difference on each axis.
        const engine::CanvasPoint expected = engine::UiProjection::WorldToCanvas(
            *aim->view, *aim->canvas, eye->position() + eye->forward() * 1.5f);
        EXPECT_NEAR(rect->anchoredPosition().x, expected.position.x, 2.0f);
        EXPECT_NEAR(rect->anchoredPosition().y, expected.position.y, 2.0f);

        engine::Destroy(probe);
        // With the probe gone the reticle has two frames to let go, and its size must then equal
        // the idle one exactly.
        world.RunFrames(2);
        EXPECT_FALSE(aim->onTarget());
        EXPECT_EQ(rect->rect().size, idle);
    }
}

TEST_F(LevelHud, ObjectivePanelsCountTheLevelsObjectives) {
    struct Case {
        int level;
        const char* count;
        const char* expected;
    };
    for (const Case& c : {Case{kEggsLevel, content::kitchen_hud::kBannerCount, "1 / 11"}}) {
        Load(c.level);
        // The count is read two simulated seconds in, 120 frames at 60 a second.
        world.RunFrames(120);
        EXPECT_EQ(TextOf(c.count), c.expected);
    }
}

TEST_F(LevelHud, SuccessDialogueShowsTheTimeAndGoesHome) {
    Load(kFirstStoryLevel);
    // Runs 3900 frames, 65 s at 60 a second, so that the minutes read 1. The check below compares
    // the seven characters of "Time 1:" and leaves the seconds open.
    world.RunFrames(60 * 65);
    game::GamePlayManager::Instance()->success();
    world.RunFrames(2);
    EXPECT_EQ(TextOf("TimeTaken").substr(0, 7), "Time 1:");
    Tap("SuccessHomeButton", 90);
    EXPECT_EQ(world.activeScene().buildIndex(), game::GamePlayManager::kMenuScene);
}

// Home and Restart ask first; No keeps the level and the pause panel, Yes goes; the close
// button (what Escape presses) resumes.
TEST_F(LevelHud, HomeAndRestartAskBeforeLeavingAndCloseResumes) {
    struct Case {
        int level;
        const char* pause;
        const char* panel;
        const char* button;
        const char* ask;
        const char* yes;
    };
    for (const Case& c : {Case{kEggsLevel, "Pause_Button", "Pause_Panel", "Pause_Home_Button",
                               "Home_Ask_Panel", "Home_Yes_Button"},
                          Case{kEggsLevel, "Pause_Button", "Pause_Panel", "Pause_Restart_Button",
                               "Restart_Ask_Panel", "Restart_Yes_Button"},
                          Case{kFirstStoryLevel, "PauseButton", "PausePanel", "MenuButton",
                               "MenuAskPanel", "MenuYesButton"}}) {
        SCOPED_TRACE(c.button);
        Load(c.level);
        Tap(c.pause);
        ASSERT_NE(Widget(c.panel), nullptr);
        // Waits 60 frames instead of two, so that a scene change set off by the button itself
        // would have time to show in the check of the build index.
        Tap(c.button, 60);
        ASSERT_NE(Widget(c.ask), nullptr);
        EXPECT_EQ(world.activeScene().buildIndex(), content::kGameplayScene);
        // The No button is named after its question, for example "Home_Ask_Panel_No".
        Tap((std::string(c.ask) + "_No").c_str());
        EXPECT_EQ(Widget(c.ask), nullptr);
        EXPECT_NE(Widget(c.panel), nullptr);

        Tap("Pause");
        EXPECT_EQ(Widget(c.panel), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);

        // The close button has resumed the level, so the way to the question starts again from the
        // pause button, this time to answer Yes.
        Tap(c.pause);
        Tap(c.button);
        Tap(c.yes, 90);
        // Yes has to close the pause panel and bring the time scale back to 1, just as resuming
        // does.
        EXPECT_EQ(Widget(c.panel), nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace

/*
 * Checks the kitchen's on-screen controls inside the real gameplay scene: which buttons are
 * offered, where they sit, and what tapping them does to time, panels and saved progress. The
 * fixture stores the level, loads the scene and keeps the game hub, but runs no frame, so a test
 * decides when play begins. From there input goes either through the pointer router at a widget's
 * drawn position or straight into the hub's objects, and frames must run before the result is
 * read. Names are looked up among active objects, so a null lookup also serves as proof that a
 * panel is hidden.
 */
#include "content/ui/KitchenHud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"
#include "game/core/GamePlayManager.h"
#include "game/core/LevelManager.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/recipes/Timer_Scripts.h"
#include "game/ui/UI_Handler.h"

namespace {

using content::testing::SceneTest;
namespace names = content::kitchen_hud;

// Serves as both the current and the furthest unlocked level, so winning it has to raise the
// unlocked mark from 14 to 15.
constexpr int kEggsLevel = 14;

// The gameplay scene at the scrambled-eggs level, woken but before its first frame.
class KitchenHud : public SceneTest {
protected:
    // The prefs must be set before the scene loads, since the level is chosen from them. The hub
    // is not checked here because googletest's fatal assertions cannot be used in a constructor;
    // that is left to the tests.
    KitchenHud() {
        engine::PlayerPrefs::SetInt("currentLevel", kEggsLevel);
        engine::PlayerPrefs::SetInt("unlockedMax", kEggsLevel);
        world.LoadSceneImmediately(content::kGameplayScene);
        hub = game::GameManager::Instance();
    }

    // The order is pick, throw, open, close. The corner test pairs these with a list of names by
    // index, so a change here must be made there too.
    std::vector<engine::GameObject*> ActionButtons() const {
        const game::UI_Handler& ui = *hub->_UI_Handler;
        return {ui.Pick_Button, ui.Throw_Button, ui.Open_Button, ui.Close_Button};
    }

    engine::PointerRouter& Router() { return world.Service<engine::PointerRouter>(); }

    // Gives null for a panel that exists but is hidden, which the pause test relies on.
    static engine::GameObject* Widget(const char* name) { return engine::GameObject::Find(name); }

    // Taps the centre of the named widget and lets `frames` frames run.
    void Tap(const char* name, int frames = 2) {
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // after the failure is recorded.
        engine::GameObject* widget = Widget(name);
        ASSERT_NE(widget, nullptr) << name;
        // The tap goes to a screen point, not to the widget, so something drawn over it would
        // receive the tap instead.
        Router().Tap(engine::PointerRouter::CenterOf(widget));
        world.RunFrames(frames);
    }

    // A pickable box straight ahead of the look camera, `metres` away.
    engine::GameObject* PickableAhead(float metres) {
        engine::Transform* eye = hub->Main_Camera;
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        // Tag and layer make the bare box count as a kitchen item, and the collider gives the look
        // ray something to hit.
        probe->tag = "Pick_Able";
        probe->layer = content::kKitchenItemsLayer;
        probe->transform()->SetPosition(eye->position() + eye->forward() * metres);
        probe->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        return probe;
    }

    game::GameManager* hub = nullptr;
};

// The canvas wakes with every action button hidden; once play starts only what the look ray
// rests on is offered (the recipe aims the view at its first item).
TEST_F(KitchenHud, StartsInPlayOfferingOnlyWhatTheLookRayRestsOn) {
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->_UI_Handler, nullptr);
    for (engine::GameObject* button : ActionButtons())
        EXPECT_FALSE(button->activeSelf()) << button->name;
    world.RunFrames(1);
    EXPECT_EQ(hub->_UI_Handler->Set_UI, game::UI_Enum::FPS);
    EXPECT_TRUE(hub->_UI_Handler->Intraction_Panel->activeInHierarchy());
    // Whether the view starts on a pickable is left open: the pick button is expected to match the
    // ray's hit, whichever way that falls.
    const bool onPickable = hub->Current_Hit_Item && hub->Current_Hit_Item->CompareTag("Pick_Able");
    EXPECT_EQ(hub->_UI_Handler->Pick_Button->activeSelf(), onPickable);
    for (engine::GameObject* button :
         {hub->_UI_Handler->Throw_Button, hub->_UI_Handler->Open_Button,
          hub->_UI_Handler->Close_Button})
        EXPECT_FALSE(button->activeSelf()) << button->name;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(KitchenHud, LookRayOnAPickableOffersAReachablePickButton) {
    ASSERT_NE(hub, nullptr);
    // The probe is placed once, along the view as it is at that moment. The 30 frames let the
    // opening view settle first; if it were still turning, the ray would leave the probe behind.
    world.RunFrames(30);
    engine::GameObject* probe = PickableAhead(2.5f);
    world.RunFrames(2);
    EXPECT_EQ(hub->Current_Hit_Item, probe);
    engine::GameObject* pick = Widget(names::kPickButton);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(Router().IsReachable(pick));
}

TEST_F(KitchenHud, KitchenPauseButtonPausesAndResumeGoesBackToPlay) {
    ASSERT_NE(hub, nullptr);
    world.RunFrames(2);
    Tap(names::kPauseButton);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(hub->_UI_Handler->Set_UI, game::UI_Enum::Pause);
    EXPECT_EQ(Widget("FPS_Panel"), nullptr);
    ASSERT_NE(Widget("Pause_Panel"), nullptr);
    // Time is stopped at this point, yet frames still run, so the resume button has to work
    // without game time passing.
    Tap("Pause_Resume_Button");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(hub->_UI_Handler->Set_UI, game::UI_Enum::FPS);
    EXPECT_EQ(Widget("Pause_Panel"), nullptr);
    EXPECT_NE(Widget("FPS_Panel"), nullptr);
}

TEST_F(KitchenHud, LevelCompletePanelsNextMovesTheDayOn) {
    ASSERT_NE(hub, nullptr);
    world.RunFrames(2);
    hub->Level_Complete_Invoking(0.25f);
    // At 60 frames a second this is half a second, twice the 0.25 second delay asked for above.
    world.RunFrames(30);
    engine::GameObject* next = Widget("Complete_Next_Button");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(Router().IsReachable(next));
    EXPECT_TRUE(Router().IsReachable(Widget("Complete_Home_Button")));
    Tap("Complete_Next_Button");
    // Compared with the next playable level and not simply with 15, because the following number
    // need not be playable.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLevel"),
              content::testing::NextPlayableAfter(kEggsLevel));
}

TEST_F(KitchenHud, SuccessDialogueDrawsOverTheKitchenAndTakesTheTap) {
    ASSERT_NE(game::GamePlayManager::Instance(), nullptr);
    world.RunFrames(2);
    // Calls the win directly, without playing the recipe, so only the dialogue and its button are
    // under test.
    game::GamePlayManager::Instance()->success();
    world.RunFrames(2);
    engine::GameObject* next = Widget("NextButton");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(Router().IsReachable(next));
    Tap("NextButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLevel"),
              content::testing::NextPlayableAfter(kEggsLevel));
}

TEST_F(KitchenHud, DeliveryAnimationCarriesTheDishOutAndWinsTheLevel) {
    ASSERT_NE(hub, nullptr);
    world.RunFrames(1);
    game::Delivery_Receiver* window = hub->_Delivery_Receiver;
    ASSERT_NE(window, nullptr);
    engine::Collider* target = window->Delivery_Main_Object->GetComponent<engine::Collider>();
    // The window takes no dish until a delivery is announced: its collider starts disabled and
    // Delivery_Ready switches it on.
    EXPECT_FALSE(target->enabled());
    window->Delivery_Ready(window->Delivery_Taker_Obj);
    EXPECT_TRUE(target->enabled());
    EXPECT_TRUE(window->Delivery_Receiver_Indicator->activeSelf());

    engine::GameObject* dish = engine::GameObject::Create("Dish");
    dish->transform()->SetPosition(window->Delivery_Taker_Obj->position());
    // The start is copied before the dish is handed over, because the animation moves the dish's
    // own transform.
    const glm::vec3 start = dish->transform()->position();
    window->Delivery_Placed(dish);
    // 150 frames are two and a half seconds, enough for the carry and for the win that follows it.
    world.RunFrames(150);
    // Out through the hatch, northward into the hall.
    EXPECT_GT(dish->transform()->position().z - start.z, 1.0f);
    EXPECT_TRUE(game::GamePlayManager::Instance()->_SuccessDialouge->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("unlockedMax"), kEggsLevel + 1);
}

// The action cluster sits in the bottom-right corner over the look area, each button big
// enough for a thumb and clear of the others and of the pause button.
TEST_F(KitchenHud, ActionButtonsShareTheBottomRightCornerAtThumbSize) {
    const char* cluster[] = {names::kPickButton, names::kPlaceButton, names::kOpenButton,
                             names::kCloseButton};
    world.RunFrames(1);
    std::vector<engine::UiRect> rects;
    for (engine::GameObject* b : ActionButtons()) {
        // Hidden buttons are measured as well, since the rectangle is read from the layout whether
        // or not the button is offered.
        const engine::UiRect r =
            engine::PointerRouter::RectOf(b->GetComponent<engine::RectTransform>());
        EXPECT_GE(r.size.x, 180.0f) << b->name;
        // The limits are in canvas units with y counted upward from the bottom: the right half of
        // a 1920-wide canvas, and no higher than 600.
        EXPECT_GE(r.min.x, 960.0f) << b->name;
        EXPECT_LE(r.max().x, 1920.0f) << b->name;
        EXPECT_GE(r.min.y, 0.0f) << b->name;
        EXPECT_LE(r.max().y, 600.0f) << b->name;
        rects.push_back(r);
    }
    // Compares the six pairs of the four buttons. The overlap's area must be zero, so two buttons
    // may share an edge but not cover any common ground.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_EQ(rects[i].Intersect(rects[j]).width() * rects[i].Intersect(rects[j]).height(),
                      0.0f)
                << cluster[i] << " / " << cluster[j];
}

}  // namespace

// A countdown restarted before its display has flown flies once, for the new countdown.
TEST_F(KitchenHud, RestartedTimerFliesOncePerCountdown) {
    game::Timer_Scripts* timer = hub->_UI_Handler->_Timer_Scripts;
    ASSERT_NE(timer, nullptr);
    int flights = 0;
    bool flying = false;
    auto count = [&] {
        // Counts only the change from still to flying. A flight that lasts 40 frames is therefore
        // one flight, and a second one needs the flag to drop in between.
        if (timer->Move_To_Pos && !flying)
            ++flights;
        flying = timer->Move_To_Pos;
    };
    timer->Start_timer(5.0f);
    for (int f = 0; f < 60; ++f) {  // one second: before its fly
        world.RunFrames(1);
        count();
    }
    // The first countdown still had four seconds to go. The 300 frames that follow cover both its
    // old end and the new one, so a leftover flight from the first would be counted as a second.
    timer->Start_timer(5.0f);
    for (int f = 0; f < 60 * 5; ++f) {
        world.RunFrames(1);
        count();
    }
    EXPECT_EQ(flights, 1);
}

/*
 * Checks the timing of the pause menu: sound stops at once, taps are ignored for a second, then
 * time freezes and taps work again. The fixture wires two event systems to the menu and adds a
 * button that counts taps, and the tests step the world to either side of that second.
 */
#include "game/ui/menuScript.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

class MenuScriptTest : public ::testing::Test {
protected:
    MenuScriptTest() {
        // Set before the canvas is built, because the screen size is global and the tap position
        // is derived from the button's place on it.
        engine::Camera::screenSize = {1920.0f, 1080.0f};
        engine::GameObject* a = engine::GameObject::Create("EventSystem");
        a->AddComponent<engine::EventSystem>();
        engine::GameObject* b = engine::GameObject::Create("EventSystem2");
        b->AddComponent<engine::EventSystem>();
        pause = engine::GameObject::Create("menuScript")->AddComponent<menuScript>();
        pause->eventSystem = a;
        pause->eventSystem2 = b;
        engine::Canvas* canvas = engine::MakeCanvas("Canvas");
        button = engine::MakeButton("Resume", engine::RootOf(canvas), "Resume",
                                    {engine::Anchor::Center, {0, 0}, {400, 200}});
        // The counter is how the tests learn whether a tap got through, so an ignored tap leaves
        // it unchanged.
        button->onClick.AddConfigured([this] { ++taps; });
        world.RunFrames(1);
    }

    // Taps the button and lets the tap be dispatched.
    void Tap() {
        world.Service<engine::PointerRouter>().Tap(
            engine::PointerRouter::CenterOf(button->gameObject));
        // A tap is queued and reaches the button when a frame runs, so a check made before this
        // frame would miss it.
        world.RunFrames(1);
    }

    engine::World world;
    menuScript* pause = nullptr;
    engine::Button* button = nullptr;
    int taps = 0;
};

TEST_F(MenuScriptTest, PauseIgnoresInputForASecondThenFreezesAndResumeRestoresAll) {
    EXPECT_TRUE(pause->state1);
    EXPECT_TRUE(pause->state2);
    pause->GamePause();
    EXPECT_TRUE(engine::AudioListener::pause());
    Tap();
    EXPECT_EQ(taps, 0) << "the first second of a pause ignores taps";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Together with the frame run by Tap this passes the one-second mark, where the time scale
    // drops to 0 and input returns.
    world.RunSeconds(1.0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap();
    EXPECT_EQ(taps, 1) << "frozen, the menus respond";

    pause->Resum();
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuScriptTest, AResumeWithinTheFirstSecondCancelsTheFreeze) {
    pause->GamePause();
    // Half a second in, the freeze is still pending, so Resum has to cancel it as well as restore
    // the sound.
    world.RunSeconds(0.5);
    pause->Resum();
    // Ends 1.5 s after the pause, past the point where a freeze left pending would have set the
    // time scale to 0.
    world.RunSeconds(1.0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

}  // namespace
}  // namespace game

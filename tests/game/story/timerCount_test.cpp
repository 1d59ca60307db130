/*
 * Runs the countdown widget from the moment it is switched on until it switches itself off, for
 * lengths of 0, 1 and 3. Each run ticks the world frame by frame, collects every new text and the
 * time of the end event, and then checks both along with the final state.
 */
#include "game/story/timerCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(timerCount, CountsNDownToZeroAndEndsAfterNPlusOneSeconds) {
    for (int n : {0, 1, 3}) {
        SCOPED_TRACE(n);
        engine::World world;
        engine::GameObject* widget = engine::GameObject::Create("StoryTimer");
        // Switched off before the timer is added, so the countdown waits for SetActive(true) and
        // finds all its fields set.
        widget->SetActive(false);
        auto* timer = widget->AddComponent<timerCount>();
        engine::GameObject* seconds = engine::GameObject::Create("Seconds", widget->transform());
        auto* text = seconds->AddComponent<engine::Text>();
        timer->timerText = seconds;
        timer->timerFill =
            engine::GameObject::Create("Fill", widget->transform())->AddComponent<engine::Image>();
        timer->fpsNonDrag = engine::GameObject::Create("FPSNonDrag");
        timer->time = n;
        std::vector<double> ends;
        timer->_timerEvent.AddListener([&] { ends.push_back(engine::Time::time()); });

        widget->SetActive(true);
        EXPECT_FALSE(timer->fpsNonDrag->activeSelf());
        EXPECT_EQ(timer->_totalTime, static_cast<float>(n));
        std::vector<std::string> shown{text->text};
        // The limit lies two seconds past the expected end, so a timer that never stops fails the
        // checks below instead of hanging the test.
        while (widget->activeSelf() && engine::Time::time() < n + 3) {
            world.Tick(kFrame);
            if (widget->activeSelf() && text->text != shown.back())
                shown.push_back(text->text);
            if (text->text == "0") {
                // The fill is full when 0 shows, except for a length of 0, where it stays empty.
                EXPECT_FLOAT_EQ(timer->timerFill->fillAmount(), n == 0 ? 0.0f : 1.0f);
            }
        }
        std::vector<std::string> expected;
        for (int k = n; k >= 0; --k)
            expected.push_back(std::to_string(k));
        EXPECT_EQ(shown, expected);
        ASSERT_EQ(ends.size(), 1u);
        // Zero is held for a second like the other numbers: with n = 3 the texts 3, 2, 1, 0 take
        // four seconds, give or take two frames.
        EXPECT_NEAR(ends[0], n + 1.0, 2 * kFrame);
        EXPECT_TRUE(timer->fpsNonDrag->activeSelf());
        EXPECT_FALSE(widget->activeSelf());
        EXPECT_EQ(timer->time, -1);
    }
}

}  // namespace
}  // namespace game

/*
 * Checks that a tap flips a toggle, that its check mark follows the value, and that the listener
 * hears of taps but not of silent changes.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

TEST(Toggle, TapFlipsTheValueAndShowsTheCheckMark) {
    // Must come first, since the canvas and images below are created in its world.
    UiFixture ui;
    Image* box =
        MakeImage("Sound", RootOf(MakeCanvas("Canvas")), {Anchor::Center, {0, 0}, {80, 80}});
    Image* check = MakeImage("Check", box->rectTransform(), {Anchor::Center, {0, 0}, {60, 60}});
    check->raycastTarget = false;
    auto* toggle = box->gameObject->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    ui.router.Tap(UiFixture::kCenter);
    ui.Frame();
    // The toggle starts switched on, so the first tap turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    ui.router.Tap(UiFixture::kCenter);
    ui.Frame();
    // Both taps switch from on to off. The silent change back to on in between updates the check
    // mark but leaves no entry here.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace engine::test

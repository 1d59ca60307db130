/*
 * Drives a button through the pointer router and checks its state, its colours and its click
 * listeners. Router calls take effect in the next Frame(), while direct calls such as
 * SetInteractable show at once.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class ButtonTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button =
        MakeButton("Pick", RootOf(canvas), "Pick", {Anchor::Center, {0, 0}, {200, 100}});
    // The image sits on the button's own object, and the button's state colours reach it as its
    // tint.
    Image* image = button->GetComponent<Image>();
};

TEST_F(ButtonTest, TintShowsNormalPressedAndDisabled) {
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    router.PointerDown(0, kCenter);
    Frame();
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    // The drawn colour is the product of the image's own colour and the state tint, so pressing
    // does not overwrite image->color.
    EXPECT_EQ(image->drawColor(), image->color * button->colors.pressedColor);
    router.PointerUp(0, kCenter);
    Frame();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    button->SetInteractable(false);
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, ConfiguredAndRunTimeListenersBothRunOnClick) {
    std::vector<int> calls;
    button->onClick.AddConfigured([&] { calls.push_back(1); });
    button->onClick.AddListener([&] { calls.push_back(2); });
    router.Tap(kCenter);
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine::test

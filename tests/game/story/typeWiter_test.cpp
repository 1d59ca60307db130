/*
 * Checks that a label's own text is typed out one character a frame, that the OK button follows,
 * and that switching the label on again only empties it.
 */
#include "game/story/typeWiter.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

TEST(typeWiter, TypesTheSceneTextOnceAndAgainOnlyEmpties) {
    engine::World world;
    world.BeginConstruction();
    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    // Set before construction ends, so the writer finds it when it wakes and keeps it as the text
    // to type.
    text->text = "Tap OK";
    auto* writer = label->AddComponent<typeWiter>();
    writer->textReal = text;
    writer->okBtn = engine::GameObject::Create("OK", label->transform());
    writer->okBtn->SetActive(false);
    world.EndConstruction();

    EXPECT_EQ(writer->text, "Tap OK");
    world.RunFrames(3);
    EXPECT_EQ(text->text.size(), 3u);  // one character a frame
    EXPECT_FALSE(writer->okBtn->activeSelf());
    // Eight frames in all for six characters, which leaves time for the button to appear.
    world.RunFrames(5);
    EXPECT_EQ(text->text, "Tap OK");
    EXPECT_TRUE(writer->okBtn->activeSelf());

    label->SetActive(false);
    label->SetActive(true);
    world.RunFrames(10);
    EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace game

/*
 * Checks how bold tags are cut into runs of text and how the rich text and font style settings
 * change the result. SplitBoldRuns does the parsing by itself, while a Text component applies it
 * only when richText is on.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"

namespace engine {
namespace {

using Runs = std::vector<TextRun>;

TEST(Text, SplitBoldRunsSeparatesBoldSpans) {
    struct Case {
        const char* rich;
        Runs runs;
    };
    // Nested tags are counted, so the inner close does not end the bold span, and neighbouring
    // pieces of equal weight join into "abc". Empty spans leave no run and an unclosed span lasts
    // to the end. A close without an open, other tags and capital B stay as plain text.
    const Case cases[] = {
        {"", {}},
        {"plain", {{"plain", false}}},
        {"Turn <b>ON</b> the stove.", {{"Turn ", false}, {"ON", true}, {" the stove.", false}}},
        {"<b>a<b>b</b>c</b>d", {{"abc", true}, {"d", false}}},
        {"<b></b>x", {{"x", false}}},
        {"<b>half", {{"half", true}}},
        {"a</b>b", {{"a</b>b", false}}},
        {"<i>x</i> <B>y</B>", {{"<i>x</i> <B>y</B>", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rich);
        EXPECT_EQ(SplitBoldRuns(c.rich), c.runs);
    }
}

TEST(Text, PlainTextDropsTagsOnlyInRichText) {
    World world;
    Text* t = GameObject::Create("Label")->AddComponent<Text>();
    t->text = "Add <b>2</b> eggs";
    EXPECT_EQ(t->plainText(), "Add 2 eggs");
    t->fontStyle = FontStyle::Bold;
    // With a bold font style every piece is bold, so the three parts merge into a single run.
    EXPECT_EQ(t->Runs(), (Runs{{"Add 2 eggs", true}}));
    t->richText = false;
    EXPECT_EQ(t->plainText(), "Add <b>2</b> eggs");
    EXPECT_EQ(t->Runs(), (Runs{{"Add <b>2</b> eggs", true}}));
}

}  // namespace
}  // namespace engine

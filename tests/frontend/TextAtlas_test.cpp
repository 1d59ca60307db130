#include "frontend/TextAtlas.h"

#include <gtest/gtest.h>

#include "frontend/Frontend.h"

namespace frontend::test {
namespace {

class TextAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(atlas.Build(WindowOptions{}.fontDir)); }

    // The glyph's size on screen and in the atlas, in pixels and texels.
    static glm::vec2 OnScreen(const GlyphQuad& q) { return q.max - q.min; }
    static glm::vec2 InAtlas(const GlyphQuad& q) {
        return (q.uvMax - q.uvMin) * static_cast<float>(TextAtlas::kAtlasSize);
    }

    TextAtlas atlas;
};

// Crisp text: each glyph is baked at the size it is drawn at, one texel to one pixel.
TEST_F(TextAtlasTest, GlyphsAreBakedAtTheSizeTheyAreDrawn) {
    float lastHeight = 0.0f;
    for (const float px : {9.0f, 12.0f, 16.0f, 24.0f, 37.0f, 80.0f, 120.0f}) {
        SCOPED_TRACE(testing::Message() << px << " px");
        for (const FontFace face : {FontFace::Regular, FontFace::Bold}) {
            const GlyphQuad h = atlas.Glyph(face, 'H', px);
            EXPECT_EQ(OnScreen(h), InAtlas(h));
            EXPECT_NEAR(h.min.y, std::round(h.min.y), 1e-4f) << "whole-pixel offsets";
            EXPECT_NEAR(OnScreen(h).y, px * 0.61f, px * 0.08f + 1.0f) << "the cap height";
            if (face == FontFace::Regular) {
                EXPECT_GT(OnScreen(h).y, lastHeight);
                lastHeight = OnScreen(h).y;
            }
        }
    }
}

TEST_F(TextAtlasTest, LatinOneArrowsAndCurlyQuotesAreThereAtAnySize) {
    for (const float px : {11.0f, 40.0f, 73.0f}) {
        const GlyphQuad unknown = atlas.Glyph(FontFace::Regular, 0x4E00, px);
        for (const std::uint32_t cp : {0xE9u, 0xFCu, 0x2190u, 0x2192u, 0x2199u, 0x2019u, 0x201Cu}) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << cp << " at " << px << " px");
            const GlyphQuad q = atlas.Glyph(FontFace::Bold, cp, px);
            EXPECT_GT(OnScreen(q).x, 0.0f);
            EXPECT_NE(q.uvMin, unknown.uvMin) << "not drawn as '?'";
            EXPECT_EQ(OnScreen(q), InAtlas(q));
        }
    }
}

// Asking for every size there is fills the atlas; texts still draw (scaled from a near size)
// and a later frame starts over with room for the sizes in use.
TEST_F(TextAtlasTest, AFullAtlasStillDrawsAndMakesRoomNextFrame) {
    for (int px = TextAtlas::kMinPixelSize; px <= TextAtlas::kMaxPixelSize && !atlas.full(); ++px)
        for (const std::uint32_t cp : {65u, 0xE9u, 0x2192u})
            for (const FontFace face : {FontFace::Regular, FontFace::Bold})
                atlas.Glyph(face, cp, static_cast<float>(px));
    ASSERT_TRUE(atlas.full());
    const GlyphQuad scaled = atlas.Glyph(FontFace::Regular, 'W', 127.0f);
    EXPECT_GT(OnScreen(scaled).x, 40.0f) << "drawn from a near size";
    EXPECT_GT(scaled.advance, 0.0f);

    for (int f = 0; f < TextAtlas::kFramesBetweenResets; ++f)
        atlas.BeginFrame();
    EXPECT_FALSE(atlas.full());
    const GlyphQuad exact = atlas.Glyph(FontFace::Regular, 'W', 127.0f);
    EXPECT_EQ(OnScreen(exact), InAtlas(exact));
    EXPECT_NEAR(scaled.advance, exact.advance, 2.0f);
}

// Sizes beyond the largest baked one are scaled from it; the smallest are clamped.
TEST_F(TextAtlasTest, HugeSizesScaleFromTheLargest) {
    const GlyphQuad big = atlas.Glyph(FontFace::Regular, 'H', TextAtlas::kMaxPixelSize);
    const GlyphQuad huge = atlas.Glyph(FontFace::Regular, 'H', TextAtlas::kMaxPixelSize * 2.0f);
    EXPECT_NEAR(OnScreen(huge).y, OnScreen(big).y * 2.0f, 0.01f);
    EXPECT_EQ(InAtlas(huge), InAtlas(big));
}

}  // namespace
}  // namespace frontend::test

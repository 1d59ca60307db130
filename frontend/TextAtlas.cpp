/*
 * Rasterises two font faces into one single-channel atlas as text asks for sizes, and returns
 * quads to draw the glyphs with. Build loads the fonts and bakes the base size; Glyph has Bake add
 * a whole character range at the wanted size, or scales the nearest baked size if that fails.
 * BeginFrame may empty the atlas, so it belongs before a frame's Glyph calls, and Upload after
 * them. The macro makes the stb header emit its function bodies, which just one source file of a
 * program may do.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "frontend/TextAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace frontend {
namespace {

// Side of a solid white square in the atlas's last rows. The packer is given a height that stops
// short of these rows, so no glyph lands on it.
constexpr int kWhiteRows = 4;

struct Range {
    int first;
    int count;
};
// ASCII 32..126, Latin-1 160..255, the arrows: the eight directions and two double-headed ones;
// the dashes, curly quotes, bullet and ellipsis of objective texts.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2190, 10}, {0x2013, 20}};
constexpr int kRangeCount = 4;

// Gives a code point's range and its place in it: 0x2192 is range 2, index 2. Anything outside the
// ranges becomes '?' (range 0, index 31), so range 0 has to keep holding that character.
int RangeOf(std::uint32_t cp, int& index) {
    for (int r = 0; r < kRangeCount; ++r) {
        const auto first = static_cast<std::uint32_t>(kRanges[r].first);
        if (cp >= first && cp < first + static_cast<std::uint32_t>(kRanges[r].count)) {
            index = static_cast<int>(cp - first);
            return r;
        }
    }
    index = '?' - kRanges[0].first;
    return 0;
}

}  // namespace

struct TextAtlas::Packer {
    stbtt_pack_context context{};
    bool open = false;
};

struct TextAtlas::Chars {
    int size = 0;
    std::vector<stbtt_packedchar> chars;
};

TextAtlas::TextAtlas() : packer_(std::make_unique<Packer>()) {}

TextAtlas::~TextAtlas() {
    if (packer_->open)
        stbtt_PackEnd(&packer_->context);
    if (texture_)
        glDeleteTextures(1, &texture_);
}

engine::Status TextAtlas::Build(const std::string& fontDir) {
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int f = 0; f < 2; ++f) {
        std::ifstream in(fontDir + "/" + files[f], std::ios::binary);
        if (!in)
            return engine::Status::Fail("cannot read font " + fontDir + "/" + files[f]);
        // Bake rasterises from these bytes later, so they stay in memory. Glyph casts its FontFace
        // to this index, which ties the order of `files` to that enum.
        fontData_[f].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        stbtt_fontinfo check;
        if (!stbtt_InitFont(&check, fontData_[f].data(), 0))
            return engine::Status::Fail("not a font: " + fontDir + "/" + files[f]);
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, fontData_[0].data(), 0);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBaseSize);
    ascent_ = static_cast<float>(ascent) * scale;
    // descent is negative, so ascent - descent is the full height, which the scale maps to
    // kBaseSize pixels; the font's line gap comes on top.
    lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
    // The centre of the white square, where linear filtering reads white texels alone.
    whiteUv_ = {2.0f / kAtlasSize, (kAtlasSize - kWhiteRows / 2.0f) / kAtlasSize};
    Reset();
    for (int f = 0; f < 2; ++f)
        for (int r = 0; r < kRangeCount; ++r)
            if (!Bake(f, static_cast<int>(kBaseSize), r))
                return engine::Status::Fail("the base glyphs do not fit the atlas");
    return engine::Status::Ok();
}

// Drops each baked size and its place in the atlas, so Chars pointers and quad coordinates from
// before no longer hold.
void TextAtlas::Reset() {
    if (packer_->open)
        stbtt_PackEnd(&packer_->context);
    pixels_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    for (int y = kAtlasSize - kWhiteRows; y < kAtlasSize; ++y)
        for (int x = 0; x < kWhiteRows; ++x)
            pixels_[static_cast<size_t>(y) * kAtlasSize + static_cast<size_t>(x)] = 255;
    baked_.clear();
    // PackBegin clears the rows it is given, which leaves the white square alone. One texel of
    // padding keeps linear filtering from picking up a neighbouring glyph.
    packer_->open = stbtt_PackBegin(&packer_->context, pixels_.data(), kAtlasSize,
                                    kAtlasSize - kWhiteRows, kAtlasSize, 1, nullptr) != 0;
    full_ = !packer_->open;
    dirty_ = true;
}

void TextAtlas::BeginFrame() {
    ++framesSinceReset_;
    // Sizes that never fit together would otherwise rebake every frame.
    if (!full_ || framesSinceReset_ < kFramesBetweenResets)
        return;
    framesSinceReset_ = 0;
    Reset();
    // The base size goes in first, so Nearest has something to fall back on when the atlas fills
    // again.
    for (int f = 0; f < 2; ++f)
        for (int r = 0; r < kRangeCount; ++r)
            Bake(f, static_cast<int>(kBaseSize), r);
}

// Null means the range is not baked and cannot be now. The lookup comes before the `full_` test,
// so sizes already baked keep working once the atlas is full.
const TextAtlas::Chars* TextAtlas::Bake(int face, int size, int range) {
    const Key key{face, size, range};
    if (auto it = baked_.find(key); it != baked_.end())
        return it->second.get();
    if (full_ || fontData_[face].empty())
        return nullptr;
    auto baked = std::make_unique<Chars>();
    baked->size = size;
    baked->chars.resize(static_cast<size_t>(kRanges[range].count));
    // One texel to one pixel: the glyphs land on whole pixels, so no oversampling.
    stbtt_PackSetOversampling(&packer_->context, 1, 1);
    if (!stbtt_PackFontRange(&packer_->context, fontData_[face].data(), 0, static_cast<float>(size),
                             kRanges[range].first, kRanges[range].count, baked->chars.data())) {
        // Stays set until Reset, so after one range fails no new one is tried, even a smaller one.
        full_ = true;
        dirty_ = true;  // what did fit was drawn
        return nullptr;
    }
    dirty_ = true;
    return (baked_[key] = std::move(baked)).get();
}

// With 16 and 24 baked, a wanted 21 gives 24; on a tie the first one met stays. Null if nothing is
// baked for this face and range.
const TextAtlas::Chars* TextAtlas::Nearest(int face, int size, int range) const {
    const Chars* best = nullptr;
    for (const auto& [key, chars] : baked_) {
        if (std::get<0>(key) != face || std::get<2>(key) != range)
            continue;
        if (!best || std::abs(chars->size - size) < std::abs(best->size - size))
            best = chars.get();
    }
    return best;
}

void TextAtlas::Upload() {
    if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     pixels_.data());
        dirty_ = false;
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The bind comes before this test, so the texture is bound even when there is nothing new to
    // send.
    if (!dirty_)
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kAtlasSize, kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                    pixels_.data());
    dirty_ = false;
}

GlyphQuad TextAtlas::Glyph(FontFace face, std::uint32_t codePoint, float pixelSize) {
    const int f = static_cast<int>(face);
    int index = 0;
    const int range = RangeOf(codePoint, index);
    const int size =
        std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixelSize, kMaxPixelSize);
    const Chars* chars = Bake(f, size, range);
    if (!chars)
        chars = Nearest(f, size, range);
    if (!chars)
        return {};
    float x = 0.0f, y = 0.0f;
    stbtt_aligned_quad q;
    // Starting from a pen at 0, 0 on the baseline, this moves x on by the glyph's advance, which
    // is returned, scaled, as the quad's last value.
    stbtt_GetPackedQuad(chars->chars.data(), kAtlasSize, kAtlasSize, index, &x, &y, &q, 0);
    // Makes up for rounding, clamping or a fallback size: 18 asked for and 24 baked gives 0.75.
    const float s = pixelSize / static_cast<float>(chars->size);
    return {
        glm::vec2(q.x0, q.y0) * s, glm::vec2(q.x1, q.y1) * s, {q.s0, q.t0}, {q.s1, q.t1}, x * s};
}

std::vector<std::uint32_t> TextAtlas::DecodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = c;
        if (c >= 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else if (c >= 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if (c >= 0x80) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The last byte needed is at i + extra. A text cut off inside a character ends in a single
        // '?', and nothing is read past its end.
        if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back('?');
            break;
        }
        // Each further byte adds six bits: C3 A9 starts as 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
        // 233, which is é.
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace frontend

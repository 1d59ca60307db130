#define STB_TRUETYPE_IMPLEMENTATION
#include "frontend/TextAtlas.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace frontend {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kWhiteRows = 4;
constexpr int kFirstAscii = 32;
constexpr int kAsciiCount = 95;  // 32..126
constexpr int kFirstLatin = 160;
constexpr int kLatinCount = 96;  // 160..255
constexpr int kFirstArrow = 0x2190;
constexpr int kArrowCount = 10;  // the eight directions and two double-headed ones

}  // namespace

struct TextAtlas::Packed {
    stbtt_packedchar ascii[kAsciiCount];
    stbtt_packedchar latin[kLatinCount];
    stbtt_packedchar arrows[kArrowCount];
};

TextAtlas::TextAtlas() = default;

TextAtlas::~TextAtlas() {
    if (texture_)
        glDeleteTextures(1, &texture_);
}

engine::Status TextAtlas::Build(const std::string& fontDir) {
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int f = 0; f < 2; ++f) {
        std::ifstream in(fontDir + "/" + files[f], std::ios::binary);
        if (!in)
            return engine::Status::Fail("cannot read font " + fontDir + "/" + files[f]);
        fontData_[f].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize - kWhiteRows, kAtlasSize, 1,
                         nullptr))
        return engine::Status::Fail("cannot start packing the glyph atlas");
    stbtt_PackSetOversampling(&pack, 2, 1);
    for (int f = 0; f < 2; ++f) {
        glyphs_[f].resize(1);
        Packed& p = glyphs_[f][0];
        stbtt_pack_range ranges[3] = {};
        ranges[0].font_size = kBaseSize;
        ranges[0].first_unicode_codepoint_in_range = kFirstAscii;
        ranges[0].num_chars = kAsciiCount;
        ranges[0].chardata_for_range = p.ascii;
        ranges[1].font_size = kBaseSize;
        ranges[1].first_unicode_codepoint_in_range = kFirstLatin;
        ranges[1].num_chars = kLatinCount;
        ranges[1].chardata_for_range = p.latin;
        ranges[2].font_size = kBaseSize;
        ranges[2].first_unicode_codepoint_in_range = kFirstArrow;
        ranges[2].num_chars = kArrowCount;
        ranges[2].chardata_for_range = p.arrows;
        if (!stbtt_PackFontRanges(&pack, fontData_[f].data(), 0, ranges, 3)) {
            stbtt_PackEnd(&pack);
            return engine::Status::Fail(std::string("glyphs do not fit the atlas: ") + files[f]);
        }
    }
    stbtt_PackEnd(&pack);
    for (int y = kAtlasSize - kWhiteRows; y < kAtlasSize; ++y)
        for (int x = 0; x < kWhiteRows; ++x)
            pixels[static_cast<size_t>(y) * kAtlasSize + static_cast<size_t>(x)] = 255;
    whiteUv_ = {2.0f / kAtlasSize, (kAtlasSize - kWhiteRows / 2.0f) / kAtlasSize};

    stbtt_fontinfo info;
    stbtt_InitFont(&info, fontData_[0].data(), 0);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBaseSize);
    ascent_ = static_cast<float>(ascent) * scale;
    lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return engine::Status::Ok();
}

GlyphQuad TextAtlas::Glyph(FontFace face, std::uint32_t codePoint) const {
    const Packed& p = glyphs_[static_cast<int>(face)].front();
    const stbtt_packedchar* chars = p.ascii;
    int index = '?' - kFirstAscii;
    if (codePoint >= kFirstAscii && codePoint < kFirstAscii + kAsciiCount) {
        index = static_cast<int>(codePoint) - kFirstAscii;
    } else if (codePoint >= kFirstLatin && codePoint < kFirstLatin + kLatinCount) {
        chars = p.latin;
        index = static_cast<int>(codePoint) - kFirstLatin;
    } else if (codePoint >= kFirstArrow && codePoint < kFirstArrow + kArrowCount) {
        chars = p.arrows;
        index = static_cast<int>(codePoint) - kFirstArrow;
    }
    float x = 0.0f, y = 0.0f;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(chars, kAtlasSize, kAtlasSize, index, &x, &y, &q, 0);
    return {{q.x0, q.y0}, {q.x1, q.y1}, {q.s0, q.t0}, {q.s1, q.t1}, x};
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
        if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back('?');
            break;
        }
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace frontend

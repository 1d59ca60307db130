// TextAtlas: the DejaVu regular and bold faces baked once into one single-channel texture.
//
// Glyphs for ASCII and Latin-1 are packed at a base pixel size and scaled to the size a text
// asks for. The atlas also holds a small white patch, so the UI pass draws plain rectangles
// and glyphs from one texture in one draw call.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "frontend/Gl.h"

namespace frontend {

enum class FontFace : std::uint8_t { Regular, Bold };

// One glyph's quad, in pixels from the pen (y down, baseline at 0) and atlas coordinates.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float advance = 0.0f;
};

class TextAtlas {
public:
    static constexpr float kBaseSize = 40.0f;  // pixel height the glyphs are baked at

    TextAtlas();
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Reads the two fonts from `fontDir` and uploads the atlas (needs a GL context).
    engine::Status Build(const std::string& fontDir);
    GLuint texture() const { return texture_; }
    // The glyph for a code point at kBaseSize (a '?' for code points not baked).
    GlyphQuad Glyph(FontFace face, std::uint32_t codePoint) const;
    // Line metrics at kBaseSize: ascent (above the baseline) and the line height.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    // The atlas coordinate of a white texel.
    glm::vec2 whiteUv() const { return whiteUv_; }

    // The code points of a UTF-8 string (bad bytes read as '?').
    static std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

private:
    struct Packed;
    std::vector<unsigned char> fontData_[2];
    std::vector<Packed> glyphs_[2];
    GLuint texture_ = 0;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    glm::vec2 whiteUv_{0.0f};
};

}  // namespace frontend

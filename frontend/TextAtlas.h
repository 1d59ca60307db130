// TextAtlas: the DejaVu regular and bold faces baked into one single-channel texture, at the
// pixel sizes texts are drawn at.
//
// A glyph is baked at the whole pixel size it is asked for, the first time it is, so every text
// is drawn crisp at its size, one texel to one pixel; a size keeps its glyphs until the atlas
// is full. Each size bakes the ranges in use: ASCII, Latin-1, the arrows U+2190..2199 and the
// dashes, curly quotes, bullet and ellipsis U+2013..2026 (the game's texts write "baby’s"). The
// base size (kBaseSize) is always there: while the atlas is full, a new size is drawn scaled
// from the baked size nearest to it, and at a later frame (at most once a second) the atlas is
// emptied so the sizes in use are baked afresh. Sizes beyond kMaxPixelSize are scaled from that
// one. The atlas also holds a small white patch, so the UI pass draws plain rectangles and
// glyphs from one texture in one draw call. Baking happens in memory; Upload sends what changed
// to GL.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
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
    static constexpr float kBaseSize = 40.0f;  // the size the line metrics are given at
    static constexpr int kMinPixelSize = 6;
    static constexpr int kMaxPixelSize = 192;        // a 1440p title
    static constexpr int kAtlasSize = 2048;          // texels a side: 4 MB in memory and on the GPU
    static constexpr int kFramesBetweenResets = 60;  // at most one emptying a second

    TextAtlas();
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Reads the two fonts from `fontDir` and bakes the base size (no GL needed).
    engine::Status Build(const std::string& fontDir);
    // Before a frame's text: empties a full atlas (see above).
    void BeginFrame();
    // Creates the texture or sends it what was baked since (needs a GL context); leaves it bound.
    void Upload();
    GLuint texture() const { return texture_; }
    // The glyph for a code point drawn `pixelSize` pixels high (a '?' for code points not
    // baked), in pixels at that size.
    GlyphQuad Glyph(FontFace face, std::uint32_t codePoint, float pixelSize);
    // Line metrics at kBaseSize: ascent (above the baseline) and the line height.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    // The atlas coordinate of a white texel.
    glm::vec2 whiteUv() const { return whiteUv_; }
    // Sizes and ranges baked now (for tests).
    size_t bakedCount() const { return baked_.size(); }
    bool full() const { return full_; }
    // The texel value at an atlas point (for tests).
    unsigned char texel(int x, int y) const {
        return pixels_[static_cast<size_t>(y) * kAtlasSize + static_cast<size_t>(x)];
    }

    // The code points of a UTF-8 string (bad bytes read as '?').
    static std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

private:
    struct Packer;
    using Key = std::tuple<int, int, int>;  // face, pixel size, range
    struct Chars;

    void Reset();
    const Chars* Bake(int face, int size, int range);
    const Chars* Nearest(int face, int size, int range) const;

    std::vector<unsigned char> fontData_[2];
    std::vector<unsigned char> pixels_;
    std::unique_ptr<Packer> packer_;
    std::map<Key, std::unique_ptr<Chars>> baked_;
    GLuint texture_ = 0;
    bool dirty_ = true;
    bool full_ = false;
    int framesSinceReset_ = 0;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    glm::vec2 whiteUv_{0.0f};
};

}  // namespace frontend

// UiRenderer: draws every canvas over the 3D view, back to front, as the engine lays it out.
//
// Graphics come from Canvas::DrawList in screen pixels (origin bottom-left, as GL's window
// coordinates); images are rectangles (round when their sprite is a circle), filled images show
// their fill, and the movement sticks get a two-tone rim that shows on any floor. Texts are laid
// out in their rectangle with word wrap, alignment and bold runs, at their size times the
// canvas scale factor, rounded to whole pixels and never below 12 sp, and drawn from glyphs
// baked at that pixel size. A text that no solid graphic backs gets a plate of the opposite
// lightness behind it, so it reads over any part of the 3D view. Consecutive graphics with the same
// clip share one upload, and a draw call per run of glyphs or of plain shapes: only glyphs read
// the atlas.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Result.h"
#include "engine/ui/UiRect.h"
#include "frontend/FrameStats.h"
#include "frontend/Gl.h"
#include "frontend/ShaderPrograms.h"
#include "frontend/TextAtlas.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace frontend {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Needs a current GL context; the programs must outlive this renderer.
    engine::Status Init(const ShaderPrograms& programs, const std::string& fontDir);
    // Draws the canvases of the current world into the bound framebuffer of `size` pixels.
    void Draw(glm::ivec2 size, FrameStats& stats);
    // Off: everything but the glyphs is drawn (to see what lies behind the texts).
    bool showGlyphs = true;

    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

private:
    void AddRect(const engine::UiRect& r, const glm::vec4& color);
    void AddEllipse(const engine::UiRect& r, const glm::vec4& color, float fromTurn, float turns);
    void AddRing(const engine::UiRect& r, float inner, float outer, const glm::vec4& color);
    void AddImage(const engine::Image& image, const engine::UiRect& rect);
    void AddRim(const engine::Image& image, const engine::UiRect& rect);
    void AddText(const engine::Text& text, const engine::UiRect& rect, float scale);
    void AddPlate(const glm::vec2& lo, const glm::vec2& hi, float px, const glm::vec4& color);
    void AddGlyph(const GlyphQuad& g, const glm::vec2& pen, float top, const glm::vec4& color);
    void Flush(bool clipped, const engine::UiRect& clip, FrameStats& stats);
    // Starts a run of glyphs (textured) or plain shapes unless the last run is of that kind.
    void BeginRun(bool textured);

    const ShaderPrograms* programs_ = nullptr;
    TextAtlas atlas_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    GLsizeiptr capacity_ = 0;
    std::vector<Vertex> vertices_;
    struct Run {
        size_t first;  // vertex
        bool textured;
    };
    std::vector<Run> runs_;  // of vertices_, in order
    bool textured_ = true;   // which UI program is in use
    std::vector<const engine::RectTransform*> rimmed_;
    std::vector<engine::UiRect>
        backings_;  // solid graphics drawn so far this frame  // the sticks' parts, outlined
};

}  // namespace frontend

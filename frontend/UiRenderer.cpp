/*
 * Turns the world's canvases into triangles and draws them over whatever the framebuffer holds.
 * For each graphic, Draw calls an Add method that appends vertices to one list, while BeginRun
 * marks where glyphs and plain shapes alternate. Flush uploads that list and issues one draw call
 * per run; it must run before the clip changes and at the end of each canvas, because queued
 * vertices carry no clip of their own. Texts also consult the solid graphics drawn earlier in the
 * frame to decide whether they need a plate. Init must succeed before the first Draw.
 */
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kEllipseSegments = 40;
// The stick's rims: a dark ring outside a light one, so one of them stands out from any floor.
constexpr glm::vec4 kRimDark{0.06f, 0.07f, 0.1f, 0.8f};
constexpr glm::vec4 kRimLight{1.0f, 1.0f, 1.0f, 0.9f};
constexpr float kRimShare = 0.03f;  // of the control's width, for each ring
constexpr float kRimMin = 1.5f;     // pixels
// A text with nothing solid drawn behind it gets a plate of the opposite lightness, so it keeps
// 4.5:1 over whatever the 3D view shows there.
constexpr glm::vec4 kPlateLight{1.0f, 1.0f, 1.0f, 0.75f};
constexpr glm::vec4 kPlateDark{0.04f, 0.05f, 0.09f, 0.72f};
constexpr float kBackingAlpha = 0.75f;  // a graphic this opaque backs the text on it
constexpr float kPlatePad = 0.18f;      // of the text's pixel size, round the block
// The smallest text, in canvas units: 12 sp on a 1920x1080 layout for a 640x360 dp phone.
constexpr float kMinFontUnits = 36.0f;

bool IsRoundSprite(const std::string& sprite) {
    std::string lower(sprite);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("circle") != std::string::npos || lower.find("knob") != std::string::npos ||
           lower.find("round") != std::string::npos;
}

// The largest rect inside the ellipse in `r`.
engine::UiRect InscribedRect(const engine::UiRect& r) {
    // Scaling both half axes by one over the square root of two puts the corners on the ellipse: a
    // circle 100 wide gives a square about 70.7 wide.
    const glm::vec2 half = r.size * (0.5f * 0.70710678f);
    return {r.center() - half, half * 2.0f};
}

bool Contains(const engine::UiRect& outer, const glm::vec2& lo, const glm::vec2& hi) {
    return outer.min.x <= lo.x && outer.min.y <= lo.y && outer.max().x >= hi.x &&
           outer.max().y >= hi.y;
}

float Lightness(const glm::vec4& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

struct LaidGlyph {
    std::uint32_t codePoint;
    FontFace face;
};

}  // namespace

UiRenderer::~UiRenderer() {
    if (buffer_)
        glDeleteBuffers(1, &buffer_);
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
}

engine::Status UiRenderer::Init(const ShaderPrograms& programs, const std::string& fontDir) {
    programs_ = &programs;
    // The atlas is built before this class creates its GL objects, so a font failure returns with
    // none to delete.
    if (engine::Status s = atlas_.Build(fontDir); !s)
        return s;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment for each attribute, so the buffer
    // must be bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return engine::Status::Ok();
}

void UiRenderer::Draw(glm::ivec2 size, FrameStats& stats) {
    auto& router = engine::World::Get().Service<engine::PointerRouter>();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to their program, so both get the screen size here. The glyph program is set
    // up last and stays in use, which is what textured_ = true tells Flush.
    glUseProgram(programs_->uiSolid().id);
    glUniform2f(programs_->uiSolid().screen, static_cast<float>(size.x),
                static_cast<float>(size.y));
    glUseProgram(programs_->ui().id);
    glUniform2f(programs_->ui().screen, static_cast<float>(size.x), static_cast<float>(size.y));
    glUniform1i(programs_->ui().atlas, 0);
    textured_ = true;
    glActiveTexture(GL_TEXTURE0);
    // The atlas may be emptied here, so this has to come before any glyph is queued: older quads
    // would point at texels that no longer hold their glyph.
    atlas_.BeginFrame();
    atlas_.Upload();
    glBindVertexArray(vao_);
    // The vertex array doesn't store the GL_ARRAY_BUFFER binding, yet Flush fills the buffer
    // through it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);

    // Both lists are reset per frame and not per canvas, so a panel on one canvas can back a text
    // on a later one.
    rimmed_.clear();
    backings_.clear();
    for (const engine::Joystick* stick : engine::FindObjectsOfType<engine::Joystick>()) {
        if (!stick->isActiveAndEnabled())
            continue;
        rimmed_.push_back(stick->background
                              ? stick->background
                              : stick->gameObject->GetComponent<engine::RectTransform>());
        if (stick->handle)
            rimmed_.push_back(stick->handle);
    }

    for (const engine::Canvas* canvas : router.CanvasesInDrawOrder()) {
        canvas->RefreshLayout();
        const float scale = canvas->scaleFactor();
        bool clipped = false;
        engine::UiRect clip;
        for (const engine::UiDrawItem& item : canvas->DrawList()) {
            // Vertices queued so far belong to the old clip and must be drawn before it is
            // replaced. The rects are compared only while clipping, so unclipped neighbours share
            // a batch.
            if (item.clipped != clipped || (clipped && !(item.clip == clip))) {
                Flush(clipped, clip, stats);
                clipped = item.clipped;
                clip = item.clip;
            }
            const engine::RectTransform* rt = item.graphic->rectTransform();
            if (!rt)
                continue;
            const engine::UiRect rect = rt->GetScreenRect();
            if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) {
                AddImage(*image, rect);
                if (image->drawColor().a >= kBackingAlpha)
                    backings_.push_back(IsRoundSprite(image->sprite) ? InscribedRect(rect) : rect);
                if (std::find(rimmed_.begin(), rimmed_.end(), rt) != rimmed_.end())
                    AddRim(*image, rect);
            } else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic))
                AddText(*text, rect, scale);
            else {
                AddRect(rect, item.graphic->drawColor());
                if (item.graphic->drawColor().a >= kBackingAlpha)
                    backings_.push_back(rect);
            }
        }
        Flush(clipped, clip, stats);
    }
    // Blending and scissoring are switched off again, but depth test and culling stay disabled, so
    // a later pass that needs them must enable them.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::Flush(bool clipped, const engine::UiRect& clip, FrameStats& stats) {
    if (vertices_.empty())
        return;
    if (clipped) {
        glEnable(GL_SCISSOR_TEST);
        // Rounding outwards keeps pixels the clip only partly covers: 10.4 to 20.2 becomes x 10
        // and width 21 - 10 = 11. Sizes are held at 0 or more because glScissor rejects negative
        // ones.
        const auto x = static_cast<GLint>(std::floor(clip.min.x));
        const auto y = static_cast<GLint>(std::floor(clip.min.y));
        glScissor(x, y, std::max(0, static_cast<GLsizei>(std::ceil(clip.max().x)) - x),
                  std::max(0, static_cast<GLsizei>(std::ceil(clip.max().y)) - y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    atlas_.Upload();  // glyphs baked for this batch
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    if (bytes > capacity_) {
        // Growing to at least double keeps reallocations rare: with 1000 bytes held and 1200
        // needed, the buffer becomes 2000.
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    for (size_t i = 0; i < runs_.size(); ++i) {
        const size_t first = runs_[i].first;
        // A run ends where the next one starts, the last at the end of the list. Runs starting at
        // 0, 6 and 18 in 24 vertices draw 6, 12 and 6.
        const size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : vertices_.size();
        if (runs_[i].textured != textured_) {
            textured_ = runs_[i].textured;
            glUseProgram(textured_ ? programs_->ui().id : programs_->uiSolid().id);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
        stats.drawCalls += 1;
    }
    stats.triangles += static_cast<std::int64_t>(vertices_.size() / 3);
    vertices_.clear();
    runs_.clear();
}

void UiRenderer::BeginRun(bool textured) {
    // The run's start is the current vertex count, so this must be called before the shape's
    // vertices are appended. The Add methods do their early returns first, which keeps empty runs
    // out.
    if (runs_.empty() || runs_.back().textured != textured)
        runs_.push_back({vertices_.size(), textured});
}

void UiRenderer::AddRect(const engine::UiRect& r, const glm::vec4& color) {
    if (color.a <= 0.001f || r.size.x <= 0 || r.size.y <= 0)
        return;
    BeginRun(false);
    const glm::vec2 uv = atlas_.whiteUv();
    const glm::vec2 a = r.min, c = r.max();
    const Vertex v[6] = {{a, uv, color}, {{c.x, a.y}, uv, color}, {c, uv, color},
                         {a, uv, color}, {c, uv, color},          {{a.x, c.y}, uv, color}};
    vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
}

// A pie of the ellipse in `r`, starting `fromTurn` turns clockwise from the top.
void UiRenderer::AddEllipse(const engine::UiRect& r, const glm::vec4& color, float fromTurn,
                            float turns) {
    if (color.a <= 0.001f || turns <= 0.0f)
        return;
    BeginRun(false);
    const glm::vec2 uv = atlas_.whiteUv();
    const glm::vec2 centre = r.center();
    const glm::vec2 radius = r.size * 0.5f;
    // The slice count follows the pie: a quarter turn takes 10 slices, and a tiny one still gets
    // 1.
    const int segments = std::max(1, static_cast<int>(std::ceil(kEllipseSegments * turns)));
    auto at = [&](float turn) {
        // With y up, sine for x and cosine for y puts turn 0 at the top and 0.25 at the right,
        // which runs clockwise.
        const float a = 2.0f * kPi * turn;
        return centre + glm::vec2(std::sin(a), std::cos(a)) * radius;
    };
    for (int i = 0; i < segments; ++i) {
        const float t0 = fromTurn + turns * static_cast<float>(i) / static_cast<float>(segments);
        const float t1 =
            fromTurn + turns * static_cast<float>(i + 1) / static_cast<float>(segments);
        vertices_.push_back({centre, uv, color});
        vertices_.push_back({at(t1), uv, color});
        vertices_.push_back({at(t0), uv, color});
    }
}

// A ring between two ellipses around the centre of `r`, `inner` and `outer` pixels out from its
// edge (negative: inside it).
void UiRenderer::AddRing(const engine::UiRect& r, float inner, float outer,
                         const glm::vec4& color) {
    if (color.a <= 0.001f || outer <= inner)
        return;
    BeginRun(false);
    const glm::vec2 uv = atlas_.whiteUv();
    const glm::vec2 centre = r.center();
    const glm::vec2 radius = r.size * 0.5f;
    auto at = [&](int i, float out) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kEllipseSegments);
        return centre + glm::vec2(std::sin(a), std::cos(a)) * (radius + glm::vec2(out));
    };
    for (int i = 0; i < kEllipseSegments; ++i) {
        const glm::vec2 a0 = at(i, inner), a1 = at(i + 1, inner);
        const glm::vec2 b0 = at(i, outer), b1 = at(i + 1, outer);
        const Vertex v[6] = {{a0, uv, color}, {b0, uv, color}, {b1, uv, color},
                             {a0, uv, color}, {b1, uv, color}, {a1, uv, color}};
        vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
    }
}

// The outline of a stick part, fading with it.
void UiRenderer::AddRim(const engine::Image& image, const engine::UiRect& rect) {
    // The rim fades later than the image: an alpha of 0.2 gives 0.5, and from 0.4 up it is at full
    // strength.
    const float shown = std::clamp(image.drawColor().a * 2.5f, 0.0f, 1.0f);
    if (shown <= 0.001f || !IsRoundSprite(image.sprite))
        return;
    // A 100 pixel control gets rings of 3 pixels; at 40 pixels the share would be 1.2, so the 1.5
    // pixel minimum applies.
    const float w = std::max(kRimMin, kRimShare * std::min(rect.size.x, rect.size.y));
    AddRing(rect, -w, 0.0f, kRimLight * glm::vec4(1, 1, 1, shown));
    AddRing(rect, 0.0f, w, kRimDark * glm::vec4(1, 1, 1, shown));
}

void UiRenderer::AddImage(const engine::Image& image, const engine::UiRect& rect) {
    const glm::vec4 color = image.drawColor();
    const bool round = IsRoundSprite(image.sprite);
    if (image.type == engine::ImageType::Filled &&
        image.fillMethod == engine::FillMethod::Radial360) {
        // A counter-clockwise fill is the same pie started earlier, so that it ends at the top: an
        // amount of 0.25 starts at -0.25 and covers the upper left quarter.
        const float amount = image.fillAmount();
        // Square rings are drawn as a pie too: the rect's clip is close enough for a timer.
        AddEllipse(rect, color, image.fillClockwise ? 0.0f : -amount, amount);
        return;
    }
    const engine::UiRect shown = image.FilledRect(rect);
    if (round)
        AddEllipse(shown, color, 0.0f, 1.0f);
    else
        AddRect(shown, color);
}

void UiRenderer::AddGlyph(const GlyphQuad& g, const glm::vec2& pen, float top,
                          const glm::vec4& color) {
    // Layout runs y down from the rect's top; the screen runs y up. The pen stands on a whole
    // pixel, so the glyph's texels land on pixels one to one.
    BeginRun(true);
    const glm::vec2 at(std::round(pen.x), std::round(top - pen.y));
    // The quad's y runs down, so its max.y is the lower edge on screen. With the pen at 470, min.y
    // -20 and max.y 5, the glyph spans 465 to 490, and uvMax.y goes to the lower corners to keep
    // it upright.
    const glm::vec2 lo(at.x + g.min.x, at.y - g.max.y);
    const glm::vec2 hi(at.x + g.max.x, at.y - g.min.y);
    const Vertex v[6] = {
        {lo, {g.uvMin.x, g.uvMax.y}, color}, {{hi.x, lo.y}, {g.uvMax.x, g.uvMax.y}, color},
        {hi, {g.uvMax.x, g.uvMin.y}, color}, {lo, {g.uvMin.x, g.uvMax.y}, color},
        {hi, {g.uvMax.x, g.uvMin.y}, color}, {{lo.x, hi.y}, {g.uvMin.x, g.uvMin.y}, color}};
    vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
}

// A plate of the opposite lightness behind a text block that nothing solid backs.
void UiRenderer::AddPlate(const glm::vec2& lo, const glm::vec2& hi, float px,
                          const glm::vec4& color) {
    if (hi.x <= lo.x)
        return;
    // One backing has to hold the whole block; two panels that cover it together don't count.
    // Panels drawn after this text aren't in the list yet.
    for (const engine::UiRect& b : backings_)
        if (Contains(b, lo, hi))
            return;
    const float pad = std::round(px * kPlatePad);
    // Black text (0) gets the light plate, white text (1) the dark one. The plate's alpha is
    // scaled by the text's, so both fade together.
    const glm::vec4 plate = Lightness(color) < 0.45f ? kPlateLight : kPlateDark;
    AddRect(engine::UiRect::FromMinMax(lo - glm::vec2(pad), hi + glm::vec2(pad)),
            plate * glm::vec4(1, 1, 1, std::clamp(color.a, 0.0f, 1.0f)));
}

void UiRenderer::AddText(const engine::Text& text, const engine::UiRect& rect, float scale) {
    const glm::vec4 color = text.drawColor();
    if (color.a <= 0.001f)
        return;
    if (text.fontSize <= 0 || scale <= 0.0f)
        return;
    // Drawn at a whole pixel size, never below the smallest readable one.
    const float px = std::round(std::max(static_cast<float>(text.fontSize), kMinFontUnits) *
                                engine::Text::sizeScale * scale);
    // The line metrics are given at the base size of 40, so a text at 20 pixels scales them by
    // 0.5. Glyph quads already come in pixels at `px`.
    const float s = px / TextAtlas::kBaseSize;

    std::vector<LaidGlyph> glyphs;
    for (const engine::TextRun& run : text.Runs())
        for (std::uint32_t cp : TextAtlas::DecodeUtf8(run.text))
            glyphs.push_back({cp, run.bold ? FontFace::Bold : FontFace::Regular});

    // Word wrap: break at the last space that keeps the line inside the rect.
    auto width = [&](const LaidGlyph& g) { return atlas_.Glyph(g.face, g.codePoint, px).advance; };
    std::vector<std::vector<LaidGlyph>> lines(1);
    float lineWidth = 0.0f;
    for (const LaidGlyph& g : glyphs) {
        if (g.codePoint == '\n') {
            lines.emplace_back();
            lineWidth = 0.0f;
            continue;
        }
        const float w = width(g);
        std::vector<LaidGlyph>& line = lines.back();
        // A space doesn't trigger a wrap but hangs over the edge. A glyph wider than the rect
        // stays put when its line is empty.
        if (lineWidth + w > rect.size.x && !line.empty() && g.codePoint != ' ') {
            auto space = std::find_if(line.rbegin(), line.rend(),
                                      [](const LaidGlyph& x) { return x.codePoint == ' '; });
            std::vector<LaidGlyph> carried;
            if (space != line.rend()) {
                // base() of the reverse iterator points just past the space, so the partial word
                // is carried over and the space is dropped. If the e of "go home" doesn't fit, "go
                // hom" splits into "go" and "hom", and the e joins the new line. Without a space
                // the line breaks inside the word.
                auto cut = space.base();
                carried.assign(cut, line.end());
                line.erase(cut - 1, line.end());
            }
            // push_back may move the lines in memory, so `line` must not be used after it. The new
            // line's width is then summed again from the carried glyphs.
            lines.push_back(std::move(carried));
            lineWidth = 0.0f;
            for (const LaidGlyph& c : lines.back())
                lineWidth += width(c);
        }
        lines.back().push_back(g);
        lineWidth += w;
    }

    const float lineHeight = atlas_.lineHeight() * s;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(text.alignment);
    // The alignment value counts anchors row by row: 5 gives column 2 and row 1, right-aligned in
    // the middle.
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // Screen y runs up and the block hangs down from `top`. A block taller than the rect spills
    // out below, on both sides or above, depending on the row.
    float top = rect.max().y;
    if (row == 1)
        top = rect.center().y + blockHeight * 0.5f;
    else if (row == 2)
        top = rect.min.y + blockHeight;
    // The block the lines fill, for the plate behind it.
    float widest = 0.0f;
    for (const auto& line : lines) {
        float w = 0.0f;
        for (const LaidGlyph& g : line)
            w += width(g);
        widest = std::max(widest, w);
    }
    // This is the column rule used for the lines below, applied to the widest one, so the plate
    // spans them all.
    float left = rect.min.x;
    if (column == 1)
        left = rect.center().x - widest * 0.5f;
    else if (column == 2)
        left = rect.max().x - widest;
    // The plate must be queued before the glyphs, since depth testing is off and later triangles
    // blend over earlier ones.
    AddPlate({left, top - blockHeight}, {left + widest, top}, px, color);
    float y = atlas_.ascent() * s;
    for (const auto& line : lines) {
        float w = 0.0f;
        for (const LaidGlyph& g : line)
            w += width(g);
        float x = rect.min.x;
        if (column == 1)
            x = rect.center().x - w * 0.5f;
        else if (column == 2)
            x = rect.max().x - w;
        for (const LaidGlyph& g : line) {
            const GlyphQuad q = atlas_.Glyph(g.face, g.codePoint, px);
            if (g.codePoint != ' ' && showGlyphs)
                AddGlyph(q, {x, y}, top, color);
            // x keeps its fraction while AddGlyph rounds just the drawn position, so rounding
            // errors don't add up along the line. Spaces and hidden glyphs still move the pen.
            x += q.advance;
        }
        y += lineHeight;
    }
}

}  // namespace frontend

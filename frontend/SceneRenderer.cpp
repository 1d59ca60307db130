/*
 * Turns the renderers a camera can see into instanced GL draws, one enabled camera after another
 * in rising depth. DrawCamera sorts surfaces and glow hulls into a map of groups, lays them end to
 * end in staging_ and the instance buffer, and notes each group's slice in drawn_. The shadow pass
 * and the view both draw from those slices, so all three must be filled before DrawShadowMap runs.
 * Shadow maps are kept between frames under hashes of what they show, and a record of each
 * renderer's last movement decides which of the two maps it is drawn into. Init has to run before
 * Draw.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string_view>

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace frontend {
namespace {

enum class Pass : int { Opaque, Transparent, Glow };

// The defaulted comparison goes through the fields in declaration order, and DrawCamera draws in
// that order, so moving a field changes what is drawn first. Pattern stands before mesh so that
// groups sharing a program lie side by side within one pass and order.
struct GroupKey {
    Pass pass;
    int order;  // opaque: 0 for the room's shell (walls, floors, big furniture), drawn first
    int pattern;
    bool moving;  // opaque casters that moved lately (see SceneRenderer::Moving)
    MeshKey mesh;
    auto operator<=>(const GroupKey&) const = default;
};

constexpr float kGlowWidth = 0.04f;
constexpr float kShellSize = 2.0f;      // metres along an axis
constexpr float kGlowPulseTop = 0.75f;  // the pulse's alpha at its brightest
// The pulse swings the glow between clearly seen and bright, never out: at its trough the
// outline still shows at this strength, and the item keeps some of the glow's colour.
constexpr float kGlowLow = 0.6f;
constexpr float kGlowHigh = 0.95f;
constexpr float kGlowTintLow = 0.3f;
constexpr float kGlowTintHigh = 0.6f;
constexpr float kHandSize = 0.09f;
const glm::vec4 kHandColor{0.93f, 0.74f, 0.6f, 1.0f};
const glm::vec4 kNoMaterialColor{0.8f, 0.8f, 0.8f, 1.0f};

bool IsGlow(const engine::Material& m) {
    return m.shader == "GlowShader";
}

// A substring match, so a name like "Unlit/Color" counts. The result ends up in params.w, which
// makes the scene's vertex shader skip lighting and the shadow shader drop the instance.
bool IsUnlit(const engine::Material& m) {
    return m.shader.find("Unlit") != std::string::npos;
}

int PatternOf(const engine::Material& m) {
    const int pattern = static_cast<int>(std::lround(m.GetFloat("_Pattern")));
    return pattern > 0 && pattern < kPatternCount ? pattern : 0;
}

// Blend shapes as one visible bend: the strongest even shape stretches, the strongest odd one
// widens.
glm::vec2 BlendShapeBend(const engine::Renderer& r) {
    const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&r);
    glm::vec2 bend(0.0f);
    if (!skinned)
        return bend;
    for (int i = 0; i < skinned->blendShapeCount(); ++i) {
        const float w =
            skinned->GetBlendShapeWeight(i) / engine::SkinnedMeshRenderer::kMaxBlendShapeWeight;
        // Each slot keeps the largest weight, not a sum: even shapes at 0.3 and 0.8 give a stretch
        // of 0.8. Slots start at 0, so negative weights change nothing.
        float& slot = (i % 2 == 0) ? bend.x : bend.y;
        slot = std::max(slot, w);
    }
    return bend;
}

// Planes, quads and turned shapes are surfaces players see from both sides (the inside of a pan
// is the back of its outer wall where the wall has no thickness).
constexpr std::uint64_t kHashSeed = 0xcbf29ce484222325ull;

// FNV-1a over 32-bit words.
std::uint64_t HashWords(std::uint64_t h, const float* words, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        std::uint32_t w = 0;
        std::memcpy(&w, &words[i], sizeof w);
        h = (h ^ w) * 0x100000001b3ull;
    }
    return h;
}

// The view and the shadow pass turn face culling off for these meshes; glow hulls keep it, as they
// rely on showing back faces only.
bool IsTwoSided(const MeshKey& mesh) {
    return mesh.kind == engine::MeshKind::Plane || mesh.kind == engine::MeshKind::Quad ||
           mesh.kind == engine::MeshKind::Lathe;
}

}  // namespace

// Needs the GL context still current. Each handle is checked on its own because Init may leave a
// map with a texture but no framebuffer.
SceneRenderer::~SceneRenderer() {
    if (instanceBuffer_)
        glDeleteBuffers(1, &instanceBuffer_);
    for (ShadowMap& m : shadow_) {
        if (m.framebuffer)
            glDeleteFramebuffers(1, &m.framebuffer);
        if (m.texture)
            glDeleteTextures(1, &m.texture);
    }
}

engine::Status SceneRenderer::Init(const ShaderPrograms& programs) {
    programs_ = &programs;
    glGenBuffers(1, &instanceBuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    for (ShadowMap& m : shadow_) {
        glGenTextures(1, &m.texture);
        glBindTexture(GL_TEXTURE_2D, m.texture);
        // 16 bits a texel: half the memory each shadow lookup reads, still under a millimetre
        // of depth over the map's range.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Compare mode makes a lookup return whether the reference depth is at most the stored
        // one, which is what the scene shader's sampler2DShadow needs; with linear filtering,
        // neighbouring results can blend into a soft edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &m.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m.texture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &m.framebuffer);
            m.framebuffer = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // Without a depth target the scene is still drawn, only without its shadow.
    shadowOn_ = shadow_[0].framebuffer && shadow_[1].framebuffer;
    return engine::Status::Ok();
}

void SceneRenderer::Draw(glm::ivec2 size, FrameStats& stats) {
    glViewport(0, 0, size.x, size.y);
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>())
        if (c->isActiveAndEnabled())
            cameras.push_back(c);
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glClearColor(0.05f, 0.05f, 0.06f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Counts drawn frames, not cameras, so a renderer seen by two cameras is judged against the
    // same number. It is 1 on the first frame, which leaves 0 free to mean "never moved".
    ++frame_;
    for (size_t i = 0; i < cameras.size(); ++i)
        DrawCamera(*cameras[i], i == 0, stats);
}

// Takes the first enabled directional light as the sun and ignores further ones; point lights past
// kMaxPointLights are dropped in the order found. With no directional light, the slanted direction
// set here and the default sun colour of Lights stay in use.
SceneRenderer::Lights SceneRenderer::FindLights() {
    Lights out;
    out.sunDir = glm::normalize(glm::vec3(0.35f, 1.0f, -0.45f));
    bool haveSun = false;
    for (const engine::Light* l : engine::FindObjectsOfType<engine::Light>()) {
        if (!l->isActiveAndEnabled())
            continue;
        const glm::vec3 c = glm::vec3(l->color) * l->intensity;
        if (l->type == engine::LightType::Directional && !haveSun) {
            // The light shines along its forward axis; the shaders want the direction towards it,
            // hence the minus.
            out.sunDir = glm::normalize(-l->transform->forward());
            out.sunColor = c;
            haveSun = true;
        } else if (l->type == engine::LightType::Point && out.points < kMaxPointLights) {
            out.pointPos[out.points] = glm::vec4(l->transform->position(), l->range);
            out.pointColor[out.points] = glm::vec4(c, 1.0f);
            ++out.points;
        }
    }
    return out;
}

void SceneRenderer::SetLights(const SceneProgram& p, const Lights& lights,
                              const glm::vec3& cameraPos) {
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(cameraPos));
    glUniform3fv(p.lightDir, 1, glm::value_ptr(lights.sunDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lights.sunColor));
    const glm::vec3 ambient(0.38f, 0.38f, 0.42f);
    glUniform3fv(p.ambient, 1, glm::value_ptr(ambient));
    glUniform1i(p.pointCount, lights.points);
    glUniform4fv(p.pointPos, kMaxPointLights, glm::value_ptr(lights.pointPos[0]));
    glUniform4fv(p.pointColor, kMaxPointLights, glm::value_ptr(lights.pointColor[0]));
}

// Works in fixed steps: clear, group, sort, upload, shadow map, uniforms, draw. The shadow pass
// switches program and GL state, so the view's own state and uniforms are set after it.
void SceneRenderer::DrawCamera(const engine::Camera& camera, bool firstCamera, FrameStats& stats) {
    const glm::vec4& bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        // A skybox is drawn as the plain background colour. glClear obeys the depth mask, so depth
        // writes are turned on before it.
        case engine::CameraClear::Skybox:
        case engine::CameraClear::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClear::Depth:
            glDepthMask(GL_TRUE);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            // Depth-only cameras keep the picture below them; the first camera has none, so it
            // clears colour as well.
            glClear(firstCamera ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClear::Nothing:
            break;
    }

    const glm::vec3 eye = camera.transform->position();
    std::map<GroupKey, std::vector<Instance>> groups;
    for (engine::Renderer* r : engine::Renderer::VisibleTo(camera)) {
        const MeshKey key = MeshCache::KeyOf(r->mesh);
        const glm::mat4 model = glm::scale(r->localToWorldMatrix(), MeshCache::ScaleOf(r->mesh));
        const glm::vec2 bend = BlendShapeBend(*r);
        const glm::vec3 round = MeshCache::RoundnessOf(r->mesh);
        const bool moving = Moving(*r, model, bend);
        // Big surfaces go first, so what stands behind a wall fails the depth test before it
        // is shaded; near to far within a group does the same for the rest.
        const float size =
            std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                      glm::length(glm::vec3(model[2]))});
        // Column lengths are the scales along the axes: a floor scaled 4 by 0.1 by 3 gives 4 and
        // goes with the shell, a stool at 0.5 comes after it.
        const int order = size >= kShellSize ? 0 : 1;
        bool drewSurface = false;
        // A glowing object also takes on some of the glow's colour with its pulse, so it reads
        // as lit up even where its outline is hidden behind other things.
        const engine::Material* glow = nullptr;
        for (const auto& m : r->materials)
            if (m && IsGlow(*m))
                glow = m.get();
        // Worked example: an alpha of 0.375 gives a pulse of 0.5, and so a hull alpha of 0.775, a
        // hull width of 0.055 and a tint share of 0.45.
        const float pulse = glow ? std::clamp(glow->color().a / kGlowPulseTop, 0.0f, 1.0f) : 0.0f;
        for (const auto& m : r->materials) {
            if (!m)
                continue;
            glm::vec4 c = m->color();
            if (IsGlow(*m)) {
                c.a = glm::mix(kGlowLow, kGlowHigh, pulse);
                groups[{Pass::Glow, 1, 0, false, key}].push_back(
                    {model,
                     c,
                     {kGlowWidth * (1.0f + pulse * 0.75f), bend.x, bend.y, 1.0f},
                     glm::vec4(round, 0.0f)});
                continue;
            }
            if (glow)
                c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(glow->color()),
                                       glm::mix(kGlowTintLow, kGlowTintHigh, pulse)),
                              c.a);
            const bool transparent = m->renderQueue >= engine::render_queue::kTransparent;
            const Pass pass = transparent ? Pass::Transparent : Pass::Opaque;
            const int pattern = PatternOf(*m);
            // Transparent groups ignore size and movement: they cast no shadow, and splitting them
            // further would break up the far-to-near sort, which works within one group.
            groups[{pass, transparent ? 1 : order, pattern, !transparent && moving, key}].push_back(
                {model,
                 transparent ? c : glm::vec4(glm::vec3(c), 1.0f),
                 {0.0f, bend.x, bend.y, IsUnlit(*m) ? 1.0f : 0.0f},
                 glm::vec4(round, static_cast<float>(pattern))});
            drewSurface = true;
        }
        // Only an empty material list gets the default grey; a list of null entries, or of glow
        // alone, draws no surface.
        if (!drewSurface && r->materials.empty())
            groups[{Pass::Opaque, order, 0, moving, key}].push_back(
                {model, kNoMaterialColor, {0, bend.x, bend.y, 0}, glm::vec4(round, 0.0f)});
    }
    for (const engine::Animator* a : engine::FindObjectsOfType<engine::Animator>()) {
        if (!a->isActiveAndEnabled() || !camera.IsLayerVisible(a->gameObject->layer))
            continue;
        // Hands count as moving from the start, so they are drawn over the copied map and do not
        // force the still casters' map to be redrawn.
        for (int g = 0; g < engine::kAvatarIKGoalCount; ++g) {
            const engine::IKGoal& goal = a->ikGoal(static_cast<engine::AvatarIKGoal>(g));
            if (goal.positionWeight <= 0.0f)
                continue;
            const float s = kHandSize * (0.5f + 0.5f * goal.positionWeight);
            const glm::mat4 model =
                glm::scale(glm::translate(glm::mat4(1.0f), goal.position), glm::vec3(s));
            groups[{Pass::Opaque,
                    1,
                    0,
                    true,
                    {engine::MeshKind::Sphere, 0, engine::LatheShape::None}}]
                .push_back({model, kHandColor, {}, {}});
        }
    }
    ForgetUnseen();
    if (groups.empty())
        return;

    // Transparent surfaces blend far to near; opaque ones go near to far.
    for (auto& [key, list] : groups) {
        if (key.pass == Pass::Glow)
            continue;
        const bool farFirst = key.pass == Pass::Transparent;
        // Sorts by the distance to each instance's origin and within one group only; the map's key
        // order decides between groups. Glow hulls are skipped and keep the order they were found
        // in.
        std::stable_sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            const float da = glm::distance(glm::vec3(a.model[3]), eye);
            const float db = glm::distance(glm::vec3(b.model[3]), eye);
            return farFirst ? da > db : da < db;
        });
    }

    // The list is kept after the upload because ShadowKey hashes the instances from it.
    staging_.clear();
    for (const auto& [key, list] : groups)
        staging_.insert(staging_.end(), list.begin(), list.end());
    const auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Grows to at least twice the old size and does not shrink. At 112 bytes an instance, 10
    // instances allocate 1120 bytes and 12 later on 2240, so slow growth seldom reallocates.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());

    drawn_.clear();
    size_t opaque = 0;
    for (const auto& [key, list] : groups) {
        drawn_.push_back(
            {key.pass == Pass::Opaque, key.moving, key.pattern, key.mesh, opaque, list.size()});
        opaque += list.size();
    }
    // Until here a running index of each group's first instance; from now on the number of opaque
    // instances, which decides whether a shadow is needed.
    opaque = 0;
    for (const Group& g : drawn_)
        opaque += g.opaque ? g.count : 0;

    const Lights lights = FindLights();
    // DrawShadowMap reads sunDir_, so it has to be set before that call.
    sunDir_ = lights.sunDir;
    const glm::mat4 lightViewProj = DrawShadowMap(camera, opaque, stats);
    const glm::mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
    const float texel = 1.0f / static_cast<float>(kShadowSize);
    for (const SceneProgram& p : programs_->scenes()) {
        glUseProgram(p.id);
        SetLights(p, lights, eye);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniformMatrix4fv(p.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        glUniform1i(p.shadowMap, 1);
        glUniform2f(p.shadowTexel, texel, texel);
        glUniform1f(p.shadowOn, shadowOn_ && opaque > 0 ? 1.0f : 0.0f);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_[sampled_].texture);
    glActiveTexture(GL_TEXTURE0);
    int program = -1;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The engine's world is left-handed (+Z forward), so the view mirrors it: faces wound
    // counter-clockwise in the world arrive clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    // drawn_ was filled by walking groups, so both run in step; the key is needed for the pass,
    // since Group only knows opaque or not.
    auto group = groups.begin();
    for (const Group& g : drawn_) {
        const Pass pass = group->first.pass;
        ++group;
        switch (pass) {
            case Pass::Opaque:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glCullFace(GL_BACK);
                break;
            case Pass::Transparent:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                // Opaque surfaces still hide these through the depth test, but they write no
                // depth, so they do not hide each other or the glow.
                glDepthMask(GL_FALSE);
                glCullFace(GL_BACK);
                break;
            case Pass::Glow:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                // Only the hull's far faces are drawn. An opaque object hides them by depth,
                // except where the hull sticks out past its silhouette.
                glCullFace(GL_FRONT);
                break;
        }
        if (g.pattern != program) {
            program = g.pattern;
            glUseProgram(programs_->scene(program).id);
        }
        const bool twoSided = IsTwoSided(g.mesh);
        if (twoSided && pass != Pass::Glow)
            glDisable(GL_CULL_FACE);
        const GpuMesh& mesh = meshes_.Get(g.mesh);
        glBindVertexArray(mesh.vao);
        BindInstances(g.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(g.count));
        stats.drawCalls += 1;
        stats.triangles +=
            static_cast<std::int64_t>(mesh.indexCount / 3) * static_cast<std::int64_t>(g.count);
        if (twoSided)
            glEnable(GL_CULL_FACE);
    }
    // Puts winding, blending, culling and depth writes back; the depth test stays on.
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// The draw calls take no first instance, so a group's slice is chosen by shifting the attribute
// pointers. These are stored in the bound vertex array, so the mesh's array must be bound first.
// With first = 10 the base is byte 1120, and the colour (location 6) starts at byte 1184.
void SceneRenderer::BindInstances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = first * sizeof(Instance);
    // Seven vec4s: four matrix columns, colour, params and shape, at locations 2 to 8. The order
    // of Instance's fields has to match the shader inputs.
    for (int i = 0; i < 7; ++i) {
        const GLuint loc = static_cast<GLuint>(2 + i);
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(
            loc, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + static_cast<size_t>(i) * sizeof(glm::vec4)));
        glVertexAttribDivisor(loc, 1);
    }
}

glm::mat4 SceneRenderer::DrawShadowMap(const engine::Camera& camera, size_t opaqueCount,
                                       FrameStats& stats) {
    // The map covers a square around a point a few metres ahead of the camera, which is what a
    // room view shows; further away things are lit without shadow. That point moves in whole
    // steps, and the map is only drawn again when it or a caster moves, so a still view reuses
    // it; the square reaches a step further than the view needs.
    constexpr float kReach = 8.5f;
    constexpr float kAhead = 3.5f;
    constexpr float kStep = 1.0f;
    constexpr float kDepth = 30.0f;
    const glm::vec3 ahead = camera.transform->position() + camera.transform->forward() * kAhead;
    const glm::vec3 focus = glm::round(ahead / kStep) * kStep;
    // lookAt needs an up vector that is not parallel to the view, so with the sun nearly overhead
    // z takes over from y.
    const glm::vec3 up = std::abs(sunDir_.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(focus + sunDir_ * kDepth, focus, up);
    glm::mat4 proj = glm::ortho(-kReach, kReach, -kReach, kReach, 0.1f, kDepth * 2.0f);
    // Whole texels only, so edges stand still when the map moves.
    const glm::vec4 origin = proj * view * glm::vec4(0, 0, 0, 1);
    // Clip space spans 2 units over 1024 texels, so times 512 gives texels. An origin at 0.3 lies
    // at 153.6 texels, is rounded to 154, and the projection shifts by about 0.00078.
    const float half = static_cast<float>(kShadowSize) * 0.5f;
    const glm::vec2 snapped = glm::round(glm::vec2(origin) * half) / half;
    proj = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * proj;
    const glm::mat4 lightViewProj = proj * view;
    // Set before the early return, as DrawCamera binds shadow_[sampled_] in either case.
    sampled_ = 0;
    if (!shadowOn_ || opaqueCount == 0) {
        shadow_[0].valid = shadow_[1].valid = false;
        return lightViewProj;
    }
    // Ceilings and roofs over the camera cast nothing; the cut moves in steps too.
    constexpr float kTopStep = 0.25f;
    // A camera at height 1.6 gives 1.85 / 0.25 = 7.4, floored to 7, so a cut at 1.75. Casters
    // whose origin lies higher are dropped by the shadow shader.
    const float casterTop =
        std::floor((camera.transform->position().y + 0.25f) / kTopStep) * kTopStep;
    // The still casters' map is drawn when one of them or the square changed; what moves is
    // drawn over a copy of it, which costs a copy and a few objects instead of the room.
    const std::uint64_t stillKey = ShadowKey(lightViewProj, casterTop, false, 0);
    // Seeded with the still key, since the moving map starts as a copy of the still one and is
    // outdated whenever that changes.
    const std::uint64_t movingKey = ShadowKey(lightViewProj, casterTop, true, stillKey);
    const bool anyMoving = std::any_of(drawn_.begin(), drawn_.end(),
                                       [](const Group& g) { return g.opaque && g.moving; });
    const bool drawStill = !shadow_[0].valid || shadow_[0].key != stillKey;
    const bool drawMoving = anyMoving && (!shadow_[1].valid || shadow_[1].key != movingKey);
    sampled_ = anyMoving ? 1 : 0;
    if (!drawStill && !drawMoving)
        return lightViewProj;

    // The view still has to be drawn into the caller's framebuffer and viewport, so both are
    // restored at the end.
    GLint previous = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so rounding is less likely to make lit
    // faces shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    const ShadowProgram& sp = programs_->shadow();
    glUseProgram(sp.id);
    glUniformMatrix4fv(sp.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform1f(sp.casterTop, casterTop);
    // The still map has to come first: the moving map is copied from it just below.
    if (drawStill) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadow_[0].framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(false, stats);
        shadow_[0].key = stillKey;
        shadow_[0].valid = true;
        stats.shadowMaps += 1;
    }
    if (drawMoving) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, shadow_[0].framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadow_[1].framebuffer);
        glBlitFramebuffer(0, 0, kShadowSize, kShadowSize, 0, 0, kShadowSize, kShadowSize,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, shadow_[1].framebuffer);
        DrawCasters(true, stats);
        shadow_[1].key = movingKey;
        shadow_[1].valid = true;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return lightViewProj;
}

// Draws into whatever framebuffer is bound. Front faces are counter-clockwise here but clockwise
// in the view, since only the camera's matrix mirrors the world. Culling may be left on, so
// DrawShadowMap turns it off afterwards.
void SceneRenderer::DrawCasters(bool moving, FrameStats& stats) {
    // Closed shapes only need the faces towards the sun: the far side never comes nearer.
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    for (const Group& g : drawn_) {
        if (!g.opaque || g.moving != moving)
            continue;
        if (IsTwoSided(g.mesh))
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        const GpuMesh& mesh = meshes_.Get(g.mesh);
        glBindVertexArray(mesh.vao);
        BindInstances(g.first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(g.count));
        stats.drawCalls += 1;
    }
}

// Compares a hash of the matrix and bend with the last one seen for this renderer. A single change
// at frame 100 reports true up to frame 129 and false from 130 on. The delay keeps an object that
// stops and starts in the moving group, as each switch of group changes the still key and has the
// still map redrawn.
bool SceneRenderer::Moving(const engine::Renderer& r, const glm::mat4& model,
                           const glm::vec2& bend) {
    std::uint64_t h = HashWords(kHashSeed, glm::value_ptr(model), 16);
    h = HashWords(h, glm::value_ptr(bend), 2);
    auto [it, added] = seen_.try_emplace(&r, Seen{h, 0, frame_});
    Seen& s = it->second;
    if (added)
        return false;  // what appears stands still until it moves
    s.lastFrame = frame_;
    if (s.placement != h) {
        s.placement = h;
        s.movedAt = frame_;
    }
    return s.movedAt != 0 && frame_ - s.movedAt < kStillFrames;
}

void SceneRenderer::ForgetUnseen() {
    // Renderers that were destroyed or stopped being drawn; checked now and then.
    if (frame_ % 120 != 0)
        return;
    // An entry last drawn at frame 100 is kept at frame 120, being 20 frames old, and dropped at
    // 240. The pointer serves as a key only and is not followed.
    for (auto it = seen_.begin(); it != seen_.end();)
        it = frame_ - it->second.lastFrame > 120 ? seen_.erase(it) : std::next(it);
}

// What alters the depth map has to enter this hash, or an outdated map would be reused. Colour and
// pattern are left out, as they do not change depth.
std::uint64_t SceneRenderer::ShadowKey(const glm::mat4& lightViewProj, float casterTop, bool moving,
                                       std::uint64_t seed) const {
    // Instances are summed, as their order follows the camera and not the scene.
    std::uint64_t key = HashWords(seed ? seed : kHashSeed, glm::value_ptr(lightViewProj), 16);
    key = HashWords(key, &casterTop, 1);
    for (const Group& g : drawn_) {
        if (!g.opaque || g.moving != moving)
            continue;
        const float mesh[3] = {static_cast<float>(g.mesh.kind),
                               static_cast<float>(g.mesh.capsuleRatio),
                               static_cast<float>(g.mesh.lathe)};
        const std::uint64_t meshHash = HashWords(kHashSeed, mesh, 3);
        for (size_t i = g.first; i < g.first + g.count; ++i) {
            const Instance& in = staging_[i];
            std::uint64_t h = HashWords(meshHash, glm::value_ptr(in.model), 16);
            h = HashWords(h, glm::value_ptr(in.params), 4);
            h = HashWords(h, glm::value_ptr(in.shape), 3);
            // The shift mixes high bits into low ones before the sum.
            key += h ^ (h >> 29);
        }
    }
    return key;
}

}  // namespace frontend

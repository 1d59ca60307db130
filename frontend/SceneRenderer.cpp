#include "frontend/SceneRenderer.h"

#include <algorithm>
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

struct GroupKey {
    Pass pass;
    MeshKey mesh;
    auto operator<=>(const GroupKey&) const = default;
};

constexpr float kGlowWidth = 0.04f;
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

bool IsUnlit(const engine::Material& m) {
    return m.shader.find("Unlit") != std::string::npos;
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
        float& slot = (i % 2 == 0) ? bend.x : bend.y;
        slot = std::max(slot, w);
    }
    return bend;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (instanceBuffer_)
        glDeleteBuffers(1, &instanceBuffer_);
}

engine::Status SceneRenderer::Init(const ShaderPrograms& programs) {
    programs_ = &programs;
    glGenBuffers(1, &instanceBuffer_);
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
    for (size_t i = 0; i < cameras.size(); ++i)
        DrawCamera(*cameras[i], i == 0, stats);
}

void SceneRenderer::SetLights(const glm::vec3& cameraPos) {
    const SceneProgram& p = programs_->scene();
    glm::vec3 dir = glm::normalize(glm::vec3(0.35f, 1.0f, -0.45f));
    glm::vec3 color(0.85f);
    bool haveSun = false;
    glm::vec4 pointPos[kMaxPointLights] = {};
    glm::vec4 pointColor[kMaxPointLights] = {};
    int points = 0;
    for (const engine::Light* l : engine::FindObjectsOfType<engine::Light>()) {
        if (!l->isActiveAndEnabled())
            continue;
        const glm::vec3 c = glm::vec3(l->color) * l->intensity;
        if (l->type == engine::LightType::Directional && !haveSun) {
            dir = -l->transform->forward();
            color = c;
            haveSun = true;
        } else if (l->type == engine::LightType::Point && points < kMaxPointLights) {
            pointPos[points] = glm::vec4(l->transform->position(), l->range);
            pointColor[points] = glm::vec4(c, 1.0f);
            ++points;
        }
    }
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(cameraPos));
    glUniform3fv(p.lightDir, 1, glm::value_ptr(dir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(color));
    const glm::vec3 ambient(0.38f, 0.38f, 0.42f);
    glUniform3fv(p.ambient, 1, glm::value_ptr(ambient));
    glUniform1i(p.pointCount, points);
    glUniform4fv(p.pointPos, kMaxPointLights, glm::value_ptr(pointPos[0]));
    glUniform4fv(p.pointColor, kMaxPointLights, glm::value_ptr(pointColor[0]));
}

void SceneRenderer::DrawCamera(const engine::Camera& camera, bool firstCamera, FrameStats& stats) {
    const glm::vec4& bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case engine::CameraClear::Skybox:
        case engine::CameraClear::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClear::Depth:
            glDepthMask(GL_TRUE);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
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
        bool drewSurface = false;
        // A glowing object also takes on some of the glow's colour with its pulse, so it reads
        // as lit up even where its outline is hidden behind other things.
        const engine::Material* glow = nullptr;
        for (const auto& m : r->materials)
            if (m && IsGlow(*m))
                glow = m.get();
        const float pulse = glow ? std::clamp(glow->color().a / kGlowPulseTop, 0.0f, 1.0f) : 0.0f;
        for (const auto& m : r->materials) {
            if (!m)
                continue;
            glm::vec4 c = m->color();
            if (IsGlow(*m)) {
                c.a = glm::mix(kGlowLow, kGlowHigh, pulse);
                groups[{Pass::Glow, key}].push_back(
                    {model, c, {kGlowWidth * (1.0f + pulse * 0.75f), bend.x, bend.y, 1.0f}});
                continue;
            }
            if (glow)
                c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(glow->color()),
                                       glm::mix(kGlowTintLow, kGlowTintHigh, pulse)),
                              c.a);
            const bool transparent = m->renderQueue >= engine::render_queue::kTransparent;
            const Pass pass = transparent ? Pass::Transparent : Pass::Opaque;
            groups[{pass, key}].push_back({model,
                                           transparent ? c : glm::vec4(glm::vec3(c), 1.0f),
                                           {0.0f, bend.x, bend.y, IsUnlit(*m) ? 1.0f : 0.0f}});
            drewSurface = true;
        }
        if (!drewSurface && r->materials.empty())
            groups[{Pass::Opaque, key}].push_back(
                {model, kNoMaterialColor, {0, bend.x, bend.y, 0}});
    }
    for (const engine::Animator* a : engine::FindObjectsOfType<engine::Animator>()) {
        if (!a->isActiveAndEnabled() || !camera.IsLayerVisible(a->gameObject->layer))
            continue;
        for (int g = 0; g < engine::kAvatarIKGoalCount; ++g) {
            const engine::IKGoal& goal = a->ikGoal(static_cast<engine::AvatarIKGoal>(g));
            if (goal.positionWeight <= 0.0f)
                continue;
            const float s = kHandSize * (0.5f + 0.5f * goal.positionWeight);
            const glm::mat4 model =
                glm::scale(glm::translate(glm::mat4(1.0f), goal.position), glm::vec3(s));
            groups[{Pass::Opaque, {engine::MeshKind::Sphere, 0}}].push_back(
                {model, kHandColor, {}});
        }
    }
    if (groups.empty())
        return;

    // Transparent surfaces blend far to near; opaque ones go near to far, so hidden pixels fail
    // the depth test before they are shaded.
    for (auto& [key, list] : groups) {
        if (key.pass == Pass::Glow)
            continue;
        const bool farFirst = key.pass == Pass::Transparent;
        std::stable_sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            const float da = glm::distance(glm::vec3(a.model[3]), eye);
            const float db = glm::distance(glm::vec3(b.model[3]), eye);
            return farFirst ? da > db : da < db;
        });
    }

    staging_.clear();
    for (const auto& [key, list] : groups)
        staging_.insert(staging_.end(), list.begin(), list.end());
    const auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());

    const SceneProgram& p = programs_->scene();
    glUseProgram(p.id);
    const glm::mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetLights(eye);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The engine's world is left-handed (+Z forward), so the view mirrors it: faces wound
    // counter-clockwise in the world arrive clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    size_t first = 0;
    for (const auto& [key, list] : groups) {
        switch (key.pass) {
            case Pass::Opaque:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glCullFace(GL_BACK);
                break;
            case Pass::Transparent:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                glCullFace(GL_BACK);
                break;
            case Pass::Glow:
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                glCullFace(GL_FRONT);
                break;
        }
        // Planes and quads are one-sided surfaces players see from both sides.
        const bool flat =
            key.mesh.kind == engine::MeshKind::Plane || key.mesh.kind == engine::MeshKind::Quad;
        if (flat && key.pass != Pass::Glow)
            glDisable(GL_CULL_FACE);
        const GpuMesh& mesh = meshes_.Get(key.mesh);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const auto stride = static_cast<GLsizei>(sizeof(Instance));
        const size_t base = first * sizeof(Instance);
        for (int i = 0; i < 6; ++i) {
            const GLuint loc = static_cast<GLuint>(2 + i);
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(
                loc, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<const void*>(base + static_cast<size_t>(i) * sizeof(glm::vec4)));
            glVertexAttribDivisor(loc, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(list.size()));
        stats.drawCalls += 1;
        stats.triangles +=
            static_cast<std::int64_t>(mesh.indexCount / 3) * static_cast<std::int64_t>(list.size());
        if (flat)
            glEnable(GL_CULL_FACE);
        first += list.size();
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace frontend

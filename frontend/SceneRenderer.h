// SceneRenderer: draws the loaded scenes' renderers for every enabled camera, in depth order.
//
// Renderers are grouped by primitive and pass and drawn instanced, so a room of a hundred
// boxes and cylinders costs a handful of draw calls whatever its size. Passes run opaque first,
// then transparent (renderQueue >= 3000, far to near), then glow hulls: a material with shader
// "GlowShader" appended to a renderer draws the mesh again, pushed outwards and seen only
// around the silhouette, in the material's "_Color" with its (animated) alpha. Skinned
// renderers bend by their blend-shape weights (even shapes stretch, odd shapes widen), and
// animators' hand goals with a position weight show as small hand markers.
//
// Before each camera's view the opaque surfaces are drawn once more from the main (first
// directional) light into a depth map around what the camera looks at, unless nothing that
// casts a shadow moved since the map was last drawn (objects that moved lately are drawn over a
// copy of the map of those that stand still); the view then darkens the sun's share of
// light where that map says something stands between, with a filtered sample, so shadow edges
// are soft. Surface patterns come from a material's "_Pattern" float (1 wood grain, 2 tiles,
// 3 fabric, 4 floor planks); each pattern draws with its own program.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/Result.h"
#include "frontend/FrameStats.h"
#include "frontend/Gl.h"
#include "frontend/MeshCache.h"
#include "frontend/ShaderPrograms.h"

namespace engine {
class Camera;
class Renderer;
class World;
}  // namespace engine

namespace frontend {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current GL context; the programs must outlive this renderer.
    engine::Status Init(const ShaderPrograms& programs);
    // Clears and draws every camera's view into the bound framebuffer of `size` pixels.
    void Draw(glm::ivec2 size, FrameStats& stats);

    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 params;  // glow width, stretch, widen, unlit
        glm::vec4 shape;   // rounded-box radius over size (xyz), surface pattern
    };
    static constexpr int kShadowSize = 1024;

private:
    void DrawCamera(const engine::Camera& camera, bool firstCamera, FrameStats& stats);
    // The sun's direction (towards the light) and colour, and the point lights.
    struct Lights {
        glm::vec3 sunDir{0.0f, 1.0f, 0.0f};
        glm::vec3 sunColor{0.85f};
        int points = 0;
        glm::vec4 pointPos[kMaxPointLights] = {};
        glm::vec4 pointColor[kMaxPointLights] = {};
    };
    static Lights FindLights();
    static void SetLights(const SceneProgram& p, const Lights& lights, const glm::vec3& cameraPos);
    // Draws the opaque groups' depth from the sun around the camera's view; returns its matrix.
    glm::mat4 DrawShadowMap(const engine::Camera& camera, size_t opaqueCount, FrameStats& stats);
    void BindInstances(size_t first);
    // The opaque groups that stand still (or move) into the bound shadow map.
    void DrawCasters(bool moving, FrameStats& stats);
    // What a shadow map is drawn from: the light's matrix and the still (or moving) casters'
    // placements, on `seed` (0 for none).
    std::uint64_t ShadowKey(const glm::mat4& lightViewProj, float casterTop, bool moving,
                            std::uint64_t seed) const;
    // Whether a renderer moved (or bent) within the last kStillFrames frames.
    bool Moving(const engine::Renderer& r, const glm::mat4& model, const glm::vec2& bend);
    void ForgetUnseen();

    const ShaderPrograms* programs_ = nullptr;
    MeshCache meshes_;
    GLuint instanceBuffer_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    std::vector<Instance> staging_;
    struct ShadowMap {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        std::uint64_t key = 0;  // of what it shows, when valid
        bool valid = false;
    };
    // 0: the casters that stand still; 1: that map with the moving casters drawn over it.
    ShadowMap shadow_[2];
    int sampled_ = 0;  // which one the view reads
    bool shadowOn_ = false;
    static constexpr std::uint64_t kStillFrames = 30;
    struct Seen {
        std::uint64_t placement;  // hash of its matrix and bend
        std::uint64_t movedAt;    // frame of its last move, 0 for never
        std::uint64_t lastFrame;  // drawn
    };
    std::unordered_map<const engine::Renderer*, Seen> seen_;
    std::uint64_t frame_ = 0;
    glm::vec3 sunDir_{0.0f, 1.0f, 0.0f};
    struct Group {
        bool opaque;
        bool moving;
        int pattern;
        MeshKey mesh;
        size_t first;
        size_t count;
    };
    std::vector<Group> drawn_;
};

}  // namespace frontend

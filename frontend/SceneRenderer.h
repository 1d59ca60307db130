// SceneRenderer: draws the loaded scenes' renderers for every enabled camera, in depth order.
//
// Renderers are grouped by primitive and pass and drawn instanced, so a room of a hundred
// boxes and cylinders costs a handful of draw calls whatever its size. Passes run opaque first,
// then transparent (renderQueue >= 3000, far to near), then glow hulls: a material with shader
// "GlowShader" appended to a renderer draws the mesh again, pushed outwards and seen only
// around the silhouette, in the material's "_Color" with its (animated) alpha. Skinned
// renderers bend by their blend-shape weights (even shapes stretch, odd shapes widen), and
// animators' hand goals with a position weight show as small hand markers.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Result.h"
#include "frontend/FrameStats.h"
#include "frontend/Gl.h"
#include "frontend/MeshCache.h"
#include "frontend/ShaderPrograms.h"

namespace engine {
class Camera;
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
    };

private:
    void DrawCamera(const engine::Camera& camera, bool firstCamera, FrameStats& stats);
    void SetLights(const glm::vec3& cameraPos);

    const ShaderPrograms* programs_ = nullptr;
    MeshCache meshes_;
    GLuint instanceBuffer_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    std::vector<Instance> staging_;
};

}  // namespace frontend

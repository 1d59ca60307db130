// ShaderPrograms: the two GL programs the frontend draws with, compiled once per context.
//
// The scene program lights instanced primitives per vertex (one directional light, a few point
// lights and ambient) and also draws glow hulls and unlit surfaces, chosen per instance; the UI
// program draws coloured, atlas-textured triangles in screen pixels.
#pragma once

#include <string>

#include "engine/Result.h"
#include "frontend/Gl.h"

namespace frontend {

inline constexpr int kMaxPointLights = 4;

struct SceneProgram {
    GLuint id = 0;
    GLint viewProj = -1;
    GLint cameraPos = -1;
    GLint lightDir = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint pointCount = -1;
    GLint pointPos = -1;    // vec4[kMaxPointLights]: position, range
    GLint pointColor = -1;  // vec4[kMaxPointLights]
};

struct UiProgram {
    GLuint id = 0;
    GLint screen = -1;
    GLint atlas = -1;
};

class ShaderPrograms {
public:
    ShaderPrograms() = default;
    ~ShaderPrograms();
    ShaderPrograms(const ShaderPrograms&) = delete;
    ShaderPrograms& operator=(const ShaderPrograms&) = delete;

    // Compiles and links both programs; the error names the stage that failed.
    engine::Status Build();
    const SceneProgram& scene() const { return scene_; }
    const UiProgram& ui() const { return ui_; }

private:
    SceneProgram scene_;
    UiProgram ui_;
};

}  // namespace frontend

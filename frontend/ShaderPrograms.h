// ShaderPrograms: the GL programs the frontend draws with, compiled once per context.
//
// The scene program lights instanced primitives per vertex (one directional light, a few point
// lights and ambient), shades the sun's soft shadow and the surface patterns per pixel, and also
// draws glow hulls and unlit surfaces, chosen per instance; the shadow program writes the sun's
// depth map; the UI program draws coloured, atlas-textured triangles in screen pixels.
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
    GLint lightViewProj = -1;
    GLint shadowMap = -1;
    GLint shadowTexel = -1;
    GLint shadowOn = -1;
};

struct ShadowProgram {
    GLuint id = 0;
    GLint lightViewProj = -1;
    GLint casterTop = -1;  // objects centred higher cast no shadow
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

    // Compiles and links the programs; the error names the stage that failed.
    engine::Status Build();
    const SceneProgram& scene() const { return scene_; }
    const UiProgram& ui() const { return ui_; }
    const ShadowProgram& shadow() const { return shadow_; }

private:
    SceneProgram scene_;
    UiProgram ui_;
    ShadowProgram shadow_;
};

}  // namespace frontend

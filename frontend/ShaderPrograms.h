// ShaderPrograms: the GL programs the frontend draws with, compiled once per context.
//
// The scene programs (one per surface pattern) light instanced primitives per vertex (one
// directional light, a few point lights and ambient), shade the sun's soft shadow and their
// pattern per pixel, and also draw glow hulls and unlit surfaces, chosen per instance; the shadow
// program writes the sun's depth map; the UI programs draw coloured triangles in screen pixels,
// atlas-textured (glyphs) or plain.
#pragma once

#include <array>
#include <string>

#include "engine/Result.h"
#include "frontend/Gl.h"

namespace frontend {

inline constexpr int kMaxPointLights = 4;
// Surface patterns: none, wood grain, tiles, fabric, planks; one scene program each.
inline constexpr int kPatternCount = 5;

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
    // The scene program for a surface pattern (0 for none).
    const SceneProgram& scene(int pattern = 0) const {
        return scene_[static_cast<size_t>(pattern)];
    }
    const std::array<SceneProgram, kPatternCount>& scenes() const { return scene_; }
    // Glyphs from the atlas, and plain shapes (whose program has no atlas).
    const UiProgram& ui() const { return ui_; }
    const UiProgram& uiSolid() const { return solid_; }
    const ShadowProgram& shadow() const { return shadow_; }

private:
    std::array<SceneProgram, kPatternCount> scene_{};
    UiProgram ui_;
    UiProgram solid_;
    ShadowProgram shadow_;
};

}  // namespace frontend

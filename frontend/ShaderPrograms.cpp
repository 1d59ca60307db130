#include "frontend/ShaderPrograms.h"

#include <vector>

namespace frontend {
namespace {

// Per instance: the model matrix, the colour and params (x: glow hull width, y/z: blend-shape
// stretch and widen, w: 1 for unlit). Glow hulls are pushed out from the object's centre so
// their faces stay joined at the corners. Lighting is per vertex: on Mesa's software renderer
// the fragments, not the vertices, are what a frame costs.
constexpr const char* kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aParams;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec4 uPointColor[4];
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 p = aPosition;
    p.y *= 1.0 + aParams.y * 0.5;
    p.xz *= 1.0 + aParams.z * 0.35;
    vec4 world = model * vec4(p, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
    gl_Position = uViewProj * world;
    if (aParams.x > 0.0) {
        vec3 away = world.xyz - model[3].xyz;
        float len = length(away);
        world.xyz += (len > 1e-5 ? away / len : n) * aParams.x;
        gl_Position = uViewProj * world;
    }
    if (aParams.w > 0.5) {
        vColor = aColor;
        return;
    }
    vec3 view = normalize(uCameraPos - world.xyz);
    // One-sided surfaces (planes, quads) are lit on the side the camera sees.
    if (dot(n, view) < 0.0) n = -n;
    // Sky light from above, a dimmer bounce from below, so unlit faces still read.
    vec3 light = uAmbient * mix(0.55, 1.1, n.y * 0.5 + 0.5) +
                 uLightColor * max(dot(n, uLightDir), 0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - world.xyz;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i].rgb * max(dot(n, d / max(dist, 0.001)), 0.0) * fade * fade;
    }
    float shine = pow(max(dot(reflect(-uLightDir, n), view), 0.0), 24.0) * 0.15;
    // A soft shoulder instead of a hard clip: bright paints keep their shading in full sun.
    vec3 c = aColor.rgb * light + vec3(shine);
    vec3 over = max(c - 0.75, 0.0);
    c = min(c, 0.75) + 0.25 * (1.0 - exp(-over * 4.0));
    vColor = vec4(c, aColor.a);
}
)";

constexpr const char* kSceneFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

engine::Result<GLuint> Compile(GLenum stage, const char* source, const char* what) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    return engine::Result<GLuint>::Fail(std::string(what) + ": " + log.data());
}

engine::Result<GLuint> Link(const char* vertex, const char* fragment, const char* what) {
    auto vs = Compile(GL_VERTEX_SHADER, vertex, what);
    if (!vs)
        return vs;
    auto fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    if (!fs) {
        glDeleteShader(vs.value());
        return fs;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs.value());
    glAttachShader(program, fs.value());
    glLinkProgram(program);
    glDeleteShader(vs.value());
    glDeleteShader(fs.value());
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    return engine::Result<GLuint>::Fail(std::string(what) + " link: " + log);
}

}  // namespace

ShaderPrograms::~ShaderPrograms() {
    if (scene_.id)
        glDeleteProgram(scene_.id);
    if (ui_.id)
        glDeleteProgram(ui_.id);
}

engine::Status ShaderPrograms::Build() {
    auto scene = Link(kSceneVertex, kSceneFragment, "scene shader");
    if (!scene)
        return engine::Status::Fail(scene.error());
    auto ui = Link(kUiVertex, kUiFragment, "ui shader");
    if (!ui) {
        glDeleteProgram(scene.value());
        return engine::Status::Fail(ui.error());
    }
    scene_.id = scene.value();
    scene_.viewProj = glGetUniformLocation(scene_.id, "uViewProj");
    scene_.cameraPos = glGetUniformLocation(scene_.id, "uCameraPos");
    scene_.lightDir = glGetUniformLocation(scene_.id, "uLightDir");
    scene_.lightColor = glGetUniformLocation(scene_.id, "uLightColor");
    scene_.ambient = glGetUniformLocation(scene_.id, "uAmbient");
    scene_.pointCount = glGetUniformLocation(scene_.id, "uPointCount");
    scene_.pointPos = glGetUniformLocation(scene_.id, "uPointPos");
    scene_.pointColor = glGetUniformLocation(scene_.id, "uPointColor");
    ui_.id = ui.value();
    ui_.screen = glGetUniformLocation(ui_.id, "uScreen");
    ui_.atlas = glGetUniformLocation(ui_.id, "uAtlas");
    return engine::Status::Ok();
}

}  // namespace frontend

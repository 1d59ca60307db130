/*
 * Holds the GLSL sources and turns them into the GL programs for the scene, its shadow map and the
 * UI. Build compiles one scene vertex stage and links it with a fragment stage per surface
 * pattern, then links two UI programs and the shadow program, looking up uniform locations as it
 * goes. The vertex text that places an instance is shared by the scene and shadow sources, so a
 * bent or rounded shape casts a shadow of the same form. Build needs a current GL context, stops
 * at the first failure and passes on the GL log.
 */
#include "frontend/ShaderPrograms.h"

#include <string>
#include <vector>

namespace frontend {
namespace {

// Per instance: the model matrix, the colour, params (x: glow hull width, y/z: blend-shape
// stretch and widen, w: 1 for unlit) and shape (xyz: a rounded box's radius over its size, w:
// the surface pattern). Glow hulls are pushed out from the object's centre so their faces stay
// joined at the corners. Light is worked out per vertex and only the sun's shadow and the
// surface patterns per pixel: on Mesa's software renderer the fragments, not the vertices, are
// what a frame costs.
#define DAYSHIFT_SCENE_PLACE_VERTEX                                       \
    "    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);\n"        \
    "    vec3 p = aPosition;\n"                                           \
    "    vec3 nl = aNormal;\n"                                            \
    "    if (aShape.x > 0.0) {\n"                                         \
    "        p = aPosition + (aNormal - 2.0 * aPosition) * aShape.xyz;\n" \
    "        nl = aNormal / max(aShape.xyz, vec3(1e-4));\n"               \
    "    }\n"                                                             \
    "    p.y *= 1.0 + aParams.y * 0.5;\n"                                 \
    "    p.xz *= 1.0 + aParams.z * 0.35;\n"                               \
    "    vec4 world = model * vec4(p, 1.0);\n"

// Locations 0 and 1 come from the mesh, 2 to 8 advance once per instance.
// SceneRenderer::BindInstances fills the latter by number, so both have to change together.
#define DAYSHIFT_SCENE_INPUTS                   \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in vec4 aModel0;\n"   \
    "layout(location = 3) in vec4 aModel1;\n"   \
    "layout(location = 4) in vec4 aModel2;\n"   \
    "layout(location = 5) in vec4 aModel3;\n"   \
    "layout(location = 6) in vec4 aColor;\n"    \
    "layout(location = 7) in vec4 aParams;\n"   \
    "layout(location = 8) in vec4 aShape;\n"

// In the shared placement, a rounded box at x = 0.5 with a radius of 0.1 keeps 0.5 where the
// normal's x is 1 and draws in to 0.4 where it is 0. Full stretch makes a shape 1.5 times as high,
// full widen 1.35 times as wide. The light arrays and loop are written for four lights and have to
// follow kMaxPointLights. At half a light's range the fade is 0.5 squared, a quarter. vShadow
// starts at -1, outside the map, so unlit instances, which return early, take the fragment stage's
// unshadowed path.
constexpr const char* kSceneVertex = "#version 300 es\n" DAYSHIFT_SCENE_INPUTS R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec4 uPointColor[4];
out vec4 vBase;
out vec3 vLight;
out vec4 vSun;
out vec3 vShadow;
out vec4 vPos;
out vec3 vNormal;
void main() {
)" DAYSHIFT_SCENE_PLACE_VERTEX R"(
    vec3 n = normalize(transpose(inverse(mat3(model))) * nl);
    gl_Position = uViewProj * world;
    if (aParams.x > 0.0) {
        vec3 away = world.xyz - model[3].xyz;
        float len = length(away);
        world.xyz += (len > 1e-5 ? away / len : n) * aParams.x;
        gl_Position = uViewProj * world;
    }
    vBase = aColor;
    vPos = vec4(world.xyz, 0.0);
    vNormal = n;
    vShadow = vec3(-1.0);
    if (aParams.w > 0.5) {
        vLight = vec3(1.0);
        vSun = vec4(0.0);
        return;
    }
    vPos.w = aShape.w;
    vec3 view = normalize(uCameraPos - world.xyz);
    // One-sided surfaces (planes, quads) are lit on the side the camera sees.
    if (dot(n, view) < 0.0) n = -n;
    // Sky light from above, a dimmer bounce from below, so unlit faces still read.
    vec3 light = uAmbient * mix(0.55, 1.1, n.y * 0.5 + 0.5);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - world.xyz;
        float dist = length(d);
        float fade = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i].rgb * max(dot(n, d / max(dist, 0.001)), 0.0) * fade * fade;
    }
    float ndl = dot(n, uLightDir);
    float shine = pow(max(dot(reflect(-uLightDir, n), view), 0.0), 24.0) * 0.15;
    vLight = light;
    vSun = vec4(uLightColor * max(ndl, 0.0), ndl > 0.0 ? shine : 0.0);
    // Pushed a little along the normal so a face never shadows itself.
    vec4 s = uLightViewProj * vec4(world.xyz + n * 0.02, 1.0);
    vShadow = s.xyz / s.w * 0.5 + 0.5;
}
)";

// Patterns: 1 wood grain, 2 tiles with grout, 3 woven fabric, 4 planks. They work in world
// metres on the two axes across the face, and fade where a pixel spans many stripes. Each
// pattern is a program of its own (PATTERN is defined before this source): the software
// rasteriser runs every branch of a shader for every pixel, so one shader with all four would
// make a plain wall pay for wood, tiles and fabric.
constexpr const char* kSceneFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec4 vBase;
in vec3 vLight;
in vec4 vSun;
in vec3 vShadow;
in vec4 vPos;
in vec3 vNormal;
uniform sampler2DShadow uShadow;
uniform vec2 uShadowTexel;
uniform float uShadowOn;
out vec4 fragColor;
vec2 Across(vec3 p, vec3 n) {
    vec3 a = abs(n);
    if (a.y >= a.x && a.y >= a.z) return p.xz;
    return a.x > a.z ? p.zy : p.xy;
}
void main() {
    vec3 base = vBase.rgb;
#if PATTERN > 0
    vec2 q = Across(vPos.xyz, vNormal);
#endif
#if PATTERN == 1 || PATTERN == 4
    float wobble = sin(q.x * 3.1 + q.y * 1.7) * 0.05 + sin(q.x * 11.0) * 0.01;
    float rings = fract((q.y + wobble) * 22.0);
    float grain = smoothstep(0.0, 0.5, rings) * smoothstep(1.0, 0.6, rings);
    float f = 1.0 - 0.10 * grain;
#if PATTERN == 4
    vec2 plank = q / vec2(0.9, 0.16);
    plank.x += floor(plank.y) * 0.37;
    vec2 e = abs(fract(plank) - 0.5);
    float w = fwidth(plank.y) * 1.5;
    f *= mix(0.72, 1.0, smoothstep(0.5 - 0.04 - w, 0.5 - 0.04, e.y));
    f *= mix(0.8, 1.0, smoothstep(0.5 - 0.004 - w, 0.5 - 0.004, e.x));
    f *= 0.92 + 0.16 * fract(sin(dot(floor(plank), vec2(12.9, 78.2))) * 437.5);
#endif
    base *= f;
#elif PATTERN == 2
    vec2 t = q / 0.3;
    vec2 e = abs(fract(t) - 0.5);
    float w = max(fwidth(t.x), fwidth(t.y));
    float edge = max(e.x, e.y);
    float grout = smoothstep(0.5 - 0.025 - w, 0.5 - 0.025 + w, edge);
    base = mix(base, base * 0.62 + 0.05, grout * (1.0 - clamp(w * 8.0, 0.0, 1.0)));
#elif PATTERN == 3
    vec2 t = q * 120.0;
    float w = clamp(max(fwidth(t.x), fwidth(t.y)) * 0.5, 0.0, 1.0);
    float weave = sin(t.x) * sin(t.y);
    base *= 1.0 + (0.08 * weave - 0.03) * (1.0 - w);
#endif
    float lit = 1.0;
    if (uShadowOn > 0.5 && all(greaterThan(vShadow, vec3(0.0))) &&
        all(lessThan(vShadow, vec3(1.0)))) {
        // One filtered tap: the sampler's bilinear compare already softens the edge.
        lit = texture(uShadow, vShadow);
    }
    // A soft shoulder instead of a hard clip: bright paints keep their shading in full sun.
    vec3 c = base * (vLight + vSun.rgb * lit) + vec3(vSun.a * lit);
    vec3 over = max(c - 0.75, 0.0);
    c = min(c, 0.75) + 0.25 * (1.0 - exp(-over * 4.0));
    fragColor = vec4(c, vBase.a);
}
)";

// Depth only, from the sun: the shadow map.
constexpr const char* kShadowVertex = "#version 300 es\n" DAYSHIFT_SCENE_INPUTS R"(
uniform mat4 uLightViewProj;
uniform float uCasterTop;
void main() {
)" DAYSHIFT_SCENE_PLACE_VERTEX R"(
    gl_Position = uLightViewProj * world;
    // Lamps, screens and markers (unlit) cast no shadow, nor do ceilings and roofs over the
    // camera: indoors the sun would otherwise leave every room in the dark.
    if (aParams.w > 0.5 || aModel3.y > uCasterTop) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
)";

// Depth is written without any colour output, so the body is empty. The vertex stage drops an
// unlit or too high instance by placing all its vertices at one point outside the clip volume,
// where nothing is rasterised.
constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes positions in pixels. On a screen 1280 wide, x = 320 gives 320 / 1280 * 2 - 1 = -0.5. The y
// axis is not flipped, so y = 0 is the bottom edge in clip space.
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

// The atlas supplies coverage in its red channel, which scales alpha alone; the colour comes from
// the vertex. The coverage therefore shows only with blending on.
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

// Plain shapes of the UI: no atlas lookup, which costs the software rasteriser more per pixel
// than the rest of the UI's work.
constexpr const char* kUiSolidFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

#undef DAYSHIFT_SCENE_PLACE_VERTEX
#undef DAYSHIFT_SCENE_INPUTS

// On success the shader belongs to the caller, who has to delete it; on failure it is deleted here
// and the GL log is returned behind the name in what.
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
    // The reported length can be 0, so at least one zero byte is kept to give log.data() an end.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    return engine::Result<GLuint>::Fail(std::string(what) + ": " + log.data());
}

// Links two compiled stages; the shaders stay the caller's.
engine::Result<GLuint> LinkStages(GLuint vs, GLuint fs, const char* what) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program no longer needs its stages. Detaching them lets a later glDeleteShader
    // free them at once, while Build can still link the same vertex stage into the next program.
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    return engine::Result<GLuint>::Fail(std::string(what) + " link: " + log);
}

// For programs whose stages are not shared: no shader outlives the call, and only the program or
// the first error goes out.
engine::Result<GLuint> Link(const char* vertex, const char* fragment, const char* what) {
    auto vs = Compile(GL_VERTEX_SHADER, vertex, what);
    if (!vs)
        return vs;
    auto fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    if (!fs) {
        glDeleteShader(vs.value());
        return fs;
    }
    auto program = LinkStages(vs.value(), fs.value(), what);
    glDeleteShader(vs.value());
    glDeleteShader(fs.value());
    return program;
}

// The scene's fragment stage for one surface pattern.
engine::Result<GLuint> CompileSceneFragment(int pattern) {
    // GLSL ES wants #version first, so the define goes between it and the body. PATTERN 0 leaves
    // out the pattern code. In the body, planks measure 0.9 by 0.16 metres and each row is shifted
    // by a further 0.37 of a length. Colour values up to 0.75 pass unchanged and higher ones are
    // bent to stay below 1: 1.0 comes out as about 0.91. Points outside the shadow map stay lit.
    const std::string source =
        "#version 300 es\n#define PATTERN " + std::to_string(pattern) + "\n" + kSceneFragment;
    return Compile(GL_FRAGMENT_SHADER, source.c_str(), "scene shader");
}

// Call it after linking. A uniform the linker dropped as unused gets -1, which glUniform calls
// ignore, so no check is needed. The names have to be kept equal to the sources above by hand, as
// a misspelt one would fail just as silently.
SceneProgram Locate(GLuint id) {
    SceneProgram p;
    p.id = id;
    p.lightViewProj = glGetUniformLocation(id, "uLightViewProj");
    p.shadowMap = glGetUniformLocation(id, "uShadow");
    p.shadowTexel = glGetUniformLocation(id, "uShadowTexel");
    p.shadowOn = glGetUniformLocation(id, "uShadowOn");
    p.viewProj = glGetUniformLocation(id, "uViewProj");
    p.cameraPos = glGetUniformLocation(id, "uCameraPos");
    p.lightDir = glGetUniformLocation(id, "uLightDir");
    p.lightColor = glGetUniformLocation(id, "uLightColor");
    p.ambient = glGetUniformLocation(id, "uAmbient");
    p.pointCount = glGetUniformLocation(id, "uPointCount");
    p.pointPos = glGetUniformLocation(id, "uPointPos");
    p.pointColor = glGetUniformLocation(id, "uPointColor");
    return p;
}

}  // namespace

// Needs the GL context current. The checks let it run after a Build that stopped halfway: ids of 0
// are skipped.
ShaderPrograms::~ShaderPrograms() {
    for (const SceneProgram& p : scene_)
        if (p.id)
            glDeleteProgram(p.id);
    if (ui_.id)
        glDeleteProgram(ui_.id);
    if (solid_.id)
        glDeleteProgram(solid_.id);
    if (shadow_.id)
        glDeleteProgram(shadow_.id);
}

engine::Status ShaderPrograms::Build() {
    // Compiled once and linked into each pattern's program, so it has to outlive the loop and be
    // deleted on each way out of it.
    auto vs = Compile(GL_VERTEX_SHADER, kSceneVertex, "scene shader");
    if (!vs)
        return engine::Status::Fail(vs.error());
    for (int pattern = 0; pattern < kPatternCount; ++pattern) {
        auto fs = CompileSceneFragment(pattern);
        if (!fs) {
            glDeleteShader(vs.value());
            return engine::Status::Fail(fs.error());
        }
        auto scene = LinkStages(vs.value(), fs.value(), "scene shader");
        glDeleteShader(fs.value());
        if (!scene) {
            glDeleteShader(vs.value());
            return engine::Status::Fail(scene.error());
        }
        // Stored at once, so that if a later pattern fails the destructor still finds and deletes
        // this one.
        scene_[static_cast<size_t>(pattern)] = Locate(scene.value());
    }
    glDeleteShader(vs.value());
    auto ui = Link(kUiVertex, kUiFragment, "ui shader");
    if (!ui)
        return engine::Status::Fail(ui.error());
    ui_.id = ui.value();
    ui_.screen = glGetUniformLocation(ui_.id, "uScreen");
    ui_.atlas = glGetUniformLocation(ui_.id, "uAtlas");
    // Uses the same vertex stage as the atlas program, so UI vertices have one layout whether or
    // not they sample the atlas.
    auto solid = Link(kUiVertex, kUiSolidFragment, "ui solid shader");
    if (!solid)
        return engine::Status::Fail(solid.error());
    solid_.id = solid.value();
    solid_.screen = glGetUniformLocation(solid_.id, "uScreen");
    auto shadow = Link(kShadowVertex, kShadowFragment, "shadow shader");
    if (!shadow)
        return engine::Status::Fail(shadow.error());
    shadow_.id = shadow.value();
    shadow_.lightViewProj = glGetUniformLocation(shadow_.id, "uLightViewProj");
    // Compared in the shader with the height of the instance's origin, not of each vertex, so a
    // tall object is kept or dropped as a whole.
    shadow_.casterTop = glGetUniformLocation(shadow_.id, "uCasterTop");
    return engine::Status::Ok();
}

}  // namespace frontend

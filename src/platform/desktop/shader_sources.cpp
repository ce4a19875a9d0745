#include "platform/desktop/shader_sources.h"

namespace Halbrook::Desktop {
namespace {

// Instance data: world position, scale, rotation quaternion and colour (see MeshInstance).
constexpr const char* kInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 iPosition;
layout(location = 3) in vec3 iScale;
layout(location = 4) in vec4 iRotation;
layout(location = 5) in vec4 iColor;

vec3 Rotate(vec4 q, vec3 v) {
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}
)";

// Rotate's short form of the quaternion product holds for unit quaternions only, so iRotation must
// be normalised. Dividing the normal by the scale needs scales other than zero: a slope's (1, 1,
// 0) on a box stretched to (2, 1, 1) becomes (0.5, 1, 0), leaning up as the flatter slope does.
// The result is not unit length, so it is normalised here for the offset and again per fragment.
const std::string kMeshVertex = std::string(kInstanceInputs) + R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
// World metres to push a point off its surface before the shadow lookup, against acne.
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLightPosition;
out vec3 vWorld;

void main() {
    vec3 world = iPosition + Rotate(iRotation, aPosition * iScale);
    // Normals take the inverse scale, so that stretched faces keep facing the right way.
    vNormal = Rotate(iRotation, aNormal / iScale);
    vColor = iColor;
    vec3 offset = normalize(vNormal) * uShadowNormalOffset;
    vLightPosition = uLightViewProjection * vec4(world + offset, 1.0);
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The sky's colour at a height on the screen (-1 at the bottom, 1 at the top): the haze at and
// below the horizon, deepening to the zenith's blue above it. The far world fades into the same
// colour at its place on the screen, so a hazy tower against the sky leaves no seam.
constexpr const char* kSkyGradient = R"(
uniform float uHorizonY;
uniform vec3 uZenithColor;

vec3 SkyAt(float screenY, vec3 horizon) {
    float above = clamp((screenY - uHorizonY) / 0.8, 0.0, 1.0);
    return mix(horizon, uZenithColor, above * (2.0 - above));
}
)";

const std::string kMeshFragment = std::string(kSkyGradient) + R"(
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightPosition;
in vec3 vWorld;
uniform vec3 uFogColor;
// Pixels: the screen's height, to place a fragment on the sky's gradient.
uniform float uViewportHeight;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uAmbient;
// 0 none, 1 hard (one comparison), 2 soft (nine filtered taps a step apart each way: a
// penumbra of a few centimetres, whatever the map's resolution).
uniform int uShadowMode;
uniform sampler2DShadow uShadowMap;
uniform vec2 uSoftStep;
layout(location = 0) out vec4 fragColor;

float Lit() {
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    // Outside the map nothing is known to cast a shadow: clamping stands in for a border.
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            vec2 offset = vec2(float(x), float(y)) * uSoftStep;
            sum += texture(uShadowMap, vec3(p.xy + offset, p.z));
        }
    }
    return sum / 9.0;
}

// A value from 0 to 1 that looks random for each cell of a grid.
float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

// The surfaces' texture, from the world position so that it stays on the surface: bands two
// metres long across faces that look up (the course seems to run under the skater), fine
// courses of brick or plank up the sides, and a grain of 12 cm flecks over everything.
float Surface(vec3 n) {
    float up = step(0.7, n.y);
    float bands = step(0.5, fract(vWorld.z * 0.25)) - 0.5;
    float courses = step(0.85, fract(vWorld.y * 3.0));
    vec2 across = up > 0.5 ? vWorld.xz : vec2(vWorld.x + vWorld.z, vWorld.y);
    float grain = Hash(floor(across * 8.0)) - 0.5;
    return 1.0 + bands * 0.06 * up - courses * 0.08 * (1.0 - up) + grain * 0.05;
}

void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    if (uShadowMode != 0 && diffuse > 0.0) diffuse *= Lit();
    vec3 light = vec3(uAmbient) + uLightColor * diffuse * (1.0 - uAmbient);
    vec3 lit = vColor.rgb * light * Surface(n);
    // Far off, the world fades into the haze at the horizon.
    float haze = uFogRange.y > uFogRange.x
                     ? smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition))
                     : 0.0;
    vec3 sky = SkyAt(gl_FragCoord.y / uViewportHeight * 2.0 - 1.0, uFogColor);
    fragColor = vec4(mix(lit, sky, haze), 1.0);
}
)";

// Must place points exactly as kMeshVertex does, or shadows come apart from their objects. The
// normal offset is left out here, as it belongs to the lookup.
const std::string kDepthVertex = std::string(kInstanceInputs) + R"(
uniform mat4 uLightViewProjection;

void main() {
    vec3 world = iPosition + Rotate(iRotation, aPosition * iScale);
    gl_Position = uLightViewProjection * vec4(world, 1.0);
}
)";

// Depth is written without any shader output, but OpenGL ES still wants a fragment shader in the
// program.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// Takes world positions directly, with no instance data; location 1 is a colour here, not a
// normal, so it needs its own vertex layout.
constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;

void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Passes alpha through, where the mesh shader writes 1.
constexpr const char* kOverlayFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = vColor;
}
)";

// One triangle over the whole screen, its colour by height: the haze at and below the horizon,
// a deeper blue towards the top.
constexpr const char* kSkyVertex = R"(
out float vScreenY;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vScreenY = corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const std::string kSkyFragment = std::string(kSkyGradient) + R"(
in float vScreenY;
uniform vec3 uHorizonColor;
layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = vec4(SkyAt(vScreenY, uHorizonColor), 1.0);
}
)";

// The widget layer's triangles: window pixels, texture coordinates into the font atlas and a
// colour per corner.
constexpr const char* kWidgetVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kWidgetFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace

const ShaderProgramSource& MeshProgramSource() {
    static const ShaderProgramSource source{"mesh", kMeshVertex.c_str(), kMeshFragment.c_str()};
    return source;
}

const ShaderProgramSource& DepthProgramSource() {
    static const ShaderProgramSource source{"depth", kDepthVertex.c_str(), kDepthFragment};
    return source;
}

const ShaderProgramSource& OverlayProgramSource() {
    static const ShaderProgramSource source{"overlay", kOverlayVertex, kOverlayFragment};
    return source;
}

const ShaderProgramSource& SkyProgramSource() {
    static const ShaderProgramSource source{"sky", kSkyVertex, kSkyFragment.c_str()};
    return source;
}

const ShaderProgramSource& WidgetProgramSource() {
    static const ShaderProgramSource source{"widget", kWidgetVertex, kWidgetFragment};
    return source;
}

std::array<const ShaderProgramSource*, 5> AllProgramSources() {
    return {&MeshProgramSource(), &DepthProgramSource(), &OverlayProgramSource(),
            &SkyProgramSource(), &WidgetProgramSource()};
}

std::string PrepareShader(std::string_view body, ShaderDialect dialect) {
    // GLSL wants #version ahead of everything else, hence the prefix. ES fragment shaders have no
    // default precision for float or sampler2DShadow, so it is declared here once for all bodies.
    std::string text = dialect == ShaderDialect::Glsl330Core
                           ? "#version 330 core\n"
                           : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                             "precision highp sampler2DShadow;\n";
    text += body;
    return text;
}

}  // namespace Halbrook::Desktop

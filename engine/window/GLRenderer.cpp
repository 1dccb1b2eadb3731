/*
 * Draws a World through OpenGL in two stages: the scene once per enabled camera, in depth order,
 * then the widgets over the whole viewport. Render gathers the drawable objects once, and
 * DrawWorld turns them into instances for its camera, draws the shadow map from them, culls and
 * sorts them, and hands them to DrawInstances, which issues one instanced draw per mesh and
 * shading. Instances of the shadow, world and collider passes stream through the same buffer, so
 * its row layout, the attribute setup in MakeMesh and the shader's locations have to agree. The
 * current camera's settings live in pass_, and boundVariant_ remembers which world program already
 * holds them. Init must succeed before Render, and Init, Render and the destructor all need the GL
 * context current. Meshes, world shader variants and pictures are built on first use and kept
 * until the destructor.
 */
#include "engine/window/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Decal.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/LineRenderer.h"
#include "engine/Mesh.h"
#include "engine/ParticleEffect.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"
#include "engine/window/Image.h"
#include "engine/window/TextCache.h"

namespace engine::window {

namespace {

constexpr float kPi = 3.14159265358979f;

// The light of every battle: a late morning sun.
const glm::vec3 kSunDir = glm::normalize(glm::vec3(0.35f, 0.8f, -0.45f));
// Light multiplies the surface colour. Flat ground sees the sun at 0.81 of full, so white ground
// gets about 0.42 + 0.78 * 0.81 = 1.05 in red, just past full brightness.
const glm::vec3 kSunColor(0.78f, 0.74f, 0.64f);
const glm::vec3 kSkyAmbient(0.42f, 0.47f, 0.56f);
const glm::vec3 kGroundAmbient(0.3f, 0.27f, 0.22f);
// Also the colour of the haze (uFogColor), so that far shapes fade into the same tone the sky has
// at the horizon.
const glm::vec3 kHorizon(0.78f, 0.84f, 0.9f);
const glm::vec3 kZenith(0.33f, 0.54f, 0.84f);
// The shadow map's side at a "Shadows" effect's full intensity; at half intensity half of it.
constexpr int kShadowSizeFull = 2048;
// The shadow map covers this far around the point the camera looks at, in metres.
constexpr float kShadowReach = 36.0f;

// Instanced: each instance brings its model matrix, colour and surface (x: the surface's
// number, see SurfaceOf; y: 1 for a shape that glows in its own colour, unlit).
//
// The software renderer runs every branch of a shader for every pixel, so each surface, the
// unlit shapes, the shadows and the haze are compiled apart (WorldSource): a pixel pays only for
// what it shows. SURFACE is the surface's number, UNLIT marks the unlit shapes, SHADOWS and FOG
// what the camera draws.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iSurface;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vSurface;
out vec3 vPattern;
out vec3 vPatternNormal;
out vec3 vUnit;
out vec4 vLight;
void main() {
    // The inverse transpose of rotation times scale: each axis divided by its squared length.
    mat3 m = mat3(iModel);
    mat3 normalMatrix = mat3(m[0] / max(dot(m[0], m[0]), 1e-12), m[1] / max(dot(m[1], m[1]), 1e-12),
                             m[2] / max(dot(m[2], m[2]), 1e-12));
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalMatrix * aNormal;
    vColor = iColor;
    vSurface = iSurface;
    // Surface patterns in metres on the shape itself, so they move with it.
    vPattern = aPos * vec3(length(m[0]), length(m[1]), length(m[2]));
    vPatternNormal = aNormal;
    vUnit = aPos;
#if SHADOWS
    vLight = uLightViewProj * world;
#else
    vLight = vec4(0.0);
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kWorldFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vSurface;
in vec3 vPattern;
in vec3 vPatternNormal;
in vec3 vUnit;
in vec4 vLight;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform sampler2DShadow uShadowMap;
out vec4 oColor;

// Arithmetic hashing, no sine: the software renderer pays dearly for transcendentals.
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
// A smooth wave of period 1, cheaper than a sine.
float Wave(float x) {
    float f = abs(fract(x) - 0.5) * 2.0;
    return f * f * (3.0 - 2.0 * f) * 2.0 - 1.0;
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}

// The face's own plane: the two axes across its dominant normal.
vec2 FaceUv() {
    vec3 n = abs(vPatternNormal);
    if (n.y >= n.x && n.y >= n.z) return vPattern.xz;
    if (n.x >= n.z) return vPattern.zy;
    return vPattern.xy;
}

vec3 Surface(vec3 base) {
#if SURFACE == 1
    // Brick: staggered rows of 0.4 x 0.2 m, light mortar.
    vec2 uv = FaceUv();
    float row = floor(uv.y / 0.2);
    vec2 b = vec2(uv.x / 0.4 + 0.5 * mod(row, 2.0), uv.y / 0.2);
    vec2 f = fract(b);
    float mortar = step(f.x, 0.05) + step(f.y, 0.1);
    vec3 brick = base * (0.82 + 0.3 * Hash(floor(b)));
    return mix(brick, vec3(0.72, 0.7, 0.66), clamp(mortar, 0.0, 1.0));
#elif SURFACE == 2
    // Concrete: mottled, with seams between 2 m slabs.
    vec2 uv = FaceUv();
    float seam = step(fract(uv.x / 2.0), 0.01) + step(fract(uv.y / 2.0), 0.01);
    float mottle = 0.9 + 0.14 * Noise(uv * 3.0) + 0.06 * (Hash(floor(uv * 37.0)) - 0.5);
    return base * mottle * (1.0 - 0.25 * clamp(seam, 0.0, 1.0));
#elif SURFACE == 3
    // Wood: planks 0.25 m wide with a wavy grain.
    vec2 uv = FaceUv();
    float plank = floor(uv.y / 0.25);
    float gap = step(fract(uv.y / 0.25), 0.06);
    float grain = Wave(uv.x * 1.5 + Noise(vec2(uv.x * 0.8, uv.y * 14.0)) * 3.0);
    vec3 wood = base * (0.88 + 0.2 * Hash(vec2(plank, 3.0)) + 0.07 * grain);
    return mix(wood, base * 0.45, gap);
#elif SURFACE == 4
    // Metal: faint brushing (its highlight is added in the light).
    vec2 uv = FaceUv();
    return base * (0.94 + 0.06 * Hash(vec2(floor(uv.y * 90.0), 1.0)));
#elif SURFACE == 5
    // Foliage: blotches of lighter and darker leaves.
    vec2 uv = FaceUv();
    float leaf = Noise(uv * 4.0) * 0.6 + Noise(uv * 11.0) * 0.4;
    return base * (0.65 + 0.6 * leaf) + vec3(0.0, 0.04, 0.0) * leaf;
#elif SURFACE == 6
    // Cloth: a fine weave and soft folds.
    vec2 uv = FaceUv();
    float weave = Wave(uv.x * 24.0) * Wave(uv.y * 24.0);
    return base * (0.93 + 0.05 * weave + 0.08 * (Noise(uv * 5.0) - 0.5));
#else
    return base;
#endif
}

float Shadow(vec3 n) {
#if SHADOWS
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - max(dot(n, uSunDir), 0.0));
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
    return 1.0;
#endif
}

void main() {
#if UNLIT
    oColor = vColor;
    // A particle: a soft round spot on its square.
    if (vSurface.x > 6.5) {
        oColor.a *= 1.0 - smoothstep(0.15, 0.5, length(vUnit.xz));
        if (oColor.a < 0.01) discard;
    }
#else
    vec3 n = normalize(vNormal);
    // Both sides of a thin shape face the viewer.
    vec3 toEye = uCameraPos - vWorld;
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 albedo = Surface(vColor.rgb);
    float sun = max(dot(n, uSunDir), 0.0) * Shadow(n);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 color = albedo * (ambient + uSunColor * sun);
#if SURFACE == 4
    // Metal's highlight: the power of 40 as 32 times 8 by squarings.
    float h = max(dot(n, normalize(uSunDir + normalize(toEye))), 0.0);
    float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h32 = h8 * h8;
    h32 *= h32;
    color += uSunColor * (h32 * h8) * 0.5 * step(0.001, sun);
#endif
#if FOG
    float d = length(toEye) * uFogDensity;
    color = mix(color, uFogColor, 1.0 - exp(-d * d));
#endif
    oColor = vec4(color, vColor.a);
#endif
}
)";

// The sky behind the first perspective camera: a gradient from the haze at the horizon to the
// zenith, with a glow around the sun, from each pixel's view direction. The direction is linear
// across the screen, so the corners' directions are interpolated and only normalised per pixel.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform mat4 uInverseViewProj;
out vec3 vDir;
void main() {
    // On the far plane: drawn after the world, only where nothing else is.
    vec2 ndc = aPos * 2.0 - 1.0;
    vec4 a = uInverseViewProj * vec4(ndc, -1.0, 1.0);
    vec4 b = uInverseViewProj * vec4(ndc, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// Above the horizon the blend follows the height to the power of 0.6, so it changes fastest near
// the horizon: at a height of 0.5 it is already 0.66 of the way to the zenith. Below the horizon
// it darkens to 0.85 of the horizon's colour, fully reached at a height of -0.25.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uSunDir;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 oColor;
void main() {
    vec3 dir = normalize(vDir);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, pow(up, 0.6));
    sky = mix(sky, uHorizon * 0.85, clamp(-dir.y * 4.0, 0.0, 1.0));
    // The sun's disc (the power of 400 as 256 + 128 + 16) and its wide glow (the power of 12),
    // by squarings: cheaper than pow on the software renderer.
    float g = max(dot(dir, uSunDir), 0.0);
    float g2 = g * g, g4 = g2 * g2, g8 = g4 * g4, g16 = g8 * g8, g32 = g16 * g16, g64 = g32 * g32;
    float g128 = g64 * g64, g256 = g128 * g128;
    sky += vec3(1.0, 0.9, 0.7) * (g256 * g128 * g16 * 0.9 + g8 * g4 * 0.12);
    oColor = vec4(sky, 1.0);
}
)";

// The shadow map: depth from the sun only.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * iModel * vec4(aPos, 1.0); }
)";

// Nothing to output: the depth is written without the shader's help, and the framebuffer has no
// colour attachment.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// uRect is x, y, width and height in pixels from the lower left corner of the screen: with a
// screen 1920 wide, x = 480 lands at 480 / 1920 * 2 - 1 = -0.5. uUv holds the texture coordinates
// of the lower left and upper right corners, so passing (0, 1) and (1, 0) turns a picture stored
// top row first the right way up.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform vec4 uUv;
out vec2 vUv;
out vec2 vLocal;
void main() {
    vec2 p = uRect.xy + aPos * uRect.zw;
    vUv = mix(uUv.xy, uUv.zw, aPos);
    vLocal = aPos * uRect.zw;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
uniform vec4 uColor;
uniform vec4 uRect;
uniform float uRadius;
uniform int uTextured;
uniform float uSweep;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 c = uColor;
    if (uSweep < 1.0) {
        // A radial fill: the part clockwise from the top up to uSweep of a turn.
        vec2 d = vLocal - uRect.zw * 0.5;
        if (fract(atan(d.x, d.y) / 6.2831853 + 1.0) > uSweep) discard;
    }
    if (uTextured == 1) c *= texture(uTex, vUv);
    if (uRadius > 0.0) {
        vec2 half_ = uRect.zw * 0.5;
        vec2 q = abs(vLocal - half_) - (half_ - vec2(uRadius));
        float d = length(max(q, 0.0)) - uRadius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    oColor = c;
}
)";

// Returns 0 on failure, with the driver's log in `error`; on success `error` is left untouched and
// the caller owns the shader.
unsigned int Compile(unsigned int kind, const char* source, std::string& error) {
    const unsigned int shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        // Zeroed and handed over with its size, so a longer log is cut short and still ends in a
        // zero.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 with `error` filled when either stage or the linking fails, and leaves no GL object
// behind in that case. On success the caller owns the program.
unsigned int Link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned int vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (vs == 0) return 0;
    const unsigned int fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (fs == 0) {
        // The vertex stage has compiled by now and would leak if only the fragment stage's failure
        // were reported.
        glDeleteShader(vs);
        return 0;
    }
    const unsigned int program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program keeps its attached shaders alive, so these calls only mark them to go when the
    // program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Mesh keys: the kind, and for a capsule its ratio (engine/Mesh.h) as well.
int MeshKey(MeshKind kind, Vec3 size) {
    // The offset keeps capsule ratios clear of the plain kinds: a ratio of 20 becomes key 1020,
    // which MeshOf splits back into a capsule and 20. The kinds' own values therefore have to stay
    // below 1000.
    return kind == MeshKind::Capsule ? 1000 + CapsuleRatio(size) : static_cast<int>(kind);
}

MeshKind KindOfKey(int key) { return key >= 1000 ? MeshKind::Capsule : static_cast<MeshKind>(key); }

// Per instance: the model matrix, the colour, and the surface parameters.
constexpr int kInstanceFloats = 24;
// Four columns of the matrix, the colour and the surface, four floats each: 6 * 4 =
// kInstanceFloats. They feed locations 2 to 7 of the world vertex shader, in the order
// DrawInstances writes them.
constexpr unsigned int kInstanceVectors = 6;

glm::vec3 G(Vec3 v) { return {v.x, v.y, v.z}; }

// The rotation's axes as the columns of a matrix (the engine's own quaternion maths).
glm::mat4 Basis(Quat q) {
    // Starting from the identity leaves the last column at (0, 0, 0, 1), so the result can be
    // multiplied with translations directly.
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(G(q * Vec3(1, 0, 0)), 0);
    m[1] = glm::vec4(G(q * Vec3(0, 1, 0)), 0);
    m[2] = glm::vec4(G(q * Vec3(0, 0, 1)), 0);
    return m;
}

// World → clip space of a camera: left-handed, looking along +Z, as Camera's own maths.
glm::mat4 ViewProjection(const Camera& camera) {
    const Transform* t = camera.GetGameObject()->GetTransform();
    // The inverse of the camera's placement without a general inversion: a rotation's transpose is
    // its inverse, applied after moving the camera to the origin. The camera object's scale plays
    // no part.
    const glm::mat4 view = glm::transpose(Basis(t->GetRotation())) * glm::translate(glm::mat4(1.0f), -G(t->GetPosition()));
    // Near and far must differ, since both projections divide by f - n.
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    const float aspect = camera.Aspect();
    glm::mat4 p(0.0f);
    if (camera.orthographic) {
        // Half the visible height: a size of 5 with an aspect of 2 shows 10 units vertically and
        // 20 across. The lower limit avoids a division by zero.
        const float h = std::max(camera.orthographicSize, 1e-4f);
        p[0][0] = 1.0f / (h * aspect);
        p[1][1] = 1.0f / h;
        // Together with the next line this maps depth n to -1 and f to 1, the range OpenGL clips
        // to.
        p[2][2] = 2.0f / (f - n);
        p[3][2] = -(f + n) / (f - n);
        p[3][3] = 1.0f;
    } else {
        // The field of view is vertical and in degrees; dividing by 360 rather than 180 takes half
        // of it. At 90 degrees k is 1.
        const float k = 1.0f / std::tan(camera.fieldOfView * kPi / 360.0f);
        p[0][0] = k / aspect;
        p[1][1] = k;
        // Before the division by w this gives -n at the near plane and f at the far one, hence -1
        // and 1 after it.
        p[2][2] = (f + n) / (f - n);
        p[3][2] = -2.0f * f * n / (f - n);
        // Puts +z into w, which is what makes the camera look along +Z; the usual right-handed
        // matrix has -1 here.
        p[2][3] = 1.0f;
    }
    return p * view;
}

// The tag is tested before the layer, so a "RoleHead" keeps its colour on whatever layer it lies.
// Layers not listed get the last, neutral colour.
Color LayerColor(const GameObject& object) {
    if (object.CompareTag("RoleHead")) return {0.96f, 0.78f, 0.6f};
    const std::string layer = Layers::LayerToName(object.GetLayer());
    if (layer == "Player") return {0.25f, 0.45f, 0.9f};
    if (layer == "Enemy") return {0.86f, 0.2f, 0.16f};
    if (layer == "Hostage") return {0.96f, 0.82f, 0.22f};
    if (layer == "Bullet" || layer.starts_with("Warhead")) return {1.0f, 0.62f, 0.1f};
    if (layer == "GroundLayer") return {0.42f, 0.5f, 0.34f};
    if (layer == "NoRays") return {0.55f, 0.56f, 0.62f};
    return {0.64f, 0.62f, 0.56f};
}

// The colour of an object drawn by its renderer `r` (null: none).
Color ObjectColor(const GameObject& object, const Renderer* r) {
    // The material's own colour wins; the layer's colour is used where the material has no
    // "_Color" or there is no renderer.
    if (r != nullptr && r->GetMaterial().HasProperty("_Color")) return r->GetMaterial().GetColor("_Color");
    return LayerColor(object);
}

// The shader's number of a material surface; 0 (plain) for "" and any other name.
float SurfaceOf(const std::string& surface) {
    // The order is tied to the SURFACE numbers in kWorldFragment: "Wood" is third here and SURFACE
    // == 3 there. A new name needs a new number, and 7 is already the mark of unlit shapes in
    // WorldVariant.
    static const char* const names[] = {"Brick", "Concrete", "Wood", "Metal", "Foliage", "Cloth"};
    for (int i = 0; i < 6; ++i)
        if (surface == names[i]) return static_cast<float>(i + 1);
    return 0.0f;
}

// The shadow map's side for a "Shadows" effect: its intensity's share of the full side, as a
// power of two from 512.
int ShadowSizeOf(const ImageEffect& shadows) {
    // Rounds down to a power of two: intensity 1 keeps 2048, 0.75 allows 1536 and so gives 1024,
    // and 0.3 ends at the floor of 512. An intensity above 1 still gives 2048, a negative one 512.
    // The 0.5 absorbs float rounding at exact halves.
    int size = kShadowSizeFull;
    while (size > 512 && static_cast<float>(size) > kShadowSizeFull * std::max(shadows.intensity, 0.0f) + 0.5f) size /= 2;
    return size;
}

// An enabled image effect of that kind on the camera's object, or null.
const ImageEffect* EffectOf(const Camera& camera, const std::string& kind) {
    // With several effects of the same kind, the first enabled one in component order counts.
    for (const ImageEffect* e : camera.GetGameObject()->GetComponents<ImageEffect>())
        if (e->kind == kind && e->IsEnabled()) return e;
    return nullptr;
}

// The six planes of a view volume (left, right, bottom, top, near, far), inside where
// dot(plane, point) >= 0.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProj) {
    // GLM stores columns, so the transpose makes m[0] to m[3] the rows. A point is inside when -w
    // <= x <= w, which as a plane test is row 3 plus or minus row 0, and likewise for y and z.
    const glm::mat4 m = glm::transpose(viewProj);
    std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Scaled to unit normals so that the dot product is a true distance, which InView compares
    // with a radius.
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
    return planes;
}

// The ball around a unit mesh placed by `model`.
bool InView(const std::array<glm::vec4, 6>& planes, const glm::mat4& model) {
    // The model's last column is its position. The radius is half the diagonal of the scaled unit
    // box: axes of 2, 4 and 4 give sqrt(4 + 16 + 16) / 2 = 3.
    const glm::vec3 center(model[3]);
    const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                          glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                          glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
    // Rejected only when the ball is wholly behind one plane. A shape near a corner of the volume
    // may be kept although it is out of sight, which costs a draw but loses nothing.
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

// The world shader's variant for a shape: its surface (0 plain .. 6, see SurfaceOf) or 7 for
// an unlit shape, with 8 added for the sun's shadows and 16 for the haze, which unlit shapes skip.
int WorldVariant(const glm::vec4& surface, bool shadows, bool fog) {
    // Tested first, so a particle with surface (7, 1) and a decal with (0, 1) share variant 7,
    // whatever the camera's shadows and haze.
    if (surface.y > 0.5f) return 7;
    // Wood with shadows and haze is 3 + 8 + 16 = 27; WorldSource takes the same bits apart again.
    return std::clamp(static_cast<int>(surface.x + 0.5f), 0, 6) + (shadows ? 8 : 0) + (fog ? 16 : 0);
}

// The version line has to come before everything else in GLSL, so it is written here and the world
// shader's bodies go without one.
std::string WorldSource(const char* body, int variant) {
    // The low three bits hold the surface: 27 & 7 = 3, while 7 itself means unlit and compiles as
    // surface 0 with UNLIT set.
    const int surface = variant & 7;
    return "#version 330 core\n#define SURFACE " + std::to_string(surface == 7 ? 0 : surface) + "\n#define UNLIT " +
           std::to_string(surface == 7 ? 1 : 0) + "\n#define SHADOWS " + std::to_string((variant & 8) != 0 ? 1 : 0) +
           "\n#define FOG " + std::to_string((variant & 16) != 0 ? 1 : 0) + "\n" + body;
}

}  // namespace

// Builds a variant on first request and returns the stored one afterwards. A failed build is
// stored too, with id 0, so that a broken variant is not compiled again for every group that asks
// for it.
const GLRenderer::WorldProgram& GLRenderer::LinkWorld(int variant, std::string& error) {
    if (auto it = worldPrograms_.find(variant); it != worldPrograms_.end()) return it->second;
    WorldProgram p;
    const std::string vertex = WorldSource(kWorldVertex, variant);
    const std::string fragment = WorldSource(kWorldFragment, variant);
    p.id = Link(vertex.c_str(), fragment.c_str(), error);
    if (p.id != 0) {
        // Uniforms that a variant compiles away get location -1, which OpenGL ignores when setting
        // them. UseWorldProgram can therefore set the same list for every variant.
        p.uViewProj = glGetUniformLocation(p.id, "uViewProj");
        p.uLightViewProj = glGetUniformLocation(p.id, "uLightViewProj");
        p.uSunDir = glGetUniformLocation(p.id, "uSunDir");
        p.uSunColor = glGetUniformLocation(p.id, "uSunColor");
        p.uSkyAmbient = glGetUniformLocation(p.id, "uSkyAmbient");
        p.uGroundAmbient = glGetUniformLocation(p.id, "uGroundAmbient");
        p.uCameraPos = glGetUniformLocation(p.id, "uCameraPos");
        p.uFogColor = glGetUniformLocation(p.id, "uFogColor");
        p.uFogDensity = glGetUniformLocation(p.id, "uFogDensity");
        p.uShadowMap = glGetUniformLocation(p.id, "uShadowMap");
    }
    return worldPrograms_.emplace(variant, p).first->second;
}

// Makes the program for an instance's shading current and gives it the camera's values from pass_.
// On false the caller must not draw the group.
bool GLRenderer::UseWorldProgram(const Instance& instance) {
    const int variant = WorldVariant(instance.surface, pass_.shadows, pass_.fogDensity > 0.0f);
    // The program is current and already holds this pass's uniforms. That holds only as long as
    // code that changes pass_ or binds another program resets boundVariant_ to -1.
    if (variant == boundVariant_) return worldPrograms_[variant].id != 0;
    std::string error;
    // Read before LinkWorld, which stores the variant even when it fails: this way the warning
    // appears once and not on every frame.
    const bool known = worldPrograms_.contains(variant);
    const WorldProgram& p = LinkWorld(variant, error);
    if (p.id == 0) {
        if (!known) Log::Warning("The world shader's variant " + std::to_string(variant) + " does not build: " + error);
        return false;
    }
    // Uniforms belong to a program, so each switch sets them all again, including the ones that
    // are the same for every camera.
    boundVariant_ = variant;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(pass_.viewProj));
    glUniformMatrix4fv(p.uLightViewProj, 1, GL_FALSE, glm::value_ptr(pass_.lightViewProj));
    glUniform3fv(p.uSunDir, 1, glm::value_ptr(kSunDir));
    glUniform3fv(p.uSunColor, 1, glm::value_ptr(kSunColor));
    glUniform3fv(p.uSkyAmbient, 1, glm::value_ptr(kSkyAmbient));
    glUniform3fv(p.uGroundAmbient, 1, glm::value_ptr(kGroundAmbient));
    glUniform3fv(p.uFogColor, 1, glm::value_ptr(kHorizon));
    glUniform3fv(p.uCameraPos, 1, glm::value_ptr(pass_.eye));
    glUniform1f(p.uFogDensity, pass_.fogDensity);
    // Texture unit 1, where DrawWorld binds the shadow map; unit 0 stays free for the interface's
    // pictures and text.
    glUniform1i(p.uShadowMap, 1);
    return true;
}

// Removes the instances outside the volume in place, keeps the order of the rest and returns how
// many went. It serves the camera's volume as well as the sun's.
int GLRenderer::Cull(std::vector<Instance>& instances, const glm::mat4& viewProj) {
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    const std::size_t before = instances.size();
    std::erase_if(instances, [&](const Instance& i) { return !InView(planes, i.model); });
    return static_cast<int>(before - instances.size());
}

// The argument is moved into resourcesDir_ and pictures_ then reads the member, so resourcesDir_
// has to be declared before pictures_ in the class.
GLRenderer::GLRenderer(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)), text_(std::make_unique<TextCache>()), pictures_(resourcesDir_) {}

GLRenderer::~GLRenderer() {
    // A texture of 0 marks a picture that could not be read; its entry exists only to remember
    // that.
    for (auto& [name, icon] : icons_)
        if (icon.texture != 0) glDeleteTextures(1, &icon.texture);
    // The line and the quad live outside meshes_ and would be missed by the loop over the map.
    std::vector<Mesh*> meshes = {&line_, &quad_};
    for (auto& [key, mesh] : meshes_) meshes.push_back(&mesh);
    for (Mesh* m : meshes) {
        if (m->vbo != 0) glDeleteBuffers(1, &m->vbo);
        if (m->vao != 0) glDeleteVertexArrays(1, &m->vao);
    }
    if (instanceVbo_ != 0) glDeleteBuffers(1, &instanceVbo_);
    if (shadowTexture_ != 0) glDeleteTextures(1, &shadowTexture_);
    if (shadowFbo_ != 0) glDeleteFramebuffers(1, &shadowFbo_);
    for (auto& [key, program] : worldPrograms_)
        if (program.id != 0) glDeleteProgram(program.id);
    for (unsigned int program : {skyProgram_, shadowProgram_, uiProgram_})
        if (program != 0) glDeleteProgram(program);
    text_.reset();
}

// Takes six floats per vertex, position and then normal. A triangle mesh also records attribute
// pointers into instanceVbo_, so that buffer must have been generated first; Init does so before
// anything calls MeshOf.
GLRenderer::Mesh GLRenderer::MakeMesh(const std::vector<float>& data, unsigned int mode) {
    Mesh m;
    m.mode = mode;
    // Vertices, not triangles: the 12 floats Init passes for the line make 2.
    m.count = static_cast<int>(data.size() / 6);
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    // The line's data is replaced for every strip drawn, while the triangle meshes are never
    // written again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 mode == GL_LINES ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // An attribute pointer captures the buffer bound at the time of this call, so binding another
    // buffer for the instance rows below does not disturb attributes 0 and 1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    if (mode == GL_TRIANGLES) {
        // The per-instance rows (engine/window/GLRenderer.h, Instance), from the shared instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // A mat4 attribute takes four locations in a row, here 2 to 5; the colour follows at 6 and
        // the surface at 7. Row i starts at i * 16 bytes, and one instance is 96 bytes long.
        for (unsigned int i = 0; i < kInstanceVectors; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>(static_cast<std::size_t>(i) * 4 * sizeof(float)));
            // Advances once per instance and not per vertex. Without it each vertex would read a
            // different instance's row.
            glVertexAttribDivisor(2 + i, 1);
        }
    }
    glBindVertexArray(0);
    return m;
}

// Builds a mesh the first time its key is drawn. All instances with the same key share it and
// differ only in their rows.
const GLRenderer::Mesh& GLRenderer::MeshOf(int key) {
    if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
    const MeshData data = BuildMesh(KindOfKey(key), key >= 1000 ? key - 1000 : 20);
    std::vector<float> flat;
    flat.reserve(data.vertices.size() * 6);
    for (const MeshVertex& v : data.vertices)
        flat.insert(flat.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
    return meshes_.emplace(key, MakeMesh(flat, GL_TRIANGLES)).first->second;
}

// Returns false with `error` set when a shader or the text cache fails. A shadow framebuffer that
// cannot be completed is no failure: the renderer then goes on without shadows.
bool GLRenderer::Init(std::string& error) {
    // The plain variant now, so that a context that cannot build the world shader says so here.
    if (LinkWorld(0, error).id == 0) return false;
    uiProgram_ = Link(kUiVertex, kUiFragment, error);
    if (uiProgram_ == 0) return false;
    skyProgram_ = Link(kSkyVertex, kSkyFragment, error);
    if (skyProgram_ == 0) return false;
    shadowProgram_ = Link(kShadowVertex, kShadowFragment, error);
    if (shadowProgram_ == 0) return false;
    // Uniform locations, looked up once.
    loc_.s_uInverseViewProj = glGetUniformLocation(skyProgram_, "uInverseViewProj");
    loc_.s_uSunDir = glGetUniformLocation(skyProgram_, "uSunDir");
    loc_.s_uHorizon = glGetUniformLocation(skyProgram_, "uHorizon");
    loc_.s_uZenith = glGetUniformLocation(skyProgram_, "uZenith");
    loc_.d_uLightViewProj = glGetUniformLocation(shadowProgram_, "uLightViewProj");
    // The shadow map: a depth texture compared in the lookup.
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    // Only the first size: DrawShadowMap gives the texture new storage when a camera's effect asks
    // for another.
    shadowSize_ = kShadowSizeFull / 2;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With the comparison mode below, linear filtering blends the results of neighbouring
    // comparisons and not their depths, which softens the shadows' edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow requires a comparison mode. A lookup yields light where the tested depth is
    // less than or equal to the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment, so drawing and reading of colour are both turned off; a
    // desktop GL framebuffer may count as incomplete otherwise.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool shadowReady = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!shadowReady) {
        glDeleteFramebuffers(1, &shadowFbo_);
        // Zero doubles as the sign that shadows are unavailable: DrawWorld checks it before it
        // looks at the map, and the destructor skips it.
        shadowFbo_ = 0;
    }
    loc_.u_uRect = glGetUniformLocation(uiProgram_, "uRect");
    loc_.u_uUv = glGetUniformLocation(uiProgram_, "uUv");
    loc_.u_uColor = glGetUniformLocation(uiProgram_, "uColor");
    loc_.u_uRadius = glGetUniformLocation(uiProgram_, "uRadius");
    loc_.u_uTextured = glGetUniformLocation(uiProgram_, "uTextured");
    loc_.u_uSweep = glGetUniformLocation(uiProgram_, "uSweep");
    loc_.u_uScreen = glGetUniformLocation(uiProgram_, "uScreen");
    loc_.u_uTex = glGetUniformLocation(uiProgram_, "uTex");
    // Has to exist before the first triangle mesh is made, because MakeMesh points attributes 2 to
    // 7 at it.
    glGenBuffers(1, &instanceVbo_);
    // Two vertices of zeros only to set up the vertex array; DrawLinesAndColliders replaces the
    // contents for each strip.
    line_ = MakeMesh(std::vector<float>(12, 0.0f), GL_LINES);
    // The interface quad: two triangles over (0, 0)-(1, 1), positions only.
    const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &quad_.vao);
    glGenBuffers(1, &quad_.vbo);
    glBindVertexArray(quad_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Two floats per corner and no normal, so the quad fits only shaders that read a vec2 at
    // location 0: the interface's and the sky's.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    quad_.count = 6;
    quad_.mode = GL_TRIANGLES;
    return text_->Init(error);
}

// Draws one whole frame into the default framebuffer, starting with fresh statistics. The order is
// fixed: the world camera by camera, the widgets on top, and the text cache's end of frame after
// the last text has been drawn.
void GLRenderer::Render(World& world, int width, int height) {
    stats_ = {};
    ++renders_;
    // Forgets tracers that have gone: in render 10 an entry last seen in render 8 stays and one
    // from render 7 goes. The keys are object addresses, so old entries should not linger.
    std::erase_if(trails_, [&](const auto& entry) { return entry.second.seen < renders_ - 2; });
    viewportWidth_ = width;
    viewportHeight_ = height;
    std::vector<const Camera*> cameras;
    for (const Camera* c : world.FindAll<Camera>())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Lower depth draws first and is covered by what follows. The stable sort keeps cameras of
    // equal depth in the order the world lists them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // What every camera may draw, found once for all of them.
    GatherDrawn(world);
    // glClear respects the scissor rectangle, so a leftover one would leave part of the window
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    // A first camera that sees the whole screen clears it in its own colour: one clear, not two.
    const bool wholeFirst = !cameras.empty() && !cameras.front()->orthographic && cameras.front()->rect.x <= 0.0f &&
                            cameras.front()->rect.y <= 0.0f && cameras.front()->rect.x + cameras.front()->rect.width >= 1.0f &&
                            cameras.front()->rect.y + cameras.front()->rect.height >= 1.0f;
    // The blue matches a perspective camera's own clear below. The dark colour stays visible in
    // parts of the window that no camera covers.
    if (wholeFirst) glClearColor(0.55f, 0.7f, 0.86f, 1.0f);
    else glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bool first = true;
    for (const Camera* camera : cameras) {
        bool sky = false;
        const ViewportRect& r = camera->rect;
        // The rectangle is given in fractions of the window: x = 0.5 and width = 0.5 in a window
        // 1920 wide cover pixels 960 to 1919.
        glViewport(static_cast<int>(r.x * static_cast<float>(width)), static_cast<int>(r.y * static_cast<float>(height)),
                   static_cast<int>(r.width * static_cast<float>(width)), static_cast<int>(r.height * static_cast<float>(height)));
        // The full clear above has already done this camera's work, so it only claims the sky.
        // Just one camera per frame gets the sky, the first perspective one.
        if (first && !camera->orthographic && wholeFirst) {
            first = false;
            sky = true;
        } else if (first && !camera->orthographic) {
            // The first perspective camera covers only a part of the window or follows an
            // orthographic one. glClear ignores the viewport, so the scissor limits it to this
            // camera's rectangle and what lies around it survives.
            glClearColor(0.55f, 0.7f, 0.86f, 1.0f);
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<int>(r.x * static_cast<float>(width)), static_cast<int>(r.y * static_cast<float>(height)),
                      static_cast<int>(r.width * static_cast<float>(width)), static_cast<int>(r.height * static_cast<float>(height)));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            first = false;
            sky = true;
        } else {
            // Later cameras draw over the picture so far: the colour stays, and the depth goes so
            // that nothing already drawn can hide their shapes.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        DrawWorld(*camera, sky);
        ++stats_.cameras;
    }
    // Widgets are laid out for the whole window, while the last camera may have left a smaller
    // viewport.
    glViewport(0, 0, width, height);
    DrawWidgets(world, width, height);
    text_->EndFrame();
}

// Walks the object tree once per frame and keeps every object that could draw something, with its
// world matrix. The entries hold plain pointers into the world, so they are good only while its
// objects live; each Render fills the list afresh.
void GLRenderer::GatherDrawn(World& world) {
    drawn_.clear();
    const int ui = Layers::NameToLayer("UI");
    // World matrices are built down the tree, each from its parent's.
    std::vector<std::pair<const GameObject*, glm::mat4>> stack;
    for (const GameObject* root : world.AllRoots()) stack.emplace_back(root, glm::mat4(1.0f));
    while (!stack.empty()) {
        // A copy and not a reference, because the element is popped next and the pushes below may
        // move the stack's storage.
        const auto [object, parent] = stack.back();
        stack.pop_back();
        // The children are not pushed either, so an inactive object takes its whole subtree out.
        if (!object->ActiveInHierarchy()) continue;
        const Transform* t = object->GetTransform();
        const glm::mat4 placed = parent * Matrix4x4::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale()).m;
        // Leaves out the object alone: its children are still pushed below and judged by their own
        // layers.
        if (object->GetLayer() != ui) {
            Drawn drawn;
            drawn.object = object;
            drawn.world = placed;
            // The first of each kind, as GetComponent finds it.
            for (const auto& component : object->Components()) {
                // A component about to be destroyed must not take the place of a live one of the
                // same kind further on.
                if (component->IsPendingDestroy()) continue;
                const Component* c = component.get();
                // A failed cast gives null, so each slot stays open until the first match. A
                // disabled component does take its slot; whether it is enabled is checked when the
                // object is collected.
                if (drawn.renderer == nullptr) drawn.renderer = dynamic_cast<const Renderer*>(c);
                if (drawn.lines == nullptr) drawn.lines = dynamic_cast<const LineRenderer*>(c);
                if (drawn.effect == nullptr) drawn.effect = dynamic_cast<const ParticleEffect*>(c);
                if (drawn.decal == nullptr) drawn.decal = dynamic_cast<const Decal*>(c);
            }
            // The debug view draws colliders, which any object may have.
            if (drawn.renderer != nullptr || drawn.lines != nullptr || drawn.effect != nullptr || drawn.decal != nullptr || debugView_)
                drawn_.push_back(drawn);
        }
        for (std::size_t i = 0; i < object->ChildCount(); ++i) stack.emplace_back(object->GetChild(i), placed);
    }
}

// Fills instances_, colliders_ and lines_ for one camera from the list shared by all. The camera's
// axes are stored first because CollectParticles, reached through CollectObject, turns its squares
// by them.
void GLRenderer::CollectWorld(const Camera& camera) {
    const Transform* view = camera.GetGameObject()->GetTransform();
    cameraRight_ = G(view->Right());
    cameraUp_ = G(view->Up());
    cameraForward_ = G(view->Forward());
    instances_.clear();
    colliders_.clear();
    lines_.clear();
    for (const Drawn& drawn : drawn_) {
        const GameObject* object = drawn.object;
        // The camera's mask is applied here and not in GatherDrawn, since each camera may see
        // other layers.
        if (!camera.cullingMask.Contains(object->GetLayer())) continue;
        CollectObject(drawn);
        if (const LineRenderer* lines = drawn.lines; lines != nullptr && lines->IsActiveAndEnabled() && lines->PositionCount() > 1) {
            const Transform* t = object->GetTransform();
            LineStrip strip;
            // Turns a path into separate segments, as GL_LINES wants them: 4 points make 3
            // segments and 6 vertices, inner points being written twice. The constant normal only
            // fills the vertex layout; unlit shapes do not use it.
            for (int i = 0; i + 1 < lines->PositionCount(); ++i)
                for (const int k : {i, i + 1}) {
                    const Vec3 p = lines->useWorldSpace ? lines->GetPosition(k) : t->TransformPoint(lines->GetPosition(k));
                    strip.data.insert(strip.data.end(), {p.x, p.y, p.z, 0, 1, 0});
                }
            // Lines take the object's colour only if it also has a renderer, and are red
            // otherwise.
            strip.color = drawn.renderer != nullptr ? ObjectColor(*object, drawn.renderer) : Color(1.0f, 0.2f, 0.2f);
            lines_.push_back(std::move(strip));
        }
    }
}

// Draws the scene for one camera into the viewport Render has set, with the sky if `sky` is true.
// The shadow map must be drawn before the instances are culled, because a shape outside the view
// can still cast its shadow into it.
void GLRenderer::DrawWorld(const Camera& camera, bool sky) {
    const glm::mat4 viewProj = ViewProjection(camera);
    CollectWorld(camera);

    // Orthographic cameras get neither shadows nor haze.
    const ImageEffect* shadowEffect = camera.orthographic ? nullptr : EffectOf(camera, "Shadows");
    const bool shadows = shadowFbo_ != 0 && shadowEffect != nullptr;
    const glm::mat4 lightViewProj = shadows ? DrawShadowMap(camera, ShadowSizeOf(*shadowEffect)) : glm::mat4(1.0f);

    glEnable(GL_DEPTH_TEST);
    // Planes and particles are single-sided sheets that may be seen from behind; the fragment
    // shader turns their normals round.
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const Vec3 eye = camera.GetGameObject()->GetTransform()->GetPosition();
    // Thick enough to hide the far plane: at the drawn distance the haze is all but whole.
    const ImageEffect* fog = camera.orthographic ? nullptr : EffectOf(camera, "Fog");
    pass_.viewProj = viewProj;
    pass_.lightViewProj = lightViewProj;
    pass_.eye = G(eye);
    // With intensity 1 and a far plane at 100 m the density is 0.017. A shape at 100 m then has d
    // = 1.7 and is 1 - exp(-2.89), about 94 percent haze; at 50 m it is about half.
    pass_.fogDensity = fog != nullptr ? 1.7f * fog->intensity / std::max(camera.farClipPlane, 1.0f) : 0.0f;
    pass_.shadows = shadows;
    // pass_ has just changed, and the shadow pass may have bound its own program, so the next
    // group has to bind and fill its program again.
    boundVariant_ = -1;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture_ : 0);
    glActiveTexture(GL_TEXTURE0);

    // Counts only shapes the camera cannot see; what the shadow pass drops from its own copy is
    // not added.
    stats_.culled += Cull(instances_, viewProj);
    // Near shapes first, so that the depth test spares the shading of what they hide. A plane
    // is as near as its surface: of the ground's layers (a square on the ground, a road on the
    // square) the upper hides the lower.
    const glm::vec3 eyeAt = G(eye);
    for (Instance& i : instances_) {
        const glm::vec3 toEye = eyeAt - glm::vec3(i.model[3]);
        // The plane's normal axis still carries its scale, hence the division by its length. Seen
        // from 10 m above the ground and 50 m beside its centre, the ground's nearness is 10,
        // while the distance to its centre would say 51.
        const glm::vec3 up(i.model[1]);
        i.nearness = KindOfKey(i.mesh) == MeshKind::Plane ? std::abs(glm::dot(toEye, up)) / std::max(glm::length(up), 1e-6f)
                                                          : glm::length(toEye);
    }
    // DrawInstances sorts again by shading and mesh, but with a stable sort, so this near-to-far
    // order survives inside each group.
    std::sort(instances_.begin(), instances_.end(), [](const Instance& a, const Instance& b) { return a.nearness < b.nearness; });
    DrawInstances(instances_, false, sky ? &viewProj : nullptr);
    DrawLinesAndColliders();
    // The map must not stay bound for reading while the next camera draws into it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GLRenderer::DrawLinesAndColliders() {
    if (!lines_.empty()) {
        Instance unlit;
        // The 1 in y marks a shape as unlit, which makes UseWorldProgram pick variant 7.
        unlit.surface = glm::vec4(0, 1, 0, 0);
        UseWorldProgram(unlit);
        glEnable(GL_BLEND);
    }
    for (LineStrip& strip : lines_) {
        // All strips share one buffer. Each upload replaces its whole contents, so every strip is
        // drawn before the next one is loaded.
        glBindBuffer(GL_ARRAY_BUFFER, line_.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(strip.data.size() * sizeof(float)), strip.data.data(), GL_DYNAMIC_DRAW);
        // Copies the handles only to set this strip's vertex count without changing line_; both
        // refer to the same GL objects.
        Mesh mesh = line_;
        mesh.count = static_cast<int>(strip.data.size() / 6);
        DrawLines(mesh, strip.color);
    }
    if (!colliders_.empty()) {
        // The debug view: every collider as a wire frame over the world.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawInstances(colliders_, false);
        // The polygon mode is global, so left at GL_LINE it would turn every later triangle, the
        // widgets' included, into wire.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
}

// Fills the pixels no opaque shape has covered. DrawInstances calls it after the opaque shapes, so
// the sky shader does not run for pixels that are hidden anyway, and before the translucent ones,
// which blend over it.
void GLRenderer::DrawSky(const glm::mat4& viewProj) {
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly the cleared value of 1, so the default GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    // The sky must not write depth, being only a background for what is still to come.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(skyProgram_);
    // The shader takes each corner on the near and far planes back into the world; the difference
    // between the two points is the view direction there.
    const glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(loc_.s_uInverseViewProj, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(loc_.s_uSunDir, 1, glm::value_ptr(kSunDir));
    glUniform3fv(loc_.s_uHorizon, 1, glm::value_ptr(kHorizon));
    glUniform3fv(loc_.s_uZenith, 1, glm::value_ptr(kZenith));
    glBindVertexArray(quad_.vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats_.drawCalls;
    stats_.triangles += 2;
    // The other passes expect GL_LESS and depth writes, and do not all set them themselves.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // The sky's program is now current, so the next world group must not assume its own still is.
    boundVariant_ = -1;
}

// Renders the depth of the opaque shapes as the sun sees them and returns the matrix that takes
// world points into that map. It reads instances_ while they are still unculled, and leaves the
// framebuffer and the viewport as the world pass needs them.
glm::mat4 GLRenderer::DrawShadowMap(const Camera& camera, int size) {
    if (size != shadowSize_) {
        // The framebuffer keeps the texture; only its storage changes.
        shadowSize_ = size;
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    const Transform* t = camera.GetGameObject()->GetTransform();
    // Centred a little ahead of the camera, on the ground, where the battle is.
    glm::vec3 ahead = G(t->Forward());
    // Only the heading matters, not the tilt. Looking straight up or down leaves almost no length,
    // and the guard on the next line then skips the normalisation, so the map is centred below the
    // camera.
    ahead.y = 0;
    if (glm::length(ahead) > 1e-4f) ahead = glm::normalize(ahead);
    // 0.6 * 36 = 21.6 m ahead, so the map reaches about 57 m in front of the camera and 14 m
    // behind it.
    glm::vec3 focus = G(t->GetPosition()) + ahead * (kShadowReach * 0.6f);
    focus.y = 0;
    // Whole texels only, so the shadows' edges stay put while the camera moves.
    const float texel = 2 * kShadowReach / static_cast<float>(size);
    focus = glm::floor(focus / texel) * texel;
    // The sun's eye stands 120 m from the focus along its direction. With the depth range of 1 to
    // 260 m below, casters up to 119 m towards the sun and receivers 140 m beyond the focus fit
    // in.
    const glm::mat4 view = glm::lookAt(focus + kSunDir * 120.0f, focus, glm::vec3(0, 1, 0));
    const glm::mat4 lightViewProj = glm::ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 1.0f, 260.0f) * view;

    std::vector<Instance> casters;
    casters.reserve(instances_.size());
    // Translucent and unlit shapes (particles, tracers, decals) cast no shadow. Planes cast none
    // either: they are the ground that receives it.
    for (const Instance& i : instances_)
        if (i.color.a >= 0.999f && i.surface.y < 0.5f && KindOfKey(i.mesh) != MeshKind::Plane) casters.push_back(i);
    Cull(casters, lightViewProj);

    // Render has set the viewport to the camera's rectangle, which has to come back once the map's
    // square one has been used.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, size, size);
    stats_.shadowMapSize = size;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(loc_.d_uLightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    // The shadow program stays bound throughout, since a shadow pass skips the choice of world
    // programs.
    DrawInstances(casters, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return lightViewProj;
}

// Expects the unlit world program to be current and `mesh` to come from MakeMesh with GL_LINES,
// which leaves attributes 2 to 7 disabled. A disabled attribute reads the constant set here, for
// every vertex.
void GLRenderer::DrawLines(const Mesh& mesh, Color color) {
    glBindVertexArray(mesh.vao);
    // The instance attributes are off for lines: constant identity placement, the colour, unlit.
    glVertexAttrib4f(2, 1, 0, 0, 0);
    glVertexAttrib4f(3, 0, 1, 0, 0);
    glVertexAttrib4f(4, 0, 0, 1, 0);
    glVertexAttrib4f(5, 0, 0, 0, 1);
    glVertexAttrib4f(6, color.r, color.g, color.b, color.a);
    glVertexAttrib4f(7, 0, 1, 0, 0);
    glDrawArrays(mesh.mode, 0, mesh.count);
    ++stats_.drawCalls;
}

// Opaque instances first, then the translucent ones, each pass one instanced draw per mesh and
// shading. Opaque planes come after the other opaque shapes: the ground lies behind what
// stands on it.
void GLRenderer::DrawInstances(std::vector<Instance>& instances, bool shadowPass, const glm::mat4* skyViewProj) {
    // Even with nothing to draw the background is owed, or the camera would show only its clear
    // colour.
    if (instances.empty()) {
        if (skyViewProj != nullptr) DrawSky(*skyViewProj);
        return;
    }
    // The shadow map needs depth alone: one draw per mesh whatever the shading.
    auto variant = [&](const Instance& i) { return shadowPass ? 0 : WorldVariant(i.surface, pass_.shadows, pass_.fogDensity > 0.0f); };
    // Sorts by translucency, then planes, then shading, then mesh, so equal draws lie side by side
    // and form groups. It has to be stable to keep the near-to-far order from DrawWorld among
    // equals.
    std::stable_sort(instances.begin(), instances.end(), [&](const Instance& a, const Instance& b) {
        // The same 0.999 divides the two kinds throughout. Particles and tracers cap their alpha
        // at 0.998 to be sure of landing among the translucent ones.
        const bool ta = a.color.a < 0.999f, tb = b.color.a < 0.999f;
        if (ta != tb) return tb;
        const bool pa = !ta && KindOfKey(a.mesh) == MeshKind::Plane, pb = !tb && KindOfKey(b.mesh) == MeshKind::Plane;
        if (pa != pb) return pb;
        const int va = variant(a), vb = variant(b);
        return va != vb ? va < vb : a.mesh < b.mesh;
    });
    std::vector<float> data;
    data.reserve(instances.size() * kInstanceFloats);
    for (const Instance& i : instances) {
        // GLM's sixteen floats lie column by column, just as attributes 2 to 5 read them.
        const float* m = glm::value_ptr(i.model);
        data.insert(data.end(), m, m + 16);
        data.insert(data.end(), {i.color.r, i.color.g, i.color.b, i.color.a, i.surface.x, i.surface.y, i.surface.z, i.surface.w});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // All groups go up in one piece, with new storage each time, so the driver need not wait for
    // draws still using the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    // Starts as done when no sky is wanted, so both places that draw it can test the one flag.
    bool skyDrawn = skyViewProj == nullptr;
    for (std::size_t first = 0; first < instances.size();) {
        std::size_t last = first + 1;
        const bool translucent = instances[first].color.a < 0.999f;
        // The first translucent group is the border between the two kinds: everything opaque has
        // been drawn, and what follows has to blend with the sky behind it.
        if (translucent && !skyDrawn) {
            DrawSky(*skyViewProj);
            skyDrawn = true;
        }
        const int shading = variant(instances[first]);
        // Extends the group over its neighbours with the same mesh, translucency and shading, as
        // one draw call can have only one of each.
        while (last < instances.size() && instances[last].mesh == instances[first].mesh &&
               (instances[last].color.a < 0.999f) == translucent && variant(instances[last]) == shading)
            ++last;
        if (!shadowPass) {
            // A variant that did not build leaves its shapes out and the rest of the frame goes
            // on.
            if (!UseWorldProgram(instances[first])) {
                first = last;
                continue;
            }
            // Opaque shapes overwrite: blending would read every pixel back for nothing.
            if (translucent) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        const Mesh& mesh = MeshOf(instances[first].mesh);
        glBindVertexArray(mesh.vao);
        // The calls below record whichever buffer is bound here, and binding a vertex array does
        // not bring its buffer back.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // GL 3.3 has no base instance: the instance attributes point at this group's rows.
        for (unsigned int k = 0; k < kInstanceVectors; ++k)
            glVertexAttribPointer(2 + k, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>((first * kInstanceFloats + k * 4) * sizeof(float)));
        // Translucent shapes are tested against depth but leave none, so that they do not hide one
        // another.
        glDepthMask(translucent ? GL_FALSE : GL_TRUE);
        const int count = static_cast<int>(last - first);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, count);
        ++stats_.drawCalls;
        // `count` is instances: a mesh of 36 vertices drawn 10 times adds 12 * 10 = 120 triangles.
        stats_.triangles += mesh.count / 3 * count;
        if (!shadowPass) stats_.shapes += count;
        first = last;
    }
    // glClear skips the depth buffer while its mask is off, so the next camera would keep stale
    // depth without this.
    glDepthMask(GL_TRUE);
    // Reached when every instance was opaque, so the sky comes last of all.
    if (!skyDrawn) DrawSky(*skyViewProj);
}

// Adds what one object shows to the camera's lists: its renderer's shape, its colliders in the
// debug view, and either its effect or its decal. An enabled effect comes first, and the decal on
// the same object is then not drawn.
void GLRenderer::CollectObject(const Drawn& drawn) {
    const GameObject& object = *drawn.object;
    const glm::mat4& world = drawn.world;
    // The default surface is unlit, which the colliders and decals use; only the renderer's shape
    // passes a lit one.
    auto add = [](std::vector<Instance>& to, MeshKind kind, Vec3 size, const glm::mat4& placed, Color c,
                  glm::vec4 surface = glm::vec4(0, 1, 0, 0)) {
        // A plane's height does not matter and a flat axis would lose the normals.
        const Vec3 scale = kind == MeshKind::Plane ? Vec3(size.x, 1.0f, size.z) : Vec3::Max(size, Vec3::One() * 1e-4f);
        // The key is made from the size as given, the matrix from the limited one. Nearness stays
        // 0 here, since DrawWorld computes it after culling.
        to.push_back({MeshKey(kind, size), placed * glm::scale(glm::mat4(1.0f), G(scale)), c, surface, 0.0f});
    };
    // The centre is applied inside the object's own space, so it turns and scales with the object.
    if (const Renderer* renderer = drawn.renderer; renderer != nullptr && renderer->IsActiveAndEnabled())
        add(instances_, renderer->mesh, renderer->size, world * glm::translate(glm::mat4(1.0f), G(renderer->center)),
            ObjectColor(object, renderer), glm::vec4(SurfaceOf(renderer->material.surface), 0, 0, 0));
    if (debugView_) {
        const Color color = LayerColor(object);
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider == nullptr || component->IsPendingDestroy() || !collider->IsActiveAndEnabled()) continue;
            // The shape is already in world space, so its placement is built from its own centre
            // and rotation, and the object's matrix must not be applied again.
            const ColliderShape s = collider->GetWorldShape();
            const glm::mat4 at = glm::translate(glm::mat4(1.0f), G(s.center)) * Basis(s.rotation);
            switch (s.kind) {
                case ColliderShape::Kind::Box: add(colliders_, MeshKind::Box, s.halfExtents * 2.0f, at, color); break;
                case ColliderShape::Kind::Sphere: add(colliders_, MeshKind::Sphere, Vec3::One() * (2 * s.radius), at, color); break;
                case ColliderShape::Kind::Capsule: {
                    // The segment joins the centres of the two round ends, so a radius is added at
                    // each: ends 1 m apart with a radius of 0.5 make a capsule 2 m tall.
                    const float length = Vec3::Distance(s.segmentA, s.segmentB);
                    const glm::mat4 mid = glm::translate(glm::mat4(1.0f), (G(s.segmentA) + G(s.segmentB)) * 0.5f) * Basis(s.rotation);
                    add(colliders_, MeshKind::Capsule, Vec3(2 * s.radius, length + 2 * s.radius, 2 * s.radius), mid, color);
                    break;
                }
            }
        }
    }
    if (const ParticleEffect* effect = drawn.effect; effect != nullptr && effect->IsActiveAndEnabled()) {
        // A tracer is collected whether or not it is playing, because its streak comes from the
        // object's movement and not from the effect's clock.
        if (effect->kind == ParticleKind::Tracer) CollectTracer(object, *effect, glm::vec3(world[3]));
        else if (effect->IsPlaying() && effect->kind != ParticleKind::None) CollectParticles(*effect, world);
    } else if (const Decal* decal = drawn.decal; decal != nullptr && decal->IsActiveAndEnabled()) {
        // A decal keeps its own size whatever the object's scale.
        const Transform* t = object.GetTransform();
        const glm::mat4 placed = glm::translate(glm::mat4(1.0f), G(t->GetPosition())) * Basis(t->GetRotation());
        // Flattened to 2 percent of its depth, so it shows as a thin slab on the surface.
        add(instances_, MeshKind::Box, Vec3::Scale(decal->size, Vec3(1, 1, 0.02f)), placed, Color(0.15f, 0.12f, 0.1f));
    }
}

namespace {

// A fixed random number in [0, 1) for particle `i` of a run (no state: each frame recomputes).
float Random01(int i, int run, int salt) {
    // Unsigned arithmetic wraps by definition, so the same three inputs give the same number on
    // every machine. A different `salt` gives a particle another, independent-looking value for
    // each of its properties.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ static_cast<std::uint32_t>(run) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 itself is
    // never reached.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Proportions, not absolute values: they are applied on top of the effect's own size, speed and
// colour.
struct ParticleLook {
    float spread;  // how far directions scatter around the effect's axis
    float grow;    // size at the end of the run over the size at its start
    float fade;    // opacity at the end of the run over its start
};

// Every entry ends at opacity 0, so each kind has vanished at the end of its run. Unlisted kinds
// keep their size.
ParticleLook LookOf(ParticleKind kind) {
    switch (kind) {
        case ParticleKind::Flash: return {0.35f, 0.3f, 0.0f};
        case ParticleKind::Blood: return {0.8f, 0.6f, 0.0f};
        case ParticleKind::Dust: return {0.9f, 3.0f, 0.0f};
        case ParticleKind::Spark: return {1.0f, 0.2f, 0.0f};
        case ParticleKind::Fire: return {1.3f, 2.2f, 0.0f};
        case ParticleKind::Smoke: return {1.0f, 4.0f, 0.0f};
        default: return {1.0f, 1.0f, 0.0f};
    }
}

}  // namespace

// Computes each particle afresh from the effect's time and run number, with nothing stored between
// frames. A second camera in the same frame therefore gets the same particles, turned towards
// itself.
void GLRenderer::CollectParticles(const ParticleEffect& effect, const glm::mat4& world) {
    const float duration = std::max(effect.duration, 1e-3f);
    const float time = effect.Time();
    // The share of the run that has passed, 0 to 1, which drives size and opacity; the movement
    // below uses the time in seconds.
    const float u = std::clamp(time / duration, 0.0f, 1.0f);
    const ParticleLook look = LookOf(effect.kind);
    const glm::vec3 origin(world[3]);
    // Normalising a vector of no length would give NaN, which an object scaled to zero could
    // cause; the fallback stands in for it.
    auto unit = [](glm::vec3 v, glm::vec3 fallback) { return glm::length(v) > 1e-6f ? glm::normalize(v) : fallback; };
    // A muzzle flash leaves along the weapon's forward, the rest along the effect's up (a hit's normal).
    const glm::vec3 axis = effect.kind == ParticleKind::Flash ? unit(glm::vec3(world[2]), glm::vec3(0, 0, 1))
                                                               : unit(glm::vec3(world[1]), glm::vec3(0, 1, 0));
    // At most 64 squares per effect, and none for a negative count.
    const int count = std::clamp(effect.count, 0, 64);
    for (int i = 0; i < count; ++i) {
        const float a = Random01(i, effect.PlayCount(), 1) * 2 * kPi;
        // A height drawn evenly from -1 to 1 together with an even angle spreads the directions
        // evenly over the sphere; two even angles would crowd them at the poles.
        const float z = Random01(i, effect.PlayCount(), 2) * 2 - 1;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        const glm::vec3 scatter(r * std::cos(a), z, r * std::sin(a));
        // A small spread keeps close to the axis, and a spread above 1 lets some particles fly
        // backwards. Should axis and scatter cancel out, the axis itself is used.
        const glm::vec3 dir = unit(axis + scatter * look.spread, axis);
        const float speed = effect.speed * (0.5f + Random01(i, effect.PlayCount(), 3));
        // The path of a throw in closed form: straight flight less half of gravity times the time
        // squared. A negative gravity makes particles rise.
        const glm::vec3 at = origin + dir * speed * time + glm::vec3(0, -0.5f * effect.gravity * time * time, 0);
        // Each particle has its own 0.7 to 1.3 of the size, times the growth so far: smoke, which
        // grows to 4, stands at 1 + 3 * 0.5 = 2.5 halfway.
        const float size = effect.size * (0.7f + 0.6f * Random01(i, effect.PlayCount(), 4)) * (1 + (look.grow - 1) * u);
        Color c = effect.color;
        // Falls linearly from 1 to look.fade; with a fade of 0 a quarter of the run leaves 0.75.
        c.a *= (1 - u) + look.fade * u;
        if (effect.kind == ParticleKind::Fire) {
            // A fireball for the first third of the run, then the smoke it leaves, rising and spreading.
            const float smoke = std::clamp((u - 0.2f) / 0.25f, 0.0f, 1.0f);
            // Fades the colour to grey as `smoke` goes from 0 at u = 0.2 to 1 at u = 0.45. Opacity
            // is reduced a second time here: at u = 0.5 the colour's alpha is multiplied by 0.5 *
            // 0.5 * 0.7 = 0.175.
            c = Color(c.r + (0.3f - c.r) * smoke, c.g + (0.29f - c.g) * smoke, c.b + (0.28f - c.b) * smoke,
                      c.a * (1 - u) * (1 - 0.3f * smoke));
        }
        if (c.a <= 0.01f || size <= 1e-4f) continue;
        glm::mat4 m(1.0f);
        // The plane mesh faces the camera: x along its right, z along its up.
        m[0] = glm::vec4(cameraRight_ * size, 0);
        // The plane's normal axis looks back at the camera. It stays unscaled, as a plane has no
        // thickness.
        m[1] = glm::vec4(-cameraForward_, 0);
        m[2] = glm::vec4(cameraUp_ * size, 0);
        m[3] = glm::vec4(at, 1);
        // Just under the 0.999 limit, so that a full-strength particle is still blended and its
        // soft edge shows.
        c.a = std::min(c.a, 0.998f);
        // Surface number 7 asks the unlit shader for the round spot; other unlit shapes use 0 and
        // are drawn as plain colour.
        instances_.push_back({static_cast<int>(MeshKind::Plane), m, c, glm::vec4(7, 1, 0, 0), 0.0f});
    }
}

// Draws a streak along the way the object has moved between frames, remembered in trails_ by the
// object's address.
void GLRenderer::CollectTracer(const GameObject& object, const ParticleEffect& effect, glm::vec3 position) {
    Trail& trail = trails_[&object];
    // A tracer not seen in the previous render starts anew at its present place. Otherwise an
    // object that was hidden and shown again elsewhere would draw a streak across the gap.
    if (trail.seen < renders_ - 1) trail = {position, position, renders_};
    // Only a real move shifts the two points. A second camera in the same frame passes the same
    // position and so gets the same streak, not one of no length.
    if (glm::length(position - trail.current) > 1e-5f) {
        trail.previous = trail.current;
        trail.current = position;
    }
    trail.seen = renders_;
    glm::vec3 streak = trail.current - trail.previous;
    // Limits how long a fast shot looks: a step of 10 m shows as its last 6 m.
    const float length = std::min(glm::length(streak), 6.0f);
    // Also protects the normalisation below, which needs a streak of some length.
    if (length < 0.05f) return;
    streak = glm::normalize(streak);
    // The cross product with the vertical vanishes for a streak going straight up or down, so the
    // x axis serves as its side.
    const glm::vec3 side = glm::length(glm::cross(streak, glm::vec3(0, 1, 0))) > 1e-3f ? glm::normalize(glm::cross(streak, glm::vec3(0, 1, 0)))
                                                                                    : glm::vec3(1, 0, 0);
    const glm::vec3 up = glm::cross(side, streak);
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(side * effect.size, 0);
    m[1] = glm::vec4(up * effect.size, 0);
    m[2] = glm::vec4(streak * length, 0);
    // The box is centred on its position, so it is moved back by half its length to put its front
    // end at the object.
    m[3] = glm::vec4(trail.current - streak * (length * 0.5f), 1);
    Color c = effect.color;
    c.a = std::min(c.a, 0.998f);
    instances_.push_back({static_cast<int>(MeshKind::Box), m, c, glm::vec4(0, 1, 0, 0), 0.0f});
}

// Draws the widgets in the order of the list, later ones over earlier ones, without depth. It
// binds the program, the quad and texture unit 0 once, and DrawRect relies on all three.
void GLRenderer::DrawWidgets(World& world, int width, int height) {
    const ui::DrawList list = ui::CollectDrawList(world, width, height, pictures_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Colour blends as usual, while alpha is accumulated with a factor of one, so translucent
    // widgets do not thin out the alpha already in the framebuffer.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    glUniform2f(loc_.u_uScreen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(loc_.u_uTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quad_.vao);
    for (const ui::DrawnWidget& entry : list.entries) DrawWidget(entry);
    // The last widget may have been clipped, and its scissor would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// Draws one rectangle in window pixels with y pointing up. Texture 0 means plain colour; the
// default program state set up by DrawWidgets has to be in place.
void GLRenderer::DrawRect(float x, float y, float w, float h, Color color, float radius, unsigned int texture, Vec2 uv0, Vec2 uv1) {
    // Empty and practically invisible rectangles cost no draw call and are not counted.
    if (w <= 0 || h <= 0 || color.a <= 0.003f) return;
    glUniform4f(loc_.u_uRect, x, y, w, h);
    glUniform4f(loc_.u_uUv, uv0.x, uv0.y, uv1.x, uv1.y);
    glUniform4f(loc_.u_uColor, color.r, color.g, color.b, color.a);
    // A radius beyond half the shorter side would make the corners overlap: asking 16 for a bar of
    // 100 by 20 gives 10.
    glUniform1f(loc_.u_uRadius, std::min(radius, std::min(w, h) * 0.5f));
    glUniform1i(loc_.u_uTextured, texture != 0 ? 1 : 0);
    // Taken from a member and not a parameter: it applies to every rectangle until changed, so a
    // radial fill has to put it back to 1.
    glUniform1f(loc_.u_uSweep, sweep_);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats_.uiDrawCalls;
    stats_.uiTriangles += 2;
}

namespace {

// SVG icons are rasterised at the drawn size, rounded up to a few steps so that a tween or a
// resize does not make a texture per frame.
int SvgStep(float pixels) {
    // Each step is half as large again: 16, 24, 36, 54, 81, 121 and so on. A picture drawn at 100
    // pixels is therefore made at 121, and stays so while it is drawn between 82 and 121.
    int step = 16;
    while (step < 2048 && static_cast<float>(step) < pixels) step += step / 2;
    return std::min(step, 2048);
}

}  // namespace

// Returns the texture for an interface picture, loading it on first use, or null if the name is
// empty or the file gives no image. A PNG has one texture, an SVG one for each size step and shape
// it is drawn in.
const GLRenderer::Icon* GLRenderer::IconOf(const std::string& file, float width, float height) {
    if (file.empty()) return nullptr;
    if (!ui::IsSvgPicture(file)) {
        if (auto it = icons_.find(file); it != icons_.end()) return it->second.texture != 0 ? &it->second : nullptr;
        // The lookup creates the entry before the upload, so a file that cannot be read stays
        // known with texture 0 and is not tried again on each frame.
        return Upload(icons_[file], ReadPng(file));
    }
    // The longer side picks the step; the other follows the drawn shape.
    const float longer = std::max({width, height, 1.0f});
    const int step = SvgStep(longer);
    // Drawn at 200 by 50, the step is 271, so the texture is 271 wide and 271 * 50 / 200, rounded
    // to 68, high. At least one pixel remains on each side, however thin the shape.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(step) * std::max(width, 1.0f) / longer)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(step) * std::max(height, 1.0f) / longer)));
    const std::string key = file + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = icons_.find(key); it != icons_.end()) return it->second.texture != 0 ? &it->second : nullptr;
    return Upload(icons_[key], ReadSvg(file, w, h));
}

// The prefix keeps paths apart from the names IconOf uses in the same map. A file is read once, so
// later changes to it under the same path do not show.
const GLRenderer::Icon* GLRenderer::PictureOf(const std::string& path) {
    const std::string key = "file:" + path;
    if (auto it = icons_.find(key); it != icons_.end()) return it->second.texture != 0 ? &it->second : nullptr;
    return Upload(icons_[key], ReadPng(path));
}

// Fills an existing cache entry and returns it. An empty image leaves the entry's texture at 0,
// which the callers read as a failed load.
const GLRenderer::Icon* GLRenderer::Upload(Icon& icon, const Image& image) {
    if (image.Empty()) return nullptr;
    icon.width = image.width;
    icon.height = image.height;
    glGenTextures(1, &icon.texture);
    glBindTexture(GL_TEXTURE_2D, icon.texture);
    // There are no mipmaps, and the default minifying filter needs them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return &icon;
}

// Draws a laid-out text run by run, each run from its own cached texture. Here y points up, so the
// lines go down from `top`: in a rectangle 100 high with a text height of 40, the first line
// starts at 70.
void GLRenderer::DrawText(const ui::TextLayout& layout, float x, float y, float h, Color base, float alpha) {
    // The block of lines is centred on the rectangle's height; each line sits where the layout puts it.
    float top = y + h * 0.5f + layout.Height() * 0.5f;
    for (const ui::TextLine& line : layout.lines) {
        float pen = x + line.x;
        for (const ui::TextRun& run : line.runs) {
            const TextTexture* texture = text_->Line(run.text, layout.pixelSize);
            // A run without a texture is passed over and the pen stays where it is.
            if (texture == nullptr) continue;
            Color c = run.colored ? run.color : base;
            // A coloured run keeps its own opacity but is still dimmed by the label's: 0.5 in the
            // run, 0.8 in the label and a widget alpha of 1 give 0.4.
            c.a = (run.colored ? run.color.a * base.a : base.a) * alpha;
            const float th = static_cast<float>(texture->height);
            // Centres the texture in the line's height, whichever of the two is larger. The
            // texture coordinates are flipped because the first row of the bitmap is its top.
            DrawRect(pen, top - layout.lineHeight + (layout.lineHeight - th) * 0.5f, static_cast<float>(texture->width), th, c, 0,
                     texture->texture, {0, 1}, {1, 0});
            pen += static_cast<float>(texture->width);
            ++stats_.texts;
        }
        top -= layout.lineHeight;
    }
}

// Draws one entry of the list in the way entry.as says. The simple kinds return from the switch,
// and pictures go on to the sprite and texture code after it.
void GLRenderer::DrawWidget(const ui::DrawnWidget& entry) {
    const float x = entry.rect.x, y = entry.rect.y, w = entry.rect.width, h = entry.rect.height;
    // Both branches set the scissor state, because the previous entry may have left it on. The
    // clip rectangle has the same origin as the widgets, the lower left corner.
    if (entry.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(entry.clip.x), static_cast<int>(entry.clip.y), static_cast<int>(entry.clip.width),
                  static_cast<int>(entry.clip.height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (entry.as == ui::DrawnAs::Nothing) return;
    if (entry.as == ui::DrawnAs::Backdrop) {
        // A backdrop takes its opacity from entry.panel; entry.widget is not read before this case
        // and the empty one have returned.
        DrawRect(x, y, w, h, Color(0.0f, 0.0f, 0.0f, 0.6f * entry.panel->FinalAlpha()), 0, 0);
        return;
    }
    const ui::Widget& widget = *entry.widget;
    const float alpha = widget.FinalAlpha();
    ++stats_.widgets;
    Color tint = widget.color;
    tint.a *= alpha;
    switch (entry.as) {
        case ui::DrawnAs::Text: {
            const auto& label = static_cast<const ui::Label&>(widget);
            // Gets the untinted colour and the alpha separately, since DrawText multiplies them
            // itself; passing `tint` would apply the alpha twice.
            DrawText(ui::LayoutLabel(label, w, h, ui::PixelsPerUnit(widget, h), text::Font::Shared()), x, y, h, widget.color, alpha);
            return;
        }
        case ui::DrawnAs::Plate: {
            const Color c = widget.color;
            // The widget's colour only shades the plate: white gives (0.23, 0.45, 0.67) and black
            // a dark grey of 0.05, both at 0.92 of the widget's opacity.
            const Color face(0.18f * c.r + 0.05f, 0.4f * c.g + 0.05f, 0.62f * c.b + 0.05f, 0.92f * tint.a);
            // The corners are a quarter of the shorter side, up to 16 pixels: a plate of 200 by 40
            // gets 10.
            DrawRect(x, y, w, h, face, std::min(std::min(w, h) * 0.25f, 16.0f), 0);
            return;
        }
        case ui::DrawnAs::StandIn:
            DrawRect(x, y, w, h, tint, std::min(std::min(w, h) * 0.12f, 14.0f), 0);
            return;
        case ui::DrawnAs::Rect:
            DrawRect(x, y, w, h, tint, 0, 0);
            return;
        case ui::DrawnAs::Picture:
        case ui::DrawnAs::Backdrop:
        case ui::DrawnAs::Nothing:
            break;
    }
    if (const auto* sprite = dynamic_cast<const ui::Sprite*>(&widget)) {
        // The fill amount counts only for filled sprites; the other types are drawn whole whatever
        // it says.
        const float fill = sprite->type == ui::Sprite::Type::Filled ? std::clamp(sprite->FillAmount(), 0.0f, 1.0f) : 1.0f;
        const Icon* icon = IconOf(entry.picture, w, h);
        if (fill < 1.0f && sprite->fillMethod == ui::Sprite::FillMethod::Radial) {
            // Set for this one rectangle and put back right after, because every DrawRect reads
            // it. The rectangle keeps its full size, and the shader discards the part beyond the
            // sweep.
            sweep_ = fill;
            DrawRect(x, y, w, h, tint, 0, icon != nullptr ? icon->texture : 0, {0, 1}, {1, 0});
            sweep_ = 1.0f;
            return;
        }
        // A sprite whose picture cannot be loaded still shows its place and fill as a rounded
        // rectangle in its tint.
        if (icon == nullptr) {
            DrawRect(x, y, w * fill, h, tint, std::min(std::min(w, h) * 0.12f, 14.0f), 0);
            return;
        }
        if (sprite->type == ui::Sprite::Type::Sliced) {
            // The border keeps its size in the sprite's units at any size or scale.
            const Vec2 picture(static_cast<float>(icon->width), static_cast<float>(icon->height));
            // Each piece brings its own rectangle and texture coordinates, so the corners can keep
            // their size while the edges and the middle stretch.
            for (const ui::SlicePiece& piece : ui::NineSlice({x, y, w, h}, picture, sprite->Border(), ui::PixelsPerUnit(widget, h)))
                DrawRect(piece.rect.x, piece.rect.y, piece.rect.width, piece.rect.height, tint, 0, icon->texture, piece.uv0, piece.uv1);
            return;
        }
        // The rectangle and the texture are cut by the same share, so the picture is not squeezed:
        // a fill of 0.25 on 200 pixels draws 50 pixels with the left quarter of the picture.
        DrawRect(x, y, w * fill, h, tint, 0, icon->texture, {0, 1}, {fill, 0});
        return;
    }
    // An unchecked cast: entries drawn as a picture have to be either a Sprite, handled above, or
    // a Texture.
    const auto& texture = static_cast<const ui::Texture&>(widget);
    if (const Picture* picture = texture.GetPicture()) {
        if (const Icon* icon = PictureOf(picture->Path())) {
            DrawRect(x, y, w, h, tint, 0, icon->texture, {0, 1}, {1, 0});
            return;
        }
    }
    // Reached when the texture has no picture or its file could not be loaded: the widget's colour
    // alone fills the rectangle.
    DrawRect(x, y, w, h, tint, 0, 0);
}

// Copies the framebuffer's lower left width by height pixels into an opaque image with the top row
// first.
Image GLRenderer::ReadPixels(int width, int height) const {
    Image image;
    image.width = width;
    image.height = height;
    // Converted before multiplying, so the product is computed in size_t and not in int.
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // OpenGL delivers the bottom row first. With a height of 3, row 0 of the image comes from row
    // 2 of what was read.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * stride], stride, &image.rgba[static_cast<std::size_t>(y) * stride]);
    // The framebuffer's alpha is a leftover of blending and would make parts of a saved picture
    // transparent.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine::window

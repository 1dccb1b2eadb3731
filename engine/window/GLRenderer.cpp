#include "engine/window/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Decal.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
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

// Instanced: each instance brings its model matrix and colour.
const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
    // The inverse transpose of rotation times scale: each axis divided by its squared length.
    mat3 m = mat3(iModel);
    mat3 normalMatrix = mat3(m[0] / max(dot(m[0], m[0]), 1e-12), m[1] / max(dot(m[1], m[1]), 1e-12),
                             m[2] / max(dot(m[2], m[2]), 1e-12));
    vNormal = normalMatrix * aNormal;
    vColor = iColor;
    gl_Position = uViewProj * iModel * vec4(aPos, 1.0);
}
)";

const char* const kWorldFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform int uLit;
out vec4 oColor;
void main() {
    float light = 1.0;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        light = 0.45 + 0.55 * max(dot(n, normalize(vec3(0.35, 0.8, -0.45))), 0.0);
    }
    oColor = vec4(vColor.rgb * light, vColor.a);
}
)";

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
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 c = uColor;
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

unsigned int Compile(unsigned int kind, const char* source, std::string& error) {
    const unsigned int shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned int Link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned int vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (vs == 0) return 0;
    const unsigned int fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return 0;
    }
    const unsigned int program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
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
    return kind == MeshKind::Capsule ? 1000 + CapsuleRatio(size) : static_cast<int>(kind);
}

MeshKind KindOfKey(int key) { return key >= 1000 ? MeshKind::Capsule : static_cast<MeshKind>(key); }

// Per instance: the model matrix, the colour, and the surface parameters.
constexpr int kInstanceFloats = 24;
constexpr unsigned int kInstanceVectors = 6;

glm::vec3 G(Vec3 v) { return {v.x, v.y, v.z}; }

// The rotation's axes as the columns of a matrix (the engine's own quaternion maths).
glm::mat4 Basis(Quat q) {
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(G(q * Vec3(1, 0, 0)), 0);
    m[1] = glm::vec4(G(q * Vec3(0, 1, 0)), 0);
    m[2] = glm::vec4(G(q * Vec3(0, 0, 1)), 0);
    return m;
}

// World → clip space of a camera: left-handed, looking along +Z, as Camera's own maths.
glm::mat4 ViewProjection(const Camera& camera) {
    const Transform* t = camera.GetGameObject()->GetTransform();
    const glm::mat4 view = glm::transpose(Basis(t->GetRotation())) * glm::translate(glm::mat4(1.0f), -G(t->GetPosition()));
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    const float aspect = camera.Aspect();
    glm::mat4 p(0.0f);
    if (camera.orthographic) {
        const float h = std::max(camera.orthographicSize, 1e-4f);
        p[0][0] = 1.0f / (h * aspect);
        p[1][1] = 1.0f / h;
        p[2][2] = 2.0f / (f - n);
        p[3][2] = -(f + n) / (f - n);
        p[3][3] = 1.0f;
    } else {
        const float k = 1.0f / std::tan(camera.fieldOfView * kPi / 360.0f);
        p[0][0] = k / aspect;
        p[1][1] = k;
        p[2][2] = (f + n) / (f - n);
        p[3][2] = -2.0f * f * n / (f - n);
        p[2][3] = 1.0f;
    }
    return p * view;
}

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

Color ObjectColor(const GameObject& object) {
    if (const Renderer* r = object.GetComponent<Renderer>(); r != nullptr && r->GetMaterial().HasProperty("_Color"))
        return r->GetMaterial().GetColor("_Color");
    return LayerColor(object);
}

// The six planes of a view volume (left, right, bottom, top, near, far), inside where
// dot(plane, point) >= 0.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProj) {
    const glm::mat4 m = glm::transpose(viewProj);
    std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
    return planes;
}

// The ball around a unit mesh placed by `model`.
bool InView(const std::array<glm::vec4, 6>& planes, const glm::mat4& model) {
    const glm::vec3 center(model[3]);
    const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                          glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                          glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

}  // namespace

int GLRenderer::Cull(std::vector<Instance>& instances, const glm::mat4& viewProj) {
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    const std::size_t before = instances.size();
    std::erase_if(instances, [&](const Instance& i) { return !InView(planes, i.model); });
    return static_cast<int>(before - instances.size());
}

GLRenderer::GLRenderer(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)), text_(std::make_unique<TextCache>()), pictures_(resourcesDir_) {}

GLRenderer::~GLRenderer() {
    for (auto& [name, icon] : icons_)
        if (icon.texture != 0) glDeleteTextures(1, &icon.texture);
    std::vector<Mesh*> meshes = {&line_, &quad_};
    for (auto& [key, mesh] : meshes_) meshes.push_back(&mesh);
    for (Mesh* m : meshes) {
        if (m->vbo != 0) glDeleteBuffers(1, &m->vbo);
        if (m->vao != 0) glDeleteVertexArrays(1, &m->vao);
    }
    if (instanceVbo_ != 0) glDeleteBuffers(1, &instanceVbo_);
    if (worldProgram_ != 0) glDeleteProgram(worldProgram_);
    if (uiProgram_ != 0) glDeleteProgram(uiProgram_);
    text_.reset();
}

GLRenderer::Mesh GLRenderer::MakeMesh(const std::vector<float>& data, unsigned int mode) {
    Mesh m;
    m.mode = mode;
    m.count = static_cast<int>(data.size() / 6);
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 mode == GL_LINES ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    if (mode == GL_TRIANGLES) {
        // The per-instance rows (engine/window/GLRenderer.h, Instance), from the shared instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        for (unsigned int i = 0; i < kInstanceVectors; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>(static_cast<std::size_t>(i) * 4 * sizeof(float)));
            glVertexAttribDivisor(2 + i, 1);
        }
    }
    glBindVertexArray(0);
    return m;
}

const GLRenderer::Mesh& GLRenderer::MeshOf(int key) {
    if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
    const MeshData data = BuildMesh(KindOfKey(key), key >= 1000 ? key - 1000 : 20);
    std::vector<float> flat;
    flat.reserve(data.vertices.size() * 6);
    for (const MeshVertex& v : data.vertices)
        flat.insert(flat.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
    return meshes_.emplace(key, MakeMesh(flat, GL_TRIANGLES)).first->second;
}

bool GLRenderer::Init(std::string& error) {
    worldProgram_ = Link(kWorldVertex, kWorldFragment, error);
    if (worldProgram_ == 0) return false;
    uiProgram_ = Link(kUiVertex, kUiFragment, error);
    if (uiProgram_ == 0) return false;
    // Uniform locations, looked up once.
    loc_.w_uViewProj = glGetUniformLocation(worldProgram_, "uViewProj");
    loc_.w_uLit = glGetUniformLocation(worldProgram_, "uLit");
    loc_.u_uRect = glGetUniformLocation(uiProgram_, "uRect");
    loc_.u_uUv = glGetUniformLocation(uiProgram_, "uUv");
    loc_.u_uColor = glGetUniformLocation(uiProgram_, "uColor");
    loc_.u_uRadius = glGetUniformLocation(uiProgram_, "uRadius");
    loc_.u_uTextured = glGetUniformLocation(uiProgram_, "uTextured");
    loc_.u_uScreen = glGetUniformLocation(uiProgram_, "uScreen");
    loc_.u_uTex = glGetUniformLocation(uiProgram_, "uTex");
    glGenBuffers(1, &instanceVbo_);
    line_ = MakeMesh(std::vector<float>(12, 0.0f), GL_LINES);
    // The interface quad: two triangles over (0, 0)-(1, 1), positions only.
    const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &quad_.vao);
    glGenBuffers(1, &quad_.vbo);
    glBindVertexArray(quad_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, quad_.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    quad_.count = 6;
    quad_.mode = GL_TRIANGLES;
    return text_->Init(error);
}

void GLRenderer::Render(World& world, int width, int height) {
    stats_ = {};
    viewportWidth_ = width;
    viewportHeight_ = height;
    std::vector<const Camera*> cameras;
    for (const Camera* c : world.FindAll<Camera>())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bool first = true;
    for (const Camera* camera : cameras) {
        const ViewportRect& r = camera->rect;
        glViewport(static_cast<int>(r.x * static_cast<float>(width)), static_cast<int>(r.y * static_cast<float>(height)),
                   static_cast<int>(r.width * static_cast<float>(width)), static_cast<int>(r.height * static_cast<float>(height)));
        if (first && !camera->orthographic) {
            glClearColor(0.55f, 0.7f, 0.86f, 1.0f);
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<int>(r.x * static_cast<float>(width)), static_cast<int>(r.y * static_cast<float>(height)),
                      static_cast<int>(r.width * static_cast<float>(width)), static_cast<int>(r.height * static_cast<float>(height)));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            first = false;
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        DrawWorld(*camera, world);
        ++stats_.cameras;
    }
    glViewport(0, 0, width, height);
    DrawWidgets(world, width, height);
    text_->EndFrame();
}

void GLRenderer::DrawWorld(const Camera& camera, World& world) {
    const glm::mat4 viewProj = ViewProjection(camera);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(worldProgram_);
    glUniformMatrix4fv(loc_.w_uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    const int ui = Layers::NameToLayer("UI");
    instances_.clear();
    colliders_.clear();
    // World matrices are built down the tree, each from its parent's.
    std::vector<std::pair<const GameObject*, glm::mat4>> stack;
    for (const GameObject* root : world.AllRoots()) stack.emplace_back(root, glm::mat4(1.0f));
    while (!stack.empty()) {
        const auto [object, parent] = stack.back();
        stack.pop_back();
        if (!object->ActiveInHierarchy()) continue;
        const Transform* t = object->GetTransform();
        const glm::mat4 placed = parent * Matrix4x4::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale()).m;
        if (object->GetLayer() != ui && camera.cullingMask.Contains(object->GetLayer())) {
            CollectObject(*object, placed);
            if (const auto* lines = object->GetComponent<LineRenderer>();
                lines != nullptr && lines->IsActiveAndEnabled() && lines->PositionCount() > 1) {
                std::vector<float> data;
                for (int i = 0; i + 1 < lines->PositionCount(); ++i)
                    for (const int k : {i, i + 1}) {
                        const Vec3 p = lines->useWorldSpace ? lines->GetPosition(k) : t->TransformPoint(lines->GetPosition(k));
                        data.insert(data.end(), {p.x, p.y, p.z, 0, 1, 0});
                    }
                glBindBuffer(GL_ARRAY_BUFFER, line_.vbo);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
                Mesh mesh = line_;
                mesh.count = static_cast<int>(data.size() / 6);
                DrawLines(mesh, glm::value_ptr(viewProj),
                          object->GetComponent<Renderer>() != nullptr ? ObjectColor(*object) : Color(1.0f, 0.2f, 0.2f));
            }
        }
        for (std::size_t i = 0; i < object->ChildCount(); ++i) stack.emplace_back(object->GetChild(i), placed);
    }
    stats_.culled += Cull(instances_, viewProj);
    DrawInstances(instances_, glm::value_ptr(viewProj), true);
    if (!colliders_.empty()) {
        // The debug view: every collider as a wire frame over the world.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawInstances(colliders_, glm::value_ptr(viewProj), false);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
}

void GLRenderer::DrawLines(const Mesh& mesh, const float* viewProj, Color color) {
    glUniformMatrix4fv(loc_.w_uViewProj, 1, GL_FALSE, viewProj);
    glUniform1i(loc_.w_uLit, 0);
    glBindVertexArray(mesh.vao);
    // The instance attributes are off for lines: constant identity placement and the colour.
    glVertexAttrib4f(2, 1, 0, 0, 0);
    glVertexAttrib4f(3, 0, 1, 0, 0);
    glVertexAttrib4f(4, 0, 0, 1, 0);
    glVertexAttrib4f(5, 0, 0, 0, 1);
    glVertexAttrib4f(6, color.r, color.g, color.b, color.a);
    glDrawArrays(mesh.mode, 0, mesh.count);
    ++stats_.drawCalls;
}

// Opaque instances first, then the translucent ones, each pass one instanced draw per mesh.
void GLRenderer::DrawInstances(std::vector<Instance>& instances, const float* viewProj, bool lit) {
    if (instances.empty()) return;
    std::stable_sort(instances.begin(), instances.end(), [](const Instance& a, const Instance& b) {
        const bool ta = a.color.a < 0.999f, tb = b.color.a < 0.999f;
        return ta != tb ? tb : a.mesh < b.mesh;
    });
    std::vector<float> data;
    data.reserve(instances.size() * kInstanceFloats);
    for (const Instance& i : instances) {
        const float* m = glm::value_ptr(i.model);
        data.insert(data.end(), m, m + 16);
        data.insert(data.end(), {i.color.r, i.color.g, i.color.b, i.color.a, 0, 0, 0, 0});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    glUniformMatrix4fv(loc_.w_uViewProj, 1, GL_FALSE, viewProj);
    glUniform1i(loc_.w_uLit, lit ? 1 : 0);
    for (std::size_t first = 0; first < instances.size();) {
        std::size_t last = first + 1;
        const bool translucent = instances[first].color.a < 0.999f;
        while (last < instances.size() && instances[last].mesh == instances[first].mesh &&
               (instances[last].color.a < 0.999f) == translucent)
            ++last;
        const Mesh& mesh = MeshOf(instances[first].mesh);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // GL 3.3 has no base instance: the instance attributes point at this group's rows.
        for (unsigned int k = 0; k < kInstanceVectors; ++k)
            glVertexAttribPointer(2 + k, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>((first * kInstanceFloats + k * 4) * sizeof(float)));
        glDepthMask(translucent ? GL_FALSE : GL_TRUE);
        const int count = static_cast<int>(last - first);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, count);
        ++stats_.drawCalls;
        stats_.triangles += mesh.count / 3 * count;
        stats_.shapes += count;
        first = last;
    }
    glDepthMask(GL_TRUE);
}

void GLRenderer::CollectObject(const GameObject& object, const glm::mat4& world) {
    auto add = [](std::vector<Instance>& to, MeshKind kind, Vec3 size, const glm::mat4& placed, Color c) {
        // A plane's height does not matter and a flat axis would lose the normals.
        const Vec3 scale = kind == MeshKind::Plane ? Vec3(size.x, 1.0f, size.z) : Vec3::Max(size, Vec3::One() * 1e-4f);
        to.push_back({MeshKey(kind, size), placed * glm::scale(glm::mat4(1.0f), G(scale)), c});
    };
    if (const auto* renderer = object.GetComponent<Renderer>(); renderer != nullptr && renderer->IsActiveAndEnabled())
        add(instances_, renderer->mesh, renderer->size, world * glm::translate(glm::mat4(1.0f), G(renderer->center)),
            ObjectColor(object));
    if (debugView_) {
        const Color color = LayerColor(object);
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider == nullptr || component->IsPendingDestroy() || !collider->IsActiveAndEnabled()) continue;
            const ColliderShape s = collider->GetWorldShape();
            const glm::mat4 at = glm::translate(glm::mat4(1.0f), G(s.center)) * Basis(s.rotation);
            switch (s.kind) {
                case ColliderShape::Kind::Box: add(colliders_, MeshKind::Box, s.halfExtents * 2.0f, at, color); break;
                case ColliderShape::Kind::Sphere: add(colliders_, MeshKind::Sphere, Vec3::One() * (2 * s.radius), at, color); break;
                case ColliderShape::Kind::Capsule: {
                    const float length = Vec3::Distance(s.segmentA, s.segmentB);
                    const glm::mat4 mid = glm::translate(glm::mat4(1.0f), (G(s.segmentA) + G(s.segmentB)) * 0.5f) * Basis(s.rotation);
                    add(colliders_, MeshKind::Capsule, Vec3(2 * s.radius, length + 2 * s.radius, 2 * s.radius), mid, color);
                    break;
                }
            }
        }
    }
    const Transform* t = object.GetTransform();
    const glm::mat4 placed = glm::translate(glm::mat4(1.0f), G(t->GetPosition())) * Basis(t->GetRotation());
    if (const auto* effect = object.GetComponent<ParticleEffect>(); effect != nullptr && effect->IsPlaying()) {
        // A particle stand-in: a small ball that grows over the effect's time.
        const float grow = effect->duration > 0 ? std::min(effect->Time() / effect->duration, 1.0f) : 1.0f;
        add(instances_, MeshKind::Sphere, t->GetLossyScale() * (2 * (0.15f + 0.35f * grow)), placed, Color(1.0f, 0.75f, 0.3f, 0.8f));
    } else if (const auto* decal = object.GetComponent<Decal>(); decal != nullptr && decal->IsActiveAndEnabled()) {
        add(instances_, MeshKind::Box, Vec3::Scale(decal->size, Vec3(1, 1, 0.02f)), placed, Color(0.15f, 0.12f, 0.1f));
    }
}

void GLRenderer::DrawWidgets(World& world, int width, int height) {
    const ui::DrawList list = ui::CollectDrawList(world, width, height, pictures_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    glUniform2f(loc_.u_uScreen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(loc_.u_uTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quad_.vao);
    for (const ui::DrawnWidget& entry : list.entries) DrawWidget(entry);
    glDisable(GL_SCISSOR_TEST);
}

void GLRenderer::DrawRect(float x, float y, float w, float h, Color color, float radius, unsigned int texture, Vec2 uv0, Vec2 uv1) {
    if (w <= 0 || h <= 0 || color.a <= 0.003f) return;
    glUniform4f(loc_.u_uRect, x, y, w, h);
    glUniform4f(loc_.u_uUv, uv0.x, uv0.y, uv1.x, uv1.y);
    glUniform4f(loc_.u_uColor, color.r, color.g, color.b, color.a);
    glUniform1f(loc_.u_uRadius, std::min(radius, std::min(w, h) * 0.5f));
    glUniform1i(loc_.u_uTextured, texture != 0 ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++stats_.uiDrawCalls;
    stats_.uiTriangles += 2;
}

namespace {

// SVG icons are rasterised at the drawn size, rounded up to a few steps so that a tween or a
// resize does not make a texture per frame.
int SvgStep(float pixels) {
    int step = 16;
    while (step < 2048 && static_cast<float>(step) < pixels) step += step / 2;
    return std::min(step, 2048);
}

}  // namespace

const GLRenderer::Icon* GLRenderer::IconOf(const std::string& file, float width, float height) {
    if (file.empty()) return nullptr;
    if (!ui::IsSvgPicture(file)) {
        if (auto it = icons_.find(file); it != icons_.end()) return it->second.texture != 0 ? &it->second : nullptr;
        return Upload(icons_[file], ReadPng(file));
    }
    // The longer side picks the step; the other follows the drawn shape.
    const float longer = std::max({width, height, 1.0f});
    const int step = SvgStep(longer);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(step) * std::max(width, 1.0f) / longer)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(step) * std::max(height, 1.0f) / longer)));
    const std::string key = file + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = icons_.find(key); it != icons_.end()) return it->second.texture != 0 ? &it->second : nullptr;
    return Upload(icons_[key], ReadSvg(file, w, h));
}

const GLRenderer::Icon* GLRenderer::PictureOf(const std::string& path) {
    const std::string key = "file:" + path;
    if (auto it = icons_.find(key); it != icons_.end()) return it->second.texture != 0 ? &it->second : nullptr;
    return Upload(icons_[key], ReadPng(path));
}

const GLRenderer::Icon* GLRenderer::Upload(Icon& icon, const Image& image) {
    if (image.Empty()) return nullptr;
    icon.width = image.width;
    icon.height = image.height;
    glGenTextures(1, &icon.texture);
    glBindTexture(GL_TEXTURE_2D, icon.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return &icon;
}

void GLRenderer::DrawText(const ui::TextLayout& layout, float x, float y, float h, Color base, float alpha) {
    // The block of lines is centred on the rectangle's height; each line sits where the layout puts it.
    float top = y + h * 0.5f + layout.Height() * 0.5f;
    for (const ui::TextLine& line : layout.lines) {
        float pen = x + line.x;
        for (const ui::TextRun& run : line.runs) {
            const TextTexture* texture = text_->Line(run.text, layout.pixelSize);
            if (texture == nullptr) continue;
            Color c = run.colored ? run.color : base;
            c.a = (run.colored ? run.color.a * base.a : base.a) * alpha;
            const float th = static_cast<float>(texture->height);
            DrawRect(pen, top - layout.lineHeight + (layout.lineHeight - th) * 0.5f, static_cast<float>(texture->width), th, c, 0,
                     texture->texture, {0, 1}, {1, 0});
            pen += static_cast<float>(texture->width);
            ++stats_.texts;
        }
        top -= layout.lineHeight;
    }
}

void GLRenderer::DrawWidget(const ui::DrawnWidget& entry) {
    const float x = entry.rect.x, y = entry.rect.y, w = entry.rect.width, h = entry.rect.height;
    if (entry.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(entry.clip.x), static_cast<int>(entry.clip.y), static_cast<int>(entry.clip.width),
                  static_cast<int>(entry.clip.height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (entry.as == ui::DrawnAs::Nothing) return;
    if (entry.as == ui::DrawnAs::Backdrop) {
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
            DrawText(ui::LayoutLabel(label, w, h, ui::PixelsPerUnit(widget, h), text::Font::Shared()), x, y, h, widget.color, alpha);
            return;
        }
        case ui::DrawnAs::Plate: {
            const Color c = widget.color;
            const Color face(0.18f * c.r + 0.05f, 0.4f * c.g + 0.05f, 0.62f * c.b + 0.05f, 0.92f * tint.a);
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
        const float fill = sprite->type == ui::Sprite::Type::Filled ? std::clamp(sprite->FillAmount(), 0.0f, 1.0f) : 1.0f;
        const Icon* icon = IconOf(entry.picture, w, h);
        if (icon == nullptr) {
            DrawRect(x, y, w * fill, h, tint, std::min(std::min(w, h) * 0.12f, 14.0f), 0);
            return;
        }
        if (sprite->type == ui::Sprite::Type::Sliced) {
            // The border keeps its size in the sprite's units at any size or scale.
            const Vec2 picture(static_cast<float>(icon->width), static_cast<float>(icon->height));
            for (const ui::SlicePiece& piece : ui::NineSlice({x, y, w, h}, picture, sprite->Border(), ui::PixelsPerUnit(widget, h)))
                DrawRect(piece.rect.x, piece.rect.y, piece.rect.width, piece.rect.height, tint, 0, icon->texture, piece.uv0, piece.uv1);
            return;
        }
        DrawRect(x, y, w * fill, h, tint, 0, icon->texture, {0, 1}, {fill, 0});
        return;
    }
    const auto& texture = static_cast<const ui::Texture&>(widget);
    if (const Picture* picture = texture.GetPicture()) {
        if (const Icon* icon = PictureOf(picture->Path())) {
            DrawRect(x, y, w, h, tint, 0, icon->texture, {0, 1}, {1, 0});
            return;
        }
    }
    DrawRect(x, y, w, h, tint, 0, 0);
}

Image GLRenderer::ReadPixels(int width, int height) const {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * stride], stride, &image.rgba[static_cast<std::size_t>(y) * stride]);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine::window

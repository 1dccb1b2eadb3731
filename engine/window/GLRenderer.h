#pragma once
// Draws the world and the interface of an engine with OpenGL 3.3, in the current context.
//
// Rules:
// - Cameras draw in depth order into their part of the screen: the first clears colour and
//   depth, later ones depth only. Hidden objects and inactive subtrees are not drawn.
// - The world is drawn from the objects' renderers: each renderer's mesh (engine/Mesh.h) at its
//   size and centre, in its material's "_Color". Every mesh is uploaded once and drawn
//   instanced: one draw call per mesh, surface and pass, whatever the number of objects.
//   Opaque shapes are drawn near first and without blending, the planes (the ground's layers)
//   after the rest, the sky after them and the translucent shapes last. Shapes whose bounding
//   ball lies outside the camera's view volume are not drawn; the far clip plane is the drawn
//   distance.
// - Light: a sun with ambient light from the sky and the ground, over a sky gradient behind the
//   first perspective camera. Materials' surfaces ("Brick", "Concrete", "Wood", "Metal",
//   "Foliage", "Cloth") are drawn by the shader over their colour. A camera's own image
//   effects choose the detail: an enabled "Shadows" draws the sun's shadows (a shadow map
//   around the camera, 2048 texels square at full intensity, 1024 at half), an enabled "Fog"
//   blends the distance into the haze (thicker with its intensity, full at the far clip
//   plane); without them neither is drawn.
// - Colliders are not drawn, except in the debug view (SetDebugView; the window's F3): then
//   every enabled collider shows as a wire frame of its world shape, coloured per layer
//   (heads, tagged "RoleHead", a skin tone). Line renderers are drawn as lines, decals as
//   dark plates, playing particle effects by their look (engine/ParticleEffect.h): soft round
//   spots facing the camera, glowing in their colour, or a tracer's streak.
// - Widgets are drawn by the camera that sees their layer (Camera::ForLayer), after the world,
//   ordered as the event system picks: panel depth, widget depth, tree order. A sprite shows
//   its picture (engine/ui/Pictures.h: a PNG, or an SVG rasterised at the drawn size) when one exists, otherwise a
//   tinted rounded rectangle with the sprite's short name; filled sprites by their fill amount.
//   Labels with their colour markup, laid out by ui::LayoutLabel (size, alignment, wrap,
//   shrink or ellipsis) with the interface font's metrics. Clipping panels clip.
// - A shown modal panel dims the whole screen beneath it: a translucent dark rectangle drawn
//   before the first widget of its camera and depth.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Camera;
class Decal;
class GameObject;
class LineRenderer;
class ParticleEffect;
class Renderer;
class World;
namespace ui {
class Panel;
class Widget;
struct TextLayout;
}
}  // namespace engine

namespace engine::window {

class TextCache;
struct Image;

/// What the last frame drew. Draw calls and triangles are counted where they are issued, for
/// the world (every camera's meshes, lines and particles) and the interface apart.
struct RenderStats {
    int cameras = 0;
    /// World shapes drawn (mesh instances).
    int shapes = 0;
    int widgets = 0;
    int texts = 0;
    int drawCalls = 0;
    int triangles = 0;
    int uiDrawCalls = 0;
    int uiTriangles = 0;
    /// World shapes left out because they lay outside the view.
    int culled = 0;
    /// The side of the shadow map drawn, in texels; 0 without shadows.
    int shadowMapSize = 0;
};

class GLRenderer {
public:
    explicit GLRenderer(std::string resourcesDir);
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    /// Compiles the shaders and builds the meshes; false (with `error`) when the context cannot.
    bool Init(std::string& error);
    /// Draws one frame of `world` into a framebuffer of that size.
    void Render(World& world, int width, int height);
    /// The last frame's pixels, rows from the top.
    Image ReadPixels(int width, int height) const;
    const RenderStats& Stats() const { return stats_; }
    /// The debug view draws every enabled collider as a wire frame over the world.
    void SetDebugView(bool on) { debugView_ = on; }
    bool DebugView() const { return debugView_; }

private:
    struct Mesh {
        unsigned int vao = 0;
        unsigned int vbo = 0;
        int count = 0;
        unsigned int mode = 0;
    };
    // One mesh instance to draw this frame.
    struct Instance {
        int mesh = 0;
        glm::mat4 model{1.0f};
        Color color;
        /// x: the material's surface (SurfaceOf), y: 1 for a shape drawn unlit in its colour.
        glm::vec4 surface{0.0f};
        /// How near the camera, for the drawing order (DrawWorld).
        float nearness = 0.0f;
    };
    struct Icon {
        unsigned int texture = 0;
        int width = 0;
        int height = 0;
    };
    // One compiled variant of the world shader (WorldVariant) and its uniforms.
    struct WorldProgram {
        unsigned int id = 0;
        int uViewProj = -1;
        int uLightViewProj = -1;
        int uSunDir = -1;
        int uSunColor = -1;
        int uSkyAmbient = -1;
        int uGroundAmbient = -1;
        int uCameraPos = -1;
        int uFogColor = -1;
        int uFogDensity = -1;
        int uShadowMap = -1;
    };
    // What the current camera's world pass sets in every variant it uses.
    struct WorldPass {
        glm::mat4 viewProj{1.0f};
        glm::mat4 lightViewProj{1.0f};
        glm::vec3 eye{0.0f};
        float fogDensity = 0.0f;
        bool shadows = false;
    };
    struct Locations {
        int s_uInverseViewProj = -1;
        int s_uSunDir = -1;
        int s_uHorizon = -1;
        int s_uZenith = -1;
        int d_uLightViewProj = -1;
        int u_uRect = -1;
        int u_uUv = -1;
        int u_uColor = -1;
        int u_uRadius = -1;
        int u_uTextured = -1;
        int u_uSweep = -1;
        int u_uScreen = -1;
        int u_uTex = -1;
    };


    // An object a camera may draw: where it is and what it shows, found once per frame.
    struct Drawn {
        const GameObject* object = nullptr;
        glm::mat4 world{1.0f};
        const Renderer* renderer = nullptr;
        const LineRenderer* lines = nullptr;
        const ParticleEffect* effect = nullptr;
        const Decal* decal = nullptr;
    };
    /// Every active object outside the interface that shows something, with its world matrix.
    void GatherDrawn(World& world);
    /// The camera's axes and this frame's instances, colliders and line strips of what it sees.
    void CollectWorld(const Camera& camera);
    void DrawWorld(const Camera& camera, bool sky);
    /// The collected line strips, then the debug view's collider wire frames.
    void DrawLinesAndColliders();
    /// Binds the world shader's variant for an instance in this pass, linked on first use; false
    /// when it cannot be linked.
    bool UseWorldProgram(const Instance& instance);
    /// The world shader's variant, linked on first use (id 0, with `error`, when it cannot be).
    const WorldProgram& LinkWorld(int variant, std::string& error);
    void DrawSky(const glm::mat4& viewProj);
    /// The sun's view of the opaque shapes around the camera, `size` texels square; its view-projection.
    glm::mat4 DrawShadowMap(const Camera& camera, int size);
    void CollectObject(const Drawn& drawn);
    /// A playing effect's particles, as spots facing the camera.
    void CollectParticles(const ParticleEffect& effect, const glm::mat4& world);
    /// A tracer: the streak its object flew since the last frame drawn.
    void CollectTracer(const GameObject& object, const ParticleEffect& effect, glm::vec3 position);
    /// With `skyViewProj`, the sky is drawn after the opaque shapes and before the translucent ones.
    void DrawInstances(std::vector<Instance>& instances, bool shadowPass, const glm::mat4* skyViewProj = nullptr);
    /// Drops the instances outside the view volume (the far plane is the drawn distance); how many.
    static int Cull(std::vector<Instance>& instances, const glm::mat4& viewProj);
    void DrawLines(const Mesh& mesh, Color color);
    /// The uploaded mesh of a key (MeshKey), built on first use.
    const Mesh& MeshOf(int key);
    void DrawWidgets(World& world, int width, int height);
    void DrawWidget(const ui::DrawnWidget& entry);
    void DrawRect(float x, float y, float w, float h, Color color, float radius, unsigned int texture,
                  Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});
    void DrawText(const ui::TextLayout& layout, float x, float y, float h, Color base, float alpha);
    /// The sprite's picture (engine/ui/Pictures.h), an SVG rasterised for `width` x `height` pixels.
    const Icon* IconOf(const std::string& file, float width, float height);
    const Icon* PictureOf(const std::string& path);
    const Icon* Upload(Icon& icon, const Image& image);
    Mesh MakeMesh(const std::vector<float>& data, unsigned int mode);

    std::string resourcesDir_;
    std::unique_ptr<TextCache> text_;
    std::map<int, WorldProgram> worldPrograms_;
    WorldPass pass_;
    int boundVariant_ = -1;
    unsigned int skyProgram_ = 0;
    unsigned int shadowProgram_ = 0;
    unsigned int shadowFbo_ = 0;
    unsigned int shadowTexture_ = 0;
    int shadowSize_ = 0;
    unsigned int uiProgram_ = 0;
    Locations loc_;
    std::map<int, Mesh> meshes_;
    Mesh line_;
    unsigned int instanceVbo_ = 0;
    std::vector<Drawn> drawn_;
    std::vector<Instance> instances_;
    std::vector<Instance> colliders_;
    struct LineStrip {
        std::vector<float> data;
        Color color;
    };
    std::vector<LineStrip> lines_;
    // Where each tracer's object was at the last two positions drawn, and when it was seen.
    struct Trail {
        glm::vec3 previous{0.0f};
        glm::vec3 current{0.0f};
        long long seen = 0;
    };
    std::map<const GameObject*, Trail> trails_;
    long long renders_ = 0;
    glm::vec3 cameraRight_{1, 0, 0};
    glm::vec3 cameraUp_{0, 1, 0};
    glm::vec3 cameraForward_{0, 0, 1};
    bool debugView_ = false;
    Mesh quad_;
    std::map<std::string, Icon> icons_;
    ui::PictureFinder pictures_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    RenderStats stats_;
    /// The turn a radial fill draws for the next rectangle; 1 draws it whole.
    float sweep_ = 1.0f;
};

}  // namespace engine::window

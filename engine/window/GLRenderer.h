#pragma once
// Draws the world and the interface of an engine with OpenGL 3.3, in the current context.
//
// Rules:
// - Cameras draw in depth order into their part of the screen: the first clears colour and
//   depth, later ones depth only. Hidden objects and inactive subtrees are not drawn.
// - The world is drawn from the objects' renderers: each renderer's mesh (engine/Mesh.h) at its
//   size and centre, in its material's "_Color". Every mesh is uploaded once and drawn
//   instanced: one draw call per mesh and pass, whatever the number of objects. Shapes whose
//   bounding ball lies outside the camera's view volume are not drawn; the far clip plane is
//   the drawn distance.
// - Colliders are not drawn, except in the debug view (SetDebugView; the window's F3): then
//   every enabled collider shows as a wire frame of its world shape, coloured per layer
//   (heads, tagged "RoleHead", a skin tone). Line renderers are drawn as lines, playing
//   particle effects and decals as small shapes.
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
class GameObject;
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
    };
    struct Icon {
        unsigned int texture = 0;
        int width = 0;
        int height = 0;
    };
    struct Locations {
        int w_uViewProj = -1;
        int w_uLit = -1;
        int u_uRect = -1;
        int u_uUv = -1;
        int u_uColor = -1;
        int u_uRadius = -1;
        int u_uTextured = -1;
        int u_uScreen = -1;
        int u_uTex = -1;
    };


    void DrawWorld(const Camera& camera, World& world);
    void CollectObject(const GameObject& object, const glm::mat4& world);
    void DrawInstances(std::vector<Instance>& instances, const float* viewProj, bool lit);
    /// Drops the instances outside the view volume (the far plane is the drawn distance); how many.
    static int Cull(std::vector<Instance>& instances, const glm::mat4& viewProj);
    void DrawLines(const Mesh& mesh, const float* viewProj, Color color);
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
    unsigned int worldProgram_ = 0;
    unsigned int uiProgram_ = 0;
    Locations loc_;
    std::map<int, Mesh> meshes_;
    Mesh line_;
    unsigned int instanceVbo_ = 0;
    std::vector<Instance> instances_;
    std::vector<Instance> colliders_;
    bool debugView_ = false;
    Mesh quad_;
    std::map<std::string, Icon> icons_;
    ui::PictureFinder pictures_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    RenderStats stats_;
};

}  // namespace engine::window

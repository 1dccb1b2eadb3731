#pragma once
// Draws the world and the interface of an engine with OpenGL 3.3, in the current context.
//
// Rules:
// - Cameras draw in depth order into their part of the screen: the first clears colour and
//   depth, later ones depth only. Hidden objects and inactive subtrees are not drawn.
// - The world is drawn as lit primitives: every enabled collider by its world shape, a renderer
//   without a collider as a box of its lossy scale, line renderers as lines, playing particle
//   effects and decals as small shapes. The colour is the material's "_Color" when it has one,
//   else a colour per layer (heads, tagged "RoleHead", a skin tone).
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

/// What the last frame drew.
struct RenderStats {
    int cameras = 0;
    int shapes = 0;
    int widgets = 0;
    int texts = 0;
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

private:
    struct Mesh {
        unsigned int vao = 0;
        unsigned int vbo = 0;
        int count = 0;
        unsigned int mode = 0;
    };
    struct Icon {
        unsigned int texture = 0;
        int width = 0;
        int height = 0;
    };
    struct Locations {
        int w_uViewProj = -1;
        int w_uModel = -1;
        int w_uColor = -1;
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
    void DrawObject(const GameObject& object, const Camera& camera, const float* viewProj);
    void DrawMesh(const Mesh& mesh, const float* viewProj, const float* model, Color color);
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
    Mesh cube_;
    Mesh sphere_;
    Mesh cylinder_;
    Mesh line_;
    Mesh quad_;
    std::map<std::string, Icon> icons_;
    ui::PictureFinder pictures_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    RenderStats stats_;
};

}  // namespace engine::window

#pragma once
// What the interface draws this frame, decided once for the renderer and the layout check: each
// widget that reaches the screen, in drawing order, with its screen rectangle, its clip and
// what it shows. The modal panels' dimmed backdrops are entries of their own in that order.
//
// Rules:
// - Widgets of active objects with a camera for their layer, sorted by camera depth, panel
//   depth, widget depth, then tree order. A widget at alpha 0.003 or less, outside the screen,
//   or outside an enclosing clipping panel is not drawn.
// - A label draws its text; a texture its picture or a tinted rectangle; a sprite its picture
//   file, or a stand-in plate when there is none.
// - A bare widget (a plain widget, or a sprite without a name) draws nothing, except a plate
//   behind a button: one with a click area, smaller than a third of the screen, and with an
//   active label child as its caption. A bare widget with a click area is listed all the same
//   (as Nothing): a player can tap it.
// - A modal panel's backdrop covers the screen beneath the first widget of its depth.
// Rectangles are in pixels, the origin at the bottom left.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace engine::ui {

class Panel;

/// What an entry of the draw list shows.
enum class DrawnAs {
    Text,      ///< a label's text
    Picture,   ///< a sprite's or texture's picture file
    StandIn,   ///< a sprite without a picture file: a plain plate instead
    Rect,      ///< a texture without a picture: a tinted rectangle
    Plate,     ///< the plate behind a bare button with a caption
    Backdrop,  ///< a modal panel's dimmed backdrop over the whole screen
    Nothing,   ///< a bare widget that takes clicks but draws nothing (a touch area, a button left bare)
};

/// One entry of the draw list.
struct DrawnWidget {
    DrawnAs as = DrawnAs::Rect;
    /// Null for a backdrop.
    const Widget* widget = nullptr;
    /// The modal panel of a backdrop.
    const Panel* panel = nullptr;
    const Camera* camera = nullptr;
    /// On the screen, in pixels.
    Rect rect;
    /// The click area on the screen (the rectangle when the widget takes no clicks).
    Rect clickRect;
    /// The enclosing clipping panels' common rectangle when `clipped`; the screen otherwise.
    Rect clip;
    bool clipped = false;
    /// The picture file of a Picture entry of a sprite.
    std::string picture;

    /// The rectangle within its clip (it may still reach beyond the screen).
    Rect Visible() const;
};

/// Finds sprites' picture files once per name (engine/ui/Pictures.h).
class PictureFinder {
public:
    explicit PictureFinder(std::string resourcesRoot);
    /// The file of a sprite's picture, or "" when none.
    const std::string& Find(const std::string& atlas, const std::string& sprite);

private:
    std::string root_;
    // "<atlas>/<sprite>" -> its file, "" when none.
    std::unordered_map<std::string, std::string> found_;
};

/// The interface of a frame in drawing order.
struct DrawList {
    std::vector<DrawnWidget> entries;
    /// Index of the first entry above the topmost backdrop (0 when no modal panel is shown):
    /// what a player can reach.
    std::size_t topLayer = 0;
};

/// The interface of `world` as drawn on a screen of `width` × `height` pixels.
DrawList CollectDrawList(World& world, int width, int height, PictureFinder& pictures);

}  // namespace engine::ui

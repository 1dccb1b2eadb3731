#pragma once
// Where a sprite's picture lives, without a window: the renderer draws this file and the layout
// check asks whether there is one (no file means the renderer draws a stand-in plate).
//
// Lookup: resources/Icons/<atlas>/<sprite>.png, then .svg, then resources/Icons/<sprite>.png,
// then .svg. A PNG wins over an SVG of the same name in the same folder, so a hand-made raster
// can stand in for a drawn one. A name that could leave the Icons folder ("..", a leading "/"
// or "\") has no picture.

#include <string>

namespace engine::ui {

/// The picture file of sprite `sprite` of `atlas` under `resourcesRoot`, or "" when none.
std::string PictureFile(const std::string& resourcesRoot, const std::string& atlas, const std::string& sprite);
/// Whether the sprite has a picture file (PNG or SVG).
bool HasPicture(const std::string& resourcesRoot, const std::string& atlas, const std::string& sprite);
/// Whether `path` names an SVG picture (by its suffix).
bool IsSvgPicture(const std::string& path);

}  // namespace engine::ui

#pragma once
// Pictures for the desktop window: reading PNG and SVG icons, writing PNG screenshots.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::window {

/// Pixels in RGBA order, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) from the top left, as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;
};

/// Reads a PNG file; an empty image when it is missing or unreadable.
Image ReadPng(const std::string& path);
/// Rasterises an SVG file at `width` x `height` pixels (its drawing fitted as the file's
/// preserveAspectRatio says); an empty image when it is missing, unreadable or the size is not
/// positive.
Image ReadSvg(const std::string& path, int width, int height);
/// Writes a PNG file; false when it cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace engine::window

// SVG icons through librsvg, drawn by cairo into memory at the size the sprite is shown.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/window/Image.h"

namespace engine::window {

namespace {

// Cairo gives premultiplied native-endian ARGB; textures take straight RGBA.
void CopyUnpremultiplied(cairo_surface_t* surface, Image& image) {
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row length in bytes, so source rows are stepped by stride and the packed
    // output rows by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 4, 4);
            // Read as a whole native integer, the pixel has alpha in its top byte on either byte
            // order, so the shifts need no endian case.
            const std::uint32_t a = argb >> 24;
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
            // Divides the alpha back out, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 would divide by zero and gives 0; the cap stops a colour
            // larger than its alpha from wrapping in the byte.
            const auto straight = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace

Image ReadSvg(const std::string& path, int width, int height) {
    Image image;
    if (width <= 0 || height <= 0) return image;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (handle == nullptr) {
        if (error != nullptr) g_error_free(error);
        return image;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The error pointer is still null here, as the load succeeded, so it can be used again.
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    if (error != nullptr) g_error_free(error);
    cairo_destroy(cr);
    // Cairo reports a failed surface by its status, not by a null pointer, so the check can wait
    // until after drawing. The size is set only on success, which leaves the image empty
    // otherwise.
    if (drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        CopyUnpremultiplied(surface, image);
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return image;
}

}  // namespace engine::window

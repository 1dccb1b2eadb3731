/*
 * Renders lines of text with SDL_ttf and keeps each as an OpenGL texture, keyed by pixel size and
 * text. Init must succeed first, since it finds the font file; Line then returns a kept texture or
 * makes one, opening a font per size through FontOf, and EndFrame advances the frame count by
 * which old lines are dropped. Line, EndFrame and the destructor call OpenGL, so its context must
 * be current.
 */
#include "engine/window/TextCache.h"

#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <cstring>
#include <vector>

#include "engine/text/Font.h"

namespace engine::window {

namespace {

// About three seconds at 60 frames a second.
constexpr long long kKeepFrames = 180;

}  // namespace

struct TextCache::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font != nullptr) TTF_CloseFont(font);
    }
};

TextCache::TextCache() = default;

TextCache::~TextCache() {
    for (auto& [key, line] : lines_) glDeleteTextures(1, &line.texture);
    // Fonts must close before TTF_Quit; left to the member's own destruction they would close
    // after it.
    fonts_.clear();
    // SDL_ttf counts its starts: the shared measuring font keeps its own.
    if (started_) TTF_Quit();
}

bool TextCache::Init(std::string& error) {
    if (!started_) {
        if (TTF_Init() != 0) {
            error = std::string("SDL_ttf could not start: ") + TTF_GetError();
            return false;
        }
        started_ = true;
    }
    // The file the layout measures with.
    fontPath_ = text::FontFile();
    if (fontPath_.empty()) {
        error = "no font found (install fonts-wqy-microhei)";
        return false;
    }
    // Opening one size now shows a bad font file at start rather than at the first line; the font
    // stays cached for that size.
    if (FontOf(16) == nullptr) {
        error = "the font " + fontPath_ + " could not be opened: " + TTF_GetError();
        return false;
    }
    return true;
}

TextCache::Font* TextCache::FontOf(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    auto font = std::make_unique<Font>();
    font->font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    // A failed open is not stored, so the next call for this size tries again.
    if (font->font == nullptr) return nullptr;
    return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

const TextTexture* TextCache::Line(const std::string& text, int pixelSize) {
    if (text.empty()) return nullptr;
    const auto key = std::make_pair(pixelSize, text);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture != 0 ? &it->second : nullptr;
    }
    // The entry is made before rendering, so a failure leaves one with texture 0. Later calls find
    // it and return null without rendering again each frame. Map entries do not move, so a
    // returned pointer holds until EndFrame drops the line.
    TextTexture& line = lines_[key];
    line.lastUsed = frame_;
    Font* font = FontOf(pixelSize);
    if (font == nullptr) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order GL_RGBA
    // with GL_UNSIGNED_BYTE reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return nullptr;
    // Rows packed top-down; the quad maps the first row to the top.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    // Surface rows may be padded to pitch, so they are copied one by one.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4],
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    line.width = rgba->w;
    line.height = rgba->h;
    SDL_FreeSurface(rgba);
    glGenTextures(1, &line.texture);
    glBindTexture(GL_TEXTURE_2D, line.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, line.width, line.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return &line;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used in frame 10 stays through frame 190 and goes when the count reaches
        // 191.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture != 0) glDeleteTextures(1, &it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::window

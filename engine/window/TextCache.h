#pragma once
// Text drawn by the window: lines rendered with a CJK-capable font into textures, kept while
// they are shown and dropped a while after.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine::window {

/// One rendered line: a white-on-transparent texture, tinted when drawn.
struct TextTexture {
    unsigned int texture = 0;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
};

class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// Opens the font; false (with `error`) when no usable font file is found.
    bool Init(std::string& error);
    /// The font file in use ("" before Init).
    const std::string& FontPath() const { return fontPath_; }
    /// The texture of one line at a pixel size; null for an empty line or a failed render.
    const TextTexture* Line(const std::string& text, int pixelSize);
    /// Ends a frame: textures unused for a few seconds of frames are released.
    void EndFrame();

private:
    struct Font;
    Font* FontOf(int pixelSize);

    std::string fontPath_;
    std::map<int, std::unique_ptr<Font>> fonts_;
    std::map<std::pair<int, std::string>, TextTexture> lines_;
    long long frame_ = 0;
    bool started_ = false;
};

}  // namespace engine::window

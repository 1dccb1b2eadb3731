/*
 * Measures text with SDL_ttf for layout. The constructor starts the library, picks a font file and
 * opens it at 16 pixels as a trial; Width and HasGlyph then go through FaceOf, which opens one
 * face per pixel size and keeps it. Width also remembers its results by size and text.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace engine::text {

namespace {

const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Measured widths kept before the table is emptied: the interface measures the same few
// hundred texts every frame.
constexpr std::size_t kKeptWidths = 20000;

}  // namespace

std::string FontFile() {
    for (const char* candidate : kFontCandidates) {
        std::error_code ec;
        // The error_code overload reports trouble as false rather than throwing, so a path that
        // cannot be checked just moves on to the next candidate.
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return "";
}

struct Font::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font != nullptr) TTF_CloseFont(font);
    }
};

Font& Font::Shared() {
    static Font font;
    return font;
}

Font::Font() {
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    started_ = true;
    path_ = FontFile();
    if (path_.empty()) {
        error_ = "no font found (install fonts-wqy-microhei)";
        return;
    }
    if (FaceOf(16) == nullptr) error_ = "the font " + path_ + " could not be opened: " + TTF_GetError();
}

Font::~Font() {
    // Faces must close before TTF_Quit; left to member destruction, they would close after the
    // library has shut down.
    faces_.clear();
    if (started_) TTF_Quit();
}

Font::Face* Font::FaceOf(int pixelSize) {
    if (path_.empty() || pixelSize <= 0) return nullptr;
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second.get();
    auto face = std::make_unique<Face>();
    face->font = TTF_OpenFont(path_.c_str(), pixelSize);
    // A failed open is not stored, so the next call for that size tries again.
    if (face->font == nullptr) return nullptr;
    return faces_.emplace(pixelSize, std::move(face)).first->second.get();
}

int Font::Width(const std::string& text, int pixelSize) {
    if (text.empty()) return 0;
    const auto key = std::make_pair(pixelSize, text);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    Face* face = FaceOf(pixelSize);
    int w = 0;
    int h = 0;
    // Failure returns before the table is touched, so its 0 is never remembered as a width.
    if (face == nullptr || TTF_SizeUTF8(face->font, text.c_str(), &w, &h) != 0) return 0;
    if (widths_.size() >= kKeptWidths) widths_.clear();
    widths_.emplace(key, w);
    return w;
}

bool Font::HasGlyph(char32_t code) {
    Face* face = FaceOf(16);
    return face != nullptr && TTF_GlyphIsProvided32(face->font, static_cast<Uint32>(code)) != 0;
}

}  // namespace engine::text

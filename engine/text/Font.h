#pragma once
// The interface's font, read with SDL2_ttf from the font file itself: the metrics the window
// draws with, available without a display, so a headless layout check measures what is drawn.
//
// Rules:
// - The file is the first of Debian's fonts that exists: wqy-microhei, Noto Sans CJK,
//   wqy-zenhei, DejaVu Sans (the last has no Chinese glyphs).
// - Shared() opens it on first use and keeps it for the process; it is not thread-safe, like
//   the rest of the interface.
// - Without a usable file every width is 0 and Ok() is false, with the reason in Error().

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/TextLayout.h"

namespace engine::text {

/// The font file the interface uses; "" when none of them is installed.
std::string FontFile();

/// The interface font's metrics.
class Font final : public ui::TextMeasure {
public:
    /// The process's font, opened on first use.
    static Font& Shared();

    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }
    /// Width in pixels of one line at a pixel size (TTF_SizeUTF8).
    int Width(const std::string& text, int pixelSize) override;
    /// True when the font draws this character itself rather than a box.
    bool HasGlyph(char32_t code);

private:
    struct Face;
    Face* FaceOf(int pixelSize);

    std::string path_;
    std::string error_;
    bool started_ = false;
    std::map<int, std::unique_ptr<Face>> faces_;
    std::map<std::pair<int, std::string>, int> widths_;
};

}  // namespace engine::text

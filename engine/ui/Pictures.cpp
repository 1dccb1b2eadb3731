/*
 * Finds a sprite's picture by probing the disk under the Icons folder. PictureFile rejects
 * unusable names, then tries the atlas folder before the shared one; HasPicture runs the same
 * lookup, and no result is cached.
 */
#include "engine/ui/Pictures.h"

#include <filesystem>
#include <system_error>

namespace engine::ui {

namespace {

bool SafeName(const std::string& name) {
    // The ".." test matches anywhere in the name, so "a..b" is refused too; a '/' inside a name is
    // allowed.
    return name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           (name.empty() || name.front() != '/');
}

std::string FirstIn(const std::filesystem::path& folder, const std::string& sprite) {
    for (const char* kind : {".png", ".svg"}) {
        const std::filesystem::path file = folder / (sprite + kind);
        std::error_code ec;
        // With an error code passed in, a file system error reads as "no file" instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return {};
}

}  // namespace

std::string PictureFile(const std::string& resourcesRoot, const std::string& atlas, const std::string& sprite) {
    if (sprite.empty() || !SafeName(sprite) || !SafeName(atlas)) return {};
    const std::filesystem::path icons = std::filesystem::path(resourcesRoot) / "Icons";
    if (!atlas.empty())
        if (std::string file = FirstIn(icons / atlas, sprite); !file.empty()) return file;
    return FirstIn(icons, sprite);
}

bool HasPicture(const std::string& resourcesRoot, const std::string& atlas, const std::string& sprite) {
    return !PictureFile(resourcesRoot, atlas, sprite).empty();
}

bool IsSvgPicture(const std::string& path) {
    // The match is case-sensitive, and a bare ".svg" with nothing before it does not count.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

}  // namespace engine::ui

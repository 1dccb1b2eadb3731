/*
 * Checks a file's signature and tracks whether it is loaded and playing. Load must succeed before
 * Play has an effect, since a non-empty path_ is what marks a file as loaded.
 */
#include "engine/GifPlayer.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(GifPlayer, "engine.GifPlayer") {
    t.Field("targetTexture", &GifPlayer::targetTexture);
    t.Field("loop", &GifPlayer::loop);
}

bool GifPlayer::Load(const std::string& path) {
    // Cleared before any check, so each failing return leaves nothing loaded and playback stopped,
    // even if an earlier file was fine.
    path_.clear();
    playing_ = false;
    std::error_code ec;
    // The error_code overload reports file system errors as false instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("GifPlayer: no file at '" + path + "'.");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        Log::Warning("GifPlayer: cannot read '" + path + "'.");
        return false;
    }
    char signature[6] = {};
    in.read(signature, sizeof signature);
    // Uses the count actually read: a 3-byte file gives a 3-character view, which matches neither
    // signature.
    const std::string_view head(signature, static_cast<std::size_t>(in.gcount()));
    if (head != "GIF87a" && head != "GIF89a") {
        Log::Warning("GifPlayer: '" + path + "' is not a GIF picture (it does not start with GIF87a or GIF89a).");
        return false;
    }
    path_ = path;
    return true;
}

void GifPlayer::Play() {
    if (path_.empty()) {
        Log::Warning("GifPlayer: Play on '" + GetGameObject()->GetName() + "' with nothing loaded.");
        return;
    }
    playing_ = true;
}

void GifPlayer::Stop() { playing_ = false; }

}  // namespace engine

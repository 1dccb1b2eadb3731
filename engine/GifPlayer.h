#pragma once
// Plays an animated picture into a texture, kept as state only: nothing is decoded.
//
// Load checks that the file is a readable regular file that starts with the GIF signature
// ("GIF87a" or "GIF89a"); nothing past it is read.

#include <string>

#include "engine/Component.h"

namespace engine {

/// Plays an animated picture into a texture (state only; no decoding).
class GifPlayer : public Component {
    LS_COMPONENT(GifPlayer, Component)
public:
    /// Name of the texture the frames go to.
    std::string targetTexture;
    /// Repeats when it reaches the end (state only).
    bool loop = true;

    /// Takes the file at `path` when it is a readable GIF file; otherwise warns, keeps nothing
    /// loaded, stops, and returns false.
    bool Load(const std::string& path);
    /// Starts playing the loaded file; warns and does nothing when none is loaded.
    void Play();
    /// Stops playing.
    void Stop();
    /// True between Play and Stop.
    bool IsPlaying() const { return playing_; }
    /// True after a successful Load.
    bool IsLoaded() const { return !path_.empty(); }
    /// The loaded file's path, or empty.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool playing_ = false;
};

}  // namespace engine

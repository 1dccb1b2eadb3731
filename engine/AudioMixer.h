#pragma once
// The mix behind the audio recorder: clips by name, voices, and one pull function that an audio
// device (or a test) calls for stereo samples. No device code lives here.
//
// Rules:
// - A clip name finds `<clip folder>/<name>.wav` (16-bit PCM, mono or stereo); an event finds its
//   clip through `<clip folder>/events.json` ({"events": {"Event": "Clip"}}). Missing clips and
//   events warn once each and play nothing.
// - Nothing is started while the mixer is inactive (no device pulls), so headless runs stay
//   silent and keep no voices.
// - World voices are panned by their position's side of the listener and fade with distance;
//   interface voices (events, non-spatial sources) play equally in both channels.
// - Muted or switched off (paused): the pull gives silence and new one-shots are dropped;
//   looping voices keep their place. Held (the application is paused): the pull gives silence
//   and every voice keeps its place.
// - Two buses under the master volume: music (sources marked as music) and effects (the rest).
// - The world paused (the battle's pause): world voices (spatial ones) and music keep their
//   place and are silent, new world one-shots are dropped; interface sounds still play.
// - Main-thread calls and Mix may run on different threads: every member takes the lock.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// Decoded samples, mono at their own rate.
struct AudioClip {
    int rate = 22050;
    std::vector<float> samples;
};

class AudioMixer {
public:
    /// Reads a 16-bit PCM WAV file (stereo is folded to mono); false with `error` otherwise.
    static bool ReadWav(const std::string& file, AudioClip& clip, std::string& error);

    /// Where clips and the events table are read from; clears the loaded clips.
    void SetClipFolder(const std::string& folder);
    /// Adds or replaces a clip by name (tests and preloading).
    void AddClip(const std::string& name, AudioClip clip);
    /// The sample rate Mix produces.
    void SetOutputRate(int rate);
    /// Starts accepting sounds (a device pulls); inactive drops every voice.
    void SetActive(bool active);
    bool Active() const;

    /// Plays a clip once; `spatial` places it at `position`.
    void PlayOneShot(const std::string& clip, const Vec3& position, bool spatial, float volume = 1.0f);
    /// Plays an event's clip once as an interface sound.
    void PostEvent(const std::string& event);
    /// Starts (or restarts) the clip of a source; `key` names the source for Stop; `music` puts
    /// it on the music bus.
    void Play(const void* key, const std::string& clip, const Vec3& position, bool spatial, bool loop, float volume,
              bool music = false);
    void Stop(const void* key);

    void SetMuted(bool muted);
    /// The sound switch's pause.
    void SetPaused(bool paused);
    /// The application's pause (focus lost).
    void SetHeld(bool held);
    void SetMasterVolume(float volume);
    /// The buses' gains in [0, 1] (NaN: 1), below the master volume.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MusicVolume() const;
    float EffectsVolume() const;
    /// The battle's pause: world voices and music wait.
    void SetWorldPaused(bool paused);
    bool WorldPaused() const;
    /// The listener: its position and its right-hand direction.
    void SetListener(const Vec3& position, const Vec3& right);

    /// Fills `frames` interleaved stereo samples (left, right) and advances the voices.
    void Mix(float* out, int frames);
    /// Voices playing now.
    int VoiceCount() const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double at = 0;  // position in clip samples
        Vec3 position;
        bool spatial = false;
        bool loop = false;
        float volume = 1.0f;
        const void* key = nullptr;
        bool music = false;
        bool World() const { return spatial || music; }
    };

    std::shared_ptr<const AudioClip> Clip(const std::string& name);
    std::string EventClip(const std::string& event);
    void Start(Voice voice);

    mutable std::mutex mutex_;
    std::string folder_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::map<std::string, std::string> events_;
    bool eventsRead_ = false;
    std::set<std::string> warned_;
    std::vector<Voice> voices_;
    int rate_ = 48000;
    bool active_ = false;
    bool muted_ = false;
    bool paused_ = false;
    bool held_ = false;
    float master_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool worldPaused_ = false;
    Vec3 listener_;
    Vec3 right_ = Vec3::Right();
};

}  // namespace engine

/*
 * Turns named sounds into one stereo float stream. The play calls resolve a name through Clip or
 * EventClip and queue a voice with Start; Mix later walks that queue, resamples, pans and sums the
 * voices, and drops those that have ended. Clip, EventClip and Start touch the shared state
 * without locking, so they are called only by members that already hold mutex_, which is not
 * recursive. SetActive(true) has to come first, since sounds posted before it are discarded.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

namespace {

// Distance at which a world sound is at half its volume; sniping ranges are long.
constexpr float kHalfDistance = 25.0f;

// The top byte is widened before its shift because p[3] promotes to a signed int, which a byte of
// 128 or more shifted by 24 would overflow.
std::uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Only NaN differs from itself; std::clamp would hand it through, and one NaN gain would spoil the
// whole mix.
float Gain(float volume) { return volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

}  // namespace

// Walks the chunks after the 12-byte header until a data chunk ends the search. The format chunk
// must come before it, because the sample layout is needed to decode.
bool AudioMixer::ReadWav(const std::string& file, AudioClip& clip, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "is not a WAV file";
        return false;
    }
    int channels = 0, bits = 0;
    bool pcm = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        // The declared size may run past the end of the file; reading stops at the bytes present,
        // so a cut-off file still yields its leading samples.
        const std::size_t body = std::min(size, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && body >= 16) {
            pcm = U16(chunk + 8) == 1;
            channels = U16(chunk + 10);
            clip.rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!pcm || bits != 16 || channels < 1 || channels > 2 || clip.rate <= 0) {
                error = "is not 16-bit PCM mono or stereo";
                return false;
            }
            // Whole frames only: 10 bytes of stereo make 10 / 4 = 2 frames, and the last 2 bytes
            // are ignored.
            const std::size_t frames = body / (2 * static_cast<std::size_t>(channels));
            clip.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<std::int16_t>(U16(chunk + 8 + (i * channels + c) * 2)) / 32768.0f;
                // Averaging instead of summing keeps a stereo frame within the range of a mono
                // one.
                clip.samples[i] = sum / static_cast<float>(channels);
            }
            return true;
        }
        // Chunks are padded to an even length that the size field leaves out: a size of 5 advances
        // 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    error = "has no sound data";
    return false;
}

void AudioMixer::SetClipFolder(const std::string& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder;
    // Clips given through AddClip go too. Voices already playing hold their own shared pointer and
    // carry on.
    clips_.clear();
    events_.clear();
    eventsRead_ = false;
    warned_.clear();
}

void AudioMixer::AddClip(const std::string& name, AudioClip clip) {
    std::lock_guard lock(mutex_);
    // Also replaces the null entry that Clip stores for a missing sound, so the name becomes
    // playable. Running voices keep the former samples.
    clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    // Mix divides by this rate, so it never falls below 1.
    rate_ = std::max(rate, 1);
}

void AudioMixer::SetActive(bool active) {
    std::lock_guard lock(mutex_);
    active_ = active;
    if (!active) voices_.clear();
}

bool AudioMixer::Active() const {
    std::lock_guard lock(mutex_);
    return active_;
}

// Called with the lock held; a clip is read once, and a missing one warns once.
std::shared_ptr<const AudioClip> AudioMixer::Clip(const std::string& name) {
    // A null entry counts as found: a missing file is not looked for again until the folder is set
    // or AddClip supplies the name.
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    std::string error;
    const std::string file = (std::filesystem::path(folder_) / (name + ".wav")).string();
    if (folder_.empty() || !ReadWav(file, *clip, error)) {
        if (warned_.insert(name).second) Log::Warning("The sound " + name + " is missing: " + file + " " + error + ".");
        clips_[name] = nullptr;
        return nullptr;
    }
    clips_[name] = clip;
    return clip;
}

std::string AudioMixer::EventClip(const std::string& event) {
    if (!eventsRead_) {
        // Set before the read, so a missing or malformed table is tried once per folder and not at
        // every event.
        eventsRead_ = true;
        std::ifstream in(std::filesystem::path(folder_) / "events.json");
        // With exceptions off, bad input gives a discarded value, which fails the is_object test
        // and leaves the table empty.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_object() && doc.contains("events") && doc["events"].is_object())
            for (const auto& [name, clip] : doc["events"].items())
                if (clip.is_string()) events_[name] = clip.get<std::string>();
    }
    const auto it = events_.find(event);
    if (it != events_.end()) return it->second;
    if (warned_.insert(event).second) Log::Warning("The sound event " + event + " has no clip in events.json.");
    return {};
}

void AudioMixer::Start(Voice voice) {
    // Null clips never enter voices_, which lets Mix and the clean-up use v.clip unchecked.
    if (voice.clip == nullptr) return;
    // A key owns at most one voice, so playing it again restarts it. One-shots carry a null key
    // and may overlap.
    if (voice.key != nullptr)
        voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.key == voice.key; }),
                      voices_.end());
    voices_.push_back(std::move(voice));
}

void AudioMixer::PlayOneShot(const std::string& clip, const Vec3& position, bool spatial, float volume) {
    std::lock_guard lock(mutex_);
    // Tested before the clip lookup, so a dropped one-shot neither loads a file nor warns.
    if (!active_ || muted_ || paused_ || (spatial && worldPaused_)) return;
    Start({Clip(clip), 0, position, spatial, false, volume, nullptr});
}

void AudioMixer::PostEvent(const std::string& event) {
    std::lock_guard lock(mutex_);
    // The world pause is not tested here, because events are interface sounds and go on through
    // it.
    if (!active_ || muted_ || paused_) return;
    const std::string clip = EventClip(event);
    if (!clip.empty()) Start({Clip(clip), 0, Vec3::Zero(), false, false, 1.0f, nullptr});
}

void AudioMixer::Play(const void* key, const std::string& clip, const Vec3& position, bool spatial, bool loop, float volume,
                      bool music) {
    std::lock_guard lock(mutex_);
    // Unlike one-shots, a source is accepted while muted or paused: it starts unheard, and a loop
    // becomes audible once the flag clears.
    if (!active_) return;
    Start({Clip(clip), 0, position, spatial, loop, volume, key, music});
}

void AudioMixer::Stop(const void* key) {
    std::lock_guard lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.key == key; }), voices_.end());
}

void AudioMixer::SetMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void AudioMixer::SetHeld(bool held) {
    std::lock_guard lock(mutex_);
    held_ = held;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = Gain(volume);
}

void AudioMixer::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    musicVolume_ = Gain(volume);
}

void AudioMixer::SetEffectsVolume(float volume) {
    std::lock_guard lock(mutex_);
    effectsVolume_ = Gain(volume);
}

float AudioMixer::MusicVolume() const {
    std::lock_guard lock(mutex_);
    return musicVolume_;
}

float AudioMixer::EffectsVolume() const {
    std::lock_guard lock(mutex_);
    return effectsVolume_;
}

void AudioMixer::SetWorldPaused(bool paused) {
    std::lock_guard lock(mutex_);
    worldPaused_ = paused;
}

bool AudioMixer::WorldPaused() const {
    std::lock_guard lock(mutex_);
    return worldPaused_;
}

void AudioMixer::SetListener(const Vec3& position, const Vec3& right) {
    std::lock_guard lock(mutex_);
    listener_ = position;
    // Unit length makes the dot product in Mix a plain sideways share of the distance; a zero
    // vector cannot be normalised and falls back to the default.
    right_ = right.SqrMagnitude() > 0 ? right.Normalized() : Vec3::Right();
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    // Counts voices that are silenced or waiting as well.
    return static_cast<int>(voices_.size());
}

void AudioMixer::Mix(float* out, int frames) {
    // Cleared before the held check, so the device gets silence and not stale memory.
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    if (held_) return;
    // Silence by mute, pause or zero master volume only zeroes the gain: voices still advance
    // below, and one-shots run out unheard.
    const bool silent = muted_ || paused_ || master_ <= 0;
    constexpr float kCentre = 0.70710678f;  // equal-power pan at the centre
    for (Voice& v : voices_) {
        if (worldPaused_ && v.World()) continue;  // waits where it is
        const auto& samples = v.clip->samples;
        // Clip samples per output sample: a 24000 Hz clip at 48000 Hz output advances 0.5 and so
        // repeats each sample twice.
        const double step = static_cast<double>(v.clip->rate) / rate_;
        float left = kCentre, right = kCentre;
        if (v.spatial) {
            const Vec3 d = v.position - listener_;
            const float distance = d.Magnitude();
            // Too close to the listener the direction has no meaning, so the sound is centred
            // instead of dividing by almost zero.
            const float side = distance > 1e-4f ? std::clamp(Vec3::Dot(d, right_) / distance, -1.0f, 1.0f) : 0.0f;
            // Maps side -1..1 to 0..π/2: fully right gives cos 0 on the left and sin 1 on the
            // right.
            const float angle = (side + 1.0f) * 0.78539816f;
            // Never reaches zero: at 25 units the gain is 0.5, at 75 it is 25 / 100 = 0.25.
            const float gain = kHalfDistance / (kHalfDistance + distance);
            left = std::cos(angle) * gain;
            right = std::sin(angle) * gain;
        }
        const float g = silent ? 0.0f : v.volume * master_ * (v.music ? musicVolume_ : effectsVolume_);
        for (int i = 0; i < frames && !samples.empty(); ++i) {
            if (v.at >= static_cast<double>(samples.size())) {
                if (!v.loop) break;
                // Subtracting the length keeps the fraction, so a loop does not drift: 100.5 in a
                // 100-sample clip goes on at 0.5.
                v.at -= static_cast<double>(samples.size());
            }
            const auto index = static_cast<std::size_t>(v.at);
            const float s = samples[index] * g;
            out[2 * i] += s * left;
            out[2 * i + 1] += s * right;
            v.at += step;
        }
    }
    // Done after the loop, since erasing inside it would invalidate the iteration. Looping voices
    // are never removed here.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.at >= static_cast<double>(v.clip->samples.size()); }),
                  voices_.end());
    // Clamped after summing, as several loud voices together can exceed full scale.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine

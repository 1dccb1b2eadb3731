#pragma once
// Sound without a device: every call is recorded, so game code and tests can check what would
// have been heard, and when.
//
// Rules:
// - Each engine has one AudioManager (a service); `AudioManager::Instance()` is the current
//   engine's, null when no engine runs.
// - Every call appends an AudioRecord {frame, kind, name, position}, also while muted or paused;
//   `frame` is Time::FrameCount() at the call (the last finished frame between steps).
// - Record kinds: "MuteAll", "UnmuteAll", "PostEvent" (name = event), "PlayOneShot" and "Play"
//   (name = clip), "Stop" (name = clip), "Pause" / "Resume" (output paused or not),
//   "Volume" (name = the new master volume as text), "MusicVolume" / "EffectsVolume" (the
//   buses' gains as text), "PauseWorld" / "ResumeWorld" (the battle's pause). Sources record
//   their world position.
// - Defaults: not muted, output not paused, master volume 1; AudioSource does not play on awake
//   unless `playOnAwake` is set (and has a clip).
// - Every call also reaches the manager's mixer (engine/AudioMixer.h), which is heard only while
//   a device pulls from it (the desktop window's). Events are interface sounds; a source is a
//   world sound placed at its position unless `spatial` is off.

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct TimeState;

/// One recorded audio call.
struct AudioRecord {
    /// Time::FrameCount() when the call was made.
    long long frame = 0;
    /// What was called ("PostEvent", "PlayOneShot", ...; see the header comment).
    std::string kind;
    /// The event or clip name (the value for "Volume"; empty for mute calls).
    std::string name;
    /// Where the sound would come from (zero when the call has no place).
    Vec3 position;
};

/// The per-engine recorder of every sound call.
class AudioManager {
public:
    /// A recorder reading frame numbers from `time`.
    explicit AudioManager(const TimeState& time);

    /// The current engine's manager, or null when no engine runs.
    static AudioManager* Instance();

    /// Silences every sound (state only; the call is recorded).
    void MuteAll();
    /// Undoes MuteAll.
    void UnmuteAll();
    /// True after MuteAll until UnmuteAll.
    bool IsMuted() const { return muted_; }
    /// Posts a named sound event at a world position.
    void PostEvent(const std::string& name, const Vec3& position = Vec3::Zero());

    /// Plays a clip once without a source, recorded as "PlayOneShot": an interface sound, or a
    /// world sound at `position` when `spatial`.
    void PlayOneShot(const std::string& clip, const Vec3& position = Vec3::Zero(), bool spatial = false);

    /// Output pause (the whole mix), recorded as "Pause" / "Resume" when it changes.
    void SetPaused(bool paused);
    /// True while the output is paused.
    bool IsPaused() const { return paused_; }
    /// Master volume, clamped to [0, 1]; recorded as "Volume" when it changes.
    void SetMasterVolume(float volume);
    /// The master volume in [0, 1].
    float MasterVolume() const { return masterVolume_; }
    /// The music and effects buses' gains below the master, clamped to [0, 1]; recorded as
    /// "MusicVolume" / "EffectsVolume" when they change.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MusicVolume() const { return mixer_->MusicVolume(); }
    float EffectsVolume() const { return mixer_->EffectsVolume(); }
    /// The battle's pause: world sounds and music wait, interface sounds still play; recorded
    /// as "PauseWorld" / "ResumeWorld" when it changes. Apart from the output pause, which is
    /// the sound switch's.
    void SetWorldPaused(bool paused);
    bool IsWorldPaused() const { return mixer_->WorldPaused(); }

    /// The clip every click on an interface button or toggle plays; empty (the default) for none.
    void SetClickSound(std::string clip) { clickSound_ = std::move(clip); }
    /// Plays the click sound as an interface sound, recorded as "PlayOneShot".
    void PlayClick();

    /// Appends a record stamped with the current frame (used by sources and the output).
    void Record(std::string kind, std::string name, const Vec3& position = Vec3::Zero());
    /// Every record since the last Clear, oldest first.
    const std::vector<AudioRecord>& Records() const { return records_; }
    /// The records of one kind, oldest first.
    std::vector<AudioRecord> RecordsOfKind(const std::string& kind) const;
    /// Forgets the records (state such as mute stays).
    void Clear() { records_.clear(); }

    /// The mix every call also reaches; shared with the device that pulls from it.
    AudioMixer& Mixer() { return *mixer_; }
    const std::shared_ptr<AudioMixer>& SharedMixer() const { return mixer_; }

private:
    const TimeState& time_;
    std::vector<AudioRecord> records_;
    std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();
    bool muted_ = false;
    bool paused_ = false;
    float masterVolume_ = 1.0f;
    std::string clickSound_;
};

/// The listener's global settings of the current engine: pause and master volume.
class AudioOutput {
public:
    /// True while all sound output is paused.
    static bool Paused();
    /// Pauses or resumes all sound output.
    static void SetPaused(bool paused);
    /// Master volume in [0, 1] (1 when no engine runs).
    static float MasterVolume();
    /// Sets the master volume, clamped to [0, 1].
    static void SetMasterVolume(float volume);
};

/// A sound emitter on an object; plays clips by name into the recorder.
class AudioSource : public Component {
    LS_COMPONENT(AudioSource, Component)
public:
    /// The clip played by Play().
    std::string clip;
    /// Whether Play() repeats the clip.
    bool loop = false;
    /// Source volume.
    float volume = 1.0f;
    /// A world sound, panned and faded by its place; off for interface sounds and music.
    bool spatial = true;
    /// On the music bus (its own volume, waits in the battle's pause).
    bool music = false;
    /// Plays `clip` when the source becomes enabled and active.
    bool playOnAwake = false;

    /// Plays `clipName` once over whatever plays; does not change IsPlaying().
    void PlayOneShot(const std::string& clipName);
    /// Starts `clip` (restarts it when already playing); an empty clip warns and plays nothing.
    void Play();
    /// Stops the clip started by Play(); nothing is recorded when none plays.
    void Stop();
    /// True from Play() until Stop() or until the source is disabled or destroyed.
    bool IsPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 Position() const;

    bool playing_ = false;
};

/// Marks an object as carrying a sound event; it holds nothing and is only ever removed.
class AudioEventSound : public Component {
    LS_COMPONENT(AudioEventSound, Component)
};

}  // namespace engine

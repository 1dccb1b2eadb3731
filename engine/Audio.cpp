/*
 * Sends sound requests to two places: a list of records stamped with the frame number, and a mixer
 * that produces the sound. The manager is a service of the engine, and both sources and the static
 * output settings look it up again on each call, so without a current engine they reach neither
 * place. Setters for pause and volume compare with the present state first and record only real
 * changes. A source adds its own world position and keeps a playing flag that pairs its start with
 * its stop.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {

// The manager keeps a reference to the engine's time state, not a copy, so records see the frame
// count advance; that state must outlive the manager.
LS_ENGINE_MODULE(Audio) { engine.AddService(std::make_shared<AudioManager>(engine.GetTime())); }

// --- AudioManager ---

AudioManager::AudioManager(const TimeState& time) : time_(time) {}

AudioManager* AudioManager::Instance() {
    Engine* e = Engine::Current();
    return e ? e->GetService<AudioManager>() : nullptr;
}

// Unlike the pause setters this has no check for a change, so muting twice leaves two records.
void AudioManager::MuteAll() {
    muted_ = true;
    mixer_->SetMuted(true);
    Record("MuteAll", {});
}

void AudioManager::UnmuteAll() {
    muted_ = false;
    mixer_->SetMuted(false);
    Record("UnmuteAll", {});
}

// An empty name warns and is still recorded, but never reaches the mixer. PlayOneShot differs: it
// drops an empty clip with no record.
void AudioManager::PostEvent(const std::string& name, const Vec3& position) {
    if (name.empty()) Log::Warning("AudioManager: PostEvent with an empty event name.");
    Record("PostEvent", name, position);
    if (!name.empty()) mixer_->PostEvent(name);
}

void AudioManager::PlayOneShot(const std::string& clip, const Vec3& position, bool spatial) {
    if (clip.empty()) return;
    Record("PlayOneShot", clip, position);
    mixer_->PlayOneShot(clip, position, spatial);
}

void AudioManager::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    mixer_->SetPaused(paused);
    Record(paused ? "Pause" : "Resume", {});
}

void AudioManager::SetMasterVolume(float volume) {
    // NaN would slip through the clamp and poison every later mix.
    const float v = volume == volume ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    // Compared after clamping: at the default volume of 1, a request for 1.5 clamps to 1 and
    // leaves no record.
    if (v == masterVolume_) return;
    masterVolume_ = v;
    mixer_->SetMasterVolume(v);
    Record("Volume", Format("{0}", v));
}

// The mixer owns this gain, so the change is found by reading it before and after; the record
// holds the value the mixer kept, not the one asked for.
void AudioManager::SetMusicVolume(float volume) {
    const float before = mixer_->MusicVolume();
    mixer_->SetMusicVolume(volume);
    if (mixer_->MusicVolume() != before) Record("MusicVolume", Format("{0}", mixer_->MusicVolume()));
}

void AudioManager::SetEffectsVolume(float volume) {
    const float before = mixer_->EffectsVolume();
    mixer_->SetEffectsVolume(volume);
    if (mixer_->EffectsVolume() != before) Record("EffectsVolume", Format("{0}", mixer_->EffectsVolume()));
}

void AudioManager::SetWorldPaused(bool paused) {
    if (paused == mixer_->WorldPaused()) return;
    mixer_->SetWorldPaused(paused);
    Record(paused ? "PauseWorld" : "ResumeWorld", {});
}

void AudioManager::PlayClick() {
    if (!clickSound_.empty()) PlayOneShot(clickSound_);
}

void AudioManager::Record(std::string kind, std::string name, const Vec3& position) {
    records_.push_back({time_.frameCount, std::move(kind), std::move(name), position});
}

// Returns copies, so the result stays valid after Clear or further recording.
std::vector<AudioRecord> AudioManager::RecordsOfKind(const std::string& kind) const {
    std::vector<AudioRecord> out;
    for (const auto& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

// --- AudioOutput ---

bool AudioOutput::Paused() {
    const AudioManager* m = AudioManager::Instance();
    return m && m->IsPaused();
}

void AudioOutput::SetPaused(bool paused) {
    if (AudioManager* m = AudioManager::Instance()) m->SetPaused(paused);
}

float AudioOutput::MasterVolume() {
    const AudioManager* m = AudioManager::Instance();
    return m ? m->MasterVolume() : 1.0f;
}

void AudioOutput::SetMasterVolume(float volume) {
    if (AudioManager* m = AudioManager::Instance()) m->SetMasterVolume(volume);
}

// --- AudioSource ---

Vec3 AudioSource::Position() const {
    const Transform* t = GetTransform();
    return t ? t->GetPosition() : Vec3::Zero();
}

void AudioSource::PlayOneShot(const std::string& clipName) {
    if (clipName.empty()) {
        Log::Warning("AudioSource: PlayOneShot without a clip on '" + GetGameObject()->GetName() + "'.");
        return;
    }
    // Goes to the mixer directly because the manager's own PlayOneShot has no parameter for the
    // source's volume.
    if (AudioManager* m = AudioManager::Instance()) {
        m->Record("PlayOneShot", clipName, Position());
        m->Mixer().PlayOneShot(clipName, Position(), spatial, volume);
    }
}

void AudioSource::Play() {
    if (clip.empty()) {
        Log::Warning("AudioSource: Play without a clip on '" + GetGameObject()->GetName() + "'.");
        return;
    }
    // Set before the manager lookup, so the source counts as playing even when no engine runs.
    playing_ = true;
    if (AudioManager* m = AudioManager::Instance()) {
        m->Record("Play", clip, Position());
        // The mixer gets this source's address as the key, and Stop passes the same one to end the
        // sound.
        m->Mixer().Play(this, clip, Position(), spatial, loop, volume, music);
    }
}

void AudioSource::Stop() {
    // Lets OnDisable call Stop freely: a source already stopped adds no second record.
    if (!playing_) return;
    playing_ = false;
    if (AudioManager* m = AudioManager::Instance()) {
        m->Record("Stop", clip, Position());
        m->Mixer().Stop(this);
    }
}

void AudioSource::OnEnable() {
    // The clip test keeps a source without a clip from triggering Play's warning on enable.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

LS_REGISTER_COMPONENT(AudioSource, "engine.AudioSource") {
    t.Field("clip", &AudioSource::clip);
    t.Field("loop", &AudioSource::loop);
    t.Field("volume", &AudioSource::volume);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("spatial", &AudioSource::spatial);
    t.Field("music", &AudioSource::music);
    t.Operation("Play", &AudioSource::Play);
    t.Operation("Stop", &AudioSource::Stop);
}

LS_REGISTER_COMPONENT(AudioEventSound, "engine.AudioEventSound") {}

}  // namespace engine

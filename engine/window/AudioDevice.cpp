/*
 * Connects the engine's mixer to an SDL playback device whose callback runs on SDL's own thread.
 * Open acquires the device, which starts paused. Attach configures the mixer, hands it to the
 * callback and starts playback; Detach pauses the device and takes the mixer back. Both threads
 * read mixer_, so it is changed only while the device is locked.
 */
#include "engine/window/AudioDevice.h"

#include <SDL2/SDL.h>

#include <filesystem>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine::window {

AudioDevice::~AudioDevice() {
    Detach();
    // Without a device there is nothing to give back: a failed Open has already released the audio
    // subsystem.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Open() {
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: SDL could not start its audio (") + SDL_GetError() + "); the game runs silent.");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request, so Pull can count on two channels of floats; the
    // mixer is told the real rate in Attach.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Warning(std::string("No sound: no audio device could be opened (") + SDL_GetError() + "); the game runs silent.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = have.freq;
    return true;
}

void AudioDevice::Pull(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // A frame is two 4-byte floats: a buffer of 8192 bytes holds 8192 / 8 = 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (device->mixer_ == nullptr) {
        // SDL does not clear the buffer beforehand, so silence has to be written.
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    device->mixer_->Mix(out, frames);
}

void AudioDevice::Attach(Engine& engine, const std::string& resourcesDir) {
    Detach();
    AudioManager* manager = engine.GetService<AudioManager>();
    if (device_ == 0 || manager == nullptr) return;
    std::shared_ptr<AudioMixer> mixer = manager->SharedMixer();
    mixer->SetClipFolder((std::filesystem::path(resourcesDir) / "Audio").string());
    mixer->SetOutputRate(rate_);
    mixer->SetMuted(manager->IsMuted());
    mixer->SetPaused(manager->IsPaused());
    mixer->SetMasterVolume(manager->MasterVolume());
    mixer->SetActive(true);
    SDL_LockAudioDevice(device_);
    mixer_ = mixer;
    SDL_UnlockAudioDevice(device_);
    engine_ = &engine;
    // After the frame's updates, so the listener is where the camera ended up.
    system_ = engine.AddSystem(FramePhase::InputClear, [this] {
        if (engine_ == nullptr || mixer_ == nullptr) return;
        mixer_->SetHeld(engine_->ApplicationPaused());
        if (const Camera* camera = Camera::Main(); camera != nullptr && camera->GetTransform() != nullptr)
            mixer_->SetListener(camera->GetTransform()->GetPosition(), camera->GetTransform()->Right());
    });
    SDL_PauseAudioDevice(device_, 0);
}

void AudioDevice::Detach() {
    if (engine_ != nullptr && system_ >= 0) engine_->RemoveSystem(system_);
    system_ = -1;
    engine_ = nullptr;
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 1);
        // The lock waits for a running callback to end, so the mixer is not released in the middle
        // of a mix.
        SDL_LockAudioDevice(device_);
        if (mixer_ != nullptr) mixer_->SetActive(false);
        mixer_.reset();
        SDL_UnlockAudioDevice(device_);
    }
}

}  // namespace engine::window

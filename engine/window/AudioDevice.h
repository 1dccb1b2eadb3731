#pragma once
// The desktop's sound: an SDL audio device that plays the engine's audio mix.
//
// Rules:
// - Open starts SDL's audio on its own (a failure there leaves video and controllers alone) and
//   opens the default device; without one it logs one warning and the game runs silent.
// - Attach makes the engine's mixer heard: clips come from `<resources>/Audio`, the listener
//   follows the main camera each frame, and the application pause (focus lost) holds the sound.
// - The device's thread only pulls the mix; it never touches the recorder.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AudioMixer;
class Engine;
}  // namespace engine

namespace engine::window {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default audio device; false (after one warning) when there is none.
    bool Open();
    bool IsOpen() const { return device_ != 0; }
    /// Plays `engine`'s mix, reading clips from `resourcesDir`/Audio.
    void Attach(Engine& engine, const std::string& resourcesDir);
    void Detach();

private:
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int rate_ = 48000;
    std::shared_ptr<AudioMixer> mixer_;
    Engine* engine_ = nullptr;
    int system_ = -1;
};

}  // namespace engine::window

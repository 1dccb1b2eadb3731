// The sound the player hears: the mix behind the recorder, and SDL's audio device playing it.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/window/AudioDevice.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// The tests play the game's real clips, so the resources folder must hold the sounds they name.
const std::string kClips = (fs::path(LONGSHOT_RESOURCES_DIR) / "Audio").string();

// Root mean square of one channel of interleaved stereo: 0 is left, 1 is right. For {0.5, 0, 0.5,
// 0} the left gives 0.5 and the right 0. The buffer must not be empty, or the division has a zero
// divisor.
double Rms(const std::vector<float>& stereo, int channel) {
    double sum = 0;
    for (std::size_t i = channel; i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
    return std::sqrt(sum / static_cast<double>(stereo.size() / 2));
}

// Sets up a real engine and mixer without opening an audio device. Pull takes the device's place
// by asking the mixer for the next block, so sound advances only as far as a test pulls it and
// results do not depend on real time.
class AudioTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine(LONGSHOT_RESOURCES_DIR);
        engine::AudioMixer& mixer = Audio().Mixer();
        mixer.SetClipFolder(kClips);
        mixer.SetOutputRate(48000);
        mixer.SetActive(true);
        // With the listener at the origin and +x on its right, a source at x = -10 is on the left
        // and one at x = 0 is centred.
        mixer.SetListener(engine::Vec3::Zero(), engine::Vec3::Right());
    }
    engine::AudioManager& Audio() { return *engine::AudioManager::Instance(); }
    engine::AudioSource* Source(const engine::Vec3& at) {
        auto* o = engine::GameObject::Create("Gun");
        o->GetTransform()->SetPosition(at);
        return o->AddComponent<engine::AudioSource>();
    }
    // Mixes the next block and moves the playing voices on by it; 2048 frames at 48000 Hz are
    // about 43 ms.
    std::vector<float> Pull(int frames = 2048) {
        // A frame is one sample for each of the two channels, so 2048 frames need 4096 floats.
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        Audio().Mixer().Mix(out.data(), frames);
        return out;
    }
};

TEST_F(AudioTest, TheMixPlaysShotsPannedByPlaceAndSilentWhenMuted) {
    struct Row {
        const char* what;
        bool muted;
        bool event;  // an interface sound (a mercenary's voice) instead of a shot
        engine::Vec3 at;
        // This picks the kind of check as well as the bound: 0 and 1 are matched exactly as
        // special cases, and other values are used as a factor.
        double leftOverRight;  // 0: both channels silent; 1: equal; >1: left louder by at least that
    };
    const std::vector<Row> rows = {
        {"a shot in front is heard in the first mix", false, false, {0, 0, 10}, 1},
        {"mute gives silence", true, false, {0, 0, 10}, 0},
        {"a shot to the left is louder on the left", false, false, {-10, 0, 2}, 3},
        {"an interface sound is equal in both channels", false, true, {-10, 0, 2}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Step();
        // Muted before the sound starts, so the row covers a sound that begins while muted.
        if (row.muted) Audio().MuteAll();
        if (row.event) Audio().PostEvent("Event_1001Voice");
        else Source(row.at)->PlayOneShot("Sfx_Fire_Rifle");
        // A single block is pulled, so a sound that started a block late would fail the row.
        const std::vector<float> out = Pull();
        const double left = Rms(out, 0), right = Rms(out, 1);
        if (row.leftOverRight == 0) {
            // Compared with exact zero: muting must leave no residue, however quiet.
            EXPECT_EQ(left, 0.0);
            EXPECT_EQ(right, 0.0);
        } else if (row.leftOverRight == 1) {
            // The level is checked as well, since two silent channels would also be equal.
            EXPECT_GT(left, 0.01);
            EXPECT_NEAR(left, right, 1e-6);
        } else {
            // The right side must still be heard; otherwise a sound panned wholly to the left
            // would meet any factor.
            EXPECT_GT(right, 0.0);
            EXPECT_GT(left, row.leftOverRight * right);
        }
        Audio().UnmuteAll();
        // Let the row's sound end before the next.
        for (int i = 0; i < 200 && Audio().Mixer().VoiceCount() > 0; ++i) Pull();
        // Fatal on purpose: a voice left over would be mixed into the next row and spoil its
        // levels. The loop above allows 200 blocks, about 8.5 s of sound.
        ASSERT_EQ(Audio().Mixer().VoiceCount(), 0);
    }
    // The recorder saw everything as before: three shots (one muted) and one event.
    EXPECT_EQ(Audio().RecordsOfKind("PlayOneShot").size(), 3u);
    EXPECT_EQ(Audio().RecordsOfKind("PostEvent").size(), 1u);
}

// One looping voice goes through three kinds of silence in turn. Each is lifted before the next is
// applied, so every zero is owed to one switch alone.
TEST_F(AudioTest, SwitchedOffOrHeldGivesSilenceAndALoopKeepsItsPlace) {
    engine::AudioSource* music = Source({});
    music->clip = "Music_Menu";
    music->loop = true;
    music->spatial = false;
    music->Play();
    // The baseline: the music is audible before anything is switched off, so the zeros below mean
    // something.
    EXPECT_GT(Rms(Pull(), 0), 0.0);
    engine::AudioOutput::SetPaused(true);  // the sound switch off
    EXPECT_EQ(Rms(Pull(), 0), 0.0);
    engine::AudioOutput::SetPaused(false);
    Audio().Mixer().SetHeld(true);  // the application paused
    EXPECT_EQ(Rms(Pull(), 0), 0.0);
    Audio().Mixer().SetHeld(false);
    engine::AudioOutput::SetMasterVolume(0.0f);
    EXPECT_EQ(Rms(Pull(), 0), 0.0);
    engine::AudioOutput::SetMasterVolume(1.0f);
    // The same voice sounds again without another Play, so none of the three silences ended it.
    EXPECT_GT(Rms(Pull(), 0), 0.0);
    // Far past the clip's end: a loop still plays.
    for (int i = 0; i < 400; ++i) Pull();
    // The 400 blocks above are 819,200 frames, about 17 s at 48000 Hz.
    EXPECT_GT(Rms(Pull(), 0), 0.0);
    music->Stop();
    // A loop does not end by itself, so it is Stop that brings the count to zero.
    EXPECT_EQ(Audio().Mixer().VoiceCount(), 0);
}

// The two buses and the battle's pause: music and a world shot play together, and each row
// changes one setting.
TEST_F(AudioTest, BusesAndTheBattlePauseSilenceTheirOwnVoices) {
    struct Row {
        const char* what;
        float music, effects;
        bool worldPaused;
        bool musicHeard, shotHeard, clickHeard;
    };
    // The click follows the effects volume like the shot, but unlike the shot it is still heard
    // during the battle's pause; the last two rows show the difference.
    const std::vector<Row> rows = {
        {"both buses full", 1, 1, false, true, true, true},
        {"music at zero keeps the effects", 0, 1, false, false, true, true},
        {"effects at zero keep the music", 1, 0, false, true, false, false},
        {"the battle's pause keeps only the interface", 1, 1, true, false, false, true},
    };
    // Each voice alone, so a row can tell which one is heard.
    const auto heard = [&](const std::function<void()>& start) {
        // Starts a sound, measures its first block and then drains the mixer. The drain is capped
        // at 400 blocks because a loop, or a voice held by the pause, never finishes; the caller
        // has to deal with those.
        start();
        const double rms = Rms(Pull(), 0);
        for (int i = 0; i < 400 && Audio().Mixer().VoiceCount() > 0; ++i) Pull();
        return rms > 0.0;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Audio().SetMusicVolume(row.music);
        Audio().SetEffectsVolume(row.effects);
        Audio().SetWorldPaused(row.worldPaused);
        engine::AudioSource* music = Source({});
        music->clip = "Music_Menu";
        music->loop = true;
        music->spatial = false;
        music->music = true;
        const bool musicHeard = heard([&] { music->Play(); });
        // The loop outlasts the drain in `heard`, so it is stopped here before the shot is
        // measured.
        music->Stop();
        EXPECT_EQ(musicHeard, row.musicHeard);
        EXPECT_EQ(heard([&] { Source({0, 0, 5})->PlayOneShot("Sfx_Fire_Rifle"); }), row.shotHeard);
        EXPECT_EQ(heard([&] { Audio().PlayOneShot("Ui_Click"); }), row.clickHeard);
        // Resumed before draining, since a shot held by the pause could not finish and would sound
        // in the next row.
        Audio().SetWorldPaused(false);
        for (int i = 0; i < 400 && Audio().Mixer().VoiceCount() > 0; ++i) Pull();
    }
    // The sound switch sets the master volume; the buses stay as they were.
    Audio().SetMusicVolume(0.25f);
    engine::AudioOutput::SetMasterVolume(0.0f);
    engine::AudioOutput::SetMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.25f);
    // SetWorldPaused is called eight times above, but only the last row really pauses and resumes;
    // calls that change nothing are not recorded.
    EXPECT_EQ(Audio().RecordsOfKind("PauseWorld").size(), 1u);
    EXPECT_EQ(Audio().RecordsOfKind("ResumeWorld").size(), 1u);
}

// Paused in the middle of the music, it goes on where it was.
TEST_F(AudioTest, TheBattlePauseHoldsTheMusicWhereItWas) {
    // Compares the music after a pause with a second source that played the same number of frames
    // without one. If the pause let the position run on, or restarted the clip, the samples would
    // differ.
    engine::AudioSource* music = Source({});
    music->clip = "Music_Battle";
    music->loop = true;
    music->spatial = false;
    music->music = true;
    music->Play();
    Pull(4096);
    Audio().SetWorldPaused(true);
    // These 50 blocks are 102,400 frames, far more than the 4,096 played before, so a position
    // that moved during the pause would show.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Rms(Pull(), 0), 0.0);
    Audio().SetWorldPaused(false);
    const std::vector<float> resumed = Pull(1024);
    // The same place as a fresh source after 4,096 frames.
    engine::AudioSource* fresh = Source({});
    fresh->clip = "Music_Battle";
    fresh->loop = true;
    fresh->spatial = false;
    fresh->music = true;
    // Stopped before the fresh source plays, so the expected block holds one voice only.
    music->Stop();
    fresh->Play();
    Pull(4096);
    const std::vector<float> expected = Pull(1024);
    // The block has 2048 samples, so 22 are compared; the odd step of 97 alternates between left
    // and right.
    for (std::size_t i = 0; i < expected.size(); i += 97) EXPECT_NEAR(resumed[i], expected[i], 1e-6) << i;
}

// SDL's disk driver writes the device's output to a file, in real time.
TEST_F(AudioTest, TheDiskDeviceWritesTheShotsSound) {
    testsupport::TempDir dir;
    const fs::path file = dir.Path() / "out.raw";
    // The file name and the driver are both set before Open, where they have to be known already.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    {
        // The inner scope destroys the device before the hint and the variable are reset.
        engine::window::AudioDevice device;
        ASSERT_TRUE(device.Open()) << SDL_GetError();
        device.Attach(Eng(), LONGSHOT_RESOURCES_DIR);
        Step();
        Source({0, 0, 5})->PlayOneShot("Sfx_Fire_Snipe");
        bool heard = false;
        // The device runs in real time, so the test polls for up to 5 s and stops at the first
        // sound instead of sleeping for a fixed time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!heard && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Step();
            // Opened anew on each pass and read from the start, because the file grows while the
            // device plays.
            std::ifstream in(file, std::ios::binary);
            float sample = 0;
            while (!heard && in.read(reinterpret_cast<char*>(&sample), sizeof sample)) heard = sample != 0.0f;
        }
        EXPECT_TRUE(heard);
        device.Detach();
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(AudioTest, WithoutADeviceOneWarningAndTheGameGoesOn) {
    // SDL has no driver of this name, so Open fails on any machine, with or without sound
    // hardware.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "none");
    // Cleared so that the single warning counted below comes from the device and the frames after
    // it.
    log_.Clear();
    {
        engine::window::AudioDevice device;
        EXPECT_FALSE(device.Open());
        // Attached although Open failed: the game does the same work without a device, and this
        // must neither stop its frames nor add warnings.
        device.Attach(Eng(), LONGSHOT_RESOURCES_DIR);
        const long long before = engine::Time::FrameCount();
        Source({})->PlayOneShot("Sfx_Fire_Rifle");
        Step(5);
        EXPECT_EQ(engine::Time::FrameCount(), before + 5);
    }
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << log_.Dump();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "No sound")) << log_.Dump();
    // The recorder notes the shot even though no device plays it.
    EXPECT_EQ(Audio().RecordsOfKind("PlayOneShot").size(), 1u);
    // Clears the override so that a later test in this process does not inherit the failing
    // driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
}

}  // namespace

#pragma once
// The clips the game's code asks for by name (resources/Audio/<name>.wav, made by
// scripts/make_sounds.py); the content check reads `kAll`. The music and effects volumes are
// the engine's preferences "MusicVolume" and "EffectsVolume" (1 when never set).

#include <array>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"

namespace core::sounds {

inline constexpr const char* kReload = "Sfx_Reload";
inline constexpr const char* kEmpty = "Sfx_Empty";
inline constexpr const char* kExplosion = "Sfx_Explosion";
inline constexpr const char* kHitBody = "Sfx_Hit_Body";
inline constexpr const char* kHitCover = "Sfx_Hit_Cover";
inline constexpr const char* kHeadShot = "Sfx_HeadShot";
inline constexpr const char* kDeath = "Sfx_Death";
inline constexpr const char* kAlarm = "Sfx_Alarm";
inline constexpr const char* kFootstep = "Sfx_Footstep";
inline constexpr const char* kWin = "Jingle_Win";
inline constexpr const char* kFail = "Jingle_Fail";
inline constexpr const char* kClick = "Ui_Click";
inline constexpr const char* kOpen = "Ui_Open";
inline constexpr const char* kClose = "Ui_Close";
inline constexpr const char* kReward = "Ui_Reward";
inline constexpr const char* kCoin = "Ui_Coin";
inline constexpr const char* kDiamond = "Ui_Diamond";
inline constexpr const char* kLevelUp = "Ui_LevelUp";

inline constexpr std::array kAll = {kReload,  kEmpty, kExplosion, kHitBody, kHitCover, kHeadShot,
                                    kDeath,   kAlarm, kFootstep,  kWin,     kFail,     kClick,
                                    kOpen,    kClose, kReward,    kCoin,    kDiamond,  kLevelUp};

inline constexpr const char* kMusicVolumeSetting = "MusicVolume";
inline constexpr const char* kEffectsVolumeSetting = "EffectsVolume";

/// An interface sound (both ears alike).
inline void Play(const char* clip) {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PlayOneShot(clip);
}

/// A world sound at `at`.
inline void PlayAt(const char* clip, const engine::Vec3& at) {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PlayOneShot(clip, at, true);
}

/// The stored volume of a bus in [0, 1].
inline float StoredVolume(const char* setting) {
    engine::Engine* e = engine::Engine::Current();
    return e != nullptr ? e->GetPrefs().GetFloat(setting, 1.0f) : 1.0f;
}

/// Gives the buses their stored volumes.
inline void ApplyVolumes() {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) {
        m->SetMusicVolume(StoredVolume(kMusicVolumeSetting));
        m->SetEffectsVolume(StoredVolume(kEffectsVolumeSetting));
    }
}

/// Stores a bus's volume and applies it at once.
inline void StoreVolume(const char* setting, float volume) {
    if (engine::Engine* e = engine::Engine::Current()) e->GetPrefs().SetFloat(setting, volume);
    ApplyVolumes();
}

}  // namespace core::sounds

/*
 * Creates the process-wide facade on first access, copies two build settings into its static
 * fields, and controls when the archive is loaded and saved. A load runs through the owned loader,
 * then slot verification, then a series of events that tells listeners to refresh. IsArchiveLoaded
 * ties these steps together: it turns true between verification and the events, and both local
 * save methods refuse to run while it is false.
 */
#include "src/core/GameHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "src/data/DataArchiveLoader.h"

namespace core {
namespace {
// Returns the owning pointer by reference, so Instance can fill it and ResetForTests can empty it.
// The function-local static is built on the first call.
std::unique_ptr<GameHelper>& Slot() {
    static std::unique_ptr<GameHelper> instance;
    return instance;
}
}  // namespace

// Every static setting with its default, written once: the definitions below and ResetForTests
// both expand this list, so a test never sees a value left behind by the one before.
#define LS_GAME_HELPER_STATICS(FIELD)                \
    FIELD(std::string, StatisticalCode, {})          \
    FIELD(std::string, OperatorType, "1")            \
    FIELD(int, VersionCode, 100)                     \
    FIELD(std::string, VersionSuffix, {})            \
    FIELD(std::string, Channel, "ALL")               \
    FIELD(std::string, ChannelId, {})                \
    FIELD(int, MenuFrameRate, 40)                    \
    FIELD(int, BattleFrameRate, 60)                  \
    FIELD(GameUIType, gameUIType, GameUIType::Login) \
    FIELD(int, AidKitHp, 400)                        \
    FIELD(bool, ComboResetsOnTypeChange, false)      \
    FIELD(float, LargeScreenInches, 4.656448f)       \
    FIELD(int, DungeonUnlockLevel, 20)               \
    FIELD(int, UnchartedUnlockLevel, 10)             \
    FIELD(int, TutorialEndStep, 28)                  \
    FIELD(int, MercSlot1UnlockLevel, 0)              \
    FIELD(int, MercSlot2UnlockLevel, 10)             \
    FIELD(int, MercSlot3UnlockLevel, 20)             \
    FIELD(GameUIType, OpenUIType, GameUIType::Login) \
    FIELD(bool, IsDungeonContinue, false)            \
    FIELD(int, DungeonStartRound, 0)                 \
    FIELD(bool, IsDungeonLastRoundCleared, false)    \
    FIELD(int, PosterIntervalSeconds, 1200)          \
    FIELD(int, UnchartedDailyTimes, 3)               \
    FIELD(std::string, RatingLevelId, "81110")       \
    FIELD(std::string, RatingMenuLevelId, "81105")   \
    FIELD(std::string, NickNameLevelId, "81105")     \
    FIELD(bool, IsTestMode, false)                   \
    FIELD(bool, IsChannelSP, false)                  \
    FIELD(bool, IsPayDataLoading, false)             \
    FIELD(float, Density, 0)                         \
    FIELD(int, DensityDpi, 0)                        \
    FIELD(int, WidthPixels, 0)                       \
    FIELD(int, HeightPixels, 0)                      \
    FIELD(int, X, 0)                                 \
    FIELD(int, Y, 0)                                 \
    FIELD(float, DpiX, 0)                            \
    FIELD(float, DpiY, 0)                            \
    FIELD(float, LengthXY, 0)                        \
    FIELD(std::string, GAME_MAIN_URL, {})

// FIELD(int, VersionCode, 100) expands here to int GameHelper::VersionCode = 100; each entry's
// type must match its declaration in the class.
#define LS_DEFINE_STATIC(type, name, value) type GameHelper::name = value;
LS_GAME_HELPER_STATICS(LS_DEFINE_STATIC)
#undef LS_DEFINE_STATIC

GameHelper& GameHelper::Instance() {
    auto& slot = Slot();
    // Build settings are applied just once per created instance, so a static changed later at run
    // time is not overwritten by the next access.
    if (!slot) {
        slot.reset(new GameHelper());
        ApplyBuildSettings();
    }
    return *slot;
}

// Destroys the instance together with its event members, so references obtained from Instance
// before this call must not be used afterwards.
void GameHelper::ResetForTests() {
    Slot().reset();
#define LS_RESET_STATIC(type, name, value) name = value;
    // Here the same entry becomes the assignment VersionCode = 100. Build settings return when the
    // next Instance call creates a facade.
    LS_GAME_HELPER_STATICS(LS_RESET_STATIC)
#undef LS_RESET_STATIC
}

GameHelper::GameHelper() : dataArchiveLoader_(std::make_unique<data::DataArchiveLoader>()) {}

// Defined here because the header only forward-declares DataArchiveLoader, and unique_ptr needs
// the complete type to delete it.
GameHelper::~GameHelper() = default;

void GameHelper::ApplyBuildSettings() {
    engine::Engine* e = engine::Engine::Current();
    // Without a current engine both fields keep their present values.
    if (!e) return;
    const engine::Settings& s = e->GetSettings();
    // The Has test keeps the default when the build does not name the setting.
    if (s.Has("analyticsAppKey")) StatisticalCode = s.GetString("analyticsAppKey");
    if (s.Has("gameMainUrl")) GAME_MAIN_URL = s.GetString("gameMainUrl");
}

void GameHelper::LoadGameArchive() {
    // A repeated call skips the loader but still reaches the completion below, so listeners are
    // notified again. A failed load returns before it, leaving the flag false, and a later call
    // tries again.
    if (IsArchiveLoaded) {
        engine::Log::Info("==========数据已经加载==========");
    } else {
        engine::Log::Info("==========加载数据==========");
        // A table that stopped the load has logged why; the game must not run on it as loaded.
        if (!dataArchiveLoader_->LoadGameData()) return;
    }
    GameDataLoadedProgress();
}

void GameHelper::GameDataLoadedProgress() {
    engine::Log::Info("数据加载完成，验证部分存档有效性！+");
    VerifyWeaponArchiveInfo();
    engine::Log::Info("数据加载完成，验证部分存档有效性！-");
    engine::Log::Info("数据加载完成，通知所有代理组件！+");
    // Set before the first event, so a listener that saves in response passes the guard in
    // SaveArchiveToLocal.
    IsArchiveLoaded = true;
    OnArchiveLoaded.Raise();
    OnRoleLevelChanged.Raise();
    OnPlayerInfoChanged.Raise();
    OnSettingsChanged.Raise();
    OnPlayerMoneyChangedEvent.Raise();
    BuyWeaponSuccessEvent.Raise(BuyType::All);
    RoleOpTypeChangedEvent.Raise(RoleOpType::All);
    OnTaskChanged.Raise();
    OnLevelProgressLoaded.Raise();
    OnBattlePropChanged.Raise();
    OnRoleStateChanged.Raise(RoleStateChangeType::All, StateChangeType::Refresh, 0);
    OnDailyGiftChanged.Raise();
    OnShopDataLoaded.Raise();
    OnDungeonSelected.Raise();
    engine::Log::Info("数据加载完成，通知所有代理组件！-");
}

// Marks the archive loaded and raises a single event, without the slot verification or the other
// notifications of GameDataLoadedProgress.
void GameHelper::OnArchiveLoadedCallback() {
    IsArchiveLoaded = true;
    OnArchiveLoaded.Raise();
}

void GameHelper::SaveArchiveToLocal() {
    // The caller gets no return value, so a refused save shows only in the log.
    if (!IsArchiveLoaded) {
        engine::Log::Info("数据尚未加载，无法存档！");
        return;
    }
    engine::Log::Info("保存存档+");
    dataArchiveLoader_->SaveArchiveToLocal();
    engine::Log::Info("保存存档-");
}

void GameHelper::SaveArchiveBackupToLocal() {
    if (!IsArchiveLoaded) {
        engine::Log::Info("数据尚未加载，无法保存备用存档！");
        return;
    }
    engine::Log::Info("保存备用存档+");
    dataArchiveLoader_->SaveArchiveBackupToLocal();
    engine::Log::Info("保存备用存档-");
}

// Forwards without testing or setting IsArchiveLoaded, and raises no event itself.
void GameHelper::SimLoadPlayerArchive() { dataArchiveLoader_->SimLoadPlayerArchiveCloud(); }

}  // namespace core

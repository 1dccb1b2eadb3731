#include "src/core/GameHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "src/data/DataArchiveLoader.h"

namespace core {
namespace {
std::unique_ptr<GameHelper>& Slot() {
    static std::unique_ptr<GameHelper> instance;
    return instance;
}
}  // namespace

std::string GameHelper::StatisticalCode;
std::string GameHelper::OperatorType = "1";
int GameHelper::VersionCode = 100;
std::string GameHelper::Channel = "ALL";
std::string GameHelper::ChannelId;
int GameHelper::MenuFrameRate = 40;
int GameHelper::BattleFrameRate = 60;
GameUIType GameHelper::gameUIType = GameUIType::Login;
int GameHelper::AidKitHp = 400;
bool GameHelper::ComboResetsOnTypeChange = false;
float GameHelper::LargeScreenInches = 4.656448f;
int GameHelper::DungeonUnlockLevel = 20;
int GameHelper::UnchartedUnlockLevel = 10;
int GameHelper::TutorialEndStep = 28;
int GameHelper::MercSlot1UnlockLevel = 0;
int GameHelper::MercSlot2UnlockLevel = 10;
int GameHelper::MercSlot3UnlockLevel = 20;
GameUIType GameHelper::OpenUIType = GameUIType::Login;
bool GameHelper::IsDungeonContinue = false;
int GameHelper::DungeonStartRound = 0;
bool GameHelper::IsDungeonLastRoundCleared = false;
int GameHelper::PosterIntervalSeconds = 1200;
int GameHelper::UnchartedDailyTimes = 3;
std::string GameHelper::RatingLevelId = "81110";
std::string GameHelper::RatingMenuLevelId = "81105";
std::string GameHelper::NickNameLevelId = "81105";
bool GameHelper::IsTestMode = false;
bool GameHelper::IsChannelSP = false;
bool GameHelper::IsPayDataLoading = false;
float GameHelper::Density = 0;
int GameHelper::DensityDpi = 0;
int GameHelper::WidthPixels = 0;
int GameHelper::HeightPixels = 0;
int GameHelper::X = 0;
int GameHelper::Y = 0;
float GameHelper::DpiX = 0;
float GameHelper::DpiY = 0;
float GameHelper::LengthXY = 0;
std::string GameHelper::GAME_MAIN_URL;

GameHelper& GameHelper::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new GameHelper());
        ApplyBuildSettings();
    }
    return *slot;
}

void GameHelper::ResetForTests() { Slot().reset(); }

GameHelper::GameHelper() : dataArchiveLoader_(std::make_unique<data::DataArchiveLoader>()) {}

GameHelper::~GameHelper() = default;

void GameHelper::ApplyBuildSettings() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    const engine::Settings& s = e->GetSettings();
    if (s.Has("analyticsAppKey")) StatisticalCode = s.GetString("analyticsAppKey");
    if (s.Has("gameMainUrl")) GAME_MAIN_URL = s.GetString("gameMainUrl");
}

void GameHelper::LoadGameArchive() {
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

void GameHelper::OnArchiveLoadedCallback() {
    IsArchiveLoaded = true;
    OnArchiveLoaded.Raise();
}

void GameHelper::SaveArchiveToLocal() {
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

void GameHelper::SimLoadPlayerArchive() { dataArchiveLoader_->SimLoadPlayerArchiveCloud(); }

}  // namespace core

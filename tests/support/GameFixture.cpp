/*
 * Prepares a game test: statics reset, resources copied or written, the engine made with the test
 * key, then the data loaded. LoadGameData and StartGame make the engine if there is none and set
 * or report the facade's loaded flag.
 */
#include "tests/support/GameFixture.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LangData.h"
#include "src/data/DataArchiveLoader.h"
#include "src/frontend/TutorialManager.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/OskelAppUtil.h"

namespace testsupport {

void ResetGameStatics() {
    core::GameHelper::ResetForTests();
    platform::OskelAppUtil::ResetForTests();
    platform::CloudParamUtil::ResetForTests();
    frontend::TutorialManager::ResetForTests();
    core::LangData::IsForceVideo = false;
}

void GameFixture::SetUp() { ResetGameStatics(); }

void GameFixture::TearDown() {
    // The engine goes first: its components may still reach the facade while they shut down.
    EngineFixture::TearDown();
    ResetGameStatics();
}

void GameFixture::UseGameResources() {
    // Files of the same name are overwritten, so a test's own versions must be written after this
    // copy.
    std::filesystem::copy(LONGSHOT_RESOURCES_DIR, resources_.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    if (engine_) engine_->GetResources().Scan();
}

engine::Engine& GameFixture::MakeGame() {
    engine::Engine& e = MakeEngine();
    nlohmann::json settings = e.GetSettings().Raw();
    settings["archiveKey"] = kTestArchiveKey;
    e.GetSettings().LoadJson(std::move(settings));
    return e;
}

bool GameFixture::LoadGameData() {
    if (!engine_) MakeGame();
    // Files written through Tables() go to the folder without the engine knowing, so they need
    // this scan.
    Eng().GetResources().Scan();
    if (!Facade().DataArchiveLoader().LoadGameData()) return false;
    Facade().IsArchiveLoaded = true;
    return true;
}

bool GameFixture::StartGame() {
    if (!engine_) MakeGame();
    Eng().GetResources().Scan();
    Facade().LoadGameArchive();
    return Facade().IsArchiveLoaded;
}

bool GameFixture::RestartGame() {
    // Only the statics are renewed; the engine and its folders stay, so the load finds the archive
    // files the earlier run left.
    ResetGameStatics();
    return LoadGameData();
}

core::GameHelper& GameFixture::Facade() { return core::GameHelper::Instance(); }

archive::PlayerArchive& GameFixture::Archive() {
    core::GameHelper& facade = Facade();
    if (facade.PlayerArchive == nullptr) {
        // This failure does not stop the test, so a blank archive is put in place to keep the
        // returned reference valid.
        ADD_FAILURE() << "no player archive is loaded";
        facade.PlayerArchive = std::make_shared<archive::PlayerArchive>();
    }
    return *facade.PlayerArchive;
}

}  // namespace testsupport

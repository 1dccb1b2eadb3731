#include "tests/support/GameDriver.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Settings.h"
#include "src/core/GameHelper.h"
#include "tests/support/GameBoot.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

namespace {

engine::testing::DriverOptions GameOptions(std::string resourcesDir) {
    engine::testing::DriverOptions options;
    const std::filesystem::path settings = std::filesystem::path(resourcesDir) / "Config" / "settings.json";
    if (std::filesystem::exists(settings)) options.settingsFile = settings.string();
    options.resourcesDir = std::move(resourcesDir);
    return options;
}

}  // namespace

detail::GameStatics::GameStatics() { ResetGameStatics(); }
detail::GameStatics::~GameStatics() { ResetGameStatics(); }

GameDriver::GameDriver(std::string resourcesDir) : Driver(GameOptions(std::move(resourcesDir))) {
    nlohmann::json settings = GetEngine().GetSettings().Raw();
    settings["archiveKey"] = kTestArchiveKey;
    GetEngine().GetSettings().LoadJson(std::move(settings));
}

bool GameDriver::StartGame() {
    // Later starts come back to the entry scene, as a battle's end does: the start scene runs once.
    if (booted_) {
        if (!LoadScene(kEntrySceneName)) return false;
    } else if (!BootToEntryScene(GetEngine(), [this] { Step(); })) {
        return false;
    }
    booted_ = true;
    return StepUntil([this] { return Facade().IsArchiveLoaded; }, 64);
}

core::GameHelper& GameDriver::Facade() { return core::GameHelper::Instance(); }

}  // namespace testsupport

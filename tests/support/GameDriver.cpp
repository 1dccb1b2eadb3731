/*
 * Plays the game from its start scene to a loaded archive, and clears posters off the page. The
 * constructor makes the engine with the game's settings and swaps in the test archive key before
 * any scene runs. StartGame must come before work that needs the archive, and may be called again.
 */
#include "tests/support/GameDriver.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/UIEventSystem.h"
#include "src/core/GameHelper.h"
#include "src/rewards/SmartPosterItem.h"
#include "tests/support/GameBoot.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

namespace {

engine::testing::DriverOptions GameOptions(std::string resourcesDir) {
    engine::testing::DriverOptions options;
    const std::filesystem::path settings = std::filesystem::path(resourcesDir) / "Config" / "settings.json";
    // Without a settings file the option keeps its default.
    if (std::filesystem::exists(settings)) options.settingsFile = settings.string();
    options.resourcesDir = std::move(resourcesDir);
    return options;
}

}  // namespace

detail::GameStatics::GameStatics() { ResetGameStatics(); }
detail::GameStatics::~GameStatics() { ResetGameStatics(); }

GameDriver::GameDriver(std::string resourcesDir) : Driver(GameOptions(std::move(resourcesDir))) {
    // The whole document is copied, changed in one key and loaded back, so the other settings stay
    // as they were.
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
    // Set only once the entry scene is reached, so a failed boot is tried again from the start
    // scene. A failed archive wait below does not undo it.
    booted_ = true;
    return StepUntil([this] { return Facade().IsArchiveLoaded; }, 64);
}

core::GameHelper& GameDriver::Facade() { return core::GameHelper::Instance(); }

void GameDriver::ClosePosters() {
    // Closing one poster may bring up another, so the search repeats until a round clicks nothing.
    // That last round also steps ten frames; eight rounds make at most 80.
    for (int round = 0; round < 8; ++round) {
        bool closed = false;
        for (rewards::SmartPosterItem* poster : GetWorld().FindAll<rewards::SmartPosterItem>()) {
            engine::GameObject* close = poster->CloseButton.Get();
            if (!poster->GetGameObject()->ActiveInHierarchy() || close == nullptr || !close->ActiveInHierarchy()) continue;
            // A poster whose scene has no event system gets no click and does not count as closed.
            if (engine::ui::UIEventSystem* es = engine::ui::UIEventSystem::ForScene(close->GetScene())) {
                es->SendClick(close);
                closed = true;
            }
        }
        Step(10);
        if (!closed) return;
    }
}

}  // namespace testsupport

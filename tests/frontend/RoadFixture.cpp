/*
 * Brings a fresh driver to the menu's main page and gives the tests short ways to its archives,
 * map button paths and log. The archive accessors ask the current driver on each call.
 */
#include "tests/frontend/RoadFixture.h"

#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"

namespace menutest {

void RoadFixture::OpenMenu() {
    NewDriver();
    StartGame();
    // The flag lives in the archive, so the game is started once to have one; the second start
    // then passes the story by and opens the page set in gameUIType.
    Role().ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    StartGame();
    D().GetLog().Clear();
}

archive::PlayerArchive& RoadFixture::Archive() { return *D().Facade().PlayerArchive; }

archive::RoleDataArchive& RoadFixture::Role() { return *Archive().RoleData(); }

archive::LevelDataArchive& RoadFixture::Level(const std::string& id) {
    return *Archive().GetLevelDataArchive(id, core::OnMiss::Log);
}

std::string RoadFixture::Btn(int page, int n) {
    return "PanelRoot/PanelLevelSelect/MapPanel/Chapter" + std::to_string(page) + "/LevelBtn" + std::to_string(n);
}

bool RoadFixture::Logged(std::string_view text) {
    for (const auto& e : D().GetLog().Entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace menutest

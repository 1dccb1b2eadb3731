/*
 * Starts the entry scene over a temporary copy of the resources and gives derived tests short
 * paths into its menu. SetUp copies the resource directory, lets the WriteTables override edit the
 * copy, and then starts the game twice, the second time with the opening story off and the main
 * page selected. The lookup helpers put the menu root in front of their argument and pass it to
 * the driver, so they work only once SetUp has created it.
 */
#include "tests/rewards/MenuPageFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/DesktopHost.h"
#include "engine/GameObject.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/GameUIType.h"

namespace rewardstest {

namespace {
constexpr std::string_view kRoot = "UI Root/Prefab_LoginScene_UI_Root";
}

void MenuPageFixture::SetUp() {
    std::filesystem::copy(LONGSHOT_RESOURCES_DIR, resources_.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    testsupport::TableBuilder tables(resources_.Path());
    WriteTables(tables);
    driver_ = std::make_unique<testsupport::GameDriver>(resources_.Path().string());
    ASSERT_TRUE(driver_->StartGame()) << driver_->GetLog().Dump();
    // Once more without the opening story, straight on the main menu.
    Role().ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    ASSERT_TRUE(driver_->StartGame()) << driver_->GetLog().Dump();
    engine::GameObject* root = driver_->Find(kRoot);
    controller_ = root != nullptr ? root->GetComponent<frontend::EntryUIController>() : nullptr;
    ASSERT_NE(controller_, nullptr);
    driver_->GetLog().Clear();
}

nlohmann::json MenuPageFixture::GameTable(const std::string& name) {
    // Reads the source directory and not the temporary copy, so rows a test added through
    // WriteTables do not appear here.
    std::ifstream in(std::filesystem::path(LONGSHOT_RESOURCES_DIR) / (name + ".json"));
    return nlohmann::json::parse(in);
}

archive::PlayerArchive& MenuPageFixture::Archive() { return *Facade().PlayerArchive; }

archive::RoleDataArchive& MenuPageFixture::Role() { return *Archive().RoleData(); }

std::string MenuPageFixture::PathOf(std::string_view path) { return std::string(kRoot) + "/" + std::string(path); }

engine::GameObject* MenuPageFixture::UI(std::string_view path) const { return driver_->Find(PathOf(path)); }

bool MenuPageFixture::Shown(std::string_view path) const { return driver_->IsShown(PathOf(path)); }

std::string MenuPageFixture::Text(std::string_view path) const { return driver_->LabelText(PathOf(path)); }

engine::testing::ActionResult MenuPageFixture::Click(std::string_view path) {
    return driver_->Click(PathOf(path));
}

std::string MenuPageFixture::ConfirmText() const {
    // A hidden dialog and a shown one with an empty label both give "", so a test that must tell
    // them apart asks Shown as well.
    return Shown("ConfirmDialog") ? Text("ConfirmDialog/Content") : std::string();
}

int MenuPageFixture::HostCalls(std::string_view method) const {
    return static_cast<int>(driver_->GetHost().CallsTo(method).size());
}

}  // namespace rewardstest

/*
 * Brings the menu up through the driver and fixes the date conditions that the reward tests start
 * from. The game is started twice, because the role's story flag is changed through the archive of
 * the first start and read by the second. SetUp then turns off two switches on the global setting,
 * caches the network date, and clears the log last, so Logged finds only what was written after
 * the set-up.
 */
#include "tests/rewards/MenuRewardsFixture.h"

#include "engine/GameObject.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/frontend/EntryUIController.h"

namespace rewardstest {

namespace {
constexpr std::string_view kRoot = "UI Root/Prefab_LoginScene_UI_Root";
}

void MenuRewardsFixture::SetUp() {
    driver_ = std::make_unique<testsupport::GameDriver>();
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    Role().ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    engine::GameObject* root = D().Find(kRoot);
    controller_ = root != nullptr ? root->GetComponent<frontend::EntryUIController>() : nullptr;
    ASSERT_NE(controller_, nullptr);
    if (core::GlobalSetting* switches = core::GlobalSetting::Instance()) {
        switches->TestNetDayChange = false;
        switches->CheckByPhoneTime = false;
    }
    SyncNetDate();
    D().GetLog().Clear();
}

archive::PlayerArchive& MenuRewardsFixture::Archive() { return *D().Facade().PlayerArchive; }

archive::RoleDataArchive& MenuRewardsFixture::Role() { return *Archive().RoleData(); }

std::string MenuRewardsFixture::PathOf(std::string_view path) { return std::string(kRoot) + "/" + std::string(path); }

engine::GameObject* MenuRewardsFixture::UI(std::string_view path) const { return driver_->Find(PathOf(path)); }

bool MenuRewardsFixture::Shown(std::string_view path) const { return driver_->IsShown(PathOf(path)); }

bool MenuRewardsFixture::Logged(std::string_view text) const {
    for (const auto& e : driver_->GetLog().Entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

// Takes the date at the moment of the call. A test that moves the clock to another day has to call
// this again for the two dates to match.
void MenuRewardsFixture::SyncNetDate() { D().Facade().SetRoleCachedNetTime(core::GameHelper::GetDateTime()); }

}  // namespace rewardstest

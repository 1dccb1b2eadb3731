#pragma once
// The menu of the entry scene started on the main page, with the shop's objects by path.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "tests/support/GameDriver.h"

namespace shoptest {

inline constexpr std::string_view kRoot = "UI Root/Prefab_LoginScene_UI_Root";
inline constexpr std::string_view kWeapons = "PanelRoot/PanelShop/ShopRoot/Weapons";

/// The poster utility, made when the scene has none.
inline rewards::GlobalPosterUtils& Posters() {
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance()) return *posters;
    return *engine::GameObject::Create("Posters")->AddComponent<rewards::GlobalPosterUtils>();
}

class ShopFixture : public ::testing::Test {
public:
    void SetUp() override {
        driver_ = std::make_unique<testsupport::GameDriver>();
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        Archive().RoleData()->ShowOpenStory = false;
        core::GameHelper::gameUIType = frontend::GameUIType::Main;
        ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
        controller_ = D().Find(kRoot)->GetComponent<frontend::EntryUIController>();
        ASSERT_NE(controller_, nullptr);
        D().GetLog().Clear();
    }
    void TearDown() override { driver_.reset(); }

    testsupport::GameDriver& D() { return *driver_; }
    core::GameHelper& Helper() { return D().Facade(); }
    archive::PlayerArchive& Archive() { return *Helper().PlayerArchive; }
    frontend::EntryUIController& Controller() { return *controller_; }
    static std::string Path(std::string_view path) { return std::string(kRoot) + "/" + std::string(path); }
    engine::GameObject* UI(std::string_view path) { return D().Find(Path(path)); }
    bool Shown(std::string_view path) { return D().IsShown(Path(path)); }
    std::string Text(std::string_view path) { return D().LabelText(Path(path)); }
    bool Click(std::string_view path) {
        const auto result = D().Click(Path(path));
        EXPECT_TRUE(result) << result.reason;
        D().Step();
        return static_cast<bool>(result);
    }
    /// Shows a page as the menu does and lets it start.
    void Open(frontend::GameUIType page) {
        Controller().ShowNextPanel(page);
        D().Step();
    }
    /// Number of log lines with exactly that text.
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& e : driver_->GetLog().Entries()) n += e.text == text;
        return n;
    }
    // The shortage posters (S21, S22) give way to the plain dialog once their offers are bought.
    void ShortagePostersBought() {
        Archive().RoleData()->PayID6_Coin288888_HasBuy = true;
        Archive().RoleData()->PayID4_Diamod4350_HasBuy = true;
    }
    void SetCoins(int n) {
        Archive().LostCoin(Archive().Coin());
        Archive().AddCoin(n);
    }
    void SetDiamonds(int n) {
        Archive().LostDiamond(Archive().Diamond());
        Archive().AddDiamond(n);
    }
    /// The confirm dialog's text while it shows, else empty.
    std::string ConfirmText() { return Shown("ConfirmDialog") ? Text("ConfirmDialog/Content") : std::string(); }

    frontend::EntryUIController* controller_ = nullptr;

private:
    std::unique_ptr<testsupport::GameDriver> driver_;
};

}  // namespace shoptest

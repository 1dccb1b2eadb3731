#pragma once
// The menu scene loaded the second time (the opening story already seen) through the game
// driver, with the network date cached as the driver's clock date, for the reward pages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "tests/support/GameDriver.h"

namespace archive {
class PlayerArchive;
class RoleDataArchive;
}  // namespace archive
namespace frontend {
class EntryUIController;
}

namespace rewardstest {

class MenuRewardsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { driver_.reset(); }

    testsupport::GameDriver& D() { return *driver_; }
    archive::PlayerArchive& Archive();
    archive::RoleDataArchive& Role();
    /// The path of an object below the menu root.
    static std::string PathOf(std::string_view path);
    engine::GameObject* UI(std::string_view path) const;
    bool Shown(std::string_view path) const;
    /// True when a log line contains the text.
    bool Logged(std::string_view text) const;
    /// Caches the driver clock's date as the network date, so the time check passes.
    void SyncNetDate();
    void Step(int frames = 1) { driver_->Step(frames, 0.25f); }

    frontend::EntryUIController* controller_ = nullptr;

private:
    std::unique_ptr<testsupport::GameDriver> driver_;
};

}  // namespace rewardstest

#pragma once
// The menu's pages played through the entry scene over a copy of the game's resources, so a
// test may add fixture rows to a table before the game starts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TableBuilder.h"

namespace archive {
class PlayerArchive;
class RoleDataArchive;
}  // namespace archive
namespace engine {
class GameObject;
}
namespace frontend {
class EntryUIController;
}

namespace rewardstest {

class MenuPageFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { driver_.reset(); }

    /// Changes the copied tables before the start; nothing by default.
    virtual void WriteTables(testsupport::TableBuilder& /*tables*/) {}
    /// A table of the game's own resources.
    static nlohmann::json GameTable(const std::string& name);

    testsupport::GameDriver& D() { return *driver_; }
    core::GameHelper& Facade() { return driver_->Facade(); }
    archive::PlayerArchive& Archive();
    archive::RoleDataArchive& Role();
    frontend::EntryUIController& Controller() { return *controller_; }

    /// The path below the menu root.
    static std::string PathOf(std::string_view path);
    engine::GameObject* UI(std::string_view path) const;
    bool Shown(std::string_view path) const;
    std::string Text(std::string_view path) const;
    engine::testing::ActionResult Click(std::string_view path);
    /// The shared confirm dialog's content, or "" while it is hidden.
    std::string ConfirmText() const;
    /// Steps frames of 0.25 s.
    void Step(int frames = 1) { driver_->Step(frames, 0.25f); }
    /// Number of host calls of a method.
    int HostCalls(std::string_view method) const;

    frontend::EntryUIController* controller_ = nullptr;

private:
    testsupport::TempDir resources_;
    std::unique_ptr<testsupport::GameDriver> driver_;
};

}  // namespace rewardstest

#pragma once
// A headless game for the menu's tests: the test driver over the shipped resources and
// settings, a fresh facade, and the menu's interface root made from its template under an
// interface camera, as the menu scene holds it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/testing/Driver.h"

namespace engine {
class GameObject;
}
namespace frontend {
class EntryUIController;
}

namespace menutest {

/// Path of the menu's interface root.
inline constexpr std::string_view kRoot = "Prefab_LoginScene_UI_Root";

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The driver.
    engine::testing::Driver& D() { return *driver_; }
    /// Makes the menu's interface root (and, unless told, a camera for its layer); returns its
    /// controller.
    frontend::EntryUIController* MakeMenu(bool withCamera = true);
    /// Makes the menu and runs the data load the scene's loader starts, then one frame.
    frontend::EntryUIController* StartMenu();
    /// The object at a path below the menu root ("PanelRoot/PanelMain").
    engine::GameObject* UI(std::string_view path) const;
    /// True when the object below the menu root is active in the hierarchy.
    bool Shown(std::string_view path) const;
    /// Number of log lines with exactly that text.
    int Count(std::string_view text) const;
    /// Steps frames of 0.25 s.
    void Step(int frames = 1) { driver_->Step(frames, 0.25f); }

    frontend::EntryUIController* controller_ = nullptr;

private:
    std::unique_ptr<engine::testing::Driver> driver_;
};

}  // namespace menutest

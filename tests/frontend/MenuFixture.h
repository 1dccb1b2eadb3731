#pragma once
// The menu played headless: the game driver over the shipped resources, and either the whole
// entry scene (StartGame) or only the menu's interface root made from its template under an
// interface camera, without the scene's data loader (MakeMenu).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "tests/support/GameDriver.h"

namespace engine {
class GameObject;
}
namespace frontend {
class EntryUIController;
}

namespace menutest {

/// The menu's interface root in the entry scene.
inline constexpr std::string_view kSceneRoot = "UI Root/Prefab_LoginScene_UI_Root";

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override { driver_ = std::make_unique<testsupport::GameDriver>(); }
    void TearDown() override { driver_.reset(); }

    /// The driver.
    testsupport::GameDriver& D() { return *driver_; }
    /// Makes the menu's interface root (and, unless told, a camera for its layer); returns its
    /// controller.
    frontend::EntryUIController* MakeMenu(bool withCamera = true);
    /// Loads the entry scene until the data is loaded; returns the scene's controller.
    frontend::EntryUIController* StartGame();
    /// The path of an object below the menu root ("PanelRoot/PanelMain"), for clicks.
    std::string PathOf(std::string_view path) const;
    /// The object at a path below the menu root.
    engine::GameObject* UI(std::string_view path) const;
    /// True when the object below the menu root is active in the hierarchy.
    bool Shown(std::string_view path) const;
    /// Number of log lines with exactly that text.
    int Count(std::string_view text) const;
    /// Replaces the driver with a fresh one (new data folder, statics reset), for cases that
    /// start anew.
    void NewDriver() {
        driver_.reset();
        driver_ = std::make_unique<testsupport::GameDriver>();
        controller_ = nullptr;
    }
    /// Steps frames of 0.25 s.
    void Step(int frames = 1) { driver_->Step(frames, 0.25f); }

    frontend::EntryUIController* controller_ = nullptr;

private:
    std::unique_ptr<testsupport::GameDriver> driver_;
    std::string root_;
};

}  // namespace menutest

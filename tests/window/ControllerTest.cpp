// A game controller in battle, through SDL's virtual joystick and the controller unit alone (no
// window): the right trigger fires, the right stick turns the view, and it can be unplugged.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/GameController.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameDriver.h"

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 30.0f;

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        bindings_ = engine::window::DesktopWindow::ReadBindings(
            (fs::path(LONGSHOT_RESOURCES_DIR) / "Config" / "keys.json").string());
        controllers_ = std::make_unique<engine::window::GameControllers>(bindings_);
        ASSERT_TRUE(controllers_->Start()) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        ASSERT_EQ(controllers_->Count(), 1) << "the plugged controller was not opened";
        driver_ = std::make_unique<testsupport::GameDriver>();
    }
    void TearDown() override {
        driver_.reset();
        if (joystick_ != nullptr) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
            SDL_JoystickClose(joystick_);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        Pump();
        controllers_.reset();
    }
    // What the window's pump does with the controller's events.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) controllers_->Handle(e);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        Pump();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            driver_->Step(1, kDt);
        }
    }
    battle::RolePlayer* IntoBattle() {
        testsupport::GameDriver& d = *driver_;
        if (!d.StartGame()) return nullptr;
        const auto level = d.Facade().GetLevelDataById("81101");
        if (level == nullptr) return nullptr;
        d.Facade().SelectNormalLevel(*level);
        if (!d.LoadScene(level->ChapterPrefab)) return nullptr;
        battle::RolePlayer* player = nullptr;
        const bool ready = d.StepUntil(
            [&] {
                auto* ui = battle_ui::BattleUIController::CurBattleUIController();
                player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
                return player != nullptr && player->WeaponControl() != nullptr &&
                       ui->GetGameState() == battle_ui::GameState::Normal &&
                       d.IsShown("BattleUI/PanelBattleControl/FireBtn") &&
                       player->currentState == battle::PlayerState::CrouchIdle;
            },
            600, kDt);
        if (!ready) return nullptr;
        player->HpDamage()->EnterInvincible(1000.0f);
        return player;
    }

    std::vector<engine::window::KeyBinding> bindings_;
    std::unique_ptr<engine::window::GameControllers> controllers_;
    SDL_Joystick* joystick_ = nullptr;
    std::unique_ptr<testsupport::GameDriver> driver_;
};

TEST_F(ControllerTest, TheRightTriggerFiresWhileHeld) {
    battle::RolePlayer* player = IntoBattle();
    ASSERT_NE(player, nullptr) << driver_->GetLog().Dump();
    battle::WeaponControlPlayer& weapons = *player->WeaponControl();
    auto rounds = [&] { return weapons.CurWeapon.Get() != nullptr ? weapons.CurWeapon->PlayerArchiveId : -1; };
    const int before = rounds();
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_TRUE(driver_->StepUntil([&] { return rounds() < before; }, 120, kDt)) << "held, no round spent";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    Step(3);
    const int left = rounds();
    Step(30);
    EXPECT_EQ(rounds(), left) << "released, rounds still spent";
}

TEST_F(ControllerTest, TheRightStickTurnsTheViewAndStopsWhenCentredOrUnplugged) {
    battle::RolePlayer* player = IntoBattle();
    ASSERT_NE(player, nullptr) << driver_->GetLog().Dump();
    battle::BattleCamera* camera = player->BattleCamera();
    ASSERT_NE(camera, nullptr);
    const float yaw = camera->pivotYaw;
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    Step(10);
    const float turned = camera->pivotYaw;
    EXPECT_GT(turned, yaw) << "stick right, the view did not turn right";
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    Step(2);
    const float centred = camera->pivotYaw;
    Step(10);
    EXPECT_FLOAT_EQ(camera->pivotYaw, centred) << "stick centred, the view still turns";
    // Pulled out while held: the view stops too.
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    Step(2);
    EXPECT_EQ(controllers_->Count(), 0);
    const float unplugged = camera->pivotYaw;
    Step(10);
    EXPECT_FLOAT_EQ(camera->pivotYaw, unplugged);
}

TEST(ControllerBindings, RowsNameAKeyAButtonOrBothAndOthersWarn) {
    testsupport::TempDir dir;
    dir.Write("keys.json", R"({"bindings": [
        {"key": "Space", "object": "Fire", "hold": true},
        {"button": "righttrigger", "object": "Fire", "hold": true},
        {"key": "C", "button": "b", "object": "Crouch"},
        {"object": "Nothing"},
        {"key": "NoSuchKey", "object": "Nothing"}]})");
    engine::LogCapture log;
    const auto rows = engine::window::DesktopWindow::ReadBindings((dir.Path() / "keys.json").string());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, engine::KeyCode::Space);
    EXPECT_EQ(rows[0].button, "");
    EXPECT_EQ(rows[1].key, engine::KeyCode::None);
    EXPECT_EQ(rows[1].button, "righttrigger");
    EXPECT_TRUE(rows[1].hold);
    EXPECT_EQ(rows[2].key, engine::KeyCode::C);
    EXPECT_EQ(rows[2].button, "b");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << log.Dump();
}

}  // namespace

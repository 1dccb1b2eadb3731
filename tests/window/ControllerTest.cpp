// A game controller through SDL's virtual joystick and the controller unit alone (no window): in
// battle the right trigger fires, the right stick turns the view, and it can be unplugged; on the
// front end the d-pad and the left stick move the interface's focus, A presses and B goes back.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/Widget.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/GameController.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/GameUIType.h"
#include "src/data/LevelData.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameDriver.h"

namespace {

namespace fs = std::filesystem;
// Thirty game frames to the second, so Step(30) moves the game on by one second.
constexpr float kDt = 1.0f / 30.0f;

// Input goes one way through the members: joystick_ holds the raw state, Pump turns it into SDL
// events for controllers_, controllers_ passes them on to the game, and driver_ runs the game's
// frames. A failed ASSERT in SetUp skips the test body but not TearDown, so TearDown has to cope
// with a joystick_ that was not opened.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a window the program has no input focus, and SDL drops joystick events in that
        // state unless this hint is set.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The shipped bindings are read, not a table made for the test, so a changed controller
        // row in keys.json shows up in these tests.
        bindings_ = engine::window::DesktopWindow::ReadBindings(
            (fs::path(LONGSHOT_RESOURCES_DIR) / "Config" / "keys.json").string());
        // Started before the pad exists, so the pad arrives as a plug-in event, as it would in the
        // middle of a game.
        controllers_ = std::make_unique<engine::window::GameControllers>(bindings_);
        ASSERT_TRUE(controllers_->Start()) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // As a game controller with the controller enums' own counts, the device gets SDL's
        // automatic mapping, where raw axis and button indices equal the SDL_CONTROLLER_ values.
        // That is why the helpers below pass those values to the raw joystick calls.
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        // A raw axis starts at 0, the middle of its range, which a trigger reads as half pulled:
        // the raw -32768 to 32767 becomes 0 to 32767. The lowest value is the trigger at rest.
        // Axis also pumps, which delivers the plug-in event the count below depends on.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        ASSERT_EQ(controllers_->Count(), 1) << "the plugged controller was not opened";
        driver_ = std::make_unique<testsupport::GameDriver>();
    }
    // The reverse of SetUp. The pad is detached and pumped while controllers_ still exists, so the
    // unit sees the removal before it is destroyed. joystick_ is null when SetUp stopped early or
    // when a test has already unplugged the pad.
    void TearDown() override {
        driver_.reset();
        if (joystick_ != nullptr) {
            // The id is read before the close, which ends the handle's life. Detaching wants a
            // device index, and those shift as devices come and go, so the index is looked up
            // again by this id.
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
        // Values set on the virtual device are only stored until this update turns them into
        // events. The queue is then emptied, so by the time Pump returns, what was set before it
        // has reached Handle.
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) controllers_->Handle(e);
    }
    // Sets and delivers a position without running a game frame, so it suits positions held over
    // many frames. The game's answer is seen only after a later step.
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        Pump();
    }
    // The order inside a frame matters: events first, then Update, then the game's own frame, so
    // input set before the call already counts in its first frame.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            controllers_->Update();
            driver_->Step(1, kDt);
        }
    }
    // A button pushed and let go, a frame each, as the window pumps them.
    void Tap(SDL_GameControllerButton button) {
        // Press and release need a pump between them. Set one after the other with no pump, the
        // second value would overwrite the first in the device and no press would be reported.
        SDL_JoystickSetVirtualButton(joystick_, button, 1);
        Step(1);
        SDL_JoystickSetVirtualButton(joystick_, button, 0);
        Step(1);
    }
    // The left stick pushed all the way and back to the centre.
    void Push(SDL_GameControllerAxis axis, Sint16 value) {
        // Recentred in the following frame, so a push cannot carry on into the next input of a
        // test.
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        Step(1);
        SDL_JoystickSetVirtualAxis(joystick_, axis, 0);
        Step(1);
    }
    // Without a focus the point is (-1, -1), left of and below the screen. A check that compares
    // positions then fails instead of mistaking it for a button.
    engine::Vec2 FocusPoint() {
        return engine::ui::UIEventSystem::ScreenPointOf(controllers_->Focus().Focused()).value_or(engine::Vec2(-1, -1));
    }
    std::string Focused() {
        const engine::GameObject* o = controllers_->Focus().Focused();
        return o != nullptr ? o->GetPath() : "<none>";
    }
    // Walks the focus towards an object with the d-pad, as a player would; true once there.
    bool NavigateTo(const std::string& path) {
        // Sixteen taps are the limit, so a focus that circles without arriving ends in false
        // instead of hanging the test.
        for (int i = 0; i < 16 && Focused() != path; ++i) {
            const engine::Vec2 to = engine::ui::UIEventSystem::ScreenPointOf(driver_->Find(path)).value_or(engine::Vec2());
            // Screen points count upwards, so a positive d.y means up. The larger distance picks
            // the direction and a tie goes sideways: d = (30, -80) taps down, d = (50, 50) taps
            // right. It is worked out anew after each tap, since one tap may jump any distance.
            const engine::Vec2 d = to - FocusPoint();
            Tap(std::fabs(d.x) >= std::fabs(d.y) ? (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                                                 : (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        }
        return Focused() == path;
    }
    // Text for failure messages: where the focus could go at that moment, a line for each object
    // with its screen point, or (0, 0) where it has none.
    std::string Candidates() {
        std::string out;
        for (engine::GameObject* c : engine::ui::UIFocus::Candidates()) {
            const engine::Vec2 at = engine::ui::UIEventSystem::ScreenPointOf(c).value_or(engine::Vec2());
            out += c->GetPath() + " (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")\n";
        }
        return out;
    }
    // Starts the game, picks level 81101, loads its scene and waits until the player can act. A
    // null return means one of these stages failed, so callers assert on it and print the game's
    // log.
    battle::RolePlayer* IntoBattle() {
        testsupport::GameDriver& d = *driver_;
        if (!d.StartGame()) return nullptr;
        const auto level = d.Facade().GetLevelDataById("81101");
        if (level == nullptr) return nullptr;
        d.Facade().SelectNormalLevel(*level);
        if (!d.LoadScene(level->ChapterPrefab)) return nullptr;
        battle::RolePlayer* player = nullptr;
        // The player pointer is fetched again on each try, because the battle's interface and its
        // player appear some frames after the scene loads. Success needs the weapon control
        // present, the Normal state, the fire button on screen and the player idle in cover, so a
        // test's first input meets a known stance.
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
        // Keeps enemy fire from hurting the player halfway through a test.
        player->HpDamage()->EnterInvincible(1000.0f);
        return player;
    }

    // Declared ahead of controllers_ and so destroyed after it: the bindings outlive the unit
    // built from them.
    std::vector<engine::window::KeyBinding> bindings_;
    std::unique_ptr<engine::window::GameControllers> controllers_;
    // Owned by the fixture and closed by hand. Null is the sign that there is nothing left to
    // close.
    SDL_Joystick* joystick_ = nullptr;
    std::unique_ptr<testsupport::GameDriver> driver_;
};

// The release is tested as well as the press: the count has to fall while the trigger is held and
// stand still once it is let go.
TEST_F(ControllerTest, TheRightTriggerFiresWhileHeld) {
    battle::RolePlayer* player = IntoBattle();
    ASSERT_NE(player, nullptr) << driver_->GetLog().Dump();
    battle::WeaponControlPlayer& weapons = *player->WeaponControl();
    // PlayerArchiveId serves as the number of rounds here and falls with the shots; -1 stands for
    // no weapon in hand.
    auto rounds = [&] { return weapons.CurWeapon.Get() != nullptr ? weapons.CurWeapon->PlayerArchiveId : -1; };
    const int before = rounds();
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    // The driver is stepped directly, without Pump or Update, so the single event sent by Axis has
    // to keep the trigger held through these frames.
    EXPECT_TRUE(driver_->StepUntil([&] { return rounds() < before; }, 120, kDt)) << "held, no round spent";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    // Three frames let the release take effect before the count is noted; the following second
    // must then leave it unchanged.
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
    // A growing pivotYaw is a turn to the right.
    const float yaw = camera->pivotYaw;
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    // A stick held still sends no further events. The fixture's Step calls Update before each game
    // frame, so the turn can go on without them.
    Step(10);
    const float turned = camera->pivotYaw;
    EXPECT_GT(turned, yaw) << "stick right, the view did not turn right";
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    // Two frames to settle, so the reference is taken after the centring has been worked through.
    Step(2);
    const float centred = camera->pivotYaw;
    Step(10);
    EXPECT_FLOAT_EQ(camera->pivotYaw, centred) << "stick centred, the view still turns";
    // Pulled out while held: the view stops too.
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    // The test unplugs the pad without centring the stick first, so the unit has to stop the turn
    // on removal. Setting joystick_ to null below keeps TearDown from closing the handle a second
    // time.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    // The removal event is delivered by the pump inside Step, so the count is right only after it.
    Step(2);
    EXPECT_EQ(controllers_->Count(), 0);
    const float unplugged = camera->pivotYaw;
    Step(10);
    EXPECT_FLOAT_EQ(camera->pivotYaw, unplugged);
}

TEST_F(ControllerTest, TheDpadAndTheLeftStickMoveTheFocusAndAPressesIt) {
    testsupport::GameDriver& d = *driver_;
    // Straight to the main page, without the opening story.
    ASSERT_TRUE(d.StartGame()) << d.GetLog().Dump();
    // The archive is reached through a started game, so the game is started once to change the
    // flag and the page to open, then again to come up with both.
    d.Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    ASSERT_TRUE(d.StartGame()) << d.GetLog().Dump();
    const std::string root = "UI Root/Prefab_LoginScene_UI_Root/PanelRoot/";
    ASSERT_TRUE(d.StepUntil([&] { return d.IsShown(root + "PanelMain/BtnOption"); }, 300, kDt));
    engine::ui::UIFocus& focus = controllers_->Focus();
    // Written by the loop just before each row's input and captured by reference, so the direction
    // rows compare the focus with where it was a moment earlier.
    engine::Vec2 before;
    // One input and the state it must lead to. The rows are a single walk, not separate cases:
    // each starts with the page and focus the row before it left, so their order cannot be changed
    // freely.
    struct Row {
        const char* what;
        std::function<void()> input;
        std::function<bool()> expected;
    };
    const std::vector<Row> rows = {
        {"A without a focus marks the highest, leftmost button and presses nothing",
         [&] { Tap(SDL_CONTROLLER_BUTTON_A); },
         [&] {
             // Heights within half a pixel count as one line, where the leftmost wins. With the
             // focus at (100, 200), a candidate at (80, 200.3) fails the row, while one at (80,
             // 199) is lower and does not matter.
             const engine::Vec2 at = FocusPoint();
             for (engine::GameObject* c : engine::ui::UIFocus::Candidates()) {
                 const engine::Vec2 p = engine::ui::UIEventSystem::ScreenPointOf(c).value_or(engine::Vec2());
                 if (p.y > at.y + 0.5f || (std::fabs(p.y - at.y) <= 0.5f && p.x < at.x)) return false;
             }
             // The mark must be showing, and the main page must still be there with the options
             // closed: the first A was spent on showing the focus.
             return focus.Mark() != nullptr && focus.Mark()->ActiveInHierarchy() && d.IsShown(root + "PanelMain") &&
                    !d.IsShown(root + "PanelOption");
         }},
        {"B closes the popups on top of the main page: they are modal, so the focus stays on them till then",
         [&] {
             // A popup is still open as long as one of the focus candidates lies under the poster
             // root. B is tapped once per popup, five times at most.
             const auto popup = [&] {
                 for (engine::GameObject* c : engine::ui::UIFocus::Candidates())
                     if (c->GetPath().starts_with("UI Root/SmartPosterRoot/")) return true;
                 return false;
             };
             for (int i = 0; i < 5 && popup(); ++i) Tap(SDL_CONTROLLER_BUTTON_B);
         },
         [&] {
             // A candidate outside the login page would mean that another popup still holds the
             // focus.
             for (engine::GameObject* c : engine::ui::UIFocus::Candidates())
                 if (!c->GetPath().starts_with(root)) return false;
             return d.IsShown(root + "PanelMain");
         }},
        {"the d-pad right goes right", [&] { Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); },
         [&] { return FocusPoint().x > before.x; }},
        {"the left stick down goes down", [&] { Push(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX); },
         [&] { return FocusPoint().y < before.y; }},
        {"the left stick up comes back up", [&] { Push(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN); },
         [&] { return FocusPoint().y > before.y; }},
        {"the d-pad reaches the options button", [&] { NavigateTo(root + "PanelMain/BtnOption"); },
         [&] { return Focused() == root + "PanelMain/BtnOption"; }},
        {"A presses it: the options page opens and the focus moves onto it", [&] { Tap(SDL_CONTROLLER_BUTTON_A); },
         [&] {
             // The options button is gone with its page, so the focus must have moved to something
             // that is a candidate now.
             return d.IsShown(root + "PanelOption") && !d.IsShown(root + "PanelMain") &&
                    engine::ui::UIFocus::IsCandidate(focus.Focused());
         }},
        {"on a slider right raises its value instead of moving",
         [&] {
             NavigateTo(root + "PanelOption/Volume/Music");
             // A fixed start value makes the result exact: one tap right takes 0.5 to 0.6. The
             // volume is then read from the audio manager, which shows that the slider's change
             // gets that far.
             d.Find(root + "PanelOption/Volume/Music")->GetComponent<engine::ui::Slider>()->SetValue(0.5f);
             Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
         },
         [&] {
             return Focused() == root + "PanelOption/Volume/Music" &&
                    std::fabs(engine::AudioManager::Instance()->MusicVolume() - 0.6f) < 1e-4f;
         }},
        {"B goes back to the main page", [&] { Tap(SDL_CONTROLLER_BUTTON_B); },
         [&] { return d.IsShown(root + "PanelMain") && !d.IsShown(root + "PanelOption"); }},
        {"a dialog's button takes the focus and A presses it",
         [&] {
             // An ASSERT inside this lambda ends only the lambda. The failure is recorded, and the
             // loop still checks the row's expectation and goes on to the next row.
             ASSERT_TRUE(d.Back());
             d.Step(2, kDt);
             ASSERT_TRUE(d.IsShown("UI Root/ExitDialog"));
             ASSERT_TRUE(NavigateTo("UI Root/ExitDialog/BtnContinue"));
             Tap(SDL_CONTROLLER_BUTTON_A);
         },
         [&] { return !d.IsShown("UI Root/ExitDialog") && d.IsShown(root + "PanelMain"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        before = FocusPoint();
        row.input();
        EXPECT_TRUE(row.expected()) << "focused: " << Focused() << "\ncandidates:\n" << Candidates();
    }
    // The mark follows the focused button's rectangle.
    const engine::GameObject* mark = focus.Mark();
    ASSERT_NE(mark, nullptr);
    const auto* widget = focus.Focused()->GetComponent<engine::ui::Widget>();
    // Compared in world units and only in x and y, with whichever button has the focus once the
    // dialog has closed.
    EXPECT_NEAR(mark->GetTransform()->GetPosition().x, widget->WorldRect().Center().x, 1e-4f);
    EXPECT_NEAR(mark->GetTransform()->GetPosition().y, widget->WorldRect().Center().y, 1e-4f);
}

// Of the five rows, three are kept in file order. The one naming neither key nor button and the
// one with an unknown key are dropped, with a warning for each.
TEST(ControllerBindings, RowsNameAKeyAButtonOrBothAndOthersWarn) {
    testsupport::TempDir dir;
    dir.Write("keys.json", R"({"bindings": [
        {"key": "Space", "object": "Fire", "hold": true},
        {"button": "righttrigger", "object": "Fire", "hold": true},
        {"key": "C", "button": "b", "object": "Crouch"},
        {"object": "Nothing"},
        {"key": "NoSuchKey", "object": "Nothing"}]})");
    // Has to exist before the file is read, or the warnings would not be counted.
    engine::LogCapture log;
    const auto rows = engine::window::DesktopWindow::ReadBindings((dir.Path() / "keys.json").string());
    ASSERT_EQ(rows.size(), 3u);
    // A part the row leaves out reads as None for the key and as an empty string for the button,
    // so code that uses a binding can tell which input it has.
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

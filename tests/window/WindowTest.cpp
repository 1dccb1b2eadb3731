// The desktop window on a virtual display: what it draws, and the mouse driving the interface.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/Layers.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIFocus.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/GLRenderer.h"
#include "engine/window/Image.h"
#include "engine/window/VirtualDisplay.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/data/LevelData.h"
#include "src/data/WeaponData.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "tests/support/GameDriver.h"

namespace {

namespace fs = std::filesystem;
using engine::window::Image;

// Pixel positions in the tests, such as the scope's corner boxes, are chosen for this size and
// need another look if it changes.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Root of the menu's objects; the tests append the rest of a path to it.
constexpr const char* kMenu = "UI Root/Prefab_LoginScene_UI_Root";
// The sky behind the first perspective camera is one screen-sized quad.
constexpr int kSkyTriangles = 2;

// One X server for the whole test program: the window keeps its connection to the display
// until the program ends.
class DisplayEnvironment : public ::testing::Environment {
public:
    // The display is made here and not in the constructor, because the environment object is built
    // before main, when no test run has begun.
    void SetUp() override { display_ = std::make_unique<engine::window::VirtualDisplay>(); }
    void TearDown() override { display_.reset(); }

private:
    std::unique_ptr<engine::window::VirtualDisplay> display_;
};

// The initialiser runs before main and so registers the environment in time for the run.
// GoogleTest takes ownership of the object; the pointer is kept only to give the call a place,
// hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const kDisplay = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

// Compares red, green and blue one by one and ignores alpha. With a tolerance of 40, pure magenta
// accepts red and blue from 215 up and green up to 40.
bool Near(std::uint32_t rgba, engine::Color c, int tolerance) {
    const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 255), b = static_cast<int>((rgba >> 8) & 255);
    return std::abs(r - static_cast<int>(c.r * 255)) <= tolerance && std::abs(g - static_cast<int>(c.g * 255)) <= tolerance &&
           std::abs(b - static_cast<int>(c.b * 255)) <= tolerance;
}

// Pixels near a colour inside a screen rectangle (engine pixels, from the bottom left).
int CountNear(const Image& image, float x0, float y0, float x1, float y1, engine::Color c, int tolerance = 40) {
    int n = 0;
    // The rectangle is cut to the image, so a box that sticks out over an edge is harmless. Its
    // lower bounds are included, its upper ones not. Image rows run from the top down, so engine
    // row 0 of a 360-pixel frame is image row 359.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(image.height, static_cast<int>(y1)); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(image.width, static_cast<int>(x1)); ++x)
            n += Near(image.At(x, image.height - 1 - y), c, tolerance);
    return n;
}

// Projects the label's rectangle through the camera that draws its layer and counts the pixels in
// the label's colour there. Without such a camera the result is -1, which fails a "more than"
// check as it should.
int CountInLabel(const Image& image, const engine::ui::Label& label) {
    const engine::Camera* camera = engine::Camera::ForLayer(label.GetGameObject()->GetLayer());
    if (camera == nullptr) return -1;
    const engine::ui::Rect r = label.WorldRect();
    const float z = label.GetGameObject()->GetTransform()->GetPosition().z;
    const engine::Vec3 a = camera->WorldToScreenPoint({r.x, r.y, z});
    const engine::Vec3 b = camera->WorldToScreenPoint({r.XMax(), r.YMax(), z});
    // Small white digits are thin: their anti-aliased strokes rarely reach full white.
    return CountNear(image, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), label.color, 90);
}

// Only queues the event. The window handles it in the next game step, so a push without a step
// after it has no effect.
void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// Takes window coordinates, which count from the top left, unlike the engine's screen points.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

class WindowTest : public ::testing::Test {
protected:
    // The driver comes first because the window attaches to its engine. Once attached, a game step
    // also handles the window's events, which is how pushed keys and clicks reach the game.
    void SetUp() override {
        driver_ = std::make_unique<testsupport::GameDriver>();
        engine::window::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.resourcesDir = LONGSHOT_RESOURCES_DIR;
        window_ = std::make_unique<engine::window::DesktopWindow>(options);
        std::string why;
        ASSERT_TRUE(window_->Open(why)) << why;
        window_->Attach(driver_->GetEngine());
    }
    // The window goes first, while the engine it is attached to still exists.
    void TearDown() override {
        window_.reset();
        driver_.reset();
    }
    testsupport::GameDriver& D() { return *driver_; }
    // Null while the menu is not in the scene. It is looked up on each call, as a restart of the
    // game builds a new one.
    frontend::EntryUIController* Menu() {
        engine::GameObject* root = D().Find(kMenu);
        return root != nullptr ? root->GetComponent<frontend::EntryUIController>() : nullptr;
    }
    // Clicks with the window's mouse where the object is drawn.
    void ClickAt(const std::string& path) {
        // A failed ASSERT here ends only this helper; the failure is recorded and the calling test
        // goes on.
        engine::GameObject* object = D().Find(path);
        ASSERT_NE(object, nullptr) << path;
        const auto at = engine::ui::UIEventSystem::ScreenPointOf(object);
        ASSERT_TRUE(at.has_value()) << path;
        const int x = static_cast<int>(at->x);
        // Turns the engine's upward y into the window's downward one: a point 60 above the bottom
        // of a 360-pixel window is clicked at 300.
        const int y = window_->Height() - static_cast<int>(at->y);
        // Press and release fall in separate steps, so the interface sees the button down for a
        // frame before it comes up.
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        D().Step();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        D().Step();
    }

    std::unique_ptr<testsupport::GameDriver> driver_;
    std::unique_ptr<engine::window::DesktopWindow> window_;
};

TEST_F(WindowTest, TheMainMenuShowsItsChineseAndEnglishTexts) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    // The opening story of the first boot covers every page (its pages are opaque); the second
    // boot opens the menu.
    D().Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    archive::PlayerArchive& archive = *D().Facade().PlayerArchive;
    // Set before the page is opened again below, so that the page shows the new name. The Chinese
    // characters make the label depend on glyphs outside ASCII.
    archive.RoleData()->NickName = "神枪手";
    ASSERT_NE(Menu(), nullptr);
    Menu()->ShowUiByType(frontend::GameUIType::Main);
    D().Step(2);
    // The offers' posters are modal dialogs over the page, dimming it: closed first.
    D().ClosePosters();
    ASSERT_TRUE(D().IsShown(std::string(kMenu) + "/PanelRoot/PanelMain"));

    // Capture hands back the picture and renews Stats, so the figures read after it belong to this
    // frame.
    const Image frame = window_->Capture();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_GT(window_->Stats().texts, 0);
    for (const char* name : {"NickName", "TeamPower"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = D().Find(std::string(kMenu) + "/PanelRoot/PanelMain/" + name);
        ASSERT_NE(object, nullptr);
        const auto* label = object->GetComponent<engine::ui::Label>();
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text.empty());
        // More than a handful of pixels in the text's colour shows that glyphs were drawn. Which
        // glyphs they are is not checked.
        EXPECT_GT(CountInLabel(frame, *label), 8) << label->text;
    }
    // The label must still hold the name set above, so the pixels counted for it were this text's
    // and not a placeholder's.
    EXPECT_EQ(D().Find(std::string(kMenu) + "/PanelRoot/PanelMain/NickName")->GetComponent<engine::ui::Label>()->text,
              "神枪手");
}

// The controller's focus is seen: a frame in the mark's colour around the focused button, gone
// with the focus.
TEST_F(WindowTest, TheFocusedButtonIsFramedOnScreen) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    D().Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    D().ClosePosters();
    const std::string option = std::string(kMenu) + "/PanelRoot/PanelMain/BtnOption";
    ASSERT_TRUE(D().IsShown(option));
    const engine::GameObject* button = D().Find(option);
    // The button's world rectangle is projected once and used throughout, which holds because
    // neither the button nor the camera moves during the test.
    const engine::ui::Rect r = button->GetComponent<engine::ui::Widget>()->WorldRect();
    const engine::Camera* camera = engine::Camera::ForLayer(button->GetLayer());
    ASSERT_NE(camera, nullptr);
    const float z = button->GetTransform()->GetPosition().z;
    const engine::Vec3 a = camera->WorldToScreenPoint({r.x, r.y, z});
    const engine::Vec3 b = camera->WorldToScreenPoint({r.XMax(), r.YMax(), z});
    // The rectangle and a few pixels around it.
    const auto framed = [&] {
        // Takes a new picture on each call. The box reaches six pixels beyond the button so that a
        // frame drawn outside its edge is counted too.
        return CountNear(window_->Capture(), std::min(a.x, b.x) - 6, std::min(a.y, b.y) - 6, std::max(a.x, b.x) + 6,
                         std::max(a.y, b.y) + 6, engine::ui::UIFocus::kMarkColor, 30);
    };
    // The page may have pixels near the mark's colour of its own. They are counted first, and the
    // later counts are measured against them.
    const int unfocused = framed();
    // A focus of the test's own, without a controller: the mark is drawn on behalf of UIFocus,
    // whatever moves it.
    engine::ui::UIFocus focus;
    ASSERT_FALSE(focus.Press()) << "the first input only shows the focus";
    // Goes right while the focus is left of the button's middle and up otherwise, sixteen moves at
    // most. The assertion after the loop tells whether it arrived.
    for (int i = 0; i < 16 && focus.Focused() != button; ++i)
        focus.Move(focus.Focused() != nullptr && engine::ui::UIEventSystem::ScreenPointOf(focus.Focused())->x < (a.x + b.x) / 2
                       ? engine::ui::UIFocus::Direction::Right
                       : engine::ui::UIFocus::Direction::Up);
    ASSERT_EQ(focus.Focused(), button);
    D().Step(1);
    // The outline's length in pixels: a button of 60 by 20 gives 160. Asking for more new pixels
    // than that means a frame thicker than one pixel on average, not just a stray edge.
    const int perimeter = static_cast<int>(2 * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)));
    EXPECT_GT(framed(), unfocused + perimeter) << "no frame drawn around the focused button";
    focus.Clear();
    D().Step(1);
    // Four pixels of slack for small differences between two pictures of the page.
    EXPECT_LE(framed(), unfocused + 4);
}

TEST_F(WindowTest, AMouseClickOnTheBattleButtonOpensTheLevelSelection) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    D().Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    // The page is opened directly here, so one start of the game is enough.
    Menu()->ShowUiByType(frontend::GameUIType::Main);
    D().Step(2);
    D().ClosePosters();
    ClickAt(std::string(kMenu) + "/PanelRoot/PanelMain/BtnBattle");
    D().Step(2);
    // back() on an empty list is undefined, so this has to stop the test before the next line.
    ASSERT_FALSE(Menu()->m_GameUiList.empty());
    EXPECT_EQ(Menu()->m_GameUiList.back(), frontend::GameUIType::LevelSelect);
    EXPECT_TRUE(D().IsShown(std::string(kMenu) + "/PanelRoot/PanelLevelSelect")) << D().GetLog().Dump();
}

TEST_F(WindowTest, ABattleFrameShowsTheEnemiesInTheirColour) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    ASSERT_TRUE(D().LoadScene("Chapter1"));
    const int enemyLayer = engine::Layers::NameToLayer("Enemy");
    engine::GameObject* enemy = nullptr;
    engine::Vec3 low;
    engine::Vec3 high;
    // The first enemy body in front of the main camera.
    ASSERT_TRUE(D().StepUntil(
        [&] {
            // Looks for an enemy that can be judged by its pixels: active, not a head, in front of
            // the camera, with its centre on screen and large enough. If no collider fits, the
            // battle runs another frame and the search starts over.
            const engine::Camera* camera = engine::Camera::Main();
            if (camera == nullptr) return false;
            for (engine::Collider* c : D().GetWorld().FindAll<engine::Collider>()) {
                engine::GameObject* o = c->GetGameObject();
                if (o->GetLayer() != enemyLayer || !o->ActiveInHierarchy() || o->CompareTag("RoleHead")) continue;
                engine::Vec3 center;
                float radius = 0;
                c->GetBoundingSphere(center, radius);
                const engine::Vec3 s = camera->WorldToScreenPoint(center);
                if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > kWidth || s.y > kHeight) continue;
                // A point one radius away along the camera's up axis gives the sphere's radius in
                // pixels. Half of it is used, so the square around the centre stays inside the
                // circle: for a radius of 20 the half side is 10 and the corners lie about 14
                // away.
                const engine::Vec3 edge = camera->WorldToScreenPoint(center + camera->GetGameObject()->GetTransform()->Up() * radius);
                const float r = std::abs(edge.y - s.y) * 0.5f;
                // Bodies with a radius under four pixels are passed over, as too few of their
                // pixels would be left to count.
                if (r < 2) continue;
                enemy = o;
                low = {s.x - r, s.y - r, 0};
                high = {s.x + r, s.y + r, 0};
                return true;
            }
            return false;
        },
        400));
    // Captured with no step in between, so the enemy is still where the search measured it.
    const Image frame = window_->Capture();
    EXPECT_GE(window_->Stats().shapes, 3);  // the ground, the player, an enemy
    EXPECT_GE(window_->Stats().drawCalls, 1);
    EXPECT_GE(window_->Stats().triangles, 3 * engine::MeshTriangles(engine::MeshKind::Box));
    EXPECT_GT(window_->Stats().uiDrawCalls, 0) << "the battle's interface, counted apart";
    // A copy to look at by eye; no check depends on it.
    engine::window::WritePng("/tmp/battle.png", frame);

    // The side's colour is the enemy uniform every enemy figure is dressed from.
    const engine::Template* uniform = D().GetEngine().GetResources().Load<engine::Template>("Roles/Parts/Figure/EnemyUniform");
    ASSERT_NE(uniform, nullptr);
    // The expected colour is read from an instance of the template, so a repainted uniform does
    // not break the test. The instance is made after the capture and therefore is not in the
    // picture.
    engine::GameObject* swatch = engine::Instantiate(*uniform);
    const engine::Color side = swatch->GetComponent<engine::Renderer>()->material.GetColor("_Color");
    D().GetWorld().Destroy(swatch);
    // The tolerance is wide because lighting shifts the colour, and only a few pixels are asked
    // for since the enemy may be far away or partly hidden.
    const int red = CountNear(frame, low.x, low.y, high.x, high.y, side, 90);
    EXPECT_GT(red, 3) << enemy->GetPath();
}

// A world of renderers alone: each mesh in its material's colour, one instanced draw per mesh,
// nothing out of view.
TEST_F(WindowTest, RenderersAreDrawnByTheirMeshOneDrawPerMesh) {
    engine::GameObject* eye = engine::GameObject::Create("TestCamera");
    eye->GetTransform()->SetPosition({0, 1, -10});
    eye->AddComponent<engine::Camera>()->depth = 100;
    // Returns the renderer so that a caller can change more than colour and place, as is done for
    // the ball's size.
    auto place = [](const std::string& name, engine::MeshKind mesh, engine::Vec3 at, engine::Color color) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->GetTransform()->SetPosition(at);
        auto* r = o->AddComponent<engine::Renderer>();
        r->mesh = mesh;
        r->material.SetColor("_Color", color);
        return r;
    };
    // The row runs from x = -5 to 4.5 in steps of half a unit, below the ball. The crates share
    // mesh and colour and differ only in place.
    for (int i = 0; i < 20; ++i)
        place("Crate" + std::to_string(i), engine::MeshKind::Box, {static_cast<float>(i) * 0.5f - 5.0f, -2.5f, 0},
              engine::Color(0.2f, 0.3f, 0.9f));
    engine::Renderer* ball = place("Ball", engine::MeshKind::Sphere, {0, 1, 0}, engine::Color(1, 0, 1));
    ball->size = {3, 3, 3};
    // Out of view: behind the camera, and past its far plane (the drawn distance).
    place("Behind", engine::MeshKind::Box, {0, 1, -20}, engine::Color(1, 1, 1));
    place("Far", engine::MeshKind::Box, {0, 1, 2000}, engine::Color(1, 1, 1));
    D().Step();
    const Image frame = window_->Capture();
    const engine::window::RenderStats& stats = window_->Stats();
    // The sky makes one draw call without counting as a shape, so there are three calls but 21
    // shapes: twenty boxes and the ball.
    EXPECT_EQ(stats.drawCalls, 3) << "the sky, twenty boxes in one draw, the ball in another";
    EXPECT_EQ(stats.triangles,
              kSkyTriangles + 20 * engine::MeshTriangles(engine::MeshKind::Box) + engine::MeshTriangles(engine::MeshKind::Sphere));
    EXPECT_EQ(stats.shapes, 21);
    // The two boxes out of view. Had they been drawn, the triangle count above would be too high
    // as well, since they use the same mesh as the crates.
    EXPECT_EQ(stats.culled, 2);
    // The ball's middle is lit magenta; the boxes sit below it.
    EXPECT_GT(CountNear(frame, kWidth / 2.0f - 10, kHeight / 2.0f - 10, kWidth / 2.0f + 10, kHeight / 2.0f + 10,
                        engine::Color(0.9f, 0, 0.9f), 90),
              200);
    // Only the part below y = 140 is searched, which keeps the ball's area out of the count.
    EXPECT_GT(CountNear(frame, 0, 0, kWidth, kHeight / 2.0f - 40, engine::Color(0.2f, 0.3f, 0.9f), 70), 200);
}

// Every surface is drawn with and without the haze and the shadows (each its own shader): the
// wall shows in its colour, and each surface's pattern differs from the plain one.
TEST_F(WindowTest, EverySurfaceIsDrawnUnderEveryDetail) {
    engine::GameObject* eye = engine::GameObject::Create("TestCamera");
    eye->GetTransform()->SetPosition({0, 1, -10});
    eye->AddComponent<engine::Camera>()->depth = 100;
    // Both effects sit on the camera for the whole test and are switched by SetEnabled, so each
    // combination is drawn from the same scene.
    auto* fog = eye->AddComponent<engine::ImageEffect>();
    fog->kind = "Fog";
    auto* shadows = eye->AddComponent<engine::ImageEffect>();
    shadows->kind = "Shadows";
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 1, 0});
    auto* renderer = wall->AddComponent<engine::Renderer>();
    renderer->size = {6, 4, 0.5f};
    renderer->material.SetColor("_Color", engine::Color(0.8f, 0.15f, 0.1f));
    // A square of 60 pixels around the view's centre, inside the wall, so that neither sky nor
    // edges enter the figures.
    const float x0 = kWidth / 2.0f - 30, x1 = kWidth / 2.0f + 30, y0 = kHeight / 2.0f - 30, y1 = kHeight / 2.0f + 30;
    const int area = 60 * 60;
    // Asks only that red exceeds green by more than 40. Haze, shadow and pattern all change the
    // exact shade, so a comparison with the material's colour would be too strict.
    auto reddish = [&](const Image& frame) {
        int n = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
                const std::uint32_t p = frame.At(x, frame.height - 1 - y);
                n += static_cast<int>(p >> 24) > static_cast<int>((p >> 16) & 0xFF) + 40;
            }
        return n;
    };
    // Shifts of 8, 16 and 24 pick blue, green and red and leave alpha out, hence the division by
    // three channels times 3600 pixels. Rows are not flipped here: the square lies evenly about
    // the middle, and both pictures are read the same way.
    auto meanDifference = [&](const Image& a, const Image& b) {
        double sum = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                for (int k = 8; k < 32; k += 8)
                    sum += std::abs(static_cast<int>((a.At(x, y) >> k) & 0xFF) - static_cast<int>((b.At(x, y) >> k) & 0xFF));
        return sum / (3.0 * area);
    };
    const struct {
        const char* name;
        bool fog, shadows;
    } details[] = {{"plain", false, false}, {"haze", true, false}, {"haze and shadows", true, true}, {"shadows", false, true}};
    // The plain surface has to stay first: its picture is what the others in the round are
    // compared with.
    const char* const surfaces[] = {"", "Brick", "Concrete", "Wood", "Metal", "Foliage", "Cloth"};
    for (const auto& detail : details) {
        fog->SetEnabled(detail.fog);
        shadows->SetEnabled(detail.shadows);
        // Renewed for each detail, so a pattern is compared with the plain wall under the same
        // haze and shadows. Otherwise the haze alone could pass for a pattern.
        Image plain;
        for (const char* surface : surfaces) {
            SCOPED_TRACE(std::string(detail.name) + " " + surface);
            renderer->material.surface = surface;
            D().Step();
            const Image frame = window_->Capture();
            EXPECT_EQ(window_->Stats().shapes, 1);
            EXPECT_GT(reddish(frame), area / 2) << "the wall in its colour";
            if (*surface == '\0') plain = frame;
            else EXPECT_GT(meanDifference(frame, plain), 1.0) << "its pattern over the colour";
        }
    }
}

// Each key of resources/Config/keys.json in a battle of 81101, followed by what its button does.
TEST_F(WindowTest, EachBattleKeyReachesItsButton) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    core::GameHelper& facade = D().Facade();
    const auto level = facade.GetLevelDataById("81101");
    ASSERT_NE(level, nullptr);
    facade.SelectNormalLevel(*level);
    ASSERT_TRUE(D().LoadScene(level->ChapterPrefab));
    constexpr float kDt = 1.0f / 30.0f;
    battle_ui::BattleUIController* ui = nullptr;
    battle::RolePlayer* player = nullptr;
    const std::string panel = "BattleUI/PanelBattleControl/";
    // The controls on screen: a close-up or a warning in between is waited out.
    auto controls = [&] {
        ui = battle_ui::BattleUIController::CurBattleUIController();
        player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
        return player != nullptr && player->WeaponControl() != nullptr && ui->GetGameState() == battle_ui::GameState::Normal &&
               D().IsShown(panel + "FireBtn");
    };
    // A pendingState of Identity means that no change of state is waiting, so the stance will hold
    // for the next input.
    auto crouched = [&] {
        return player->currentState == battle::PlayerState::CrouchIdle && player->pendingState == battle::PlayerState::Identity;
    };
    // Born, in cover.
    ASSERT_TRUE(D().StepUntil([&] { return controls() && crouched(); }, 600, kDt)) << D().GetLog().Dump();
    // The enemies' shots are not what this test is about.
    player->HpDamage()->EnterInvincible(1000.0f);
    battle::WeaponControlPlayer& weapons = *player->WeaponControl();
    archive::PlayerArchive& archive = *facade.PlayerArchive;
    // -1 when no weapon is in hand, otherwise the weapon's PlayerArchiveId, which falls as rounds
    // are fired.
    auto rounds = [&] { return weapons.CurWeapon.Get() != nullptr ? weapons.CurWeapon->PlayerArchiveId : -1; };
    // A change just asked for may still be pending, so both the current and the pending state
    // count.
    auto in = [&](battle::PlayerState state) { return player->currentState == state || player->pendingState == state; };
    // The step delivers the event, so the game has already run one frame with it on return.
    auto key = [&](Uint32 type, SDL_Keycode code) {
        PushKey(type, code);
        D().Step(1, kDt);
    };

    // The optional before prepares the state or notes a value. The effect runs while the key is
    // still down, so a row can check what holding it does.
    struct Row {
        const char* key;
        SDL_Keycode code;
        std::function<void()> before;
        std::function<void()> effect;
    };
    int count = 0;
    battle::WeaponArmPlayer* inHand = nullptr;
    // The order carries the player's stance along. Space leaves the player standing in aim, C goes
    // back into cover, and Q and G then start from there. P comes last because a paused game would
    // not show the controls that the loop waits for.
    const Row rows[] = {
        {"H", SDLK_h,
         [&] {
             battle::HpDamage& hp = *player->HpDamage();
             // With full health there would be no healing to see, and the count must be above zero
             // for the key to have something to spend.
             hp.hp = hp.hpTotal / 2;
             count = archive.Aid();
             ASSERT_GT(count, 0);
         },
         [&] {
             EXPECT_EQ(archive.Aid(), count - 1);
             EXPECT_GT(player->HpDamage()->hp, player->HpDamage()->hpTotal / 2);
         }},
        {"R", SDLK_r, {},
         [&] {
             // The magazine change is looked for one frame after the press has been handled, and
             // the row then waits for it to end, so that the next key does not interrupt it.
             D().Step(1, kDt);
             EXPECT_TRUE(ui->panelBattleControl->IsChangingMag());
             EXPECT_TRUE(D().StepUntil(crouched, 600, kDt));
         }},
        {"Space", SDLK_SPACE, [&] { count = rounds(); },
         [&] {
             // Held: the gun comes up from cover and fires.
             EXPECT_TRUE(D().StepUntil([&] { return rounds() < count; }, 120, kDt)) << "held from cover, no round spent";
             EXPECT_EQ(player->currentState, battle::PlayerState::Attack1);
             // Released inside the row, because what follows checks the behaviour after the
             // release. The loop therefore leaves out its own release for Space.
             key(SDL_KEYUP, SDLK_SPACE);
             // Two frames for the release to take effect, then a full second in which the count
             // may not change.
             D().Step(2, kDt);
             const int left = rounds();
             D().Step(30, kDt);
             EXPECT_EQ(rounds(), left) << "released, rounds still spent";
             EXPECT_EQ(player->currentState, battle::PlayerState::AttackIdle1);
         }},
        {"C", SDLK_c, {}, [&] { EXPECT_TRUE(D().StepUntil(crouched, 120, kDt)); }},
        {"Q", SDLK_q, [&] { inHand = weapons.CurWeapon.Get(); },
         [&] {
             // The change must begin within the key's own frame and end in cover, with a different
             // weapon in hand that is also the one marked as taken.
             EXPECT_TRUE(in(battle::PlayerState::CrouchChangeWeapon));
             EXPECT_TRUE(D().StepUntil(crouched, 600, kDt));
             EXPECT_NE(weapons.CurWeapon.Get(), inHand);
             EXPECT_EQ(weapons.CurWeapon.Get(), weapons.TakeWeapon.Get());
         }},
        {"G", SDLK_g, [&] { count = archive.Grenade(); },
         [&] {
             // The throw starts at once, but the grenade is counted off later, so the wait covers
             // both the smaller count and the return to cover.
             EXPECT_TRUE(in(battle::PlayerState::AttackIdle3));
             EXPECT_TRUE(D().StepUntil([&] { return crouched() && archive.Grenade() == count - 1; }, 900, kDt));
         }},
        {"P", SDLK_p, {}, [&] { EXPECT_EQ(ui->GetGameState(), battle_ui::GameState::Pause); }},
    };
    // Every key row is here; the controller's rows are ControllerTest's.
    ASSERT_EQ(std::count_if(window_->Bindings().begin(), window_->Bindings().end(),
                            [](const engine::window::KeyBinding& b) { return b.key != engine::KeyCode::None; }),
              static_cast<std::ptrdiff_t>(std::size(rows)));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Earlier rows may have set off something that hides the controls for a while, so each row
        // waits until they are back before it prepares anything.
        ASSERT_TRUE(D().StepUntil(controls, 900, kDt)) << "the controls did not come back";
        if (row.before) row.before();
        key(SDL_KEYDOWN, row.code);
        row.effect();
        // Released after the effect, so a key from one row is not still held in the next.
        if (row.code != SDLK_SPACE) key(SDL_KEYUP, row.code);
    }
}

// The start of 81101 in the window, once the battle runs: born crouched in cover, the enemies'
// shots kept off. False when it never came.
bool EnterFirstLevel(testsupport::GameDriver& d, battle_ui::BattleUIController*& ui, battle::RolePlayer*& player) {
    // Hands ui and player back through the references. They are written on every try, also on
    // those that fail, so callers may use them only after a true result.
    if (!d.StartGame()) return false;
    core::GameHelper& facade = d.Facade();
    const auto level = facade.GetLevelDataById("81101");
    if (level == nullptr) return false;
    facade.SelectNormalLevel(*level);
    if (!d.LoadScene(level->ChapterPrefab)) return false;
    const bool running = d.StepUntil(
        [&] {
            ui = battle_ui::BattleUIController::CurBattleUIController();
            player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
            // Asks for more than a visible player: the game must be running, in its normal state,
            // with the player idle in cover and no change pending.
            return player != nullptr && player->WeaponControl() != nullptr && ui->IsGameRunning() &&
                   ui->GetGameState() == battle_ui::GameState::Normal && player->currentState == battle::PlayerState::CrouchIdle &&
                   player->pendingState == battle::PlayerState::Identity;
        },
        600, 1.0f / 30.0f);
    if (running) player->HpDamage()->EnterInvincible(1000.0f);
    return running;
}

// Crosshair pixels, in its tint, in a small box at the view centre.
int CrosshairPixels(const Image& frame, const engine::ui::Sprite& crosshair) {
    // The box has 24 * 24 = 576 pixels. Using the sprite's own tint keeps the count right if the
    // crosshair is recoloured.
    return CountNear(frame, kWidth / 2.0f - 12, kHeight / 2.0f - 12, kWidth / 2.0f + 12, kHeight / 2.0f + 12, crosshair.Tint(), 60);
}

TEST_F(WindowTest, TheCrosshairIsAtTheViewCentreAndThePlayersOwnBodyIsNeverDrawn) {
    battle_ui::BattleUIController* ui = nullptr;
    battle::RolePlayer* player = nullptr;
    ASSERT_TRUE(EnterFirstLevel(D(), ui, player)) << D().GetLog().Dump();
    // The player's figure in a colour nothing else has.
    const engine::Color key(1.0f, 0.0f, 1.0f);
    int parts = 0;
    for (engine::Renderer* r : player->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        r->GetMaterial().SetColor("_Color", key);
        ++parts;
    }
    // With no renderers painted, the zero counts below would prove nothing.
    ASSERT_GT(parts, 0);
    battle_ui::PanelBattleControl& panel = *ui->panelBattleControl;
    D().Step(1, 1.0f / 30.0f);

    Image frame = window_->Capture();
    ASSERT_TRUE(panel.goCrossHairCrouch->ActiveInHierarchy());
    EXPECT_GT(CrosshairPixels(frame, *panel.crossHairCrouch), 10) << "crouched";
    EXPECT_EQ(CountNear(frame, 0, 0, kWidth, kHeight, key), 0) << "crouched";

    // Held fire brings the player up from cover into the aim.
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    // The key stays down through the wait. Either the idle aim or the firing state will do, as the
    // two alternate under held fire, but the aiming crosshair must be on screen as well.
    ASSERT_TRUE(D().StepUntil(
        [&] {
            const battle::PlayerState s = player->currentState;
            return (s == battle::PlayerState::AttackIdle1 || s == battle::PlayerState::Attack1) && panel.goCrossHairAim->ActiveInHierarchy();
        },
        120, 1.0f / 30.0f));
    // Captured before the key is let go, so the picture shows the stance the wait has just
    // confirmed.
    frame = window_->Capture();
    PushKey(SDL_KEYUP, SDLK_SPACE);
    D().Step(1, 1.0f / 30.0f);
    EXPECT_GT(CrosshairPixels(frame, *panel.crossHairAim), 4) << "standing in aim";
    EXPECT_EQ(CountNear(frame, 0, 0, kWidth, kHeight, key), 0) << "standing in aim";
}

TEST_F(WindowTest, TheScopeDarkensTheCornersOfTheScreen) {
    battle_ui::BattleUIController* ui = nullptr;
    battle::RolePlayer* player = nullptr;
    ASSERT_TRUE(EnterFirstLevel(D(), ui, player)) << D().GetLog().Dump();
    // Four boxes near the corners where no control is drawn (engine pixels from the bottom left);
    // the bottom right one lies above the crouch button, left of the column of props.
    struct Box {
        const char* name;
        float x0, y0;
    };
    const Box corners[] = {{"top left", 0, 226}, {"top right", kWidth - 24, 286}, {"bottom left", 0, 86}, {"bottom right", kWidth - 140, 86}};
    const engine::Color mask(0.02f, 0.024f, 0.027f);
    // Out of 576 pixels. The tolerance is small compared with the mask's near black, so ordinary
    // shade in the scene mostly stays out.
    auto dark = [&](const Image& frame, const Box& b) { return CountNear(frame, b.x0, b.y0, b.x0 + 24, b.y0 + 24, mask, 30); };
    const Image before = window_->Capture();
    // Fewer than 288 dark pixels in each box before the scope comes up; otherwise the later check
    // could pass on a dark scene alone.
    for (const Box& b : corners) EXPECT_LT(dark(before, b), 24 * 24 / 2) << b.name << " is dark without the scope";

    // The second gun is the sniper rifle: changed to, then aimed.
    PushKey(SDL_KEYDOWN, SDLK_q);
    D().Step(1, 1.0f / 30.0f);
    PushKey(SDL_KEYUP, SDLK_q);
    ASSERT_TRUE(D().StepUntil(
        [&] { return player->currentState == battle::PlayerState::CrouchIdle && player->pendingState == battle::PlayerState::Identity; },
        600, 1.0f / 30.0f));
    // Fire brings the scope up; released, the player stays scoped in AttackIdle2.
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    ASSERT_TRUE(D().StepUntil(
        [&] { return player->currentState == battle::PlayerState::Attack2 || player->currentState == battle::PlayerState::AttackIdle2; },
        120, 1.0f / 30.0f))
        << "state " << static_cast<int>(player->currentState);
    PushKey(SDL_KEYUP, SDLK_SPACE);
    // The state and the mask are both awaited, so that the picture is not taken before the mask
    // appears.
    ASSERT_TRUE(D().StepUntil(
        [&] {
            return player->currentState == battle::PlayerState::AttackIdle2 && ui->panelBattleControl->goSniperMask->ActiveInHierarchy();
        },
        120, 1.0f / 30.0f))
        << "state " << static_cast<int>(player->currentState);
    const Image scoped = window_->Capture();
    // At least nine tenths of each box, more than 518 of 576 pixels, which leaves a little room
    // for what is drawn over the mask.
    for (const Box& b : corners) EXPECT_GT(dark(scoped, b), 24 * 24 * 9 / 10) << b.name;
}

// The mean brightness of a frame, 0..255.
double Brightness(const Image& image) {
    // Averages red, green and blue with equal weight and leaves alpha out. An empty image gives 0
    // instead of a division by zero.
    double sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, y);
            sum += ((p >> 24) + ((p >> 16) & 255) + ((p >> 8) & 255)) / 3.0;
        }
    return image.width * image.height > 0 ? sum / (image.width * image.height) : 0;
}

TEST_F(WindowTest, AModalDialogDimsThePageBeneathButNotItself) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    D().Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    Menu()->ShowUiByType(frontend::GameUIType::Main);
    D().Step(2);
    const double page = Brightness(window_->Capture());
    // On a page that is almost black the later ratio would mean nothing.
    ASSERT_GT(page, 10);

    const engine::Camera* camera = engine::Camera::ForLayer(engine::Layers::NameToLayer("UI"));
    ASSERT_NE(camera, nullptr);
    // At the interface camera's own x and y the dialog lands in the middle of the screen, wherever
    // that camera stands.
    const engine::Vec3 at = camera->GetTransform()->GetPosition();
    engine::GameObject* dialog = engine::GameObject::Create("TestDialog");
    dialog->SetLayer(engine::Layers::NameToLayer("UI"));
    dialog->GetTransform()->SetPosition({at.x, at.y, 0});
    auto* panel = dialog->AddComponent<engine::ui::Panel>();
    // A depth far above the page's panels puts the dialog on top, and modal is what asks for the
    // backdrop.
    panel->depth = 1000;
    panel->modal = true;
    auto* face = dialog->AddComponent<engine::ui::Texture>();
    face->width = 100;
    face->height = 100;
    face->color = engine::Color(1, 0, 0, 1);
    D().Step();
    const Image dimmed = window_->Capture();
    // The bright red square would raise the mean, so a drop below 60 percent has to come from the
    // page around it.
    EXPECT_LT(Brightness(dimmed), page * 0.6) << "the page beneath is dimmed";
    // A square of 400 pixels in the dialog's middle, of which more than 300 must be plain red. A
    // backdrop drawn over the dialog would darken them out of the tolerance.
    EXPECT_GT(CountNear(dimmed, kWidth / 2.0f - 10, kHeight / 2.0f - 10, kWidth / 2.0f + 10, kHeight / 2.0f + 10,
                        engine::Color(1, 0, 0), 30),
              300)
        << "the dialog itself is drawn above its backdrop";

    dialog->SetActive(false);
    D().Step();
    // Ten percent of slack, as the page itself may move a little between the two pictures.
    EXPECT_NEAR(Brightness(window_->Capture()), page, page * 0.1) << "closed, it dims nothing";
}

// A filled sprite's cut: a radial fill draws its turn clockwise from the top, a horizontal one
// from the left edge. Quadrants are counted around the sprite's centre, the screen's.
TEST_F(WindowTest, AFilledSpriteDrawsOnlyItsCut) {
    ASSERT_TRUE(D().StartGame()) << D().GetLog().Dump();
    D().Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    Menu()->ShowUiByType(frontend::GameUIType::Main);
    D().Step(2);
    const engine::Camera* camera = engine::Camera::ForLayer(engine::Layers::NameToLayer("UI"));
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 at = camera->GetTransform()->GetPosition();
    engine::GameObject* dialog = engine::GameObject::Create("TestSweep");
    dialog->SetLayer(engine::Layers::NameToLayer("UI"));
    dialog->GetTransform()->SetPosition({at.x, at.y, 0});
    auto* panel = dialog->AddComponent<engine::ui::Panel>();
    panel->depth = 1000;
    panel->modal = true;
    auto* sweep = dialog->AddComponent<engine::ui::Sprite>();
    // Large enough to reach the sampled squares, which extend 70 pixels from the centre.
    sweep->width = sweep->height = 600;
    sweep->spriteName = "Bar_Fill";
    sweep->type = engine::ui::Sprite::Type::Filled;
    using Method = engine::ui::Sprite::FillMethod;
    // The flags name the quadrants clockwise from the top right, the order in which a radial fill
    // reaches them.
    struct Row {
        Method method;
        float fill;
        bool topRight, bottomRight, bottomLeft, topLeft;
    };
    // A radial 0.75 is 270 degrees from the top, which fills top right, bottom right and bottom
    // left. A horizontal 0.5 stops at the middle and leaves both left quadrants. The fills of 0
    // and 1 cover the two ends, where a cut is easily drawn inside out.
    const Row rows[] = {
        {Method::Radial, 0.25f, true, false, false, false},
        {Method::Radial, 0.5f, true, true, false, false},
        {Method::Radial, 0.75f, true, true, true, false},
        {Method::Radial, 1.0f, true, true, true, true},
        {Method::Radial, 0.0f, false, false, false, false},
        {Method::Horizontal, 0.5f, false, false, true, true},
    };
    // The colour expected where the Bar_Fill picture is drawn.
    const engine::Color green(92 / 255.0f, 200 / 255.0f, 90 / 255.0f);
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f;
    for (const Row& row : rows) {
        sweep->fillMethod = row.method;
        sweep->SetFillAmount(row.fill);
        D().Step();
        const Image shot = window_->Capture();
        // Looks at a square of 40 pixels centred 50 pixels out in each direction. It spans 30 to
        // 70 from the centre, so cut lines through the centre do not touch it. Of its 1600 pixels
        // more than 1000 must be green, which makes a quadrant count as drawn or not, with nothing
        // in between.
        auto drawn = [&](float dx, float dy) {
            const float x = cx + dx * 50.0f, y = cy + dy * 50.0f;
            return CountNear(shot, x - 20, y - 20, x + 20, y + 20, green, 40) > 1000;
        };
        const std::string name = std::string(row.method == Method::Radial ? "radial " : "horizontal ") + std::to_string(row.fill);
        EXPECT_EQ(drawn(1, 1), row.topRight) << name;
        EXPECT_EQ(drawn(1, -1), row.bottomRight) << name;
        EXPECT_EQ(drawn(-1, -1), row.bottomLeft) << name;
        EXPECT_EQ(drawn(-1, 1), row.topLeft) << name;
    }
}

// Press and release are queued together and handled in one step. One such pair must switch once: a
// toggle on the release as well would end up where it began.
TEST_F(WindowTest, F11SwitchesBetweenTheWindowAndFullscreen) {
    ASSERT_FALSE(window_->IsFullscreen());
    PushKey(SDL_KEYDOWN, SDLK_F11);
    PushKey(SDL_KEYUP, SDLK_F11);
    D().Step();
    EXPECT_TRUE(window_->IsFullscreen());
    PushKey(SDL_KEYDOWN, SDLK_F11);
    PushKey(SDL_KEYUP, SDLK_F11);
    D().Step();
    EXPECT_FALSE(window_->IsFullscreen());
}

// Colliders are drawn only in the debug view, which F3 switches; renderers are drawn in both.
TEST_F(WindowTest, F3ShowsTheCollidersOnlyInTheDebugView) {
    engine::GameObject* eye = engine::GameObject::Create("TestCamera");
    eye->GetTransform()->SetPosition({0, 1, -10});
    eye->AddComponent<engine::Camera>()->depth = 100;
    // The crate has both a collider and a renderer, the ball a collider alone, so the ball can be
    // seen only in the debug view.
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    crate->AddComponent<engine::Renderer>();
    engine::GameObject* ball = engine::GameObject::Create("HitOnly");
    ball->GetTransform()->SetPosition({3, 1, 0});
    ball->AddComponent<engine::SphereCollider>();
    const int renderers = kSkyTriangles + engine::MeshTriangles(engine::MeshKind::Box);
    const int colliders = engine::MeshTriangles(engine::MeshKind::Box) + engine::MeshTriangles(engine::MeshKind::Sphere);
    // The triangles expected before the key is pressed, after one press and after two. The debug
    // view adds the box and the sphere of the colliders to the sky and the crate's own box.
    const int expected[] = {renderers, renderers + colliders, renderers};
    for (int press = 0; press < 3; ++press) {
        if (press > 0) {
            PushKey(SDL_KEYDOWN, SDLK_F3);
            PushKey(SDL_KEYUP, SDLK_F3);
        }
        D().Step();
        EXPECT_EQ(window_->IsDebugView(), press == 1) << press;
        // The picture is not needed; the capture is made for the figures it leaves in Stats.
        window_->Capture();
        EXPECT_EQ(window_->Stats().triangles, expected[press]) << press;
    }
}

// A camera's "Shadows" and "Fog" effects (set by the graphics quality) choose what is drawn: a
// box's shadow darkens the ground beneath it, the haze turns the distance to the sky's colour.
TEST_F(WindowTest, ShadowsAndFogFollowTheCamerasImageEffects) {
    engine::GameObject* eye = engine::GameObject::Create("TestCamera");
    // Raised, set back and tilted down by 20 degrees, the view holds both the ground beneath the
    // roof and the far ground up to the horizon.
    eye->GetTransform()->SetPosition({0, 6, -14});
    eye->GetTransform()->SetEulerAngles({20, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->depth = 100;
    // A near far plane, with ground that reaches well out, lets the haze act over a short
    // distance.
    camera->farClipPlane = 60;
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    auto* plane = ground->AddComponent<engine::Renderer>();
    plane->mesh = engine::MeshKind::Plane;
    plane->size = {200, 0, 200};
    plane->material.SetColor("_Color", engine::Color(0.7f, 0.7f, 0.7f));
    engine::GameObject* roof = engine::GameObject::Create("Roof");
    roof->GetTransform()->SetPosition({0, 3, 0});
    roof->AddComponent<engine::Renderer>()->size = {8, 0.5f, 8};
    D().Step();
    // This picture without effects is the reference for both halves of the test, the shadows first
    // and the haze after them.
    const Image plain = window_->Capture();
    const int plainDraws = window_->Stats().drawCalls;
    EXPECT_EQ(window_->Stats().shadowMapSize, 0) << "no shadows, no map";

    auto* shadows = eye->AddComponent<engine::ImageEffect>();
    shadows->kind = "Shadows";
    D().Step();
    const Image shaded = window_->Capture();
    EXPECT_GT(window_->Stats().drawCalls, plainDraws) << "the shadow map is drawn first";
    // The shadow covers only part of the frame, so a drop of two levels in the mean brightness is
    // enough.
    EXPECT_LT(Brightness(shaded), Brightness(plain) - 2) << "the roof's shadow lies on the ground";
    // The effect's intensity is the shadows' detail, as each graphics quality sets it.
    const struct {
        // The map's side in pixels halves with the intensity, from 2048 at 1.0 to 512 at 0.25, and
        // goes no lower: an effect that is on with intensity 0 still has a map of 512.
        float intensity;
        int size;
    } details[] = {{1.0f, 2048}, {0.5f, 1024}, {0.25f, 512}, {0.0f, 512}};
    for (const auto& row : details) {
        shadows->intensity = row.intensity;
        // No game step is needed, as the intensity is read when the frame is drawn.
        window_->Capture();
        EXPECT_EQ(window_->Stats().shadowMapSize, row.size) << row.intensity;
    }
    // Switched off so that the haze is the only difference from the plain picture.
    shadows->SetEnabled(false);

    auto* fog = eye->AddComponent<engine::ImageEffect>();
    fog->kind = "Fog";
    D().Step();
    const Image hazy = window_->Capture();
    // The far ground, just below the horizon, takes the haze's colour (the sky's at the horizon).
    const engine::Color haze(0.78f, 0.84f, 0.9f);
    // A band from about row 223 to 252 of 360, counted from the bottom.
    const float y0 = kHeight * 0.62f, y1 = kHeight * 0.7f;
    // Compared with the same band in the plain picture, because the grey ground and the sky may
    // already have some pixels near this colour.
    EXPECT_GT(CountNear(hazy, 0, y0, kWidth, y1, haze, 25), CountNear(plain, 0, y0, kWidth, y1, haze, 25) + 500);
}

// Each effect template shows its look while it plays and nothing after its run; a bullet's
// tracer is the streak it flew since the last frame.
TEST_F(WindowTest, EffectsShowTheirLookWhilePlayingAndABulletItsTracer) {
    engine::GameObject* eye = engine::GameObject::Create("TestCamera");
    eye->GetTransform()->SetPosition({0, 1, -6});
    eye->AddComponent<engine::Camera>()->depth = 100;
    auto& resources = D().GetEngine().GetResources();
    const struct {
        const char* effect;
        engine::Color color;  // most of its first particles
    } rows[] = {{"Weapons/Effects/Muzzle", {1.0f, 0.82f, 0.48f}},
                {"Weapons/Effects/HitBody", {0.54f, 0.06f, 0.06f}},
                {"Weapons/Effects/HitBlock", {0.63f, 0.54f, 0.43f}},
                {"Weapons/Effects/Explosion", {1.0f, 0.69f, 0.25f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.effect);
        const auto* effectTemplate = resources.Load<engine::Template>(row.effect);
        ASSERT_NE(effectTemplate, nullptr);
        engine::GameObject* effect = engine::Instantiate(*effectTemplate);
        // Placed at the camera's height, in the middle of the view, before its first step, so that
        // its particles start in sight.
        effect->GetTransform()->SetPosition({0, 1, 0});
        auto* particles = effect->GetComponent<engine::ParticleEffect>();
        ASSERT_NE(particles, nullptr);
        D().Step();
        ASSERT_TRUE(particles->IsPlaying());
        const Image frame = window_->Capture();
        // Each particle counts as one shape and nothing else is in view, so the two numbers must
        // match exactly.
        EXPECT_EQ(window_->Stats().shapes, particles->count);
        EXPECT_GT(CountNear(frame, 0, 0, kWidth, kHeight, row.color, 60), 10);
        // A tenth of a second more than the effect's own duration, so that rounding in the steps
        // cannot leave it running.
        D().StepSeconds(particles->duration + 0.1f);
        window_->Capture();
        EXPECT_EQ(window_->Stats().shapes, 0) << "its run is over";
        // Takes the finished effect out of the scene, so the next row's shape count starts from
        // nothing.
        effect->SetActive(false);
    }

    const auto* bulletTemplate = resources.Load<engine::Template>("Weapons/Effects/Bullet");
    ASSERT_NE(bulletTemplate, nullptr);
    engine::GameObject* bullet = engine::Instantiate(*bulletTemplate);
    bullet->GetTransform()->SetPosition({-3, 1, 2});
    // This frame gives the bullet its first known position. With no earlier one to draw from,
    // there is no streak yet.
    D().Step();
    window_->Capture();
    EXPECT_EQ(window_->Stats().shapes, 0) << "a bullet that has not moved shows no streak";
    // Moved three units to the right in one frame, ending at the middle of the view. The streak
    // therefore lies in the left half, at the camera's height, and only a strip of twelve rows
    // there is searched.
    bullet->GetTransform()->SetPosition({0, 1, 2});
    D().Step();
    const Image streak = window_->Capture();
    EXPECT_EQ(window_->Stats().shapes, 1);
    EXPECT_GT(CountNear(streak, 0, kHeight / 2.0f - 6, kWidth / 2.0f, kHeight / 2.0f + 6, engine::Color(1.0f, 0.9f, 0.66f), 60), 20)
        << "the streak runs from where it was to where it is";
}

TEST(WindowScreenshot, TheSameSeedDrawsTheSamePicture) {
    // The process id in the name keeps test programs running at the same time apart, and a
    // leftover folder of the same name is cleared before use.
    const fs::path dir = fs::temp_directory_path() / ("longshot-shot-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The front end, and a battle past its start dialogue.
    struct Shot {
        const char* name;
        const char* arguments;
    };
    for (const Shot shot : {Shot{"menu", "--frames 40"}, Shot{"battle", "--frames 240 --scene Chapter1"}}) {
        SCOPED_TRACE(shot.name);
        // Runs the built game as its own process and returns the bytes of the picture it saved.
        // Each run gets a fresh data folder, so the second does not start from what the first
        // saved.
        auto shoot = [&](const std::string& name) {
            const fs::path data = dir / (name + "-data");
            const fs::path png = dir / (name + ".png");
            const std::string command = std::string("'") + LONGSHOT_BINARY + "' --window 320x180 " + shot.arguments +
                                        " --seed 7 --data-dir '" + data.string() + "' --screenshot '" + png.string() +
                                        "' --log-level warning 2>/dev/null";
            // A failed run is recorded here but does not stop the helper; the missing picture then
            // reads as an empty string.
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            std::ifstream in(png, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string first = shoot(std::string(shot.name) + "-a");
        const std::string second = shoot(std::string(shot.name) + "-b");
        // Two missing pictures would be equal, so an empty one has to stop the test before the
        // comparison.
        ASSERT_FALSE(first.empty());
        // The whole files are compared, byte for byte, so one differing pixel is enough to fail.
        EXPECT_EQ(first, second);
        // Read back as an image to show that the equal bytes are a picture of the size asked for
        // on the command line.
        const Image image = engine::window::ReadPng((dir / (std::string(shot.name) + "-a.png")).string());
        EXPECT_EQ(image.width, 320);
        EXPECT_EQ(image.height, 180);
    }
    // Reached only when no ASSERT has ended the test early; after such a failure the pictures stay
    // in the temporary folder.
    fs::remove_all(dir);
}

}  // namespace

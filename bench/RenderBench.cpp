// One drawn frame of a battle-sized scene in the desktop window at 1280x720: 30 roles (body and
// head), the ground and cover, and a heads-up layer of 40 sprites and 20 labels. Without a
// display the benchmark starts its own virtual one (Xvfb, Mesa's software renderer).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/Summary.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/VirtualDisplay.h"

namespace bench {

namespace {

void BuildBattle(engine::World& world) {
    const int enemy = engine::Layers::NameToLayer("Enemy");
    const int ui = engine::Layers::NameToLayer("UI");
    engine::GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetLocalPosition({0, 2, -12});
    camera->AddComponent<engine::Camera>();
    engine::GameObject* ground = world.CreateObject("Ground");
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->size = {80, 0.2f, 80};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* cover = world.CreateObject("Cover" + std::to_string(i));
        cover->GetTransform()->SetLocalPosition({static_cast<float>(i * 3 - 8), 0.5f, 4});
        cover->AddComponent<engine::BoxCollider>()->size = {2, 1, 0.5f};
    }
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* role = world.CreateObject("Role" + std::to_string(i));
        role->SetLayer(enemy);
        role->GetTransform()->SetLocalPosition({static_cast<float>(i % 10) * 2 - 9, 1, static_cast<float>(i / 10) * 4 + 6});
        role->AddComponent<engine::CapsuleCollider>();
        engine::GameObject* head = world.CreateObject("Head", role);
        head->SetLayer(enemy);
        head->SetTag("RoleHead");
        head->GetTransform()->SetLocalPosition({0, 1.2f, 0});
        head->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    }
    engine::GameObject* hud = world.CreateObject("HUD");
    hud->SetLayer(ui);
    auto* uiCamera = hud->AddComponent<engine::Camera>();
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 360;
    uiCamera->depth = 1;
    uiCamera->cullingMask = engine::LayerMask::Of(ui);
    hud->GetTransform()->SetLocalPosition({0, 0, -100});
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* item = world.CreateObject("Item" + std::to_string(i), hud);
        item->SetLayer(ui);
        item->GetTransform()->SetLocalPosition({static_cast<float>(i % 10) * 120 - 540, static_cast<float>(i / 10) * 100 - 300, 0});
        if (i < 40) {
            auto* sprite = item->AddComponent<engine::ui::Sprite>();
            sprite->spriteName = "Btn_" + std::to_string(i);
            sprite->width = 90;
            sprite->height = 60;
            sprite->color = {0.3f, 0.5f, 0.7f, 0.9f};
        } else {
            auto* label = item->AddComponent<engine::ui::Label>();
            label->text = i % 2 == 0 ? "[FFD040]3000[-] 金币" : "30/30";
            label->width = 110;
            label->height = 30;
        }
    }
}

void BM_RenderBattleFrame(benchmark::State& state) {
    // One display for the whole run: the window library stays connected to it until exit.
    static engine::window::VirtualDisplay display;
    engine::window::WindowOptions options;
    options.resourcesDir = LONGSHOT_RESOURCES_DIR;
    engine::window::DesktopWindow window(options);
    std::string why;
    if (!display.Ready() || !window.Open(why)) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    BenchEngine eng;
    BuildBattle(eng.GetWorld());
    window.Attach(eng.Get());
    eng.Get().Step(1.0f / 60);
    for (auto _ : state) window.Present();
    window.Detach();
}

}  // namespace

BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
LS_BENCH_FIGURE("render frame 1280x720, 30 roles", BM_RenderBattleFrame);

}  // namespace bench

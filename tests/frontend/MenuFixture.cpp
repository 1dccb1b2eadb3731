#include "tests/frontend/MenuFixture.h"

#include <filesystem>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/OskelAppUtil.h"

namespace menutest {

void MenuFixture::SetUp() {
    core::GameHelper::ResetForTests();
    platform::OskelAppUtil::ResetForTests();
    core::GameHelper::gameUIType = frontend::GameUIType::Login;
    core::GameHelper::OpenUIType = frontend::GameUIType::Login;
    engine::testing::DriverOptions options;
    options.resourcesDir = LONGSHOT_RESOURCES_DIR;
    options.settingsFile = (std::filesystem::path(LONGSHOT_RESOURCES_DIR) / "Config" / "settings.json").string();
    driver_ = std::make_unique<engine::testing::Driver>(options);
}

void MenuFixture::TearDown() {
    driver_.reset();
    core::GameHelper::ResetForTests();
    platform::OskelAppUtil::ResetForTests();
    core::GameHelper::gameUIType = frontend::GameUIType::Login;
    core::GameHelper::OpenUIType = frontend::GameUIType::Login;
}

frontend::EntryUIController* MenuFixture::MakeMenu(bool withCamera) {
    if (withCamera) {
        engine::GameObject* camera = engine::GameObject::Create("UI Camera");
        camera->SetLayer(engine::Layers::NameToLayer("UI"));
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->cullingMask = engine::LayerMask::Of(engine::Layers::NameToLayer("UI"));
    }
    const auto* root = D().GetEngine().GetResources().Load<engine::Template>("UI/" + std::string(kRoot));
    EXPECT_NE(root, nullptr);
    if (root == nullptr) return nullptr;
    engine::GameObject* made = engine::Instantiate(*root);
    controller_ = made ? made->GetComponent<frontend::EntryUIController>() : nullptr;
    return controller_;
}

frontend::EntryUIController* MenuFixture::StartMenu() {
    MakeMenu();
    core::GameHelper::Instance().LoadGameArchive();
    Step();
    return controller_;
}

engine::GameObject* MenuFixture::UI(std::string_view path) const {
    return driver_->Find(std::string(kRoot) + "/" + std::string(path));
}

bool MenuFixture::Shown(std::string_view path) const {
    return driver_->IsShown(std::string(kRoot) + "/" + std::string(path));
}

int MenuFixture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : driver_->GetLog().Entries()) n += e.text == text;
    return n;
}

}  // namespace menutest

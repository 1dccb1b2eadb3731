/*
 * Brings the menu up, either from its template alone or with the whole entry scene, and gives
 * tests short paths into it. Both starts set root_ and controller_, and the path helpers prepend
 * root_, so one of the starts has to run before a lookup. When the menu cannot be made,
 * controller_ is null and callers must check it.
 */
#include "tests/frontend/MenuFixture.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "src/frontend/EntryUIController.h"

namespace menutest {

frontend::EntryUIController* MenuFixture::MakeMenu(bool withCamera) {
    if (withCamera) {
        engine::GameObject* camera = engine::GameObject::Create("UI Camera");
        camera->SetLayer(engine::Layers::NameToLayer("UI"));
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->cullingMask = engine::LayerMask::Of(engine::Layers::NameToLayer("UI"));
    }
    const auto* root = D().GetEngine().GetResources().Load<engine::Template>("UI/Prefab_LoginScene_UI_Root");
    // A non-fatal check, since this function returns a value; the null cases are carried through
    // to the result below.
    EXPECT_NE(root, nullptr);
    engine::GameObject* made = root ? engine::Instantiate(*root) : nullptr;
    root_ = made ? made->GetPath() : std::string();
    controller_ = made ? made->GetComponent<frontend::EntryUIController>() : nullptr;
    return controller_;
}

frontend::EntryUIController* MenuFixture::StartGame() {
    EXPECT_TRUE(D().StartGame()) << D().GetLog().Dump();
    root_ = std::string(kSceneRoot);
    engine::GameObject* made = D().Find(root_);
    controller_ = made ? made->GetComponent<frontend::EntryUIController>() : nullptr;
    EXPECT_NE(controller_, nullptr);
    return controller_;
}

std::string MenuFixture::PathOf(std::string_view path) const { return root_ + "/" + std::string(path); }

engine::GameObject* MenuFixture::UI(std::string_view path) const { return driver_->Find(PathOf(path)); }

bool MenuFixture::Shown(std::string_view path) const { return driver_->IsShown(PathOf(path)); }

int MenuFixture::Count(std::string_view text) const {
    int n = 0;
    // Adds 1 for an equal line and 0 otherwise; a longer line that merely contains the text does
    // not count.
    for (const auto& e : driver_->GetLog().Entries()) n += e.text == text;
    return n;
}

}  // namespace menutest

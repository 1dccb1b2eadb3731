#pragma once
// The menu's chrome played through the entry scene: a first start (the opening story), or a
// start straight on a page as a battle leaves the menu.

#include <string>
#include <string_view>

#include "engine/DesktopHost.h"
#include "engine/GameObject.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "tests/frontend/MenuFixture.h"

namespace menutest {

class ChromeFixture : public MenuFixture {
protected:
    archive::PlayerArchive& Archive() { return *D().Facade().PlayerArchive; }
    archive::RoleDataArchive& Role() { return *Archive().RoleData(); }

    /// The scene loaded again on `page`, without the opening story.
    frontend::EntryUIController* StartOn(frontend::GameUIType page) {
        if (controller_ == nullptr) {
            StartGame();
            Role().ShowOpenStory = false;
        }
        core::GameHelper::gameUIType = page;
        D().GetLog().Clear();
        return StartGame();
    }
    /// The text of the label below the menu root.
    std::string Text(std::string_view path) { return D().LabelText(PathOf(path)); }
    /// Number of host calls of a method.
    int HostCalls(std::string_view method) { return static_cast<int>(D().GetHost().CallsTo(method).size()); }
    /// The shared confirm dialog's content, when it is shown.
    std::string ConfirmText() {
        return Shown("ConfirmDialog") ? D().LabelText(PathOf("ConfirmDialog/Content")) : std::string();
    }
};

}  // namespace menutest

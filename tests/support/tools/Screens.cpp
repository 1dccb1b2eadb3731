// screens: pictures of the front end's main pages for the README. Boots the game in a fresh data
// folder with the opening story already seen, opens each page as the menu does and writes what
// the window shows as OUTDIR/<page>.png. With object paths after the size it taps them in turn
// from the main page instead and writes OUTDIR/taps.png (a dialog, a cell's page). Needs a
// display (scripts/screenshots.sh starts Xvfb).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/Image.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/GameUIType.h"
#include "tests/support/GameDriver.h"

namespace {

constexpr const char* kUsage = "usage: screens OUTDIR [WIDTHxHEIGHT [PATH...]]\n";
constexpr const char* kMenu = "UI Root/Prefab_LoginScene_UI_Root";

frontend::EntryUIController* Menu(testsupport::GameDriver& d) {
    engine::GameObject* root = d.Find(kMenu);
    return root != nullptr ? root->GetComponent<frontend::EntryUIController>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return std::cerr << kUsage, 2;
    const std::filesystem::path out = argv[1];
    int width = 1280, height = 720;
    if (argc >= 3 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return std::cerr << kUsage, 2;
    std::filesystem::create_directories(out);

    testsupport::GameDriver d;
    engine::window::WindowOptions options;
    options.width = width;
    options.height = height;
    options.resourcesDir = LONGSHOT_RESOURCES_DIR;
    engine::window::DesktopWindow window(options);
    std::string why;
    if (!window.Open(why)) return std::cerr << "screens: no window: " << why << "\n", 1;
    window.Attach(d.GetEngine());
    // The second start is the one a returning player sees: the story done, the main page first.
    if (!d.StartGame()) return std::cerr << "screens: the game did not start\n", 1;
    d.Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    if (!d.StartGame()) return std::cerr << "screens: the game did not start again\n", 1;
    d.Step(30);
    d.ClosePosters();

    if (argc > 3) {
        for (int i = 3; i < argc; ++i) {
            if (!d.Click(argv[i])) std::cerr << "screens: could not tap " << argv[i] << "\n";
            d.Step(3);
        }
        d.Step(20);
        const std::filesystem::path file = out / "taps.png";
        const bool written = engine::window::WritePng(file.string(), window.Capture());
        window.Detach();
        if (written) std::cout << file.string() << "\n";
        return written ? 0 : 1;
    }
    const std::vector<std::pair<frontend::GameUIType, const char*>> pages = {
        {frontend::GameUIType::Main, "main"},          {frontend::GameUIType::LevelSelect, "levels"},
        {frontend::GameUIType::Shop, "shop"},          {frontend::GameUIType::CharInfo, "characters"},
        {frontend::GameUIType::Warehouse, "warehouse"}, {frontend::GameUIType::Task, "tasks"},
        {frontend::GameUIType::Option, "options"},
        {frontend::GameUIType::PreBattleNormal, "prebattle"}, {frontend::GameUIType::MercSelect, "mercs"},
        {frontend::GameUIType::MercUp, "mercup"}, {frontend::GameUIType::Contact, "contact"},
        {frontend::GameUIType::Dailogue, "dialogue"}, {frontend::GameUIType::Login, "login"},
        {frontend::GameUIType::Vip, "vip"}, {frontend::GameUIType::Lottery, "lottery"},
        {frontend::GameUIType::BuyDiamond, "diamonds"}, {frontend::GameUIType::Leaderboard, "rankings"},
        {frontend::GameUIType::DungeonSelect, "dungeons"}};
    int written = 0;
    for (const auto& [type, name] : pages) {
        frontend::EntryUIController* menu = Menu(d);
        if (menu == nullptr) return std::cerr << "screens: no menu\n", 1;
        menu->ShowNextPanel(type);
        d.Step(20);
        const std::filesystem::path file = out / (std::string(name) + ".png");
        if (!engine::window::WritePng(file.string(), window.Capture())) {
            std::cerr << "screens: " << file << " could not be written\n";
            continue;
        }
        std::cout << file.string() << "\n";
        ++written;
    }
    // The quit question over the main page.
    if (frontend::EntryUIController* menu = Menu(d)) menu->ShowNextPanel(frontend::GameUIType::Main);
    d.Step(20);
    d.ClosePosters();
    d.Back();
    d.Step(20);
    const std::filesystem::path exitFile = out / "exit.png";
    const bool exitWritten = engine::window::WritePng(exitFile.string(), window.Capture());
    if (exitWritten) std::cout << exitFile.string() << "\n";
    window.Detach();
    return written == static_cast<int>(pages.size()) && exitWritten ? 0 : 1;
}

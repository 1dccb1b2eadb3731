/*
 * Runs one page of the game through the layout check and turns what it finds into a test failure.
 * CasesOf spreads a suite's pages into cases, and ExpectFits hands a case to CheckPage, which
 * boots the game, prepares the player, calls the page's Opener and measures the open page at the
 * shapes in kShapes. Openers are closures that run long after ByMenu or ByTaps built them, so they
 * hold their own arguments and get the driver as a parameter. A failure to boot or open comes back
 * as a Result with one offence, so ExpectFits has a single comparison to make.
 */
#include "tests/layout/LayoutFixture.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/Font.h"
#include "engine/ui/Tween.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/PropData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "tests/support/GameDriver.h"
#include "tests/support/LayoutCheck.h"

namespace layouttest {

namespace {

constexpr const char* kMenu = "UI Root/Prefab_LoginScene_UI_Root";

// Steps until no tween that ends is still playing (at most two seconds); looping ones go on.
void Settle(testsupport::GameDriver& d) {
    d.Step(2);
    // The outcome is not used: a tween still running after 128 steps does not stop the check.
    d.StepUntil(
        [&d] {
            // A tween that is disabled, hidden with its object or looping may not come to an end,
            // so it must not hold up the wait.
            for (const engine::ui::Tween* t : d.GetWorld().FindAll<engine::ui::Tween>())
                if (t->IsEnabled() && t->style == engine::ui::TweenStyle::Once && t->GetGameObject()->ActiveInHierarchy())
                    return false;
            return true;
        },
        128);
}

// The widest values the counters show, the longest name (16 characters), and many items.
void FillArchive(testsupport::GameDriver& d, Lang lang) {
    archive::PlayerArchive& archive = *d.Facade().PlayerArchive;
    archive::RoleDataArchive& role = *archive.RoleData();
    role.NickName = lang == Lang::English ? "WWWWWWWWWWWWWWWW" : "鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫";
    // The Add calls take a difference, so the counter ends at the target whatever the player
    // already holds: from 500 coins, 9999499 are added.
    archive.AddCoin(9999999 - archive.Coin());
    archive.AddDiamond(9999999 - archive.Diamond());
    archive.AddHotDiamond(99999 - archive.HotDiamond());
    archive.AddEnergy(999 - archive.Energy());
    core::GameHelper& facade = d.Facade();
    for (const auto& [id, merc] : facade.MercDic) archive.AddMerc(id, 1, 1);
    int weapons = 0;
    // The count rises only when AddWeapon returns a non-empty result; once it is 24, the first
    // condition keeps AddWeapon from being called again.
    for (const auto& [id, star] : facade.WeaponStarDataDic)
        if (weapons < 24 && star->Star == 1 && archive.AddWeapon(id, 1, 1).size() > 0) ++weapons;
    for (const auto& [id, prop] : facade.PropDataDic) archive.AddPropCount(id, 99);
}

}  // namespace

std::vector<Table>& Tables() {
    // A local static is built on the first call, so RegisteredTable objects in other source files
    // can register during static initialisation, whose order across files is not fixed.
    static std::vector<Table> tables;
    return tables;
}

frontend::EntryUIController* Menu(testsupport::GameDriver& d) {
    engine::GameObject* root = d.Find(kMenu);
    return root != nullptr ? root->GetComponent<frontend::EntryUIController>() : nullptr;
}

Opener ByMenu(frontend::GameUIType type) {
    return [type](testsupport::GameDriver& d) {
        frontend::EntryUIController* menu = Menu(d);
        if (menu == nullptr) return false;
        menu->ShowNextPanel(type);
        return true;
    };
}

Opener ByTaps(std::vector<std::string> paths) {
    return [paths = std::move(paths)](testsupport::GameDriver& d) {
        for (const std::string& path : paths) {
            if (!d.Click(path)) return false;
            d.Step(3);
        }
        return true;
    };
}

// The language goes in through LC_ALL before the driver exists. The first StartGame gives an
// archive to edit; the second boots the same driver again after the edits.
Result CheckPage(const Page& page, Lang lang, State state) {
    ::setenv("LC_ALL", lang == Lang::English ? "en_US.UTF-8" : "zh_CN.UTF-8", 1);
    Result result;
    std::ostringstream report;
    testsupport::GameDriver d;
    if (!d.StartGame()) return {1, "the game did not start\n"};
    d.Facade().PlayerArchive->RoleData()->ShowOpenStory = false;
    if (state == State::Full) FillArchive(d, lang);
    core::GameHelper::gameUIType = frontend::GameUIType::Main;
    if (!d.StartGame()) return {1, "the game did not start again\n"};
    d.Step(10);
    d.ClosePosters();
    // Drops the lines logged while booting, so that the scan for missing texts below sees only
    // those from opening the page on.
    d.GetLog().Clear();
    if (!page.open(d)) return {1, std::string("could not open ") + page.name + "\n"};
    d.Step(2);

    testsupport::LayoutRules rules;
    rules.english = lang == Lang::English;
    static const auto forbidden = testsupport::ShippedIdsAndSpriteNames(LONGSHOT_RESOURCES_DIR);
    rules.forbiddenTexts = forbidden;
    for (const Shape& shape : kShapes) {
        engine::Screen::SetSize(shape.width, shape.height);
        Settle(d);
        for (const testsupport::LayoutOffence& o : testsupport::CheckLayout(d.GetWorld(), shape.width, shape.height, rules)) {
            report << "  " << shape.width << "x" << shape.height << "  " << o.path << ": " << o.rule
                   << (o.detail.empty() ? "" : " (" + o.detail + ")") << "\n";
            ++result.offences;
        }
        std::cout << "opened " << page.name << " at " << shape.width << "x" << shape.height << "\n";
    }
    for (const auto& entry : d.GetLog().Entries())
        if (entry.text.find("No text for key") != std::string::npos) {
            report << "  " << entry.text << "\n";
            ++result.offences;
        }
    result.report = report.str();
    return result;
}

std::vector<Case> CasesOf(const std::vector<Page>& pages) {
    std::vector<Case> out;
    // Cases point into this vector, so it must outlive them, as the static in a suite's Pages
    // does. Two pages give 2 x 2 x 2 = 8 cases.
    for (const Page& page : pages)
        for (Lang lang : {Lang::English, Lang::Chinese})
            for (State state : {State::New, State::Full}) out.push_back({&page, lang, state});
    return out;
}

// GoogleTest accepts only letters, digits and underscores here and wants the names unique, which
// binds the page names of a table.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.page->name) + (c.lang == Lang::English ? "_English" : "_Chinese") +
           (c.state == State::New ? "_New" : "_Full");
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.page->name << (c.lang == Lang::English ? " in English" : " in Chinese")
        << (c.state == State::New ? " for a new player" : " for a full archive");
}

void ExpectFits(const Case& c) {
    ASSERT_NE(engine::text::Font::Shared().Path().find("wqy-microhei"), std::string::npos)
        << "the layout check needs fonts-wqy-microhei, found " << engine::text::Font::Shared().Path();
    const Result result = CheckPage(*c.page, c.lang, c.state);
    EXPECT_EQ(result.offences, 0) << c.page->name << ":\n" << result.report;
}

}  // namespace layouttest

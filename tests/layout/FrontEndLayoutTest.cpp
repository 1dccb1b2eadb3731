// The layout check over the front end's pages and dialogs: each opened as the menu opens it,
// at three window shapes, in English and in Chinese. A failure lists every offender by its
// object's path and the rule it breaks (tests/support/LayoutCheck.h).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/text/Font.h"
#include "src/frontend/EntryUIController.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/support/GameDriver.h"

namespace {

using frontend::GameUIType;
using layouttest::ByMenu;
using layouttest::ByTaps;
using layouttest::Lang;
using layouttest::Menu;
using layouttest::Page;

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"PanelMain", ByMenu(GameUIType::Main)},
        {"PanelLevelSelect", ByMenu(GameUIType::LevelSelect)},
        {"PanelDungeonSelect", ByMenu(GameUIType::DungeonSelect)},
        {"PanelPreBattle", ByMenu(GameUIType::PreBattleNormal)},
        {"PanelPreBattleDungeon", ByMenu(GameUIType::PreBattleDungeon)},
        {"PanelCharInfo", ByMenu(GameUIType::CharInfo)},
        {"PanelMercSelect", ByMenu(GameUIType::MercSelect)},
        {"PanelMercUp", ByMenu(GameUIType::MercUp)},
        {"PanelWareHouse", ByMenu(GameUIType::Warehouse)},
        {"PanelOption", ByMenu(GameUIType::Option)},
        {"PanelContact", ByMenu(GameUIType::Contact)},
        {"PanelDailogue", ByMenu(GameUIType::Dailogue)},
        {"PanelLogin", ByMenu(GameUIType::Login)},
        {"ExitDialog", [](testsupport::GameDriver& d) { return static_cast<bool>(d.Back()); }},
        {"ConfirmDialog",
         [](testsupport::GameDriver& d) {
             frontend::EntryUIController* menu = Menu(d);
             if (menu == nullptr) return false;
             menu->ShowConfirmDialog("Not enough coins.");
             return true;
         }},
    };
    return pages;
}

struct Param {
    std::size_t page;
    Lang lang;
};

void PrintTo(const Param& p, std::ostream* os) { *os << Pages()[p.page].name << (p.lang == Lang::English ? " in English" : " in Chinese"); }

std::string ParamName(const testing::TestParamInfo<Param>& info) {
    return std::string(Pages()[info.param.page].name) + (info.param.lang == Lang::English ? "_English" : "_Chinese");
}

class FrontEndLayout : public testing::TestWithParam<Param> {};

TEST_P(FrontEndLayout, FitsAtEveryWindowShape) {
    // Measured with the font players see: another font's widths would prove nothing.
    ASSERT_NE(engine::text::Font::Shared().Path().find("wqy-microhei"), std::string::npos)
        << "the layout check needs fonts-wqy-microhei, found " << engine::text::Font::Shared().Path();
    const Page& page = Pages()[GetParam().page];
    const layouttest::Result result = layouttest::CheckPage(page, GetParam().lang);
    EXPECT_EQ(result.offences, 0) << page.name << ":\n" << result.report;
}

std::vector<Param> AllParams() {
    std::vector<Param> out;
    for (std::size_t i = 0; i < Pages().size(); ++i)
        for (Lang lang : {Lang::English, Lang::Chinese}) out.push_back({i, lang});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, FrontEndLayout, testing::ValuesIn(AllParams()), ParamName);

}  // namespace

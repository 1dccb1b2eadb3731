// Pictures: where a sprite's file is looked up, and that every sprite the front end names has one
// (a sprite without a file is drawn as a stand-in plate).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/JsonText.h"
#include "engine/ui/Pictures.h"
#include "src/data/WeaponData.h"
#include "src/frontend/NickNameDialog.h"
#include "src/rewards/RankItem.h"
#include "src/shop/WeaponQuality.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Checks pictures from two sides: how a sprite name is turned into a file, and whether the shipped
// resources hold a file for each name collected. The lookup cases build a small Icons folder of
// their own and compare PictureFile with HasPicture. The second part gathers names from the UI
// files, from chosen table columns and from names made in code, then asks HasPicture about each
// one. A last test walks the Icons folder itself and checks the drawings' text.
struct LookupCase {
    const char* label;
    std::vector<std::string> files;  // under Icons/
    std::string atlas;
    std::string sprite;
    std::string expected;  // relative to Icons/, "" for none
};

class PictureLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PictureLookup, FindsTheFileTheRendererDraws) {
    const LookupCase& c = GetParam();
    // Each case gets its own folder, so files of another case cannot be found. The content "x" is
    // no image, which is enough because the lookup goes by file name.
    testsupport::TempDir root;
    for (const std::string& file : c.files) root.Write("Icons/" + file, "x");
    const std::string found = engine::ui::PictureFile(root.Path().string(), c.atlas, c.sprite);
    if (c.expected.empty()) {
        EXPECT_EQ(found, "");
        EXPECT_FALSE(engine::ui::HasPicture(root.Path().string(), c.atlas, c.sprite));
    } else {
        // Compared as paths, element by element, so a difference in how separators are written
        // does not matter.
        EXPECT_EQ(fs::path(found), root.Path() / "Icons" / c.expected);
        EXPECT_TRUE(engine::ui::HasPicture(root.Path().string(), c.atlas, c.sprite));
    }
}

// The refused cases supply a file that a careless lookup would find. An empty name plus a suffix
// would match ".png", and "../Icons/Coin" leads back to the existing Coin.svg. A normal atlas
// without the file falls back to Icons, but an atlas of ".." or an absolute one ends the lookup,
// although Coin.svg lies there.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureLookup,
    ::testing::Values(
        LookupCase{"png", {"Coin.png"}, "", "Coin", "Coin.png"},
        LookupCase{"svg", {"Coin.svg"}, "", "Coin", "Coin.svg"},
        LookupCase{"png_before_svg", {"Coin.png", "Coin.svg"}, "", "Coin", "Coin.png"},
        LookupCase{"atlas_folder_first", {"Coin.png", "UI/Main/Coin.svg"}, "UI/Main", "Coin", "UI/Main/Coin.svg"},
        LookupCase{"atlas_falls_back_to_root", {"Coin.svg"}, "UI/Main", "Coin", "Coin.svg"},
        LookupCase{"other_suffix_is_no_picture", {"Coin.jpg", "Coin.svg.bak"}, "", "Coin", ""},
        LookupCase{"empty_name", {".png", ".svg"}, "", "", ""},
        LookupCase{"parent_in_name", {"Coin.svg"}, "", "../Icons/Coin", ""},
        LookupCase{"parent_in_atlas", {"Coin.svg"}, "..", "Coin", ""},
        LookupCase{"absolute_name", {"Coin.svg"}, "", "/Coin", ""},
        LookupCase{"absolute_atlas", {"Coin.svg"}, "/tmp", "Coin", ""},
        LookupCase{"backslash", {"Coin.svg"}, "", "..\\Coin", ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The suffix needs a name in front of it: ".svg" alone does not count, just as std::filesystem
// sees no extension in such a name.
TEST(PictureLookupSuffix, OnlySvgFilesAreRasterised) {
    EXPECT_TRUE(engine::ui::IsSvgPicture("Icons/Coin.svg"));
    EXPECT_FALSE(engine::ui::IsSvgPicture("Icons/Coin.png"));
    EXPECT_FALSE(engine::ui::IsSvgPicture("svg"));
    EXPECT_FALSE(engine::ui::IsSvgPicture(".svg"));
}

// ---- every sprite the front end names -------------------------------------------------------

const std::string kResources = LONGSHOT_RESOURCES_DIR;

// A file that cannot be parsed gives a null value instead of an error, so callers that need
// content have to check for it.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::ParseJson(text);
    return parsed ? *parsed : nlohmann::json();
}

// Walks the whole tree, since a spriteName can sit at any depth. emplace keeps the first entry, so
// a name used in several places is reported with the first one found.
void CollectSpriteNames(const nlohmann::json& node, const std::string& where, std::map<std::string, std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("spriteName"); it != node.end() && it->is_string() && !it->get<std::string>().empty())
            out.emplace(it->get<std::string>(), where);
        for (const auto& [key, value] : node.items()) CollectSpriteNames(value, where, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectSpriteNames(value, where, out);
    }
}

// The tables' columns that code shows as a sprite.
struct IconColumn {
    const char* table;
    const char* column;
};
const IconColumn kIconColumns[] = {
    {"bin_props", "Sprite"},          {"bin_weapons", "Sprite"},       {"bin_mercenary", "Icon"},
    {"bin_mercenary", "PriceType"},   {"bin_players", "Sprite"},       {"bin_players", "PriceType"},
    {"bin_packs", "Sprite"},          {"bin_random_box", "Sprite"},    {"bin_equip", "Sprite"},
    {"bin_levels", "Sprite"},         {"bin_merc_skill", "Icon"},      {"bin_speakers", "Sprite"},
    {"bin_speakers", "SpeakerID"},    {"bin_tutorials", "PortaitSprite"}, {"bin_lottery", "PriceType"},
    {"bin_weapons_shop", "PriceType"},
};

// Returns a value, so it can use only EXPECT, not ASSERT, and has to go on after a failed check.
std::map<std::string, std::string> NamedSprites() {
    std::map<std::string, std::string> names;  // name -> where it is named
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(kResources) / "UI")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            CollectSpriteNames(ReadJson(entry.path()), fs::relative(entry.path(), kResources).string(), names);
    }
    for (const IconColumn& c : kIconColumns) {
        const nlohmann::json rows = ReadJson(fs::path(kResources) / "Datas" / (std::string(c.table) + ".json"));
        // Without this check, a table that is gone or empty would add no names and pass unnoticed.
        EXPECT_TRUE(rows.is_array() && !rows.empty()) << c.table;
        for (const auto& row : rows) {
            auto it = row.find(c.column);
            EXPECT_TRUE(it != row.end()) << c.table << "." << c.column;
            // EXPECT does not stop the loop, and the end iterator must not be dereferenced below.
            if (it == row.end()) continue;
            // A number becomes its digits, 267 giving "267". Strings are taken with get, because
            // dump would put quotes around them.
            const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
            if (!value.empty()) names.emplace(value, std::string(c.table) + "." + c.column);
        }
    }
    // Names the code makes itself.
    for (int rank = 1; rank <= 5; ++rank) names.emplace(shop::WeaponQuality::QueryRankName(rank), "weapon rank");
    for (int type = 0; type <= static_cast<int>(data::WeaponTypes::Empty); ++type)
        names.emplace(data::WeaponData::WeaponTypeSpriteName(static_cast<data::WeaponTypes>(type)), "weapon type");
    // These names are written out by hand, so they have to be kept in step with the code that
    // draws them.
    for (const char* name : {"Circle03", "Circle04", "Circle06", "Circle07"}) names.emplace(name, "level cell by stage type");
    for (const char* name : {"Star04", "Moon01"}) names.emplace(name, "weapon stars");
    names.emplace("63012", "unknown item");
    names.emplace("Unkown", "ranking slot without a picture");
    const std::vector<int>& thresholds = rewards::RankItem::MedalThresholds();
    // Each threshold is passed as the value itself, which asks for the medal at each step; a value
    // without a medal adds no name.
    for (int value : thresholds) {
        std::string medal;
        if (rewards::RankItem::QueryMedal(thresholds, "Medal_", value, medal)) names.emplace(medal, "ranking medal");
    }
    names.emplace(frontend::NickNameDialog::DEFAULT_REGION_CODE, "region not chosen");
    for (int code = 1; code <= frontend::NickNameDialog::REGION_MAX; ++code) {
        std::ostringstream name;
        // Flags are named by code with at least three digits, so 7 becomes "007". The width holds
        // for one output only, and the stream is new in each pass.
        name.width(3);
        name.fill('0');
        name << code;
        names.emplace(name.str(), "region flag");
    }
    return names;
}

TEST(FrontEndPictures, EverySpriteTheFrontEndNamesHasAPictureFile) {
    const std::map<std::string, std::string> names = NamedSprites();
    // Every source above was read.
    EXPECT_GT(names.count("RedDot"), 0u);
    EXPECT_GT(names.count("Mat_5_5"), 0u);
    EXPECT_GT(names.count("Medal_33"), 0u);
    EXPECT_GT(names.count("267"), 0u);
    // Gaps are collected first, so one run lists them all together with the place that names each
    // sprite.
    std::vector<std::string> missing;
    for (const auto& [name, where] : names)
        if (!engine::ui::HasPicture(kResources, "", name)) missing.push_back(name + " (" + where + ")");
    // The list is built by a lambda called on the spot, which runs only when the check fails.
    EXPECT_TRUE(missing.empty()) << "sprites without a picture under resources/Icons:\n  " << [&] {
        std::string list;
        for (const std::string& m : missing) list += m + "\n  ";
        return list;
    }();
}

TEST(FrontEndPictures, EveryPictureFileIsAnSvgDrawingOrAPng) {
    int svgs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(kResources) / "Icons")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        EXPECT_TRUE(ext == ".svg" || ext == ".png") << entry.path();
        // A PNG is accepted by its suffix alone; the text checks below apply to drawings.
        if (ext != ".svg") continue;
        ++svgs;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With position 0, rfind can match only at the very start, so even a comment or an XML
        // declaration before the tag fails.
        EXPECT_EQ(text.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u) << entry.path();
        EXPECT_NE(text.find("viewBox="), std::string::npos) << entry.path();
        // No outside images or links: each picture is drawn in its own file.
        EXPECT_EQ(text.find("href"), std::string::npos) << entry.path();
    }
    // An Icons folder without drawings would otherwise pass with none of the text checks run.
    EXPECT_GT(svgs, 0);
}

}  // namespace

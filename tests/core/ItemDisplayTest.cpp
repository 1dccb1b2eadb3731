// The facade's item display (picture, name, colour and amount text of any item id), item names,
// the configuration lookups' miss messages, the store page and the device metrics.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Settings.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RandomBoxData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/data/TutorialKey.h"
#include "src/platform/OskelAppUtil.h"
#include "src/shop/WeaponQuality.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GameHelper;
using engine::Color;
using engine::LogLevel;
using Kind = core::GameHelper::PropType1000;
using shop::WeaponQuality;

// Background colour i of the weapon screens, recognisable by its green channel.
Color Bg(int index) { return Color(0.3f, static_cast<float>(index) / 10.0f, 0.0f); }

// The tests work on process-wide state: the GameHelper singleton with its data tables, the colour
// tables of WeaponQuality and the text lookup of LocalizationUtility. SetUp fills the last two
// with recognisable values and leaves the data tables empty. A test that needs items calls
// FillTables, while the lookup test relies on nothing being there.
class ItemDisplayTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        // Drops the tables and archive left by an earlier test. Without this, a lookup meant to
        // miss could find an old record.
        GameHelper::ResetForTests();
        std::vector<Color> gun, banner, bg;
        // Only the background colours change with the index. The gun and banner tables have
        // another red channel (0.1 and 0.2 against 0.3), so a colour taken from the wrong table
        // can never equal a Bg value.
        for (int i = 0; i < 5; ++i) {
            gun.emplace_back(0.1f, 0.0f, 0.0f);
            banner.emplace_back(0.2f, 0.0f, 0.0f);
            bg.push_back(Bg(i));
        }
        WeaponQuality::SetColorTables(gun, banner, bg);
        // Names read as "<key>"; the fragment text puts the weapon's name in front.
        core::LocalizationUtility::SetTableLookup([](const std::string& key, bool) -> std::string {
            // The key stays visible in the result, so a test can tell which key was looked up:
            // NAME_63002 reads as "<NAME_63002>". In the fragment text {0} gives way to the
            // weapon's name, which makes "<NAME_11003>碎片".
            return key == "TIP_FRAGMENT" ? "{0}碎片" : "<" + key + ">";
        });
    }
    void TearDown() override {
        // These three are static and would reach into the next test, so they are emptied before
        // the engine goes.
        GameHelper::ResetForTests();
        WeaponQuality::SetColorTables({}, {}, {});
        core::LocalizationUtility::SetTableLookup({});
        EngineFixture::TearDown();
    }

    static GameHelper& Helper() { return GameHelper::Instance(); }

    static void AddProp(const std::string& id, const std::string& sprite, int star) {
        auto prop = std::make_shared<data::PropData>();
        prop->ID = id;
        // DBName is a text key, not the shown name; the display passes it through the lookup.
        prop->DBName = "NAME_" + id;
        prop->Sprite = sprite;
        prop->Star = star;
        Helper().PropDataDic.Add(id, prop);
    }
    // Adds the record of one weapon at one star level and, if needed, the base weapon it belongs
    // to. Name and sprite sit on the base, so 1100305 and 1100309 both show "gun11003" and differ
    // only in star.
    static void AddWeaponStar(const std::string& weaponId, const std::string& baseId, int star) {
        if (Helper().WeaponDataDic.Find(baseId) == nullptr) {
            auto base = std::make_shared<data::WeaponData>();
            base->WeaponBaseID = baseId;
            base->DBName = "NAME_" + baseId;
            base->Sprite = "gun" + baseId;
            Helper().WeaponDataDic.Add(baseId, base);
        }
        auto record = std::make_shared<data::WeaponStarData>();
        record->WeaponID = weaponId;
        record->WeaponBaseID = baseId;
        record->Star = star;
        // The result of Find is dereferenced without a check, which holds because the block above
        // has made sure that the base is in the table.
        record->WeaponBaseData = *Helper().WeaponDataDic.Find(baseId);
        Helper().WeaponStarDataDic.Add(weaponId, record);
    }
    // The weapon is named by id only and need not exist, which lets FillTables add a fragment
    // whose weapon is missing.
    static void AddFragment(const std::string& id, const std::string& weaponId) {
        auto fragment = std::make_shared<data::WeaponFragmentData>();
        fragment->ID = id;
        fragment->WeaponID = weaponId;
        Helper().WeaponFragmentDataDic.Add(id, fragment);
    }

    // One of each kind, plus an id that is both a prop and a weapon and a fragment of a weapon
    // that the star table lacks.
    static void FillTables() {
        AddProp("63002", "coin", 3);
        AddWeaponStar("1100305", "11003", 5);
        AddWeaponStar("1100309", "11003", 9);
        AddFragment("70001", "1100305");
        AddFragment("70002", "9900101");
        // The same id goes into the prop table and, on the next line, into the weapon star table.
        // The display is expected to answer Prop, so the prop table takes precedence.
        AddProp("1200101", "prop1200101", 2);
        AddWeaponStar("1200101", "12001", 1);
        auto skin = std::make_shared<data::PlayerSkinData>();
        skin->ID = "30001";
        skin->DBName = "NAME_30001";
        skin->Sprite = "skin30001";
        Helper().PlayerSkinDataDic.Add("30001", skin);
        // The record is stored under 1001, while the display is asked for 100102, a longer id that
        // must lead to this record.
        auto merc = std::make_shared<data::MercData>();
        merc->ID = "1001";
        merc->SetDBName("NAME_1001");
        merc->Icon = "merc1001";
        Helper().MercDic.Add("1001", merc);
        auto box = std::make_shared<data::RandomBoxData>();
        box->ID = "80001";
        // The box has no name of its own. Its shown text depends on the type: BoxType 2 gives the
        // key TIP_BOX_INFO3.
        box->BoxType = 2;
        box->Star = 5;
        box->Sprite = "box80001";
        Helper().RandomBoxDataDic.Add("80001", box);
    }
};

// ---------------------------------------------------------------- item display

TEST_F(ItemDisplayTest, DisplayOfEveryItemKind) {
    FillTables();
    // What both forms of GetItemDisplayInfo, IsWeaponItem and GetItemName must give for one id.
    // GetItemName knows fewer kinds than the display: for fragments and boxes it returns the
    // unknown-item text even where the display finds a name.
    struct Case {
        const char* id;
        Kind kind;
        const char* sprite;
        const char* name;
        Color color;
        const char* amountText;  // of 7
        const char* itemName;
        const char* logged;  // a line the display writes, or null for none at warning or above
    };
    // The background follows the star, on different scales: a prop of star 3 gets Bg(2), but so
    // does the fragment of a star 5 weapon, and a star 9 weapon gets Bg(4). Skins, mercs, unknown
    // ids and fragments without a weapon get Bg(3). The amount is left out for weapons, skins and
    // mercs, stands alone for props and unknown ids, and follows the name for fragments and boxes.
    const std::vector<Case> cases = {
        {"63002", Kind::Prop, "coin", "<NAME_63002>", Bg(2), "x7", "<NAME_63002>", nullptr},
        {"1200101", Kind::Prop, "prop1200101", "<NAME_1200101>", Bg(1), "x7", "<NAME_1200101>", nullptr},
        {"70001", Kind::WeaponFragment, "gun11003", "<NAME_11003>碎片", Bg(2), "<NAME_11003>碎片x7", "未知物品",
         nullptr},
        {"70002", Kind::WeaponFragment, "63012", "未知物品", Bg(3), "未知物品x7", "未知物品", "未检索到武器数据！9900101"},
        {"1100309", Kind::Weapon, "gun11003", "<NAME_11003>", Bg(4), "<NAME_11003>", "<NAME_11003>", nullptr},
        {"30001", Kind::Skin, "skin30001", "<NAME_30001>", Bg(3), "<NAME_30001>", "<NAME_30001>", nullptr},
        {"100102", Kind::Merc, "merc1001", "<NAME_1001>", Bg(3), "<NAME_1001>", "<NAME_1001>", nullptr},
        {"80001", Kind::RandomBox, "box80001", "<TIP_BOX_INFO3>", Bg(4), "<TIP_BOX_INFO3>x7", "未知物品", nullptr},
        {"12345", Kind::Unknown, "63012", "未知物品", Bg(3), "x7", "未知物品", "未知物品！12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clearing per row ties the log check below to this id alone.
        log_.Clear();
        // The outputs start with values no row expects, so one that the call leaves unwritten
        // fails the comparison.
        std::string sprite = "stale", name = "stale";
        Color color = Color::Clear();
        EXPECT_EQ(Helper().GetItemDisplayInfo(c.id, sprite, name, color), c.kind);
        EXPECT_EQ(sprite, c.sprite);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(color, c.color);
        // An expected line is searched for in the whole dump, whatever its level, because the
        // message for an unknown id is only Info. Rows without one must stay free of warnings and
        // errors.
        if (c.logged == nullptr) EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
        else EXPECT_NE(log_.Dump().find(c.logged), std::string::npos) << log_.Dump();

        std::string amountText;
        // Emptied so that the form with an amount has to fill in the sprite again by itself.
        sprite.clear();
        EXPECT_EQ(Helper().GetItemDisplayInfo(c.id, 7, sprite, amountText, color), c.kind);
        EXPECT_EQ(sprite, c.sprite);
        EXPECT_EQ(amountText, c.amountText);
        // Being in the weapon star table is not enough: 1200101 is there too but counts as a prop,
        // so the answer must be false.
        EXPECT_EQ(Helper().IsWeaponItem(c.id), c.kind == Kind::Weapon);
        EXPECT_EQ(Helper().GetItemName(c.id), c.itemName);
    }
    // The log is cleared at the start of each row, so this sees only what the last row wrote. It
    // holds only while 12345 stays at the end of the table.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "未知物品！12345"));
}

TEST_F(ItemDisplayTest, AmountTextOfAKindOutsideTheList) {
    // A value outside the enumerators is treated like a prop: the name is dropped and only "x50"
    // is left. A fragment keeps its name in front, as "Fx3".
    EXPECT_EQ(GameHelper::FormatRewardAmount(static_cast<Kind>(9), "name", 50), "x50");
    EXPECT_EQ(GameHelper::FormatRewardAmount(Kind::Prop, "name", 50), "x50");
    EXPECT_EQ(GameHelper::FormatRewardAmount(Kind::WeaponFragment, "F", 3), "Fx3");
}

// ---------------------------------------------------------------- lookups

TEST_F(ItemDisplayTest, LookupMissMessages) {
    // GetCurrentTutorialData takes no key and reads it from the archive. ID 7 with step 2 is in no
    // table, so that lookup misses and its message shows both numbers.
    auto pa = std::make_shared<archive::PlayerArchive>();
    pa->SetCurrentTutorialKey(data::TutorialKey{"7", 2});
    Helper().PlayerArchive = pa;
    data::MercData merc;
    // The overload that takes a MercData searches by this field, so S9 is the id its message must
    // name.
    merc.Skill = "S9";
    GameHelper& h = Helper();

    // The function passes the flag on to one lookup and returns true if the result is null.
    // Lookups that take no flag ignore the argument and log on each miss, so only flagged rows get
    // the quiet pass.
    struct Case {
        const char* name;
        std::function<bool(core::OnMiss onMiss)> missIsNull;
        std::string message;
        LogLevel level;
        bool flagged;  // logs only when asked to
    };
    // FillTables is not called, so "k" misses everywhere. GetMercStarData stands out: asked for
    // 998801, it reports the missing base merc 9988. The levels differ as well, from Info for
    // equipment to Error for props and weapons.
    const std::vector<Case> cases = {
        {"GetPropDataById", [&](core::OnMiss f) { return !h.GetPropDataById("k", f); }, "未检索到道具！k", LogLevel::Error, true},
        {"GetRandomBoxData", [&](core::OnMiss f) { return !h.GetRandomBoxData("k", f); }, "未检索到道具箱！k", LogLevel::Error, true},
        {"GetEquipData", [&](core::OnMiss) { return !h.GetEquipData("k"); }, "未检索到主角装备数据！k", LogLevel::Info, false},
        {"GetWeaponBaseData", [&](core::OnMiss f) { return !h.GetWeaponBaseData("k", f); }, "未检索到武器基本数据！k",
         LogLevel::Error, true},
        {"GetWeaponStarData", [&](core::OnMiss f) { return !h.GetWeaponStarData("k", f); }, "未检索到武器数据！k",
         LogLevel::Error, true},
        {"GetWeaponStarUpPriceData", [&](core::OnMiss f) { return !h.GetWeaponStarUpPriceData("k", f); },
         "未检索到武器进阶价格数据！k", LogLevel::Error, true},
        {"GetShopWeaponData", [&](core::OnMiss f) { return !h.GetShopWeaponData("k", f); }, "未检索到武器商店数据！k",
         LogLevel::Warning, true},
        {"GetWeaponFragmentDataById", [&](core::OnMiss f) { return !h.GetWeaponFragmentDataById("k", f); },
         "未检索到武器碎片数据！k", LogLevel::Error, true},
        {"GetPlayerSkinDataById", [&](core::OnMiss f) { return !h.GetPlayerSkinDataById("k", f); }, "未检索到角色数据！k",
         LogLevel::Error, true},
        {"GetEnemySkinDataById", [&](core::OnMiss) { return !h.GetEnemySkinDataById("k"); }, "未检索到角色数据！k",
         LogLevel::Error, false},
        {"GetMercDataById", [&](core::OnMiss f) { return !h.GetMercDataById("k", f); }, "未检索到佣兵基本数据！k",
         LogLevel::Error, true},
        {"GetMercSkillData", [&](core::OnMiss f) { return !h.GetMercSkillData("k", f); }, "未检索到佣兵技能数据！k",
         LogLevel::Error, true},
        {"GetMercSkillData(merc)", [&](core::OnMiss f) { return !h.GetMercSkillData(merc, f); }, "未检索到佣兵技能数据！S9",
         LogLevel::Error, true},
        {"GetMercStarData", [&](core::OnMiss f) { return !h.GetMercStarData("998801", f); }, "未检索到佣兵基本数据！9988",
         LogLevel::Error, true},
        {"GetTaskDataById", [&](core::OnMiss) { return !h.GetTaskDataById("k"); }, "未检索到任务数据！k", LogLevel::Warning,
         false},
        {"GetTutorialData", [&](core::OnMiss f) { return !h.GetTutorialData(data::TutorialKey{"k", 1}, f); },
         "未检索到新手引导数据！ID=k Step=1", LogLevel::Warning, true},
        {"GetCurrentTutorialData", [&](core::OnMiss) { return !h.GetCurrentTutorialData(); }, "未检索到新手引导数据！ID=7 Step=2",
         LogLevel::Warning, false},
        {"GetDailogueData", [&](core::OnMiss) { return !h.GetDailogueData("k"); }, "未检索到剧情对话框数据！k", LogLevel::Error,
         false},
        {"GetSpeakerData", [&](core::OnMiss) { return !h.GetSpeakerData("k"); }, "未检索到剧情对话框数据！k", LogLevel::Error,
         false},
        {"GetDungeonCountData", [&](core::OnMiss f) { return !h.GetDungeonCountData("k", f); }, "未检索到副本波数数据！k",
         LogLevel::Warning, true},
        {"GetDungeonRewardList", [&](core::OnMiss) { return !h.GetDungeonRewardList("k"); }, "未检索到副本奖励数据！k",
         LogLevel::Warning, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.flagged) {
            // The quiet pass comes first, on an empty log, and allows nothing from Info upwards.
            log_.Clear();
            EXPECT_TRUE(c.missIsNull(core::OnMiss::Quiet));
            EXPECT_EQ(log_.CountAtLeast(LogLevel::Info), 0) << "silent without the flag\n" << log_.Dump();
        }
        log_.Clear();
        EXPECT_TRUE(c.missIsNull(core::OnMiss::Log));
        const auto entries = log_.Entries();
        // Exactly one entry means that a miss is reported once, with no second message from a
        // lookup nested inside. It is an ASSERT because entries[0] is read next.
        ASSERT_EQ(entries.size(), 1u) << log_.Dump();
        EXPECT_EQ(entries[0].level, c.level);
        EXPECT_EQ(entries[0].text, c.message);
    }
    log_.Clear();
    // The archive still points at ID 7 step 2, the key that made GetCurrentTutorialData warn
    // above. This query must answer false for it without that warning.
    EXPECT_FALSE(h.HasCurrentTutorialData());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << "HasCurrentTutorialData never logs\n" << log_.Dump();
}

// ---------------------------------------------------------------- store page and device metrics

TEST_F(ItemDisplayTest, StorePageIsTheStoreAddressAndThePackageId) {
    // The package id is appended to the setting as it stands, so the setting has to end where the
    // id begins, here after "id=".
    Eng().GetSettings().LoadJson({{"storeUrl", "https://store.example.invalid/app?id="}});
    engine::Device::Of(Eng()).SetPackageId("com.example.sniper");
    EXPECT_EQ(GameHelper::GetStoreUrl(), "https://store.example.invalid/app?id=com.example.sniper");

    // Loading an empty object drops the earlier storeUrl. The result must then be empty rather
    // than the bare package id, with a warning that names the missing setting.
    Eng().GetSettings().LoadJson(nlohmann::json::object());
    EXPECT_EQ(GameHelper::GetStoreUrl(), "");
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "storeUrl"));
}

TEST_F(ItemDisplayTest, DeviceMetricsFromTheScreen) {
    // The size must be set before the component is added, because the metrics are taken from the
    // screen at that point and are checked without a Step.
    engine::Screen::SetSize(1920, 1080);
    platform::OskelAppUtil::ResetForTests();
    engine::GameObject::Create("OskelAppUtil")->AddComponent<platform::OskelAppUtil>();
    EXPECT_EQ(GameHelper::X, 1920);
    EXPECT_EQ(GameHelper::Y, 1080);
    EXPECT_EQ(GameHelper::DpiX, 240);
    EXPECT_EQ(GameHelper::DpiY, 240);
    // The diagonal in inches: the root of 1920² + 1080² is about 2202.9 pixels, and divided by 240
    // dots per inch that gives about 9.18.
    EXPECT_NEAR(GameHelper::LengthXY, 9.18f, 0.005f);
    EXPECT_GT(GameHelper::LengthXY, GameHelper::LargeScreenInches);
    platform::OskelAppUtil::ResetForTests();
    // The metrics are process-wide: put back the values before any host set them.
    GameHelper::Density = GameHelper::DensityDpi = GameHelper::X = GameHelper::Y = 0;
    GameHelper::DpiX = GameHelper::DpiY = GameHelper::LengthXY = 0;
    GameHelper::WidthPixels = GameHelper::HeightPixels = 0;
}

}  // namespace

/*
 * Turns the configuration tables, JSON text resources, into records in the facade's containers and
 * then starts the player archive load. LoadGameData runs one step per table; most steps only name
 * their table, key columns, container and reader for LoadKeyed or LoadList, while tables of
 * another shape have a loop of their own. A refused row is skipped, but an unusable table or a
 * repeated key logs one error and makes the step return false. The steps write straight into the
 * shared containers, so LoadGameData pairs each with an undo action and runs those when a step
 * fails.
 */
#include "src/data/DataArchiveLoader.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/core/PlatformHooks.h"
#include "src/data/ChooseCardData.h"
#include "src/data/DailogueData.h"
#include "src/data/DailyData.h"
#include "src/data/DungeonCountData.h"
#include "src/data/DungeonData.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/DungeonRewardList.h"
#include "src/data/EnemySkinData.h"
#include "src/data/EquipData.h"
#include "src/data/HotSellData.h"
#include "src/data/JackpotAdvData.h"
#include "src/data/JackpotSingleData.h"
#include "src/data/LevelData.h"
#include "src/data/LotteryData.h"
#include "src/data/MercData.h"
#include "src/data/MercSkillData.h"
#include "src/data/MonthCardData.h"
#include "src/data/PackData.h"
#include "src/data/PayData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RandomBoxData.h"
#include "src/data/RedeemData.h"
#include "src/data/RoleData.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/TableRow.h"
#include "src/data/TaskData.h"
#include "src/data/VipData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/data/WeaponStarUpPriceData.h"
#include "src/data/TutorialData.h"

namespace data {
namespace {

using nlohmann::json;

// The SDK id is appended directly, with no separator: id "7" gives "Datas/bin_pays7".
constexpr const char* kPayRoot = "Datas/bin_pays";
// Stands in for an SDK whose own table cannot be found; an SDK id of "0" leads to this same name.
constexpr const char* kPayFallback = "Datas/bin_pays0";

// The steps fill the shared tables through this reference; nothing is staged in a copy, which is
// why a failed load has to be undone.
GameTables& Facade() { return core::FacadeHooks::Tables(); }

// Host and table texts may hold anything; quoted with control bytes escaped and bad UTF-8 replaced.
std::string Quote(std::string_view text) {
    // The replace handler matters: with the library's default, dump throws on invalid UTF-8, and
    // an error message would itself raise an error. Passing false for ASCII escaping keeps Chinese
    // text readable, and the indent of -1 keeps the result on one line.
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// LoadKeyed calls KeyText with whatever key type its table uses, so a table with a new key type
// needs an overload here. Text keys are quoted, numbers stand bare.
std::string KeyText(const std::string& key) { return Quote(key); }
std::string KeyText(int key) { return std::to_string(key); }
// ID "d1" with round 2 reads ID="d1" Round=2.
std::string KeyText(const DungeonKey& key) { return "ID=" + Quote(key.ID) + " Round=" + std::to_string(key.Round); }
std::string KeyText(const DailyKey& key) {
    return "Week=" + std::to_string(key.Week) + " Day=" + std::to_string(key.Day);
}
std::string KeyText(const data::TutorialKey& key) {
    return "ID=" + Quote(key.ID) + " Step=" + std::to_string(key.Step);
}

// The closing line is the opening line with its final "+" turned into "-".
std::string Closing(std::string opening) {
    // Calling back() on an empty string is undefined, hence the test for emptiness first. Text
    // without a trailing "+" comes back unchanged.
    if (!opening.empty() && opening.back() == '+') opening.back() = '-';
    return opening;
}

// The one error line of a table that stops the load.
void Fail(std::string_view table, std::string_view reason) {
    // This only logs. The caller still has to return false, or no rows, to make the load stop.
    engine::Log::Error("Configuration table \"" + std::string(table) + "\" stops the data load: " + std::string(reason));
}

// Rows are counted from 1 in messages: index 0 is "row 1".
std::string RowText(std::size_t index) { return "row " + std::to_string(index + 1); }

const engine::TextAsset* FindTable(const std::string& name) {
    engine::Engine* const engine = engine::Engine::Current();
    // Null can mean that no engine is running or that the resource was not found; ParseRows tells
    // the two apart for its message.
    return engine ? engine->GetResources().Load<engine::TextAsset>(name) : nullptr;
}

// The rows of a table: a JSON array of objects. Nothing when the table cannot be used; the
// reason has been logged then.
std::optional<json> ParseRows(const std::string& table, const engine::TextAsset* asset) {
    // The asset comes in separately from the name so that the billing load can look for a second
    // resource before it gives up.
    if (!asset) {
        Fail(table, engine::Engine::Current() ? "the resource is missing" : "no engine is running to load it");
        return std::nullopt;
    }
    json document;
    try {
        document = json::parse(asset->Text());
    } catch (const json::parse_error& error) {
        // This handler must stay ahead of the one for json::exception, the base class of
        // parse_error; behind it, the byte position would be lost.
        Fail(table, "the text is not JSON (byte " + std::to_string(error.byte) + ")");
        return std::nullopt;
    } catch (const json::exception&) {
        // A literal such as 1e999 is well-formed but does not fit a double; the library reports
        // that as out_of_range, not as a parse error.
        Fail(table, "the text is not JSON (a number out of range)");  // a throw here would end the game
        return std::nullopt;
    }
    // An empty array passes and yields zero rows; whether that is acceptable is decided by the
    // caller.
    if (!document.is_array()) {
        Fail(table, "its root is not an array");
        return std::nullopt;
    }
    // Checked before any row is read, so a bad row never leaves a partly read table behind.
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (!document[i].is_object()) {
            Fail(table, RowText(i) + " is not an object");
            return std::nullopt;
        }
    }
    return document;
}

// The tables the game cannot run without a row of; the billing tables are needed too.
bool Needed(const std::string& table) {
    static const char* const kNeeded[] = {"Datas/bin_levels", "Datas/bin_roles", "Datas/bin_props",
                                          "Datas/bin_weapons", "Datas/bin_weapons_star"};
    // Comparing a std::string with a const char* compares the characters, not the pointers.
    return std::any_of(std::begin(kNeeded), std::end(kNeeded), [&](const char* n) { return table == n; });
}

bool NoRows(const std::string& table) {
    // Reached also when the table has rows but each of them was skipped, not just when the array
    // is empty. The constant false lets callers write it as their return statement.
    Fail(table, "it has no usable rows, and the game needs them");
    return false;
}

std::optional<json> ReadTable(const std::string& table) { return ParseRows(table, FindTable(table)); }

// The plain keyed table: open, clear, one record a row under its key, close. `added` runs on
// each record once it is filed.
template <class Record, class Container, class Read, class Key>
bool LoadKeyed(
    const std::string& table, std::initializer_list<std::string_view> keyColumns, const std::string& opening,
    Container& container, Read read, Key key, const std::function<void(const Record&)>& added = [](const Record&) {}) {
    // The opening line is logged before any work and the closing one only on success, so an
    // opening without its partner in the log marks the table that stopped.
    engine::Log::Info(opening);
    // Without this, a second load would meet the records of the first and report each key as
    // repeated.
    container.Clear();
    const std::optional<json> rows = ReadTable(table);
    if (!rows) return false;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // Opened anew for each row and before the row is touched, because Refused() is asked once
        // the reading is done and must answer for this row alone.
        const RowScope scope(table, i);
        // A row that fails the key check is passed over and the table goes on. For a two-column
        // key both names are handed in, as with "Week" and "Day".
        if (!HasKeyCells((*rows)[i], keyColumns)) continue;
        auto record = std::make_shared<Record>();
        read(*record, (*rows)[i]);
        // Tested before Add, so a refused row does not occupy its key and a later good row with
        // the same key can still be filed.
        if (scope.Refused()) continue;
        // The key is taken from the filled record, not from the JSON, so it can be built only
        // after read has run.
        const auto recordKey = key(*record);
        // Unlike a refused row, a repeated key ends the whole table: neither of the two rows can
        // be preferred.
        if (!container.Add(recordKey, record)) {
            Fail(table, RowText(i) + " repeats the key " + KeyText(recordKey));
            return false;
        }
        // Runs after Add has succeeded, so the callback does not see skipped or repeated rows. The
        // dungeon table relies on this to count its rounds.
        added(*record);
    }
    // A table outside the needed set may end up empty and still count as loaded.
    if (container.Empty() && Needed(table)) return NoRows(table);
    engine::Log::Info(Closing(opening));
    return true;
}

// The plain list table: open, clear, one record a row appended in row order, close.
template <class Record, class Read>
bool LoadList(const std::string& table, const std::string& opening, std::vector<std::shared_ptr<Record>>& list,
              Read read) {
    // There is no key here, so equal rows are all kept, and a list that ends up empty is a
    // success.
    engine::Log::Info(opening);
    list.clear();
    const std::optional<json> rows = ReadTable(table);
    if (!rows) return false;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const RowScope scope(table, i);
        auto record = std::make_shared<Record>();
        read(*record, (*rows)[i]);
        // Refused rows leave no gap: if row 2 of 3 is refused, rows 1 and 3 stand at positions 0
        // and 1. A list position is therefore not a row number.
        if (!scope.Refused()) list.push_back(std::move(record));
    }
    engine::Log::Info(Closing(opening));
    return true;
}

}  // namespace

bool DataArchiveLoader::LoadGameData() {
    GameTables& gh = Facade();
    // Taken before any step runs. The month card is a single record and not a container, so
    // undoing its step means putting the earlier pointer back; this copy keeps that record alive
    // meanwhile.
    const std::shared_ptr<MonthCardData> monthCardBefore = gh.MonthCardData;
    struct Step {
        bool (DataArchiveLoader::*load)();
        std::function<void()> undo;  // empties what the step fills
    };
    // The order here is the load order. A new table needs both its load method and an undo that
    // empties everything the method fills. The lambdas refer to locals of this call, so the array
    // must not outlive it.
    const Step steps[] = {
        {&DataArchiveLoader::LoadPropData, [&] { gh.PropDataDic.Clear(); }},
        {&DataArchiveLoader::LoadRandomBoxData, [&] { gh.RandomBoxDataDic.Clear(); }},
        {&DataArchiveLoader::LoadRoleData, [&] { gh.RoleDataDic.Clear(); }},
        {&DataArchiveLoader::LoadEnemySkinData, [&] { gh.EnemySkinDataDic.Clear(); }},
        {&DataArchiveLoader::LoadPlayerSkinData, [&] { gh.PlayerSkinDataDic.Clear(); }},
        {&DataArchiveLoader::LoadEquipData, [&] { gh.EquipDataDic.Clear(); }},
        {&DataArchiveLoader::LoadPackData, [&] { gh.PackDataDic.Clear(); }},
        {&DataArchiveLoader::LoadMercData, [&] { gh.MercDic.Clear(); }},
        {&DataArchiveLoader::LoadMercSkillData, [&] { gh.MercSkillDataDic.Clear(); }},
        {&DataArchiveLoader::LoadWeaponData, [&] { gh.WeaponDataDic.Clear(); }},
        {&DataArchiveLoader::LoadWeaponStarData, [&] { gh.WeaponStarDataDic.Clear(); }},
        {&DataArchiveLoader::LoadWeaponStarUpPriceData, [&] { gh.WeaponStarUpPriceDataDic.Clear(); }},
        {&DataArchiveLoader::LoadShopWeaponData, [&] { gh.ShopWeaponDataDic.Clear(); }},
        {&DataArchiveLoader::LoadWeaponFragmentData, [&] { gh.WeaponFragmentDataDic.Clear(); }},
        {&DataArchiveLoader::LoadLevelData, [&] { gh.LevelDataDic.Clear(); }},
        {&DataArchiveLoader::LoadTaskData, [&] { gh.TaskDataDic.Clear(); }},
        {&DataArchiveLoader::LoadTutorialData, [&] { gh.TutorialDataDic.Clear(); }},
        {&DataArchiveLoader::LoadDailyPackData, [&] { gh.DailyDataDic.Clear(); }},
        {&DataArchiveLoader::LoadRedemptionCodeData, [&] { gh.RedeemDataDic.Clear(); }},
        {&DataArchiveLoader::LoadingStoryDialogData, [&] { gh.StoryDialogDic.Clear(); }},
        {&DataArchiveLoader::LoadStoryDialogSpeakerData, [&] { gh.StoryDialogSpeakerDic.Clear(); }},
        {&DataArchiveLoader::LoadBillingData, [&] { gh.BillingDataDic.Clear(); }},
        // The round counts come only from this table, so a failed load leaves none behind.
        {&DataArchiveLoader::LoadDungeonData,
         [&] {
             // The step fills two containers, the rounds themselves and, through
             // CountDungeonRounds, the counts; both have to go together.
             gh.ReplicaDic.Clear();
             gh.DungeonCountDataDic.Clear();
         }},
        {&DataArchiveLoader::LoadDungeonRewardData,
         [&] {
             // The dictionary and the lists share the same records, so emptying just one would
             // leave the other describing a table that did not load.
             gh.DungeonRewardDic.Clear();
             gh.DungeonRewardListDic.Clear();
         }},
        {&DataArchiveLoader::LoadLotteryData, [&] { gh.LotteryDataList.clear(); }},
        {&DataArchiveLoader::LoadJackpotSingleData, [&] { gh.JackpotSingleDataDic.Clear(); }},
        {&DataArchiveLoader::LaodJackpotAdvData, [&] { gh.JackpotAdvDataDic.Clear(); }},
        {&DataArchiveLoader::LoadVipData, [&] { gh.VipDataList.clear(); }},
        {&DataArchiveLoader::LoadMonthCardData, [&] { gh.MonthCardData = monthCardBefore; }},
        {&DataArchiveLoader::LoadHotSellData, [&] { gh.HotSellDataList.clear(); }},
        {&DataArchiveLoader::LoadChooseCardData, [&] { gh.ChooseCardDataList.clear(); }},
    };
    std::size_t done = 0;
    // Set in advance so that the early return below leaves it true; it turns false only when the
    // archive has loaded as well.
    loadFailed_ = true;
    for (const Step& step : steps) {
        // Counted before the step runs, so the failing step is undone too. If the third step
        // fails, done is 3 and the undo actions 0, 1 and 2 run, which covers what it filled before
        // stopping.
        ++done;
        if (std::invoke(step.load, this)) continue;
        for (std::size_t j = 0; j < done; ++j) steps[j].undo();
        return false;
    }
    // The archive is loaded only after every table has succeeded. If it fails, the tables stay
    // filled; just the flag and the result report it.
    loadFailed_ = !LoadPlayerArchive();
    return !loadFailed_;
}

std::vector<std::string> DataArchiveLoader::GetPaySdkIds() const {
    const std::vector<std::string> ids = core::PlatformHooks::GetSDKIDs();
    // This count is what the host reported, while the closing line counts the names kept; the
    // difference is the number refused or repeated.
    engine::Log::Info("可加载计费文件+  Count:" + std::to_string(ids.size()));
    std::vector<std::string> names;
    for (const std::string& id : ids) {
        const std::string name = kPayRoot + id;
        // The id comes from the host: a name that could step out of the resource root is never looked up.
        if (!engine::Resources::ValidName(name)) {
            engine::Log::Warning("Billing table name " + Quote(name) + " refused: not a name inside the resources.");
            continue;
        }
        // The search runs over the names already accepted, so the first mention wins and the
        // host's order is kept.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            engine::Log::Warning("Billing table " + Quote(name) + " is named twice by the host; it is loaded once.");
            continue;
        }
        engine::Log::Info("可加载计费文件=" + name);
        names.push_back(name);
    }
    engine::Log::Info("可加载计费文件-  Count:" + std::to_string(names.size()));
    return names;
}

std::string DataArchiveLoader::GetPayCfgRootPath1() const {
    // Has the same form as the names from GetPaySdkIds, which are the keys of BillingDataDic.
    // Whether a table was filed under it is left to the caller.
    return kPayRoot + core::PlatformHooks::GetSDKID();
}

std::string DataArchiveLoader::GetPayRootPath3rd() const {
    // Built like GetPayCfgRootPath1, with the third-party id in place of the main one.
    return kPayRoot + core::PlatformHooks::GetSDKID3rd();
}

bool DataArchiveLoader::LoadPropData() {
    // The pattern the other keyed tables follow: table name, key columns, log line, container,
    // reader and key. The column list and the key lambda must agree, since the first decides which
    // rows are tried and the second where they are filed.
    return LoadKeyed<PropData>(
        "Datas/bin_props", {"ID"}, "加载道具设定！+", Facade().PropDataDic,
        [](PropData& r, const json& row) { r.LoadData(row); }, [](const PropData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadRandomBoxData() {
    // Not in the needed set, so a table without usable rows still loads.
    return LoadKeyed<RandomBoxData>(
        "Datas/bin_random_box", {"ID"}, "加载随机道具箱设定！+", Facade().RandomBoxDataDic,
        [](RandomBoxData& r, const json& row) { r.SetData(row); }, [](const RandomBoxData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadRoleData() {
    // The key is the level, not an ID: two rows for one level stop the load. This table must yield
    // at least one record.
    return LoadKeyed<RoleData>(
        "Datas/bin_roles", {"Level"}, "加载主角属性设定！+", Facade().RoleDataDic,
        [](RoleData& r, const json& row) { r.SetData(row); }, [](const RoleData& r) { return r.Level; });
}

bool DataArchiveLoader::LoadEnemySkinData() {
    return LoadKeyed<EnemySkinData>(
        "Datas/bin_enemys", {"ID"}, "加载敌人皮肤设定！+", Facade().EnemySkinDataDic,
        [](EnemySkinData& r, const json& row) { r.SetData(row); }, [](const EnemySkinData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadPlayerSkinData() {
    return LoadKeyed<PlayerSkinData>(
        "Datas/bin_players", {"ID"}, "加载玩家皮肤设定！+", Facade().PlayerSkinDataDic,
        [](PlayerSkinData& r, const json& row) { r.SetData(row); }, [](const PlayerSkinData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadEquipData() {
    return LoadKeyed<EquipData>(
        "Datas/bin_equip", {"ID"}, "加载主角装备设定！+", Facade().EquipDataDic,
        [](EquipData& r, const json& row) { r.SetData(row); }, [](const EquipData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadPackData() {
    return LoadKeyed<PackData>(
        "Datas/bin_packs", {"ID"}, "加载礼包设定！+", Facade().PackDataDic,
        [](PackData& r, const json& row) { r.SetData(row); }, [](const PackData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadMercData() {
    // The container is MercDic, the name that the undo in LoadGameData has to clear as well.
    return LoadKeyed<MercData>(
        "Datas/bin_mercenary", {"ID"}, "加载佣兵基础设定！+", Facade().MercDic,
        [](MercData& r, const json& row) { r.SetData(row); }, [](const MercData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadMercSkillData() {
    return LoadKeyed<MercSkillData>(
        "Datas/bin_merc_skill", {"ID"}, "加载佣兵技能设定！+", Facade().MercSkillDataDic,
        [](MercSkillData& r, const json& row) { r.LoadData(row); }, [](const MercSkillData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadWeaponData() {
    // Keyed by WeaponBaseID, like the star-up price table; the star table is filed by the id of
    // each star instead. At least one record is required.
    return LoadKeyed<WeaponData>(
        "Datas/bin_weapons", {"WeaponBaseID"}, "加载武器基础设定！+", Facade().WeaponDataDic,
        [](WeaponData& r, const json& row) { r.SetData(row); }, [](const WeaponData& r) { return r.WeaponBaseID; });
}

bool DataArchiveLoader::LoadWeaponStarData() {
    // Has its own loop because one row holds several records, which LoadKeyed, with one record a
    // row, cannot express.
    const std::string table = "Datas/bin_weapons_star";
    const std::string opening = "加载武器星级设定！+";
    auto& dic = Facade().WeaponStarDataDic;
    engine::Log::Info(opening);
    dic.Clear();
    const std::optional<json> rows = ReadTable(table);
    if (!rows) return false;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // Starts at 1 because the index is also the column suffix: index 1 reads "WeaponID1",
        // index 2 "WeaponID2".
        for (int index = 1; index <= WeaponStarData::StarsPerRow; ++index) {
            // Each star is a record of its own: a damaged star is refused alone.
            const RowScope scope(table, i);
            // A row may fill fewer stars than it has room for; a star that fails this check is
            // skipped and the next one is still tried.
            if (!HasKeyCells((*rows)[i], {"WeaponID" + std::to_string(index)})) continue;
            auto record = std::make_shared<WeaponStarData>();
            record->SetData((*rows)[i], index);
            if (scope.Refused()) continue;
            // Copied first because the record is moved into Add, while the error message below
            // still needs the key.
            const std::string key = record->WeaponID;
            if (!dic.Add(key, std::move(record))) {
                // Keys must be unique over the whole table, not just within a row, so the message
                // names both the row and the star.
                Fail(table, RowText(i) + " star " + std::to_string(index) + " repeats the key " + KeyText(key));
                return false;
            }
        }
    }
    if (dic.Empty()) return NoRows(table);
    engine::Log::Info(Closing(opening));
    return true;
}

bool DataArchiveLoader::LoadWeaponStarUpPriceData() {
    // One price record for each WeaponBaseID; a second row for the same base stops the load.
    return LoadKeyed<WeaponStarUpPriceData>(
        "Datas/bin_weapon_starup_price", {"WeaponBaseID"}, "加载武器一键进阶价格设定！+", Facade().WeaponStarUpPriceDataDic,
        [](WeaponStarUpPriceData& r, const json& row) { r.SetData(row); },
        [](const WeaponStarUpPriceData& r) { return r.WeaponBaseID; });
}

bool DataArchiveLoader::LoadShopWeaponData() {
    return LoadKeyed<ShopWeaponData>(
        "Datas/bin_weapons_shop", {"WeaponID"}, "加载商店武器设定！+", Facade().ShopWeaponDataDic,
        [](ShopWeaponData& r, const json& row) { r.SetData(row); }, [](const ShopWeaponData& r) { return r.WeaponID; });
}

bool DataArchiveLoader::LoadWeaponFragmentData() {
    return LoadKeyed<WeaponFragmentData>(
        "Datas/bin_weapon_fragment", {"ID"}, "加载武器碎片设定！+", Facade().WeaponFragmentDataDic,
        [](WeaponFragmentData& r, const json& row) { r.SetData(row); },
        [](const WeaponFragmentData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadLevelData() {
    // One of the needed tables: if no level survives the row checks, the load stops.
    return LoadKeyed<LevelData>(
        "Datas/bin_levels", {"ID"}, "加载关卡设定！+", Facade().LevelDataDic,
        [](LevelData& r, const json& row) { r.SetData(row); }, [](const LevelData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadTaskData() {
    return LoadKeyed<TaskData>(
        "Datas/bin_tasks", {"ID"}, "加载任务设定！+", Facade().TaskDataDic,
        [](TaskData& r, const json& row) { r.SetData(row); }, [](const TaskData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadTutorialData() {
    // The key joins ID and Step, so one tutorial may have many rows. "t1" step 1 and "t1" step 2
    // are filed apart; a second "t1" step 1 is a repeat.
    return LoadKeyed<data::TutorialData>(
        "Datas/bin_tutorials", {"ID", "Step"}, "加载新手引导设定！+", Facade().TutorialDataDic,
        [](data::TutorialData& r, const json& row) { r.SetData(row); },
        [](const data::TutorialData& r) { return r.dataKey; });
}

bool DataArchiveLoader::LoadDailyPackData() {
    // Week 1 day 1 and week 2 day 1 are different gifts; only the same pair twice is a repeat.
    return LoadKeyed<DailyData>(
        "Datas/bin_dailys", {"Week", "Day"}, "加载每日礼包设定！+", Facade().DailyDataDic,
        [](DailyData& r, const json& row) { r.SetData(row); }, [](const DailyData& r) { return r.dataKey; });
}

bool DataArchiveLoader::LoadRedemptionCodeData() {
    // Filed by the code itself, so an entered code can be looked up directly.
    return LoadKeyed<RedeemData>(
        "Datas/bin_redeems", {"Code"}, "加载兑换码设定！+", Facade().RedeemDataDic,
        [](RedeemData& r, const json& row) { r.SetData(row); }, [](const RedeemData& r) { return r.Code; });
}

bool DataArchiveLoader::LoadingStoryDialogData() {
    // The ID is that of a level, so a level has at most one dialogue; a second row for it stops
    // the load.
    return LoadKeyed<DailogueData>(
        "Datas/bin_dailogues", {"ID"}, "加载剧情对话框设定！+", Facade().StoryDialogDic,
        [](DailogueData& r, const json& row) { r.SetData(row); }, [](const DailogueData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadStoryDialogSpeakerData() {
    // Filed by the ids that dialogue lines carry as their speakers. The two tables are not checked
    // against each other here.
    return LoadKeyed<data::SpeakerData>(
        "Datas/bin_speakers", {"SpeakerID"}, "加载剧情对话框人物索引设定！+", Facade().StoryDialogSpeakerDic,
        [](data::SpeakerData& r, const json& row) { r.SetData(row); },
        [](const data::SpeakerData& r) { return r.SpeakerID; });
}

bool DataArchiveLoader::LoadBillingData() {
    const std::string opening = "加载计费设定！+";
    auto& billing = Facade().BillingDataDic;
    engine::Log::Info(opening);
    billing.Clear();
    // With no ids from the host the loop does not run and the step succeeds with no billing table
    // filed.
    for (const std::string& name : GetPaySdkIds()) {
        engine::Log::Info("计费配置加载中+" + name);
        // Filled apart and handed over only when complete. Repeats are looked for within one SDK's
        // table, so the same product id may occur under several SDKs.
        core::StrDic<PayData> pays;
        // Follows the resource really read, so that errors name the shared table when it is the
        // one at fault.
        std::string source = name;
        const engine::TextAsset* asset = FindTable(source);
        if (!asset) {
            source = kPayFallback;
            // If the shared table is absent too, the asset stays null and ParseRows reports it as
            // missing.
            asset = FindTable(source);
            engine::Log::Info("使用通用计费文件！");
        }
        const std::optional<json> rows = ParseRows(source, asset);
        // Tables of earlier SDKs are already filed at this point; LoadGameData's undo clears them.
        if (!rows) return false;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const RowScope scope(source, i);
            if (!HasKeyCells((*rows)[i], {"ID"})) continue;
            auto record = std::make_shared<PayData>();
            record->SetData((*rows)[i]);
            if (scope.Refused()) continue;
            const std::string key = record->ID;
            if (!pays.Add(key, std::move(record))) {
                Fail(source, RowText(i) + " repeats the key " + KeyText(key));
                return false;
            }
        }
        // Applies to each SDK's table alone: one without products stops the load even if the
        // others have some.
        if (pays.Empty()) return NoRows(source);
        // Filed under the name asked for, also when the shared table stood in for it.
        billing.Add(name, std::move(pays));
        engine::Log::Info("计费配置加载中-" + name);
    }
    engine::Log::Info(Closing(opening));
    return true;
}

bool DataArchiveLoader::LoadDungeonData() {
    // The extra callback counts rounds while the rows are filed. LoadKeyed calls it before
    // returning, so capturing this is enough.
    return LoadKeyed<DungeonData>(
        "Datas/bin_dungeon", {"ID", "Round"}, "加载副本设定！+", Facade().ReplicaDic,
        [](DungeonData& r, const json& row) { r.SetData(row); }, [](const DungeonData& r) { return r.dataKey; },
        [this](const DungeonData& r) { CountDungeonRounds(r); });
}

void DataArchiveLoader::CountDungeonRounds(const DungeonData& record) {
    GameTables& gh = Facade();
    // The first round of a dungeon is expected to find nothing, hence the quiet lookup.
    if (const std::shared_ptr<DungeonCountData> count = core::FacadeHooks::GetDungeonCountData(record.dataKey.ID, core::OnMiss::Quiet)) {
        // The count is changed through the shared pointer, so the record needs no filing again.
        ++count->RoundCount;
        return;
    }
    // Only a dungeon's first row gets here. Three rows of one dungeon make one record and raise
    // its count twice.
    auto count = std::make_shared<DungeonCountData>();
    count->Init(record);
    gh.DungeonCountDataDic.Add(record.dataKey.ID, std::move(count));
}

bool DataArchiveLoader::LoadDungeonRewardData() {
    const std::string table = "Datas/bin_dungeon_reward";
    const std::string opening = "加载副本奖励设定！+";
    GameTables& gh = Facade();
    engine::Log::Info(opening);
    // Two views of the same rows are built: by ID and round for a single reward, and by ID for a
    // dungeon's rewards in row order.
    gh.DungeonRewardDic.Clear();
    gh.DungeonRewardListDic.Clear();
    const std::optional<json> rows = ReadTable(table);
    if (!rows) return false;
    // Together with current this remembers the dungeon being collected, so the rows of one dungeon
    // have to be consecutive.
    std::string previousId;
    std::shared_ptr<DungeonRewardList> current;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const RowScope scope(table, i);
        if (!HasKeyCells((*rows)[i], {"ID", "Round"})) continue;
        auto record = std::make_shared<DungeonRewardData>();
        record->SetData((*rows)[i]);
        if (scope.Refused()) continue;
        // The record is copied into Add, not moved, as it also goes into the list below; both
        // containers share one object.
        if (!gh.DungeonRewardDic.Add(record->dataKey, record)) {
            Fail(table, RowText(i) + " repeats the key " + KeyText(record->dataKey));
            return false;
        }
        const std::string& id = record->dataKey.ID;
        // A first row without an id still opens a list rather than appending to none.
        if (!current || id != previousId) {
            // Rows A, A, B open two lists, A with two records and B with one.
            auto list = std::make_shared<DungeonRewardList>();
            list->ID = id;
            // Rows A, B, A fail here: the third row differs from its predecessor and tries to open
            // a second list for A.
            if (!gh.DungeonRewardListDic.Add(id, list)) {
                Fail(table, RowText(i) + ": the rows of dungeon " + Quote(id) + " do not stand together");
                return false;
            }
            // The dictionary already holds this same list, so records appended later appear in it
            // too.
            current = std::move(list);
        }
        // Refused rows do not get this far, so a bad row between two rows of one dungeon does not
        // split its list.
        previousId = id;
        current->ItemDatas.push_back(std::move(record));
    }
    engine::Log::Info(Closing(opening));
    return true;
}

bool DataArchiveLoader::LoadLotteryData() {
    // A list without a key check: rows keep their table order, and repeated ones are all kept.
    return LoadList<LotteryData>("Datas/bin_lottery", "加载抽奖设定！+", Facade().LotteryDataList,
                                 [](LotteryData& r, const json& row) { r.LoadData(row); });
}

bool DataArchiveLoader::LoadJackpotSingleData() {
    // Single draws and the other draw table are filed separately, so the same pool ID may stand in
    // both.
    return LoadKeyed<JackpotSingleData>(
        "Datas/bin_jackpot_single", {"ID"}, "加载单抽奖池设定！+", Facade().JackpotSingleDataDic,
        [](JackpotSingleData& r, const json& row) { r.LoadData(row); }, [](const JackpotSingleData& r) { return r.ID; });
}

bool DataArchiveLoader::LaodJackpotAdvData() {
    return LoadKeyed<JackpotAdvData>(
        "Datas/bin_jackpot_adv", {"ID"}, "加载十连抽奖池设定！+", Facade().JackpotAdvDataDic,
        [](JackpotAdvData& r, const json& row) { r.LoadData(row); }, [](const JackpotAdvData& r) { return r.ID; });
}

bool DataArchiveLoader::LoadVipData() {
    // The records stand in table order; nothing sorts them by level or checks for missing ones.
    return LoadList<VipData>("Datas/bin_vip", "加载VIP设定！+", Facade().VipDataList,
                             [](VipData& r, const json& row) { r.LoadData(row); });
}

bool DataArchiveLoader::LoadMonthCardData() {
    const std::string table = "Datas/bin_month_card";
    const std::string opening = "加载月卡设定！+";
    engine::Log::Info(opening);
    // Nothing is cleared beforehand, unlike in the other steps, so an unreadable table leaves the
    // current record in place.
    const std::optional<json> rows = ReadTable(table);
    if (!rows) return false;
    // One record, not a container: each row replaces the last, and no rows leave it as it was.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const RowScope scope(table, i);
        auto record = std::make_shared<MonthCardData>();
        record->LoadData((*rows)[i]);
        // With three good rows the third one stays; if the third is refused, the second does.
        if (!scope.Refused()) Facade().MonthCardData = std::move(record);
    }
    engine::Log::Info(Closing(opening));
    return true;
}

bool DataArchiveLoader::LoadHotSellData() {
    // An empty table is accepted here and simply leaves no offers.
    return LoadList<HotSellData>("Datas/bin_hot_sell", "加载限时特惠设定！+", Facade().HotSellDataList,
                                 [](HotSellData& r, const json& row) { r.LoadData(row); });
}

bool DataArchiveLoader::LoadChooseCardData() {
    // The last table step: once it succeeds, LoadGameData goes on to the player archive.
    return LoadList<ChooseCardData>("Datas/bin_choose_card", "加载过关抽卡设定！+", Facade().ChooseCardDataList,
                                    [](ChooseCardData& r, const json& row) { r.LoadData(row); });
}

}  // namespace data

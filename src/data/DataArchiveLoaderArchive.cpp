// The player-archive half of the loader: sections to records and back, the new player's
// defaults and the start-up load. Which copy is read, and what is moved aside when one fails,
// is ArchiveFiles' business.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Storage.h"
#include "src/archive/ArchiveFiles.h"
#include "src/archive/ArchiveValue.h"
#include "src/archive/CryptographyUtility.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerTotalData.h"
#include "src/core/FacadeHooks.h"
#include "src/data/DataArchiveLoader.h"

namespace data {
namespace {

using archive::PlayerArchive;
using engine::Log;
using nlohmann::json;
using nlohmann::ordered_json;

// Turns the JSON sections of a stored player archive into live records and back, driven by a table
// with one row per section. Loading takes the rows in the read order: a usable section goes
// straight to its row's cache method, while a lacking one takes its default resource's text, which
// is parsed and sent to that same method. Saving takes the rows in table order and hands the
// finished text to ArchiveFiles. All this works on m_PlayerArchive, which the facade also points
// to, so NewPlayerArchive must have run before a section is cached.
struct Section {
    // Serves both as the property name in the archive's root object and as the resource name of
    // the default. A renamed key would turn a stored section into an unknown one and bring in the
    // default instead.
    const char* key;
    // Logged by LoadArchiveSections before it turns to the default; the first-run load does not
    // log it.
    const char* defaultFillLine;
    // Logged when the default resource is not found, and by Load2Cache when the text is no JSON
    // array.
    const char* emptyDefaultLine;
    // Takes the parsed array of the section, from the stored archive or from a default.
    void (DataArchiveLoader::*cache)(const json&);
    // Takes the raw default text and ends in the cache method of the same row.
    void (DataArchiveLoader::*load2Cache)(const std::string&);
    // Adds the section to the root under the same key, so that the next load finds it.
    void (DataArchiveLoader::*toJson)(ordered_json&) const;
    // True for the role, lottery, VIP and month card rows. There an array without an object counts
    // as lacking and the default is used; elsewhere [] is a valid, emptied collection.
    bool singleRecord;
};

using L = DataArchiveLoader;

// The write order; the read order swaps the tasks and mercenary sections.
const std::array<Section, 17> kSections = {{
    {"Datas/bin_archive_role", "首次读取本地存档，加载只读玩家基本属性存档！", "玩家存档为空！", &L::CacheRoleDataArchive,
     &L::Load2CacheRoleDataArchive, &L::RoleData2Json, true},
    {"Datas/bin_archive_mercenary", "首次读取本地存档，加载只读佣兵属性存档！", "佣兵存档为空！", &L::CacheMercenaryData,
     &L::Load2CacheMercenaryData, &L::MercData2Json, false},
    {"Datas/bin_archive_tasks", "首次读取本地存档，加载只读任务存档！", "任务存档为空！", &L::CacheNewTaskData,
     &L::Load2CacheNewTaskData, &L::TaskData2Json, false},
    {"Datas/bin_archive_weapons", "首次读取本地存档，加载只读武器属性存档！", "武器存档为空！", &L::CacheWeaponData,
     &L::Load2CacheWeaponData, &L::WeaponData2Json, false},
    {"Datas/bin_archive_props", "首次读取本地存档，加载只读道具属性存档！", "道具存档为空！", &L::CachePropData,
     &L::Load2CachePropData, &L::PropData2Json, false},
    {"Datas/bin_archive_skins", "首次读取本地存档，加载只读皮肤属性存档！", "皮肤存档为空！", &L::CachePlayerSkinData,
     &L::Load2CachePlayerSkinData, &L::PlayerSkinData2Json, false},
    {"Datas/bin_archive_levels", "首次读取本地存档，加载只读关卡存档！", "关卡存档为空！", &L::CacheLevelData,
     &L::Load2CacheLevelData, &L::LevelData2Json, false},
    {"Datas/bin_archive_tutorials", "首次读取本地存档，加载只读新手引导存档！", "新手引导存档为空！",
     &L::CacheTutorialData, &L::Load2CacheTutorialData, &L::TutorialData2Json, false},
    {"Datas/bin_archive_dailys", "首次读取本地存档，加载只读每日奖励存档！", "每日奖励存档为空！", &L::CacheDailyData,
     &L::Load2CacheDailyData, &L::DailyData2Json, false},
    {"Datas/bin_archive_redeems", "首次读取本地存档，加载只读兑换码存档！", "兑换码存档为空！", &L::CacheRedeemData,
     &L::Load2CacheRedeemData, &L::RedeemData2Json, false},
    {"Datas/bin_archive_dailogues", "首次读取本地存档，加载只读剧情对话框存档！", "剧情对话存档为空！",
     &L::CacheDailogueData, &L::Load2CacheDailogueData, &L::DailogueData2Json, false},
    {"Datas/bin_archive_dungeon", "首次读取本地存档，加载只读副本存档！", "副本存档为空！", &L::CacheDungeonData,
     &L::Load2CacheDungeonData, &L::DungeonData2Json, false},
    {"Datas/bin_archive_dungeonreward", "首次读取本地存档，加载只读副本奖励存档！", "副本奖励存档为空！",
     &L::CacheDungeonRewardData, &L::Load2CacheDungeonRewardData, &L::DungeonRewardData2Json, false},
    {"Datas/bin_archive_lottery", "首次读取本地存档，加载只读抽奖存档！", "抽奖存档为空！", &L::CacheLotteryData,
     &L::Load2CacheLotteryData, &L::LotteryData2Json, true},
    {"Datas/bin_archive_vip", "首次读取本地存档，加载只读Vip存档！", "VIP存档为空！", &L::CacheVipData,
     &L::Load2CacheVipData, &L::VipData2Json, true},
    {"Datas/bin_archive_month_card", "首次读取本地存档，加载只读月卡存档！", "月卡存档为空！", &L::CacheMonthCardData,
     &L::Load2CacheMonthCardData, &L::MonthCardData2Json, true},
    {"Datas/bin_archive_analyse", "首次读取本地存档，加载只读统计存档！", "统计存档为空！", &L::CacheAnalyseData,
     &L::Load2CacheAnalyseData, &L::AnalyseData2Json, false},
}};

// Index of the section in the write order, taken in the read order.
constexpr std::array<std::size_t, 17> kReadOrder = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// An unknown key falls back to the role row, so callers must pass a key that stands in the table.
// Load2Cache passes the literals of its wrappers, and each of those has a row.
const Section& SectionOf(const std::string& key) {
    for (const Section& s : kSections)
        if (key == s.key) return s;
    return kSections[0];
}

// Separates the sections with a row here from those of another build, which LoadArchiveSections
// sets aside unread. Unlike SectionOf, it has no fallback.
bool IsKnownSection(const std::string& key) {
    return std::any_of(kSections.begin(), kSections.end(), [&](const Section& s) { return key == s.key; });
}

// Puts the separator before every key but the first: "a" and "b" give "a, b", and an empty list
// gives an empty text.
std::string JoinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : ", ") + k;
    return out;
}

// A cloud or kept copy replaces the main file only when it is a whole archive: every section
// this build knows that it holds is an array, and the role section holds a record. Sections of
// a newer build are taken as they are.
std::string CopyProblem(const json& root) {
    // The loop gathers every wrong section before returning, so the message names them together. A
    // section that is absent is no problem here, because loading fills it from its default.
    std::vector<std::string> wrongType;
    for (const Section& s : kSections) {
        const auto it = root.find(s.key);
        if (it != root.end() && !it->is_array()) wrongType.emplace_back(s.key);
    }
    if (!wrongType.empty()) return "sections that are not arrays: " + JoinKeys(wrongType);
    // By now a role section that exists is known to be an array, so its elements can be searched.
    // A root that is no object also ends here, since find then returns end(). For example, a role
    // section of [1, null] is refused, while [1, {}] passes.
    const auto role = root.find(kSections[0].key);
    if (role == root.end() || std::none_of(role->begin(), role->end(), [](const json& e) { return e.is_object(); }))
        return "the role section holds no record";
    // The empty text is the sign that the copy can be used.
    return {};
}

// A record is read from an object only; any other element (1, null, "x", []) is skipped with a
// warning rather than becoming a record of empty values.
bool IsRecord(const json& node, const char* section, std::size_t index) {
    if (node.is_object()) return true;
    // The message counts from one: the element at index 0 is reported as element 1.
    Log::Warning(std::string("Archive section \"") + section + "\", element " + std::to_string(index + 1) +
                 ": not an object; it is skipped");
    return false;
}

// One object anywhere is enough: [null, {}] gives true, [] and [1, "x"] give false.
bool HoldsRecord(const json& array) {
    return std::any_of(array.begin(), array.end(), [](const json& e) { return e.is_object(); });
}

// Keyed sections start empty and take every element; a repeated key keeps the later record.
template <class R, class M, class KeyOf>
void CacheKeyed(M& map, const json& array, const char* section, KeyOf keyOf,
                const std::function<void(R&)>& attach = nullptr) {
    // Clearing comes before the type check, so a node that is no array also leaves the map empty.
    // Without it, records of an earlier load would mix with the new ones.
    map.Clear();
    if (!array.is_array()) return;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const json& node = array[i];
        if (!IsRecord(node, section, i)) continue;
        auto record = std::make_shared<R>();
        // The record must be loaded before keyOf runs, because the key is read from the loaded
        // fields.
        record->LoadData(node);
        // The hook sees the record with its fields loaded but before it is in the map, so it
        // cannot rely on finding it there.
        if (attach) attach(*record);
        // The key is taken into its own variable because the record pointer is moved away in the
        // call that uses it.
        const auto key = keyOf(*record);
        // With keys 5, 7, 5 the warning comes once, at the third element, and the map ends with
        // two records, the third element standing under 5.
        if (map.ContainsKey(key)) Log::Warning(std::string(section) + ": a repeated record key; the later record is kept");
        map.Set(key, std::move(record));
    }
}

// One-record sections: every element replaces the current record, so the last one wins.
template <class R, class Set>
void CacheSingle(const json& array, const char* section, Set set) {
    // Nothing is cleared here: with no array, or an array without objects, the current record
    // stays. Given [A, 1, B] with A and B as objects, A is set, 1 is skipped and B remains.
    if (!array.is_array()) return;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const json& node = array[i];
        if (!IsRecord(node, section, i)) continue;
        auto record = std::make_shared<R>();
        record->LoadData(node);
        set(std::move(record));
    }
}

// Writes the records in the order in which the map yields them, without their map keys, which
// CacheKeyed works out again from the record fields. Entries must not hold null, since each one is
// dereferenced.
template <class M>
void KeyedToJson(ordered_json& root, const char* section, const M& map) {
    ordered_json array = ordered_json::array();
    for (const auto& entry : map) array.push_back(entry.second->ToJson());
    root[section] = std::move(array);
}

// A single record is still written as an array of one element, the form CacheSingle reads.
template <class R>
void SingleToJson(ordered_json& root, const char* section, const std::shared_ptr<R>& record) {
    ordered_json array = ordered_json::array();
    // Without a record the section is written as [], which the next load treats as lacking and
    // replaces by the default.
    if (record != nullptr) array.push_back(record->ToJson());
    root[section] = std::move(array);
}

// The default resource's text, or nothing when the build lacks it.
std::optional<std::string> DefaultText(const char* section) {
    // Without a running engine the result is the same as for a missing resource: an error line and
    // no text.
    engine::Engine* eng = engine::Engine::Current();
    const engine::TextAsset* asset = eng ? eng->GetResources().Load<engine::TextAsset>(section) : nullptr;
    if (asset == nullptr) {
        Log::Error(std::string("The default archive resource is missing: ") + section);
        return std::nullopt;
    }
    // The result holds its own string, so it does not depend on the asset staying loaded.
    return asset->Text();
}

// The totals of the player reach the current archive through the facade, so they follow every
// new load without being installed again.
void InstallTotalSource() {
    // The functions capture nothing and ask the facade on each call; a captured archive pointer
    // would keep serving the old player after NewPlayerArchive.
    archive::PlayerTotalSource source;
    // Hands out a plain pointer without ownership: it is valid only while the archive keeps that
    // role record, so it should not be held across a load.
    source.CurrentRole = []() -> archive::RoleDataArchive* {
        const auto& pa = core::FacadeHooks::PlayerArchive();
        return pa ? pa->RoleData().get() : nullptr;
    };
    source.CurrentSkinId = []() -> std::string {
        const auto& pa = core::FacadeHooks::PlayerArchive();
        return pa ? pa->SkinID() : std::string();
    };
    source.SlotWeaponOf = [](int slot) -> std::optional<archive::SlotWeapon> {
        const auto& pa = core::FacadeHooks::PlayerArchive();
        if (!pa) return std::nullopt;
        // The slot gives a sequence ID, and that ID is the key under which CacheWeaponData stores
        // the record. A slot whose ID has no record gives no weapon rather than an error.
        const auto* weapon = pa->WeaponDatas().Find(pa->WeaponSeqID(slot));
        if (weapon == nullptr) return std::nullopt;
        return archive::SlotWeapon{(*weapon)->WeaponID, (*weapon)->Level};
    };
    source.MercPowerOf = [](int slot) -> std::optional<float> {
        const auto& pa = core::FacadeHooks::PlayerArchive();
        if (!pa) return std::nullopt;
        const auto merc = pa->GetMercDataArchive(pa->MercSeqID(slot), core::OnMiss::Quiet);
        // A mercenary that is found but not equipped counts as absent, so it adds no power.
        if (merc == nullptr || !merc->Equip) return std::nullopt;
        // The totals are worked out afresh before the power is read, so a change since the last
        // calculation is not missed.
        merc->RecalculateTotals();
        return merc->TotalData().P0Power;
    };
    archive::PlayerTotalData::SetSource(std::move(source));
}

// The game cannot run without its four single records; a broken default leaves a fresh one.
void EnsureSingleRecords(PlayerArchive& pa) {
    // Each check replaces only a record that is absent, so calling this after a good load changes
    // nothing. It must come after the sections are read: run earlier, it would warn about records
    // still to be loaded.
    if (!pa.RoleData()) {
        Log::Warning("The archive has no role record; a new one is used");
        pa.SetRoleData(std::make_shared<archive::RoleDataArchive>());
    }
    if (!pa.RoleLotteryData()) {
        Log::Warning("The archive has no lottery record; a new one is used");
        pa.SetRoleLotteryData(std::make_shared<archive::LotteryDataArchive>());
    }
    if (!pa.RoleVipData()) {
        Log::Warning("The archive has no VIP record; a new one is used");
        pa.SetRoleVipData(std::make_shared<archive::VipDataArchive>());
    }
    if (!pa.RoleMonthCardData()) {
        Log::Warning("The archive has no month card record; a new one is used");
        pa.SetRoleMonthCardData(std::make_shared<archive::MonthCardDataArchive>());
    }
}

}  // namespace

// Replaces the loader's archive and the facade's together, so both see the same object. The new
// archive has no single records yet; they come from the section loads or from EnsureSingleRecords.
void DataArchiveLoader::NewPlayerArchive() {
    m_PlayerArchive = std::make_shared<archive::PlayerArchive>();
    core::FacadeHooks::PlayerArchive() = m_PlayerArchive;
    InstallTotalSource();
}

bool DataArchiveLoader::LoadPlayerArchive() {
    archive::ArchiveFiles files;
    // The check has to be in place before the load below, which may have to judge a copy.
    files.SetCopyCheck(CopyProblem);
    const archive::ArchiveFiles::Recovery stored = files.LoadWithRecovery();
    // With an unreadable copy stuck in place, any save could destroy the player's progress:
    // nothing is loaded, so nothing is saved.
    if (stored.outcome == archive::ArchiveFiles::Outcome::Refused) {
        // Returning before NewPlayerArchive is what blocks saving: at start-up m_PlayerArchive is
        // still null, and SaveArchiveToLocalInternal refuses to write in that state.
        Log::Error("The player archive is not loaded, and nothing will be saved this run; see the lines above");
        return false;
    }
    NewPlayerArchive();
    // Outcomes other than Loaded and Refused lead to the first-run defaults.
    if (stored.outcome == archive::ArchiveFiles::Outcome::Loaded) LoadArchiveSections(stored.archive);
    else LoadPlayerArchiveDataFirst();
    // Runs after either path, since the records have to be in place before they are initialised.
    InitPlayerArchive();
    archive::ArchiveFiles::LogLoadDone();
    return true;
}

// Puts an empty archive in place first, so a false result leaves the caller with that one and not
// with the previous player's. InitPlayerArchive is not called on this path.
bool DataArchiveLoader::Init2LoadLocalArchive(std::string_view name) {
    NewPlayerArchive();
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr || !eng->GetStorage().Exists(name)) return false;
    return LoadLocalArchive(name);
}

// Reads, decrypts, parses and then caches. The live archive is first touched once the text has
// proved to be a JSON object, so a failure before that leaves it as it was.
bool DataArchiveLoader::LoadLocalArchive(std::string_view name) {
    std::string text;
    if (!LocalArchiveValid(name, text)) return false;
    return Load2DecryptArchive(name, text);
}

bool DataArchiveLoader::LocalArchiveValid(std::string_view name, std::string& text) {
    // The caller's text is emptied first, so after a false result it holds nothing from an earlier
    // read.
    text.clear();
    std::optional<std::string> raw = archive::ArchiveFiles().ReadValid(name);
    if (!raw) return false;
    text = std::move(*raw);
    return true;
}

bool DataArchiveLoader::Load2DecryptArchive(std::string_view name, const std::string& text) {
    // Needed here only to put the full path into the error lines.
    archive::ArchiveFiles files;
    const archive::CipherResult plain = archive::CryptographyUtility::Instance().Decrypt1ByOffset0(text);
    if (!plain.ok) {
        Log::Error("本地存档文件解密错误！" + plain.error + " file=" + files.PathOf(name));
        return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches together with roots such as [] or 1.
    const json root = json::parse(plain.text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("本地存档数据解析错误！file=" + files.PathOf(name));
        return false;
    }
    LoadArchiveSections(root);
    Log::Info("从本地文件中读取存档 -！");
    return true;
}

void DataArchiveLoader::LoadArchiveSections(const json& root) {
    // The cache methods dereference the archive without a check of their own, so one must exist
    // from here on.
    if (m_PlayerArchive == nullptr) NewPlayerArchive();
    std::vector<std::string> missing;
    std::vector<std::string> wrongType;
    for (std::size_t index : kReadOrder) {
        const Section& section = kSections[index];
        // The scope lives until the end of the loop turn, so it covers the default's records as
        // well as the stored ones.
        const archive::ArchiveValue::SectionScope scope(section.key);
        // A root that is no object is handled as one without sections: all 17 are listed as
        // missing and come from their defaults.
        const auto it = root.is_object() ? root.find(section.key) : root.end();
        const bool present = it != root.end() && it->is_array();
        if (it == root.end()) missing.emplace_back(section.key);
        else if (!present) wrongType.emplace_back(section.key);
        // A keyed section the player emptied stays empty; a single record cannot be empty, and
        // elements that are no records leave it as empty as none.
        if (!present || (section.singleRecord && !HoldsRecord(*it))) {
            // An empty single section takes the default without this warning. For the role, [] is
            // quiet and [1] warns, and both end in the default; for weapons, [1] goes to the cache
            // method, which skips it and leaves the map empty.
            if (present && !it->empty()) {
                Log::Warning(std::string("Archive section \"") + section.key +
                             "\" holds no record object; the default is used");
            }
            Log::Info(section.defaultFillLine);
            // The default replaces the section only if its text parses to an array. Otherwise a
            // keyed section keeps what the archive held before this load, which is nothing when
            // the archive is new.
            if (std::optional<std::string> text = DefaultText(section.key)) (this->*section.load2Cache)(*text);
            else Log::Info(section.emptyDefaultLine);
        } else {
            (this->*section.cache)(*it);
        }
    }
    // One line sums up the whole archive. If the VIP section is absent and the weapons section is
    // an object, it reports 1 missing and 1 of the wrong type, each with its key. Single sections
    // without a record are not counted here.
    if (!missing.empty() || !wrongType.empty()) {
        Log::Warning("The archive lacks " + std::to_string(missing.size()) + " section(s)" +
                     (missing.empty() ? "" : " (" + JoinKeys(missing) + ")") + " and has " +
                     std::to_string(wrongType.size()) + " of the wrong type" +
                     (wrongType.empty() ? "" : " (" + JoinKeys(wrongType) + ")") + "; they come from their defaults");
    }
    // A newer build's sections travel on untouched, so reading its file here loses nothing.
    json& unknown = m_PlayerArchive->UnknownSections();
    // Starts from an empty object so that unknown sections of a previously loaded archive are not
    // saved into this one.
    unknown = json::object();
    if (root.is_object()) {
        for (const auto& [key, value] : root.items())
            if (!IsKnownSection(key)) unknown[key] = value;
    }
    if (!unknown.empty()) {
        Log::Info("The archive holds " + std::to_string(unknown.size()) +
                  " section(s) this build does not know; they are kept as they are");
    }
    // Comes last, as a default may be missing or hold no record; it covers the single records that
    // neither source supplied.
    EnsureSingleRecords(*m_PlayerArchive);
}

void DataArchiveLoader::LoadPlayerArchiveDataFirst() {
    Log::Info("首次读取玩家存档！+");
    if (m_PlayerArchive == nullptr) NewPlayerArchive();
    // Every section but the analytics one, which stays empty until a later load fills it.
    for (std::size_t index : kReadOrder) {
        const Section& section = kSections[index];
        // The key is made into a std::string so that the characters are compared and not the two
        // pointers.
        if (std::string(section.key) == "Datas/bin_archive_analyse") continue;
        if (std::optional<std::string> text = DefaultText(section.key)) (this->*section.load2Cache)(*text);
        else Log::Info(section.emptyDefaultLine);
    }
    // The four single records must exist even if their defaults could not be read, because later
    // code relies on them.
    EnsureSingleRecords(*m_PlayerArchive);
    Log::Info("首次读取玩家存档！-");
}

void DataArchiveLoader::InitPlayerArchive() {
    // Called on its own, this initialises an empty archive instead of dereferencing null.
    if (m_PlayerArchive == nullptr) NewPlayerArchive();
    archive::PlayerArchive& pa = *m_PlayerArchive;
    pa.InitTaskDataArchive();
    pa.InitPropDataArchive();
    pa.InitPropData();
    pa.InitMercDataArchiveData();
    pa.InitLevelDataArchive();
    pa.InitTutorialDataArchive();
    pa.InitDailyDataArchive();
    pa.InitRedeemDataArchive();
    pa.InitDailogueDataArchive();
    pa.InitDungeonDataArchive();
}

// Builds the root that LoadArchiveSections reads back. Without an archive it gives an empty
// object, which the save path never reaches because it checks for null first.
ordered_json DataArchiveLoader::ArchiveToJson() const {
    ordered_json root = ordered_json::object();
    if (m_PlayerArchive == nullptr) return root;
    // An ordered_json keeps keys as they are inserted, so the order of the table is the order in
    // the file.
    for (const Section& section : kSections) (this->*section.toJson)(root);
    // Unknown sections follow the known ones. They cannot overwrite a section written above, since
    // the load keeps only keys that have no row in the table.
    for (const auto& [key, value] : m_PlayerArchive->UnknownSections().items()) root[key] = ordered_json(value);
    return root;
}

void DataArchiveLoader::SaveArchiveToLocal() {
    // The flag reflects the latest main save alone, so a later success clears it. The backup save
    // leaves it unchanged.
    mainSaveFailed_ = !SaveArchiveToLocalInternal(archive::ArchiveFiles::kMainFile);
}

void DataArchiveLoader::SaveArchiveBackupToLocal() { SaveArchiveToLocalInternal(archive::ArchiveFiles::kBackupFile); }

bool DataArchiveLoader::SaveArchiveToLocalInternal(std::string_view name) {
    archive::ArchiveFiles files;
    Log::Info("转换json信息+ " + files.PathOf(name));
    // Writing without an archive would put an empty object over the player's stored progress.
    if (m_PlayerArchive == nullptr) {
        Log::Error("存档内容为空错误！no player archive is loaded");
        return false;
    }
    const ordered_json root = ArchiveToJson();
    Log::Info("转换json信息-");
    std::string text;
    // With its default settings dump() throws on a string that is not valid UTF-8. Catching that
    // here ends the save before SaveText is called, so this save does not touch the stored file.
    try {
        text = root.dump();
    } catch (const json::exception&) {
        Log::Error("本地存档文件保存错误！the archive holds text that is not valid UTF-8");
        return false;
    }
    return SaveArchiveDataLocal(name, std::move(text));
}

// The text is the plain JSON from dump(); it is moved along to avoid copying a whole archive.
bool DataArchiveLoader::SaveArchiveDataLocal(std::string_view name, std::string text) {
    return archive::ArchiveFiles().SaveText(name, std::move(text));
}

bool DataArchiveLoader::SimLoadPlayerArchiveCloud() {
    archive::ArchiveFiles files;
    // Only reads: nothing is copied over the main file and the live archive is left alone.
    std::optional<std::string> plain = files.ReadDecrypted(archive::ArchiveFiles::kMainFile);
    if (!plain) {
        Log::Info("玩家本地存档加载失败！");
        engine::Engine* eng = engine::Engine::Current();
        // A backup that does not exist is no error; the error line below is for one that exists
        // but cannot be read.
        if (eng != nullptr && eng->GetStorage().Exists(archive::ArchiveFiles::kBackupFile)) {
            Log::Info("尝试迁移备份存档！");
            plain = files.ReadDecrypted(archive::ArchiveFiles::kBackupFile);
            if (plain) Log::Info("备份存档读取成功！");
            else Log::Error("备份存档读取失败！");
        }
    }
    // On failure the text of an earlier successful call stays in the member, so callers must go by
    // the return value.
    if (plain) localArchiveSimJson_ = std::move(*plain);
    Log::Info("加载玩家存档！-");
    return plain.has_value();
}

// --- the sections ---

void DataArchiveLoader::CacheRoleDataArchive(const json& array) {
    // The setter runs once for each object in the array, so the role may be replaced several times
    // during one load.
    CacheSingle<archive::RoleDataArchive>(array, "Datas/bin_archive_role", [this](auto r) { m_PlayerArchive->SetRoleData(std::move(r)); });
}
void DataArchiveLoader::CacheLotteryData(const json& array) {
    CacheSingle<archive::LotteryDataArchive>(array, "Datas/bin_archive_lottery",
                                             [this](auto r) { m_PlayerArchive->SetRoleLotteryData(std::move(r)); });
}
void DataArchiveLoader::CacheVipData(const json& array) {
    CacheSingle<archive::VipDataArchive>(array, "Datas/bin_archive_vip", [this](auto r) { m_PlayerArchive->SetRoleVipData(std::move(r)); });
}
void DataArchiveLoader::CacheMonthCardData(const json& array) {
    CacheSingle<archive::MonthCardDataArchive>(array, "Datas/bin_archive_month_card",
                                               [this](auto r) { m_PlayerArchive->SetRoleMonthCardData(std::move(r)); });
}
void DataArchiveLoader::CacheMercenaryData(const json& array) {
    // The plain pointer is captured by a function that is used during this call alone, so it does
    // not outlive the archive.
    archive::PlayerArchive* pa = m_PlayerArchive.get();
    // Each mercenary is attached to its archive before it is stored. Records loaded by another
    // route would need the same AttachMerc call.
    CacheKeyed<archive::MercDataArchive>(
        pa->MercDatas(), array, "Datas/bin_archive_mercenary", [](const auto& r) { return r.SeqID; },
        std::function<void(archive::MercDataArchive&)>([pa](archive::MercDataArchive& r) { pa->AttachMerc(r); }));
}
void DataArchiveLoader::CacheNewTaskData(const json& array) {
    CacheKeyed<archive::TaskDataArchive>(m_PlayerArchive->TaskDatas(), array, "Datas/bin_archive_tasks",
                                         [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CacheWeaponData(const json& array) {
    // The key is SeqID and not WeaponID, so two weapons of the same kind can coexist: SeqID 1 and
    // 2, both with WeaponID 7, stay two entries. The slot lookup in InstallTotalSource depends on
    // this key.
    CacheKeyed<archive::WeaponDataArchive>(m_PlayerArchive->WeaponDatas(), array, "Datas/bin_archive_weapons",
                                           [](const auto& r) { return r.SeqID; });
}
void DataArchiveLoader::CachePropData(const json& array) {
    CacheKeyed<archive::PropDataArchive>(m_PlayerArchive->PropDatas(), array, "Datas/bin_archive_props",
                                         [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CachePlayerSkinData(const json& array) {
    CacheKeyed<archive::PlayerSkinDataArchive>(m_PlayerArchive->SkinDatas(), array, "Datas/bin_archive_skins",
                                               [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CacheLevelData(const json& array) {
    CacheKeyed<archive::LevelDataArchive>(m_PlayerArchive->LevelDatas(), array, "Datas/bin_archive_levels",
                                          [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CacheTutorialData(const json& array) {
    CacheKeyed<archive::TutorialDataArchive>(m_PlayerArchive->TutorialDatas(), array, "Datas/bin_archive_tutorials",
                                              [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CacheDailyData(const json& array) {
    // The key is dataKey here, as it is for dungeon rewards, while most keyed sections use an ID.
    CacheKeyed<archive::DailyDataArchive>(m_PlayerArchive->DailyDatas(), array, "Datas/bin_archive_dailys",
                                          [](const auto& r) { return r.dataKey; });
}
void DataArchiveLoader::CacheRedeemData(const json& array) {
    // Keyed by the code itself, so a code stored twice is kept as one record.
    CacheKeyed<archive::RedeemDataArchive>(m_PlayerArchive->RedeemDatas(), array, "Datas/bin_archive_redeems",
                                           [](const auto& r) { return r.Code; });
}
void DataArchiveLoader::CacheDailogueData(const json& array) {
    CacheKeyed<archive::DailogueDataArchive>(m_PlayerArchive->DailogueDatas(), array, "Datas/bin_archive_dailogues",
                                             [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CacheDungeonData(const json& array) {
    CacheKeyed<archive::DungeonDataArchive>(m_PlayerArchive->DungeonDatas(), array, "Datas/bin_archive_dungeon",
                                            [](const auto& r) { return r.ID; });
}
void DataArchiveLoader::CacheDungeonRewardData(const json& array) {
    CacheKeyed<archive::DungeonRewardDataArchive>(m_PlayerArchive->DungeonRewardDatas(), array,
                                                  "Datas/bin_archive_dungeonreward",
                                                  [](const auto& r) { return r.dataKey; });
}
void DataArchiveLoader::CacheAnalyseData(const json& array) {
    CacheKeyed<archive::AnalyseDataArchive>(m_PlayerArchive->AnalyseDatas(), array, "Datas/bin_archive_analyse",
                                             [](const auto& r) { return r.ID; });
}

namespace {
// Parses a section text and caches it; a text that is no JSON array leaves the section unchanged.
void Load2Cache(DataArchiveLoader& loader, const std::string& text, const char* section) {
    // The row supplies both the log line and the cache method, so a default goes through the same
    // checks as a stored section.
    const Section& s = SectionOf(section);
    const std::optional<json> node = engine::ParseJson(text);
    // "{}" or broken text logs and changes nothing, while "[]" goes on to the cache method, which
    // empties a keyed section but leaves a single record alone.
    if (!node || !node->is_array()) {
        Log::Info(s.emptyDefaultLine);
        return;
    }
    (loader.*s.cache)(*node);
}
}  // namespace

// In this group the literal must be the key of the row that names the method; a wrong one would
// send the text to another section's cache method. The archive must already exist.
void L::Load2CacheRoleDataArchive(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_role"); }
void L::Load2CacheMercenaryData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_mercenary"); }
void L::Load2CacheNewTaskData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_tasks"); }
void L::Load2CacheWeaponData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_weapons"); }
void L::Load2CachePropData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_props"); }
void L::Load2CachePlayerSkinData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_skins"); }
void L::Load2CacheLevelData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_levels"); }
void L::Load2CacheTutorialData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_tutorials"); }
void L::Load2CacheDailyData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_dailys"); }
void L::Load2CacheRedeemData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_redeems"); }
void L::Load2CacheDailogueData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_dailogues"); }
void L::Load2CacheDungeonData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_dungeon"); }
void L::Load2CacheDungeonRewardData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_dungeonreward"); }
void L::Load2CacheLotteryData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_lottery"); }
void L::Load2CacheVipData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_vip"); }
void L::Load2CacheMonthCardData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_month_card"); }
void L::Load2CacheAnalyseData(const std::string& t) { Load2Cache(*this, t, "Datas/bin_archive_analyse"); }

// In this group the key must match the one in the table, or the section would be written under a
// name that the next load does not look up. The archive must not be null, which ArchiveToJson
// checks before calling.
void L::RoleData2Json(ordered_json& root) const {
    SingleToJson(root, "Datas/bin_archive_role", m_PlayerArchive->RoleData());
}
void L::MercData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_mercenary", m_PlayerArchive->MercDatas());
}
void L::TaskData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_tasks", m_PlayerArchive->TaskDatas());
}
void L::WeaponData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_weapons", m_PlayerArchive->WeaponDatas());
}
void L::PropData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_props", m_PlayerArchive->PropDatas());
}
void L::PlayerSkinData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_skins", m_PlayerArchive->SkinDatas());
}
void L::LevelData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_levels", m_PlayerArchive->LevelDatas());
}
void L::TutorialData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_tutorials", m_PlayerArchive->TutorialDatas());
}
void L::DailyData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_dailys", m_PlayerArchive->DailyDatas());
}
void L::RedeemData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_redeems", m_PlayerArchive->RedeemDatas());
}
void L::DailogueData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_dailogues", m_PlayerArchive->DailogueDatas());
}
void L::DungeonData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_dungeon", m_PlayerArchive->DungeonDatas());
}
void L::DungeonRewardData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_dungeonreward", m_PlayerArchive->DungeonRewardDatas());
}
void L::LotteryData2Json(ordered_json& root) const {
    SingleToJson(root, "Datas/bin_archive_lottery", m_PlayerArchive->RoleLotteryData());
}
void L::VipData2Json(ordered_json& root) const {
    SingleToJson(root, "Datas/bin_archive_vip", m_PlayerArchive->RoleVipData());
}
void L::MonthCardData2Json(ordered_json& root) const {
    SingleToJson(root, "Datas/bin_archive_month_card", m_PlayerArchive->RoleMonthCardData());
}
// The first-run load skips this section, so the map may well be empty; it is then written as []
// and counts as present on the next load.
void L::AnalyseData2Json(ordered_json& root) const {
    KeyedToJson(root, "Datas/bin_archive_analyse", m_PlayerArchive->AnalyseDatas());
}

}  // namespace data

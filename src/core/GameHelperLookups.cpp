// The facade's configuration lookups: one table each, a fixed miss message at a fixed level.
#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"

namespace core {
namespace {

// The severity of a miss line, fixed per table by the lookup; OnMiss separately decides whether
// the line is written at all.
enum class Miss { Info, Warning, Error };

// The shared body of the lookups below. `key` is what the table is searched with and `keyText` is
// how it appears in the log, which lets a structured key such as the tutorial's use the same code.
// The result is the row, or null on a miss.
template <class D, class K>
auto Lookup(const D& dic, const K& key, const std::string& keyText, OnMiss onMiss, const char* message, Miss level) {
    auto hit = dic.FindOrNull(key);
    if (hit == nullptr && onMiss == OnMiss::Log) {
        // Built only for a miss that gets logged, so hits and quiet misses skip the joining of the
        // text.
        const std::string line = std::string(message) + keyText;
        switch (level) {
            case Miss::Info: engine::Log::Info(line); break;
            case Miss::Warning: engine::Log::Warning(line); break;
            case Miss::Error: engine::Log::Error(line); break;
        }
    }
    return hit;
}

}  // namespace

std::shared_ptr<data::PropData> GameHelper::GetPropDataById(const std::string& id, OnMiss onMiss) const {
    return Lookup(PropDataDic, id, id, onMiss, "未检索到道具！", Miss::Error);
}
std::shared_ptr<data::RandomBoxData> GameHelper::GetRandomBoxData(const std::string& id, OnMiss onMiss) const {
    return Lookup(RandomBoxDataDic, id, id, onMiss, "未检索到道具箱！", Miss::Error);
}
// Callers can't silence this one; a miss is written at info level, below the error level that most
// of these tables use.
std::shared_ptr<data::EquipData> GameHelper::GetEquipData(const std::string& id) const {
    return Lookup(EquipDataDic, id, id, OnMiss::Log, "未检索到主角装备数据！", Miss::Info);
}
std::shared_ptr<data::WeaponData> GameHelper::GetWeaponBaseData(const std::string& id, OnMiss onMiss) const {
    return Lookup(WeaponDataDic, id, id, onMiss, "未检索到武器基本数据！", Miss::Error);
}
// Keyed by the full star id, base id plus two-digit star, as CanAdvanceWeapon composes it. A base
// id alone belongs to GetWeaponBaseData.
std::shared_ptr<data::WeaponStarData> GameHelper::GetWeaponStarData(const std::string& id, OnMiss onMiss) const {
    return Lookup(WeaponStarDataDic, id, id, onMiss, "未检索到武器数据！", Miss::Error);
}
std::shared_ptr<data::WeaponStarUpPriceData> GameHelper::GetWeaponStarUpPriceData(const std::string& id,
                                                                                   OnMiss onMiss) const {
    return Lookup(WeaponStarUpPriceDataDic, id, id, onMiss, "未检索到武器进阶价格数据！", Miss::Error);
}
// A miss is a warning here, not an error as in the weapon tables themselves.
std::shared_ptr<data::ShopWeaponData> GameHelper::GetShopWeaponData(const std::string& id, OnMiss onMiss) const {
    return Lookup(ShopWeaponDataDic, id, id, onMiss, "未检索到武器商店数据！", Miss::Warning);
}
std::shared_ptr<data::WeaponFragmentData> GameHelper::GetWeaponFragmentDataById(const std::string& id,
                                                                                 OnMiss onMiss) const {
    return Lookup(WeaponFragmentDataDic, id, id, onMiss, "未检索到武器碎片数据！", Miss::Error);
}
std::shared_ptr<data::PlayerSkinData> GameHelper::GetPlayerSkinDataById(const std::string& id, OnMiss onMiss) const {
    return Lookup(PlayerSkinDataDic, id, id, onMiss, "未检索到角色数据！", Miss::Error);
}
std::shared_ptr<data::EnemySkinData> GameHelper::GetEnemySkinDataById(const std::string& id) const {
    return Lookup(EnemySkinDataDic, id, id, OnMiss::Log, "未检索到角色数据！", Miss::Error);
}
// Searches the base table. For an archive record use GetMercData, which goes from the record's
// star id to its base row.
std::shared_ptr<data::MercData> GameHelper::GetMercDataById(const std::string& id, OnMiss onMiss) const {
    return Lookup(MercDic, id, id, onMiss, "未检索到佣兵基本数据！", Miss::Error);
}
std::shared_ptr<data::MercSkillData> GameHelper::GetMercSkillData(const std::string& id, OnMiss onMiss) const {
    return Lookup(MercSkillDataDic, id, id, onMiss, "未检索到佣兵技能数据！", Miss::Error);
}
std::shared_ptr<data::TaskData> GameHelper::GetTaskDataById(const std::string& id) const {
    return Lookup(TaskDataDic, id, id, OnMiss::Log, "未检索到任务数据！", Miss::Warning);
}
// The key's text is made on every call, hit or miss, because it is an argument of Lookup.
std::shared_ptr<data::TutorialData> GameHelper::GetTutorialData(const data::TutorialKey& key,
                                                                   OnMiss onMiss) const {
    return Lookup(TutorialDataDic, key, key.ToString(), onMiss, "未检索到新手引导数据！", Miss::Warning);
}
std::shared_ptr<data::DailogueData> GameHelper::GetDailogueData(const std::string& id) const {
    return Lookup(StoryDialogDic, id, id, OnMiss::Log, "未检索到剧情对话框数据！", Miss::Error);
}
std::shared_ptr<data::SpeakerData> GameHelper::GetSpeakerData(const std::string& id) const {
    return Lookup(StoryDialogSpeakerDic, id, id, OnMiss::Log, "未检索到剧情对话框数据！", Miss::Error);
}
std::shared_ptr<data::DungeonCountData> GameHelper::GetDungeonCountData(const std::string& id, OnMiss onMiss) const {
    return Lookup(DungeonCountDataDic, id, id, onMiss, "未检索到副本波数数据！", Miss::Warning);
}
std::shared_ptr<data::DungeonRewardList> GameHelper::GetDungeonRewardList(const std::string& id) const {
    return Lookup(DungeonRewardListDic, id, id, OnMiss::Log, "未检索到副本奖励数据！", Miss::Warning);
}

// --- derived lookups ---

std::shared_ptr<data::MercSkillData> GameHelper::GetMercSkillData(const data::MercData& merc, OnMiss onMiss) const {
    // Follows the mercenary row to its skill id and hands over to the overload that takes an id,
    // so the message and level of a miss are the same for both.
    return GetMercSkillData(merc.Skill, onMiss);
}
// Goes through the star data's own lookup instead of a table of the facade, so how a miss is
// reported is decided there.
std::shared_ptr<data::MercStarData> GameHelper::GetMercStarData(const std::string& id, OnMiss onMiss) const {
    return data::MercStarData::GetData(id, onMiss);
}
// Null has two causes here: the archive is not loaded, or the table has no row for the current
// key. The second is logged as a warning, so use HasCurrentTutorialData when a missing row is
// expected.
std::shared_ptr<data::TutorialData> GameHelper::GetCurrentTutorialData() const {
    if (!ArchiveLoaded(*this, "GetCurrentTutorialData")) return nullptr;
    return GetTutorialData(PlayerArchive->CurrentTutorialKey(), OnMiss::Log);
}
// The silent test for the same row. It checks only that an archive object exists, not that loading
// is complete, and the null test must come first because the key is read from that object.
bool GameHelper::HasCurrentTutorialData() const {
    return PlayerArchive != nullptr && GetTutorialData(PlayerArchive->CurrentTutorialKey(), OnMiss::Quiet) != nullptr;
}

}  // namespace core

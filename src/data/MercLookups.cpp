#include "src/data/MercLookups.h"

#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/MercSkillData.h"
#include "src/data/MercStarData.h"

namespace data {

std::shared_ptr<MercStarData> GetMercStarData(const std::string& id, bool notAllowNull) {
    return MercStarData::GetData(id, notAllowNull);
}

std::shared_ptr<MercSkillData> GetMercSkillData(const MercData& merc, bool notAllowNull) {
    return core::GameHelper::Instance().GetMercSkillData(merc.Skill, notAllowNull);
}

}  // namespace data

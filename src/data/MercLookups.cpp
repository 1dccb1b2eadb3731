/*
 * Forwards mercenary lookups to the star record's factory and the facade's skill table, passing
 * the caller's miss handling through; the skill is found by the record's Skill id.
 */
#include "src/data/MercLookups.h"

#include "src/core/FacadeHooks.h"
#include "src/data/MercData.h"
#include "src/data/MercSkillData.h"
#include "src/data/MercStarData.h"

namespace data {

std::shared_ptr<MercStarData> GetMercStarData(const std::string& id, core::OnMiss onMiss) {
    return MercStarData::GetData(id, onMiss);
}

std::shared_ptr<MercSkillData> GetMercSkillData(const MercData& merc, core::OnMiss onMiss) {
    return core::FacadeHooks::GetMercSkillData(merc.Skill, onMiss);
}

}  // namespace data

#pragma once
// The facade's derived mercenary lookups.

#include <memory>
#include <string>
#include "src/core/OnMiss.h"

namespace data {

class MercData;
class MercSkillData;
class MercStarData;

/// The mercenary-star record of `id` (see MercStarData::GetData).
std::shared_ptr<MercStarData> GetMercStarData(const std::string& id, core::OnMiss onMiss);
/// The skill row named by the mercenary's Skill; a miss logs unless `onMiss` is Quiet.
std::shared_ptr<MercSkillData> GetMercSkillData(const MercData& merc, core::OnMiss onMiss);

}  // namespace data

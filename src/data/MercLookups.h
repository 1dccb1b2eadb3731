#pragma once
// The facade's derived mercenary lookups.

#include <memory>
#include <string>

namespace data {

class MercData;
class MercSkillData;
class MercStarData;

/// The mercenary-star record of `id` (see MercStarData::GetData).
std::shared_ptr<MercStarData> GetMercStarData(const std::string& id, bool notAllowNull);
/// The skill row named by the mercenary's Skill; a miss logs only when `notAllowNull` is set.
std::shared_ptr<MercSkillData> GetMercSkillData(const MercData& merc, bool notAllowNull);

}  // namespace data

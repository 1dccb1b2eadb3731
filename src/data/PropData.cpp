/*
 * Loads an item kind and finds the normal levels that always drop it. CollectProduceLevels matches
 * on ID, so LoadData has to run first; loading again does not refresh the collected levels.
 */
#include "src/data/PropData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/LevelData.h"
#include "src/data/TableRow.h"

namespace data {

void PropData::LoadData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    DBName = GetText(row, "Name");
    PropType = GetInt(row, "PropType");
    Star = GetInt(row, "Star");
    Sprite = GetText(row, "Sprite");
    Param = GetInt(row, "Param");
}

std::string PropData::Name() const { return core::Localize(DBName); }

bool PropData::IsPropCoin(const std::string& id) { return id == PropIDCoin; }

void PropData::CollectProduceLevels(const LevelMap& levelDatas) {
    // Cleared before the empty-id return, so a record without an id ends with no levels instead of
    // old ones.
    produceLevels_.Clear();
    if (ID.empty()) return;  // an empty must-drop cell would otherwise match
    for (const auto& [key, level] : levelDatas) {
        if (!level || !level->LevelTypeIsNormal()) continue;
        // The three tests are joined, so a level naming this item in two slots is added once.
        if (level->MustDrop1 == ID || level->MustDrop2 == ID || level->MustDrop3 == ID) produceLevels_.Add(key, level);
    }
}

std::string PropData::ToString() const {
    return engine::Format("ID={0} Name={1} PropType={2} Star={3} Sprite={4} Param={5}", ID, Name(), PropType, Star,
                          Sprite, Param);
}

}  // namespace data

#include "src/data/WeaponFragmentData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

namespace data {

void WeaponFragmentData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    WeaponID = GetText(row, "WeaponID");
    Sale = GetInt(row, "Sale");
    Amount = GetInt(row, "Amount");
}

std::string WeaponFragmentData::SaleSourceText() const {
    switch (Sale) {
        case 0: return "不可购买";
        case 1: return "商店";
        case 2: return "战役模式";
        case 3: return "无尽模式";
        default: return core::Localize("TIP_UNKNOWN");
    }
}

std::string WeaponFragmentData::ToString() const {
    return engine::Format("ID={0} WeaponID={1} Sale={2} Amount={3}", ID, WeaponID, Sale, Amount);
}

}  // namespace data

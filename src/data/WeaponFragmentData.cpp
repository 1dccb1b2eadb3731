/*
 * Reads a weapon fragment's row and writes its text form through one shared field table, and turns
 * the sale code into a display text.
 */
#include "src/data/WeaponFragmentData.h"

#include <nlohmann/json.hpp>

#include "src/core/Localize.h"
#include "src/data/Fields.h"

namespace data {

namespace {

using R = WeaponFragmentData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"ID", &R::ID},
    {"WeaponID", &R::WeaponID},
    {"Sale", &R::Sale},
    {"Amount", &R::Amount},
};

}  // namespace

void WeaponFragmentData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

// The four known sources return fixed texts whatever the language; only other codes, negative ones
// included, go through localization.
std::string WeaponFragmentData::SaleSourceText() const {
    switch (Sale) {
        case 0: return "不可购买";
        case 1: return "商店";
        case 2: return "战役模式";
        case 3: return "无尽模式";
        default: return core::Localize("TIP_UNKNOWN");
    }
}

std::string WeaponFragmentData::ToString() const { return RowFields::Text(*this, kFields); }

}  // namespace data

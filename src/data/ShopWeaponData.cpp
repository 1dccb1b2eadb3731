/*
 * Reads a shop row cell by cell and decides from the player's archive whether its weapon is
 * offered. SetData settles the condition that IsOnSale later switches on.
 */
#include "src/data/ShopWeaponData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/FacadeHooks.h"
#include "src/data/TableRow.h"

namespace data {

void ShopWeaponData::SetData(const nlohmann::json& row) {
    WeaponID = GetText(row, "WeaponID");
    PriceType = GetText(row, "PriceType");
    Price = GetInt(row, "Price");
    const int cond = GetInt(row, "SaleCond");
    // A cell of 0, 7 or nothing gives None, which IsOnSale answers with true.
    SaleCond = cond == 1 ? ShopSaleCond::SaleOwner : cond == 2 ? ShopSaleCond::SaleLevel : ShopSaleCond::None;
    SaleCondAr = GetInt(row, "SaleCondAr");
}

std::string ShopWeaponData::ToString() const {
    return engine::Format(" WeaponID={0} PriceType={1} Price={2} SaleCond={3} SaleCondAr={4}", WeaponID, PriceType,
                          Price, SaleCond, SaleCondAr);
}

bool ShopWeaponData::IsOnSale() const {
    const auto& archive = core::FacadeHooks::PlayerArchive();
    switch (SaleCond) {
        case ShopSaleCond::SaleLevel:
            // Without an archive or role data the offer stays hidden. With SaleCondAr 10, level 10
            // passes and level 9 does not.
            return archive && archive->RoleData() && archive->RoleData()->RoleLevel >= SaleCondAr;
        case ShopSaleCond::SaleOwner:
            return archive && archive->HasWeapon(WeaponID, true);
        case ShopSaleCond::None:
            break;
    }
    return true;
}

}  // namespace data

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/EnumRegistry.h"

namespace data {

/// When the shop offers a weapon.
enum class ShopSaleCond { None = 0, SaleOwner = 1, SaleLevel = 2 };

/// A weapon on sale, a row of "Datas/bin_weapons_shop".
class ShopWeaponData {
public:
    /// The star weapon id on sale; the container key.
    std::string WeaponID;
    /// Item id of the price's currency.
    std::string PriceType;
    /// Price in that currency.
    int Price = 0;
    /// Condition of the offer (1 owner, 2 level, anything else none).
    ShopSaleCond SaleCond = ShopSaleCond::None;
    /// The condition's argument.
    int SaleCondAr = 0;

    /// Reads one table row.
    void SetData(const nlohmann::json& row);
    /// " WeaponID=.. PriceType=.. Price=.. SaleCond=.. SaleCondAr=..".
    std::string ToString() const;
    /// The player may see the offer: no condition, the role level reached, or a weapon of the
    /// same base owned (hidden weapons not counted).
    bool IsOnSale() const;
};

}  // namespace data

LS_ENUM(data::ShopSaleCond, None, SaleOwner, SaleLevel);

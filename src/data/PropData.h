#pragma once
// One item kind of "Datas/bin_props": currencies, battle items, sweep tickets, weapon parts,
// equipment materials and mercenary experience cards. Also the fixed ids code names items by.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/core/Dic.h"

namespace data {

class LevelData;

/// An item kind.
class PropData {
public:
    /// Grenade.
    static constexpr const char* PropIDGrenade = "61001";
    /// Rocket.
    static constexpr const char* PropIDRpg = "61002";
    /// Aid kit.
    static constexpr const char* PropIDAid = "62001";
    /// Revive.
    static constexpr const char* PropIDRevive = "62002";
    /// Sweep ticket.
    static constexpr const char* PropIDRake = "62003";
    /// Energy.
    static constexpr const char* PropIDEnergy = "63001";
    /// Coin.
    static constexpr const char* PropIDCoin = "63002";
    /// Diamond.
    static constexpr const char* PropIDDiamond = "63003";
    /// Experience.
    static constexpr const char* PropIDExp = "63004";
    /// Hot-sale diamond, a currency of its own.
    static constexpr const char* PropIDHotDiamond = "99999996";
    /// Mercenary experience card, first kind.
    static constexpr const char* PropIDMercExpCard1 = "66101";
    /// Mercenary experience card, second kind.
    static constexpr const char* PropIDMercExpCard2 = "66102";
    /// Mercenary experience card, third kind.
    static constexpr const char* PropIDMercExpCard3 = "66103";

    /// Levels by id, in the order they were collected.
    using LevelMap = core::Dic<std::string, std::shared_ptr<LevelData>>;

    /// Item id; the table's key.
    std::string ID;
    /// Localization key of the name.
    std::string DBName;
    /// Item kind: 1 and 2 items, 4 and 5 parts.
    int PropType = 0;
    /// Quality grade (1 in a new record; 0 when a row lacks the column).
    int Star = 1;
    /// Icon sprite name.
    std::string Sprite;
    /// A number for the item's user (the experience of one mercenary card).
    int Param = 0;

    /// Reads one table row.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for readers that call every record the same way.
    void SetData(const nlohmann::json& row) { LoadData(row); }

    /// Localized name.
    std::string Name() const;
    /// True for the coin id.
    static bool IsPropCoin(const std::string& id);
    /// PropType 1 or 2: listed on the warehouse's item page.
    bool IsItemProp() const { return PropType == 1 || PropType == 2; }
    /// PropType 4 or 5: listed on the warehouse's part page.
    bool IsPartProp() const { return PropType == 4 || PropType == 5; }
    /// PropType 5.
    bool IsPropType5() const { return PropType == 5; }

    /// The normal levels that always drop this item (filled by CollectProduceLevels).
    const LevelMap& ProduceLevels() const { return produceLevels_; }
    /// Refills ProduceLevels from the normal levels whose must-drop items name this id.
    void CollectProduceLevels(const LevelMap& levelDatas);

    /// "ID=.. Name=.. PropType=.. Star=.. Sprite=.. Param=..".
    std::string ToString() const;

private:
    LevelMap produceLevels_;
};

}  // namespace data

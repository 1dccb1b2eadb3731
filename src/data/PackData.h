#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One gift pack of "Datas/bin_packs": a cash pack bought through a pay item, or a diamond pack.
class PackData {
public:
    /// Pack id; the key in the facade's dictionary.
    std::string ID;
    /// Localization key of the shop name.
    std::string mName;
    /// Localization key of the plain name used in analytics texts.
    std::string mNamePlain;
    /// Sprite name of the cover.
    std::string Sprite;
    /// 0: cash pack; any other value: diamond pack.
    int PriceType = 0;
    /// Pay id of a cash pack.
    std::string PayID;
    /// Diamonds a diamond pack costs.
    int Price = 0;
    /// Contents of a diamond pack, in pairs.
    std::string Item1;
    /// Amount of Item1.
    int Item1Amount = 0;
    /// Second content item.
    std::string Item2;
    /// Amount of Item2.
    int Item2Amount = 0;
    /// Third content item.
    std::string Item3;
    /// Amount of Item3.
    int Item3Amount = 0;
    /// Fourth content item.
    std::string Item4;
    /// Amount of Item4.
    int Item4Amount = 0;
    /// Fifth content item.
    std::string Item5;
    /// Amount of Item5.
    int Item5Amount = 0;
    /// Sixth content item.
    std::string Item6;
    /// Amount of Item6.
    int Item6Amount = 0;

    /// Reads all columns of one row.
    void SetData(const nlohmann::json& row);
    /// The localized shop name.
    std::string Name() const;
    /// The localized plain name.
    std::string NamePlain() const;
    /// The raw name key.
    const std::string& DBName() const { return mName; }
    /// Stores the raw name key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// The raw plain-name key.
    const std::string& DBNamePlain() const { return mNamePlain; }
    /// Stores the raw plain-name key.
    void SetDBNamePlain(std::string key) { mNamePlain = std::move(key); }
    /// True when the pack is bought with cash (PriceType 0), whatever Price says.
    bool IsCashPack() const { return PriceType == 0; }
    /// Content item of pair `index` (1 to 6); empty text for any other index.
    const std::string& Item(int index) const;
    /// Content amount of pair `index` (1 to 6); 0 for any other index.
    int ItemAmount(int index) const;
    /// All fields with their labels, names localized, for logging.
    std::string ToString() const;
};

}  // namespace data

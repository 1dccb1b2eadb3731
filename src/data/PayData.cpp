/*
 * Keeps a pay item's table values and lets store-supplied texts take their place when shown.
 * SetData writes the table columns only, so the I18n fields keep their contents when a row is read
 * again. Name and Desc fall back from store text to dictionary to table, while PriceDisplay has an
 * order of its own. IsPayId does not look at loaded rows; it knows a fixed range of ids.
 */
#include "src/data/PayData.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/EnumRegistry.h"
#include "engine/Text.h"
#include "src/core/FacadeHooks.h"
#include "src/core/Localize.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/TableRow.h"

LS_ENUM(data::PayData::PayPropType, Coin, Diamond, Weapon, Skin, Prop);

namespace data {

void PayData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    BackendID = GetText(row, "BackendID");
    mName = GetText(row, "Name");
    mDesc = GetText(row, "Desc");
    mPrice = GetInt(row, "Price");
    // The "63002" that a new record holds in its reward ids lasts only until this call replaces
    // it.
    RewardID1 = GetText(row, "RewardID1");
    Amount1 = GetInt(row, "Amount1");
    RewardID2 = GetText(row, "RewardID2");
    Amount2 = GetInt(row, "Amount2");
    RewardID3 = GetText(row, "RewardID3");
    Amount3 = GetInt(row, "Amount3");
    RewardID4 = GetText(row, "RewardID4");
    Amount4 = GetInt(row, "Amount4");
    RewardID5 = GetText(row, "RewardID5");
    Amount5 = GetInt(row, "Amount5");
    RewardID6 = GetText(row, "RewardID6");
    Amount6 = GetInt(row, "Amount6");
}

std::string PayData::Name() const {
    // The table's texts are in one language; the dictionaries hold each pay's in both.
    return I18nName.empty() ? core::LocalizationUtility::GetValueOr("PAY_NAME_" + ID, mName) : I18nName;
}

std::string PayData::Desc() const {
    return I18nDesc.empty() ? core::LocalizationUtility::GetValueOr("PAY_DESC_" + ID, mDesc) : I18nDesc;
}

std::string PayData::PriceDisplay() const {
    // The store text is tested before the loading flag, so a price that is already there is shown
    // even while pay data is loading.
    if (!I18nPriceCurrency.empty()) return I18nPriceCurrency;
    if (core::FacadeHooks::IsPayDataLoading()) return core::Localize("TIP_PRICE_LOADING");
    const std::string format = core::Localize(core::FacadeHooks::IsChannelSP() ? "TIP_BUY_PRICE1" : "TIP_BUY_PRICE2");
    // Always the table price: the store amount is shown only through its own text.
    return engine::Format(format, static_cast<float>(mPrice));
}

const std::string& PayData::RewardID(int index) const {
    static const std::string none;
    switch (index) {
        case 1: return RewardID1;
        case 2: return RewardID2;
        case 3: return RewardID3;
        case 4: return RewardID4;
        case 5: return RewardID5;
        case 6: return RewardID6;
        default: return none;
    }
}

int PayData::Amount(int index) const {
    switch (index) {
        case 1: return Amount1;
        case 2: return Amount2;
        case 3: return Amount3;
        case 4: return Amount4;
        case 5: return Amount5;
        case 6: return Amount6;
        default: return 0;
    }
}

bool PayData::IsPayId(std::string_view id) {
    // Built once, on the first call, and then shared by later calls. Each id maps to 0, the value
    // the return below asks for.
    static const std::unordered_map<std::string, int> customDic = [] {
        std::unordered_map<std::string, int> dic;
        dic.reserve(18);
        for (int i = 2001; i <= 2018; ++i) dic.emplace(std::to_string(i), 0);
        return dic;
    }();
    const auto it = customDic.find(std::string(id));
    // The whole text has to match: "2001" passes, while "02001", "-1" and the empty text are not
    // in the map.
    return it != customDic.end() && it->second == 0;
}

// The null test must come first, because a string_view cannot be built from a null pointer. The
// explicit string_view selects the other overload; passing id as it is would call this one again
// without end.
bool PayData::IsPayId(const char* id) { return id != nullptr && IsPayId(std::string_view(id)); }

std::string PayData::ToString() const {
    // Price() prefers a store amount that is not 0, whereas PriceDisplay formats mPrice, so the
    // logged number can differ from the displayed one.
    std::string text = engine::Format("ID={0} BackendID={1} Name={2} Desc={3} Price={4}", ID, BackendID, Name(),
                                      Desc(), Price());
    for (int i = 1; i <= 6; ++i)
        text += engine::Format(" RewardID{0}={1} Amount{0}={2}", i, RewardID(i), Amount(i));
    return text;
}

}  // namespace data

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace data {

/// One pay item of a billing table "Datas/bin_pays<sdk>": bought with real money through the host.
class PayData {
public:
    /// What the player lacks, for the confirm-pay dialog.
    enum class PayPropType { Coin = 0, Diamond = 1, Weapon = 2, Skin = 3, Prop = 4 };

    /// Currency codes of the store price conversion.
    static constexpr const char* CURRENCY_CODE_CNY = "CNY";
    /// US dollar.
    static constexpr const char* CURRENCY_CODE_USD = "USD";
    /// New Taiwan dollar.
    static constexpr const char* CURRENCY_CODE_TWD = "TWD";
    /// Hong Kong dollar.
    static constexpr const char* CURRENCY_CODE_HKD = "HKD";
    /// Indian rupee.
    static constexpr const char* CURRENCY_CODE_INR = "INR";
    /// Marks an offer that cannot be bought.
    static constexpr const char* PayIDNone_Invalid = "-1";
    /// Marks an offer that is free.
    static constexpr const char* PayIDNone_Free = "";
    /// 500 diamonds for 5.00.
    static constexpr const char* PayID1_Diamod500_Y500 = "2001";
    /// 1200 diamonds for 10.00.
    static constexpr const char* PayID2_Diamod1200_Y1000 = "2002";
    /// 2580 diamonds for 20.00.
    static constexpr const char* PayID3_Diamod2580_Y2000 = "2003";
    /// 4350 diamonds for 29.00.
    static constexpr const char* PayID4_Diamod4350_Y2900 = "2004";
    /// 68888 coins for 10.00.
    static constexpr const char* PayID5_Coin68888_Y1000 = "2005";
    /// 288888 coins for 29.00.
    static constexpr const char* PayID6_Coin288888_Y2900 = "2006";
    /// The month card for 30.00.
    static constexpr const char* PayID7_MonthCard_Y3000 = "2007";
    /// One-key reward for 20.00.
    static constexpr const char* PayID8_OneKeyReward_Y2000 = "2008";
    /// Revive for 5.00.
    static constexpr const char* PayID9_Revive_Y500 = "2009";
    /// Newbie pack for 0.10.
    static constexpr const char* PayID10_Newbie_Y10 = "2010";
    /// Super pack for 29.00.
    static constexpr const char* PayID11_Super_Y2900 = "2011";
    /// Supply pack for 20.00.
    static constexpr const char* PayID12_Supply_Y2000 = "2012";
    /// S-weapon offer for 18.00.
    static constexpr const char* PayID13_SWeapon_Y1800 = "2013";
    /// S-mercenary offer for 25.00.
    static constexpr const char* PayID14_SMerc_Y2500 = "2014";
    /// One-key maximum level for 18.00.
    static constexpr const char* PayID15_OneKeyMaxLevel_Y1800 = "2015";
    /// PT pack for 99.00.
    static constexpr const char* PayID16_PT_Y9900 = "2016";
    /// Deluxe pack for 128.00; the reference item for store currency reports.
    static constexpr const char* PayID17_Deluxe_Y12800 = "2017";
    /// Senior pack for 58.00.
    static constexpr const char* PayID18_Senior_Y5800 = "2018";

    /// Pay id; the key in its table's dictionary.
    std::string ID = "2001";
    /// Id at the payment backend; kept for the text form.
    std::string BackendID = "2001";
    /// Display name as plain text.
    std::string mName;
    /// Store-supplied name; replaces mName when not empty.
    std::string I18nName;
    /// Description as plain text.
    std::string mDesc;
    /// Store-supplied description; replaces mDesc when not empty.
    std::string I18nDesc;
    /// Table price in hundredths of the currency unit.
    int mPrice = 0;
    /// Store-supplied price amount; replaces mPrice when not 0.
    int I18nPriceAmountMicros = 0;
    /// Store-supplied price text; when set it is the whole price display.
    std::string I18nPriceCurrency;
    /// Store-supplied currency code.
    std::string I18nPriceCurrencyCode;
    /// Store-supplied price prefix.
    std::string I18nPricePrefix;
    /// Reward pairs granted by the purchase, in order.
    std::string RewardID1 = "63002";
    /// Amount of the first reward.
    int Amount1 = 0;
    /// Second reward item.
    std::string RewardID2 = "63002";
    /// Amount of the second reward.
    int Amount2 = 0;
    /// Third reward item.
    std::string RewardID3 = "63002";
    /// Amount of the third reward.
    int Amount3 = 0;
    /// Fourth reward item.
    std::string RewardID4 = "63002";
    /// Amount of the fourth reward.
    int Amount4 = 0;
    /// Fifth reward item.
    std::string RewardID5 = "63002";
    /// Amount of the fifth reward.
    int Amount5 = 0;
    /// Sixth reward item.
    std::string RewardID6 = "63002";
    /// Amount of the sixth reward.
    int Amount6 = 0;

    /// Reads the table columns of one row; a missing reward id reads as empty text.
    void SetData(const nlohmann::json& row);
    /// The store name when there is one, else the text of "PAY_NAME_<ID>", else the table name.
    std::string Name() const;
    /// The store description when there is one, else the text of "PAY_DESC_<ID>", else the table description.
    std::string Desc() const;
    /// The store price amount when not 0, else the table price.
    int Price() const { return I18nPriceAmountMicros != 0 ? I18nPriceAmountMicros : mPrice; }
    /// The price text: the store text, the loading text, or the table price in the price format.
    std::string PriceDisplay() const;
    /// Sets the table name.
    void SetDBName(std::string value) { mName = std::move(value); }
    /// Sets the table description.
    void SetDBDesc(std::string value) { mDesc = std::move(value); }
    /// Sets the table price.
    void SetDBPrice(int value) { mPrice = value; }
    /// Reward item id of pair `index` (1 to 6); empty text for any other index.
    const std::string& RewardID(int index) const;
    /// Reward amount of pair `index` (1 to 6); 0 for any other index.
    int Amount(int index) const;

    /// True exactly for the pay ids "2001" to "2018".
    static bool IsPayId(std::string_view id);
    /// Null gives false.
    static bool IsPayId(const char* id);

    /// Id, names, price and rewards, for logging.
    std::string ToString() const;
};

}  // namespace data

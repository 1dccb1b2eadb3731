#pragma once
// One record of the game's tunable switches: poster orders and looks, trigger-point gates,
// button texts and the payment type. The built-in default record is a new record, so the
// member initialisers below are the game's effective settings.

#include <string>
#include <vector>

namespace platform {

/// The switches in force for one version range.
class CloudTriggerData {
public:
    // Poster id of each pay offer inside the order texts.
    static constexpr const char* S50_PayID3_Diamod2580_InCloud = "1";
    static constexpr const char* S51_PayID4_Diamod4350_InCloud = "2";
    static constexpr const char* S52_PayID6_Coin288888_InCloud = "3";
    static constexpr const char* S53_PayID7_MonthCard_InCloud = "4";
    static constexpr const char* S54_PayID10_Newbie_InCloud = "5";
    static constexpr const char* S55_PayID11_Super_InCloud = "6";
    static constexpr const char* S56_PayID12_Supply_InCloud = "7";
    static constexpr const char* S57_PayID13_SWeapon_InCloud = "8";
    static constexpr const char* S58_PayID14_SMerc_InCloud = "9";
    static constexpr const char* S59_PayID16_PT_InCloud = "10";
    static constexpr const char* S60_PayID17_Deluxe_InCloud = "11";
    static constexpr const char* S61_PayID18_Senior_InCloud = "12";

    /// Shown in the log text only; the lookup does not compare it.
    std::string ChannelID = "ALL";
    /// 1 exactly VersionCode, 2 up to it, 3 from it on, any other value every version.
    int VersionType = 0;
    int VersionCode = 0;
    /// Copied into the role record by the main menu when the record came from a cloud list.
    int OpCode = 0;
    /// 0 carrier payments, any other value another channel (see the host bridge).
    int PayType = 1;
    int OpValid1 = 0;
    int OpValid2 = 0;
    int OpValid3 = 0;
    /// Above 0 the pre-battle gift button shows; 2 makes its poster group force-pay.
    int LevelSelectMystical = 0;
    /// "999": every level is a fail-poster level.
    std::string BattleFailLevels = "0";
    /// Levels (decimal text) that are fail-poster levels.
    std::vector<std::string> failLevels;
    /// Above 0 the hero-weapon dialog points at its first weapon not bought; 3 and 2 pick its button text.
    int HeroWeaponFinger = 0;
    /// OK button labels of the three poster looks; blank: the look's localization key.
    std::string BtnTextNormal = "0";
    std::string BtnTextCommercial = "0";
    std::string BtnTextMislead = "0";
    /// Label of the hot-sale buy button; blank: the localized "TIP_BTN_BUY".
    std::string BtnTextHotSellBuy = "0";
    // Poster looks of the pay offers.
    int PayID3_Diamod2580_Skin = 0;
    int PayID4_Diamod4350_Skin = 0;
    int PayID6_Coin288888_Skin = 0;
    int PayID7_MonthCard_Skin = 0;
    int PayID10_Newbie_Skin = 0;
    int PayID11_Super_Skin = 0;
    int PayID12_Supply_Skin = 0;
    int PayID13_SWeapon_Skin = 0;
    int PayID14_SMerc_Skin = 0;
    /// Look of the card choice's buy-all offer.
    int PayID8_OneKeyReward_Skin = 0;
    // Poster orders of the trigger points: poster ids joined by "-".
    std::string S1_Main_GameStart_Order = "4-11-12";
    std::string S2_Main_BattleBack_Order = "4-11-12";
    std::string S3_Shop_Enter_Order = "0";
    std::string S4_Warehouse_Enter_Order = "0";
    std::string S5_Team_Enter_Order = "0";
    std::string S6_BuyDiamond_Enter_Coin_Order = "0";
    std::string S6_BuyDiamond_Enter_Diamond_Order = "0";
    std::string S7_FlipCard_Enter_Order = "0";
    std::string S8_LevelSelect_Enter_Order = "0";
    std::string S10_Battle_NoProp_Order = "7";
    std::string S11_Uncharted_Enter_Order = "0";
    std::string S12_Dungeon_Enter_Order = "0";
    std::string S13_GameOver_Lose_Order = "0";
    std::string S14_GameReady_PowerLack_Order = "0";
    std::string S20_LevelSelect_Mystical_Order = "0";
    std::string S21_No_Coin_Order = "3";
    std::string S22_No_Diamond_Order = "2";
    std::string S50_PayID3_Diamod2580_Order = "1";
    std::string S51_PayID4_Diamod4350_Order = "2";
    std::string S52_PayID6_Coin288888_Order = "3";
    std::string S53_PayID7_MonthCard_Order = "4";
    std::string S54_PayID10_Newbie_Order = "5";
    std::string S55_PayID11_Super_Order = "6";
    std::string S56_PayID12_Supply_Order = "7";
    std::string S57_PayID13_SWeapon_Order = "8";
    std::string S58_PayID14_SMerc_Order = "9";
    std::string S59_PayID16_PT_Order = "10";
    std::string S60_PayID17_Deluxe_Order = "11";
    std::string S61_PayID18_Senior_Order = "12";
    /// 1 lets trigger points S59, S60 and S61 fire.
    int PTEnable = 1;
    int DeluxeEnable = 1;
    int SeniorEnable = 1;
    /// 0: the card choice comes before the win panel; any other value: the win panel at once.
    int ChooseCardEnable = 0;
    /// "0" the hint's own level, "1" no hint, any other text that level id.
    std::string CloseTutorialLevelID = "0";
    /// 1: the contact page shows the QQ group, else the phone.
    int QQunEnable = 0;
    /// Above 0 and above the app's version: the main menu shows its version notice.
    int LatestVersionCode = 0;

    /// The version filter of VersionType against `version`.
    bool IsVersionValid(int version) const;
    bool PTEnableIs1() const { return PTEnable == 1; }
    bool DeluxeEnableIs1() const { return DeluxeEnable == 1; }
    bool SeniorEnableIs1() const { return SeniorEnable == 1; }
    bool QQunEnableIs1() const { return QQunEnable == 1; }
    bool LevelSelectMysticalIs2() const { return LevelSelectMystical == 2; }
    bool LevelSelectMysticalEnabled() const { return LevelSelectMystical > 0; }
    bool HeroWeaponFingerEnabled() const { return HeroWeaponFinger > 0; }
    /// True when the battle-win screen offers the card choice.
    bool ChooseCardDisabled() const { return ChooseCardEnable == 0; }
    /// LatestVersionCode is set and above `version`.
    bool HasNewerVersion(int version) const { return LatestVersionCode > 0 && version < LatestVersionCode; }
    /// BattleFailLevels is "999", or the level's decimal text is one of failLevels.
    bool IsBattleFailLevel(int level) const;
    /// The soft-tutorial level: `ownLevelId` for "0", empty for "1", else CloseTutorialLevelID.
    std::string GetCloseTutorialLevelId(const std::string& ownLevelId) const;
    /// BtnTextHotSellBuy, or the localized "TIP_BTN_BUY" when it is blank.
    std::string GetHotSellBuyButtonText() const;
    /// "ChannelID=.. OpCode=.. PayType=.. OpValid1=.. OpValid2=.. OpValid3=.. BattleFailLevels=.. HeroWeaponFinger=..".
    std::string ToString() const;
};

}  // namespace platform

#pragma once
// Why an item is taken (ObtainMethodType) or given (ObtainMethodType2). The reason feeds the
// analytics texts and decides whether coins and diamonds count as free income.

namespace core {

/// Reason of a cost.
enum class ObtainMethodType {
    MercLevelUp = 0,
    EquipLevelUp = 1,
    WeaponLevelUp = 2,
    WeaponStarUp = 3,
    RakeLevel = 4,
    LotterySingle = 5,
    LotteryAdv = 6,
    FragmentExchange = 7,
    StartBattle = 8,
    ContinueDungeon = 9,
    ShopBuy = 10,
    PackBuy = 11,
    EnergyBuy = 12,
    CoinBuy = 13,
    PropBuy = 14,
    Battle = 15
};

/// Reason of a gain.
enum class ObtainMethodType2 {
    CostCashBuyPoster = 0,
    CostCashBuyPack = 1,
    CostCashBuyDiamond = 2,
    CostCashBuyCoin = 3,
    CostCashBuyMagic = 4,
    CostCashRevive = 5,
    CostCashOneKeyMax = 6,
    CostCoinBuy = 7,
    CostDiamondBuy = 8,
    CostDiamondBuyPack = 9,
    GateRewardRake = 10,
    GateReward = 11,
    DungeonReward = 12,
    UnchartedReward = 13,
    SellWeapon = 14,
    DailyRewardFree = 15,
    DailyRewardVip = 16,
    DailyRewardMonthCard = 17,
    LotteryRewardSingle = 18,
    LotteryRewardAdv = 19,
    RedeemReward = 20,
    TaskReward = 21,
    VideoADReward = 22,
    OneTimeRewardVip = 23,
    FragmentExchange = 24,
    BattleKillReward = 25,
    ChooseCardReward = 26
};

}  // namespace core

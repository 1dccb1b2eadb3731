// The facade's reward dispatch: every gain and cost of an item id goes through GetReward and
// LostReward, which change the archive in place and raise the facade's events.

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/core/GameHelperGrant.h"
#include "src/core/GlobalSetting.h"
#include "src/core/SaturatingCount.h"
#include "src/core/Sounds.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/data/PayData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RewardData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/platform/AnalyseUtil.h"

namespace core {
namespace {

using data::PropData;

// The amount as stored, without making a record for an item the player never had.
int StoredAmount(const archive::PlayerArchive& pa, const std::string& id) {
    // Find gives a pointer to the stored shared pointer, so both levels are tested. A missing
    // entry and an entry with a null record both count as 0.
    if (const auto* record = pa.PropDatas().Find(id); record != nullptr && *record != nullptr) return (*record)->Amount;
    return 0;
}

// Why the grant dispatch cannot give the goods, or empty when it can. A purchase asks before it
// takes any money, so goods that would not arrive cost nothing.
std::string GrantRefusal(const GameHelper& gh, const archive::PlayerArchive& pa, const std::string& goodsId) {
    // These three kinds are accepted before the role record is looked at, because the numbering
    // rule below concerns only weapons and mercenaries. The empty string returned here means the
    // goods can be granted.
    if (gh.PropDataDic.ContainsKey(goodsId) || gh.WeaponFragmentDataDic.ContainsKey(goodsId) ||
        gh.PlayerSkinDataDic.ContainsKey(goodsId))
        return {};
    if (!gh.WeaponStarDataDic.ContainsKey(goodsId) && data::MercStarData::GetData(goodsId, OnMiss::Quiet) == nullptr)
        return "no prop, fragment, weapon, skin or mercenary has that id";
    // A new weapon or mercenary record is numbered from the role record's counter.
    if (pa.RoleData() == nullptr) return "there is no role record to number a new record";
    return {};
}

// A prop of the table: the currencies, the battle props and the rest, each with its own event.
void GrantProp(GameHelper& gh, archive::PlayerArchive& pa, const PropData& prop, const std::string& idValue, int amount,
               ObtainMethodType2 obtainMethodType2) {
    if (idValue == PropData::PropIDExp) {
        // The experience multiplier applies only above 1, so 0, 1 or a missing settings object
        // leaves the amount as it is. With AddExpToRole at 3, an amount of 100 becomes 300. The
        // product is formed in long long so that it cannot overflow int before ClampCount narrows
        // it.
        const GlobalSetting* switches = GlobalSetting::Instance();
        if (switches != nullptr && switches->AddExpToRole > 1)
            amount = ClampCount(static_cast<long long>(amount) * switches->AddExpToRole, idValue);
        pa.AddExp(amount);
        gh.OnPlayerInfoChanged.Raise();
    } else if (idValue == PropData::PropIDCoin) {
        pa.AddCoin(amount);
        sounds::Play(sounds::kCoin);
        // FreeCoin follows only the gains that ObtainMethodType2Valid accepts: 100 coins for
        // TaskReward raise both the balance and FreeCoin, while 100 for BattleKillReward raise the
        // balance alone. The role record is tested here because GetReward asked only for the
        // Player part.
        if (GameHelper::ObtainMethodType2Valid(obtainMethodType2) && pa.RoleData() != nullptr)
            pa.RoleData()->FreeCoin = AddCount(pa.RoleData()->FreeCoin, amount, "FreeCoin");
        // The report is sent after AddCoin, so the last argument is the balance that includes this
        // gain.
        platform::AnalyseUtil::GainCoin(GameHelper::GetObtainReasonText(obtainMethodType2), amount, pa.Coin());
        gh.OnPlayerMoneyChangedEvent.Raise();
    } else if (idValue == PropData::PropIDDiamond) {
        pa.AddDiamond(amount);
        sounds::Play(sounds::kDiamond);
        // This is the same split as for coins: the balance has already grown, and FreeDiamond
        // grows only for an accepted reason and with a role record present.
        if (GameHelper::ObtainMethodType2Valid(obtainMethodType2) && pa.RoleData() != nullptr)
            pa.RoleData()->FreeDiamond = AddCount(pa.RoleData()->FreeDiamond, amount, "FreeDiamond");
        platform::AnalyseUtil::GainCoin(GameHelper::GetObtainReasonText(obtainMethodType2), amount, pa.Diamond());
        gh.OnPlayerMoneyChangedEvent.Raise();
    } else if (idValue == PropData::PropIDEnergy) {
        pa.AddEnergy(amount);
        gh.OnPlayerMoneyChangedEvent.Raise();
    } else if (idValue == PropData::PropIDHotDiamond) {
        pa.AddHotDiamond(amount);
        gh.OnPlayerMoneyChangedEvent.Raise();
    } else if (idValue == PropData::PropIDGrenade) {
        pa.AddGrenadeCount(amount);
        gh.OnBattlePropChanged.Raise();
    } else if (idValue == PropData::PropIDRpg) {
        pa.AddRpgCount(amount);
        gh.OnBattlePropChanged.Raise();
    } else if (idValue == PropData::PropIDAid) {
        pa.AddAidCount(amount);
        gh.OnBattlePropChanged.Raise();
    } else if (idValue == PropData::PropIDRevive) {
        pa.AddReviveCount(amount);
        gh.OnBattlePropChanged.Raise();
    } else if (idValue == PropData::PropIDMercExpCard1 || idValue == PropData::PropIDMercExpCard2 ||
               idValue == PropData::PropIDMercExpCard3) {
        // The mercenary experience cards are stored by id like ordinary props, but listeners of
        // OnPlayerInfoChanged are told instead of those of the prop events. They need this branch
        // ahead of the general one.
        pa.AddPropCount(idValue, amount);
        gh.OnPlayerInfoChanged.Raise();
    } else {
        // Props without a branch of their own are stored under their id. The kind decides the
        // event: part is tested before item, and a prop that is neither is announced as a battle
        // prop.
        pa.AddPropCount(idValue, amount);
        if (prop.IsPartProp())
            gh.RoleOpTypeChangedEvent.Raise(RoleOpType::PartAddRemove);
        else if (prop.IsItemProp())
            gh.RoleOpTypeChangedEvent.Raise(RoleOpType::PropAddRemove);
        else
            gh.OnBattlePropChanged.Raise();
    }
}

}  // namespace

// The tables are asked in a fixed order: props, fragments, weapons, skins, mercenaries. The first
// one that knows the id handles the grant and returns, so an id present in two tables is granted
// by the earlier one. An id found in none changes nothing. Only the weapon branch fills seqId.
void GameHelper::GetReward(const std::string& idValue, int amount, int level, ObtainMethodType2 obtainMethodType2,
                           std::string& seqId) {
    // The output is emptied before any early return, so a caller that reuses its string does not
    // read the id of a previous grant. For the same reason seqId must not be the same string
    // object as idValue.
    seqId.clear();
    if (amount == 0) return;
    if (amount < 0) {
        engine::Log::Error("GetReward: negative amount refused, id=" + idValue + " amount=" + std::to_string(amount));
        return;
    }
    if (!ArchiveLoaded(*this, "GetReward", ArchivePart::Player, engine::LogLevel::Error,
                       ", id=" + idValue + " is not granted"))
        return;
    archive::PlayerArchive& pa = *PlayerArchive;

    // The test covers the prop table only for existence and kind; which currency or battle counter
    // is changed is decided by id inside GrantProp.
    if (const auto prop = PropDataDic.FindOrNull(idValue)) {
        GrantProp(*this, pa, *prop, idValue, amount, obtainMethodType2);
        return;
    }

    if (WeaponFragmentDataDic.FindOrNull(idValue) != nullptr) {
        // Fragments share the PropDatas store with props, which is why StoredAmount can answer for
        // both in TryLostReward.
        pa.AddPropCount(idValue, amount);
        RoleOpTypeChangedEvent.Raise(RoleOpType::FragmentAddRemove);
        return;
    }

    if (const auto weapon = WeaponStarDataDic.FindOrNull(idValue)) {
        // An amount above 1 is not multiplied out: 5 logs a warning and still adds one weapon.
        // Callers that need several must call once for each, as GrantPayUnits does.
        if (amount > 1) engine::Log::Warning("每次只能添加1把武器!" + std::to_string(amount));
        seqId = pa.AddWeapon(idValue, 1, level);
        // No record, no success: nothing is counted and nobody is told of a weapon that is not there.
        if (seqId.empty()) {
            engine::Log::Error("GetReward: weapon " + idValue + " could not be added");
            return;
        }
        // Weapon rows can lack their base data, in which case the id stands in for the name in the
        // statistics key.
        const std::string name = weapon->WeaponBaseData != nullptr ? weapon->WeaponBaseData->Name() : idValue;
        platform::AnalyseUtil::CountEventWeapon(name + "获得次数");
        // This event is raised for a weapon gained by any route through GetReward, rewards
        // included, so a listener cannot take it as proof that something was paid.
        BuyWeaponSuccessEvent.Raise(BuyType::WeaponBuy);
        RoleOpTypeChangedEvent.Raise(RoleOpType::WeaponAddRemove);
        return;
    }

    if (const auto skin = PlayerSkinDataDic.FindOrNull(idValue)) {
        platform::AnalyseUtil::CountEventSkin(skin->Name() + "获得次数");
        // Unlike weapons and mercenaries, a skin is passed on with its full amount.
        pa.AddSkin(idValue, amount);
        BuyWeaponSuccessEvent.Raise(BuyType::SkinBuy);
        RoleOpTypeChangedEvent.Raise(RoleOpType::SkinAddRemove);
        return;
    }

    if (const auto merc = data::MercStarData::GetData(idValue, OnMiss::Quiet)) {
        if (amount > 1) engine::Log::Warning("每次只能添加1个佣兵!" + std::to_string(amount));
        // The new mercenary's id is only tested for empty and is not copied to seqId. An empty
        // seqId after a grant therefore does not mean that the grant failed.
        if (pa.AddMerc(idValue, 1, level).empty()) {
            engine::Log::Error("GetReward: mercenary " + idValue + " could not be added");
            return;
        }
        const std::string name = merc->MercBaseData != nullptr ? merc->MercBaseData->Name() : idValue;
        platform::AnalyseUtil::CountEventSkin(name + "获得次数");
        BuyWeaponSuccessEvent.Raise(BuyType::MercBuy);
        RoleOpTypeChangedEvent.Raise(RoleOpType::MercAddRemove);
    }
}

// This is the short form for callers that do not need the new record's id: the level is fixed at 1
// and the id is dropped.
void GameHelper::AddPropAmount(const std::string& id, int amount, ObtainMethodType2 obtainMethodType2) {
    std::string seqId;
    GetReward(id, amount, 1, obtainMethodType2, seqId);
}

void GameHelper::AddReward(const std::string& idValue, int amount, ObtainMethodType2 obtainMethodType2,
                           std::string& seqId) {
    GetReward(idValue, amount, 1, obtainMethodType2, seqId);
}

void GameHelper::AddReward(const data::RewardData& reward, ObtainMethodType2 obtainMethodType2) {
    AddPropAmount(reward.goodsID, reward.amount, obtainMethodType2);
}

// Only props and weapon fragments can be taken here. Weapons, skins and mercenaries fall through
// without effect; weapons are removed by RemoveWeapon. The balance is not compared with count, so
// a caller that needs full payment must check first, as TryLostReward and BuyWithCurrency do.
void GameHelper::LostReward(const std::string& propId, int count, ObtainMethodType obtainMethodType) {
    if (count == 0) return;
    if (count < 0) {
        // Taking a negative amount would be a grant through the back door.
        engine::Log::Error("LostReward: negative count refused, id=" + propId + " count=" + std::to_string(count));
        return;
    }
    if (!ArchiveLoaded(*this, "LostReward", ArchivePart::Player, engine::LogLevel::Error,
                       ", id=" + propId + " is not taken"))
        return;
    archive::PlayerArchive& pa = *PlayerArchive;

    if (const auto prop = PropDataDic.FindOrNull(propId)) {
        if (propId == PropData::PropIDExp) {
            return;  // experience is never taken away
        } else if (propId == PropData::PropIDCoin) {
            pa.LostCoin(count);
            // As with gains, the loss is reported after the balance has changed, so pa.Coin() is
            // what remains.
            platform::AnalyseUtil::LostCoin(GetTipsByType(obtainMethodType), count, pa.Coin());
            OnPlayerMoneyChangedEvent.Raise();
        } else if (propId == PropData::PropIDDiamond) {
            pa.LostDiamond(count);
            platform::AnalyseUtil::LostDiamond(GetTipsByType(obtainMethodType), count, pa.Diamond());
            OnPlayerMoneyChangedEvent.Raise();
        } else if (propId == PropData::PropIDEnergy) {
            pa.LostEnergy(count);
            OnPlayerMoneyChangedEvent.Raise();
        } else if (propId == PropData::PropIDGrenade) {
            pa.LostGrenadeCount(count);
            OnBattlePropChanged.Raise();
        } else if (propId == PropData::PropIDRpg) {
            pa.LostRpgCount(count);
            OnBattlePropChanged.Raise();
        } else if (propId == PropData::PropIDAid) {
            pa.LostAidCount(count);
            OnBattlePropChanged.Raise();
        } else if (propId == PropData::PropIDRevive) {
            pa.LostReviveCount(count);
            OnBattlePropChanged.Raise();
        } else {
            // The remaining props mirror the last branch of GrantProp, with the same order of
            // part, item and battle prop, so a gain and a loss of one prop reach the same
            // listeners.
            pa.LostPropCount(propId, count);
            if (prop->IsPartProp()) {
                RoleOpTypeChangedEvent.Raise(RoleOpType::PartAddRemove);
                // Parts of this type also raise the player info event, in addition to the part
                // event and after it.
                if (prop->IsPropType5()) OnPlayerInfoChanged.Raise();
            } else if (prop->IsItemProp()) {
                RoleOpTypeChangedEvent.Raise(RoleOpType::PropAddRemove);
            } else {
                OnBattlePropChanged.Raise();
            }
        }
        return;
    }

    // This is reached only for ids that are not props, since the prop branch returns.
    if (WeaponFragmentDataDic.FindOrNull(propId) != nullptr) {
        pa.LostPropCount(propId, count);
        RoleOpTypeChangedEvent.Raise(RoleOpType::FragmentAddRemove);
    }
}

// Payment is all or nothing: with 5 in stock, a count of 7 returns false and the 5 stay, while a
// count of 5 takes them and returns true.
bool GameHelper::TryLostReward(const std::string& propId, int count, ObtainMethodType obtainMethodType) {
    // A cost of 0 is met before the id or the archive is looked at, so it succeeds even for an
    // item that cannot be spent.
    if (count == 0) return true;
    if (count < 0) {
        engine::Log::Error("TryLostReward: negative count refused, id=" + propId + " count=" + std::to_string(count));
        return false;
    }
    if (!ArchiveLoaded(*this, "TryLostReward", ArchivePart::Player, engine::LogLevel::Error,
                       ", id=" + propId + " is not taken"))
        return false;
    // Only what LostReward really takes can be paid: props other than experience, and fragments.
    const bool takable = (PropDataDic.Find(propId) != nullptr && propId != PropData::PropIDExp) ||
                         WeaponFragmentDataDic.Find(propId) != nullptr;
    if (!takable) {
        engine::Log::Warning("TryLostReward: " + propId + " cannot be spent");
        return false;
    }
    // The stock is compared before LostReward runs, because LostReward returns nothing from which
    // a shortfall could be told.
    if (StoredAmount(*PlayerArchive, propId) < count) return false;
    LostReward(propId, count, obtainMethodType);
    return true;
}

// The order matters: arguments, archive, whether the goods can be granted, then the balance, and
// only then is the price taken and the goods given. Each refusal returns before anything is spent.
// A price of 50 against a balance of 49 returns false with the balance unchanged.
bool GameHelper::BuyWithCurrency(ObtainMethodType obtainMethod, const std::string& id, int diamond,
                                 const std::string& goodsId, int goodsAmount, std::string& seqId) {
    seqId.clear();
    if (diamond < 0 || goodsAmount < 0) {
        engine::Log::Error("BuyWithCurrency: negative price or amount refused, price " + id + "=" +
                           std::to_string(diamond) + " goods " + goodsId + "=" + std::to_string(goodsAmount));
        return false;
    }
    if (!ArchiveLoaded(*this, "BuyWithCurrency", ArchivePart::Player, engine::LogLevel::Error,
                       ", " + goodsId + " is not bought"))
        return false;
    archive::PlayerArchive& pa = *PlayerArchive;
    if (const std::string refusal = GrantRefusal(*this, pa, goodsId); !refusal.empty()) {
        engine::Log::Error("BuyWithCurrency: " + goodsId + " cannot be granted (" + refusal + "), nothing is spent");
        return false;
    }

    ObtainMethodType2 grantReason;
    // IsPropCoin decides what counts as a coin price, and the charge then goes to PropIDCoin
    // rather than to the id that was passed in.
    if (PropData::IsPropCoin(id)) {
        if (pa.Coin() < diamond) return false;
        // With a price of 0 LostReward returns at once, so no spending is reported and the goods
        // are still granted below.
        LostReward(PropData::PropIDCoin, diamond, obtainMethod);
        // The reason follows the currency that paid and travels into GetReward.
        // ObtainMethodType2Valid accepts CostCoinBuy, so diamonds bought with coins also count
        // towards FreeDiamond.
        grantReason = ObtainMethodType2::CostCoinBuy;
    } else if (id == PropData::PropIDDiamond) {
        if (pa.Diamond() < diamond) return false;
        LostReward(PropData::PropIDDiamond, diamond, obtainMethod);
        grantReason = ObtainMethodType2::CostDiamondBuy;
    } else {
        // A price in any other item must not quietly be charged in diamonds.
        engine::Log::Error("BuyWithCurrency: unknown price id " + id + ", " + goodsId + " is not bought");
        return false;
    }
    // LostReward stays silent for a price of 0, and this call makes sure the money listeners are
    // told in that case too.
    OnPlayerMoneyChangedEvent.Raise();
    GetReward(goodsId, goodsAmount, 1, grantReason, seqId);
    return true;
}

bool GameHelper::BuyWithCurrency(ObtainMethodType obtainMethod, const std::string& id, int diamond,
                                 const std::string& goodsId, int goodsAmount) {
    std::string seqId;
    return BuyWithCurrency(obtainMethod, id, diamond, goodsId, goodsAmount, seqId);
}

// This asks the same question as BuyWithCurrency but writes no refusal to the log. It says nothing
// about the price or the balance, and a missing archive gives false.
bool CanGrantItem(const GameHelper& helper, const std::string& goodsId) {
    return helper.PlayerArchive != nullptr && GrantRefusal(helper, *helper.PlayerArchive, goodsId).empty();
}

bool GameHelper::GrantPayRewards(const std::string& payId, ObtainMethodType2 obtainMethodType2) {
    return GrantPayUnits(*this, payId, obtainMethodType2, 1);
}

// Grants the rewards of one pay item units times over. With 3 units, a reward of 100 coins becomes
// one grant of 300, while a weapon is granted in three separate calls. The result tells whether
// the pay item was found, not whether each reward arrived.
bool GrantPayUnits(GameHelper& helper, const std::string& payId, ObtainMethodType2 obtainMethodType2, int units) {
    const auto pay = helper.GetPayData(payId);
    if (pay == nullptr) {
        // The player has paid: a purchase that grants nothing must be visible, never silent.
        engine::Log::Error("GrantPayRewards: no pay item " + payId + ", nothing is granted");
        return false;
    }
    // Reward positions are numbered from 1 to 6. A position with amount 0 needs no test here,
    // because GetReward returns on it.
    for (int index = 1; index <= 6; ++index) {
        const std::string& goodsId = pay->RewardID(index);
        const int amount = pay->Amount(index);
        // A weapon or a mercenary is one record each; any other good is a count, added once.
        const bool oneRecordEach = helper.WeaponStarDataDic.ContainsKey(goodsId) ||
                                   data::MercStarData::GetData(goodsId, OnMiss::Quiet) != nullptr;
        if (oneRecordEach) {
            // GetReward adds a single record per call whatever the amount, so the units have to be
            // looped instead of multiplied. Zero or negative units run no pass.
            for (int unit = 0; unit < units; ++unit) helper.AddPropAmount(goodsId, amount, obtainMethodType2);
        } else if (units > 0) {
            // The product is formed in long long, since a large amount times units could exceed
            // int before it is clamped.
            helper.AddPropAmount(goodsId, ClampCount(static_cast<long long>(amount) * units, goodsId),
                                 obtainMethodType2);
        }
    }
    helper.OnPlayerMoneyChangedEvent.Raise();
    return true;
}

// weaponId only has to be a known weapon, otherwise the call ends quietly. The record itself is
// chosen by seqId alone, and the two are not compared, so the caller must pass a matching pair.
void GameHelper::RemoveWeapon(const std::string& weaponId, const std::string& seqId) {
    if (WeaponStarDataDic.Find(weaponId) == nullptr) return;
    if (!ArchiveLoaded(*this, "RemoveWeapon", ArchivePart::Player, engine::LogLevel::Error,
                       ", " + seqId + " is not removed"))
        return;
    PlayerArchive->RemoveWeapon(seqId);
    BuyWeaponSuccessEvent.Raise(BuyType::WeaponBuy);
    RoleOpTypeChangedEvent.Raise(RoleOpType::WeaponAddRemove);
}

// LostReward uses this text as the spending reason in the statistics. With no default label,
// compilers that check enum switches can point out a new value; until it gets a case it falls to
// the text at the end, as PropBuy does.
std::string GameHelper::GetTipsByType(ObtainMethodType type) {
    switch (type) {
        case ObtainMethodType::MercLevelUp: return "佣兵升级消耗物品";
        case ObtainMethodType::EquipLevelUp: return "装备升级消耗物品";
        case ObtainMethodType::WeaponLevelUp: return "武器升级消耗物品";
        case ObtainMethodType::WeaponStarUp: return "武器进阶消耗物品";
        case ObtainMethodType::RakeLevel: return "关卡扫荡消耗物品";
        case ObtainMethodType::LotterySingle: return "单抽消耗物品";
        case ObtainMethodType::LotteryAdv: return "十连抽消耗物品";
        case ObtainMethodType::FragmentExchange: return "碎片兑换消耗物品";
        case ObtainMethodType::StartBattle: return "开始战斗消耗物品";
        case ObtainMethodType::ContinueDungeon: return "继续副本消耗物品";
        case ObtainMethodType::ShopBuy: return "商店购买消耗物品";
        case ObtainMethodType::PackBuy: return "购买礼包消耗物品";
        case ObtainMethodType::EnergyBuy: return "购买体力消耗物品";
        case ObtainMethodType::CoinBuy: return "购买金币消耗物品";
        case ObtainMethodType::Battle: return "战斗中消耗物品";
        case ObtainMethodType::PropBuy: break;
    }
    return "未知原因";
}

// The counterpart of GetTipsByType for gains, passed to the statistics by GrantProp.
// CostCashBuyCoin has no text of its own and gets the general one.
std::string GameHelper::GetObtainReasonText(ObtainMethodType2 type) {
    switch (type) {
        case ObtainMethodType2::CostCashBuyPoster: return "使用现金购买海报商品";
        case ObtainMethodType2::CostCashBuyPack: return "使用现金购买礼包商品";
        case ObtainMethodType2::CostCashBuyDiamond: return "使用现金购买钻石";
        case ObtainMethodType2::CostCashBuyMagic: return "使用现金购买神秘商品";
        case ObtainMethodType2::CostCashRevive: return "使用现金购买复活";
        case ObtainMethodType2::CostCashOneKeyMax: return "使用现金购买一键满级";
        case ObtainMethodType2::CostCoinBuy: return "使用金币购买物品";
        case ObtainMethodType2::CostDiamondBuy: return "使用钻石购买物品";
        case ObtainMethodType2::CostDiamondBuyPack: return "使用钻石购买礼包";
        case ObtainMethodType2::GateRewardRake: return "闯关扫荡获得奖励物品";
        case ObtainMethodType2::GateReward: return "闯关胜利获得奖励物品";
        case ObtainMethodType2::DungeonReward: return "副本胜利获得奖励物品";
        case ObtainMethodType2::UnchartedReward: return "秘境寻宝获得奖励物品";
        case ObtainMethodType2::SellWeapon: return "出售武器获得物品";
        case ObtainMethodType2::DailyRewardFree: return "签到每日奖励";
        case ObtainMethodType2::DailyRewardVip: return "VIP每日奖励";
        case ObtainMethodType2::DailyRewardMonthCard: return "月卡每日奖励";
        case ObtainMethodType2::LotteryRewardSingle: return "彩票单抽奖励";
        case ObtainMethodType2::LotteryRewardAdv: return "彩票十连抽奖励";
        case ObtainMethodType2::RedeemReward: return "兑换券奖励";
        case ObtainMethodType2::TaskReward: return "普通任务奖励";
        case ObtainMethodType2::VideoADReward: return "视频广告奖励";
        case ObtainMethodType2::OneTimeRewardVip: return "VIP一次性奖励";
        case ObtainMethodType2::FragmentExchange: return "碎片兑换物品";
        case ObtainMethodType2::BattleKillReward: return "战斗杀敌获得奖励";
        case ObtainMethodType2::ChooseCardReward: return "战斗胜利抽卡奖励";
        case ObtainMethodType2::CostCashBuyCoin: break;
    }
    return "未知原因";
}

// GrantProp asks this to decide whether a coin or diamond gain is added to the free counters. The
// listed reasons are kept out, and the rest count. A new reason falls to the default and is
// counted unless it is added to the list.
bool GameHelper::ObtainMethodType2Valid(ObtainMethodType2 type) {
    switch (type) {
        case ObtainMethodType2::CostCashBuyPoster:
        case ObtainMethodType2::CostCashBuyPack:
        case ObtainMethodType2::CostCashBuyDiamond:
        case ObtainMethodType2::CostCashBuyMagic:
        case ObtainMethodType2::CostCashRevive:
        case ObtainMethodType2::CostCashOneKeyMax:
        case ObtainMethodType2::DailyRewardVip:
        case ObtainMethodType2::DailyRewardMonthCard:
        case ObtainMethodType2::OneTimeRewardVip:
        case ObtainMethodType2::BattleKillReward: return false;
        default: return true;
    }
}

}  // namespace core

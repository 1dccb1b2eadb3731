#include "src/rewards/SmartPosterItem.h"

#include "engine/TypeBuilder.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/MonthCardData.h"
#include "src/data/PayData.h"

namespace rewards {

LS_REGISTER_COMPONENT(SmartPosterItem, "rewards.SmartPosterItem") { t.Field("PosterID", &SmartPosterItem::PosterID); }

namespace {

using Role = archive::RoleDataArchive;
// The flags of "2001" .. "2018", in pay id order.
constexpr bool Role::*kFlags[] = {
    &Role::PayID1_Diamod500_HasBuy,    &Role::PayID2_Diamod1200_HasBuy, &Role::PayID3_Diamod2580_HasBuy,
    &Role::PayID4_Diamod4350_HasBuy,   &Role::PayID5_Coin68888_HasBuy,  &Role::PayID6_Coin288888_HasBuy,
    &Role::PayID7_MonthCard_HasBuy,    &Role::PayID8_OneKeyReward_HasBuy, &Role::PayID9_Revive_HasBuy,
    &Role::PayID10_Newbie_HasBuy,      &Role::PayID11_Super_HasBuy,     &Role::PayID12_Supply_HasBuy,
    &Role::PayID13_SWeapon_HasBuy,     &Role::PayID14_SMerc_HasBuy,     &Role::PayID15_OneKeyMaxLevel_HasBuy,
    &Role::PayID16_PT_HasBuy,          &Role::PayID17_Deluxe_HasBuy,    &Role::PayID18_Senior_HasBuy,
};

constexpr const char* kMonthCard = "2007";

// The flag of a pay id, or null for a text that is none of "2001" .. "2018".
bool Role::*FlagOf(const std::string& payId) {
    if (!data::PayData::IsPayId(payId)) return nullptr;
    return kFlags[std::stoi(payId.substr(2)) - 1];
}

Role* RoleRecord() {
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    return player != nullptr ? player->RoleData().get() : nullptr;
}

}  // namespace

void SmartPosterItem::UpdatePayHistory(const std::string& payId) {
    core::GameHelper& helper = core::GameHelper::Instance();
    if (bool Role::*flag = FlagOf(payId); flag != nullptr) {
        if (Role* role = RoleRecord()) role->*flag = true;
        // The month card's own counter raises the pay-history event as well; the last raise is ours.
        if (payId == kMonthCard) helper.AddMonthCardPurchase();
    }
    helper.OnUpdatePayHistory();
}

bool SmartPosterItem::HasBuyHistory(const std::string& payId) {
    bool Role::*flag = FlagOf(payId);
    if (flag == nullptr) return false;
    if (payId == kMonthCard) {
        const core::GameHelper& helper = core::GameHelper::Instance();
        if (helper.PlayerArchive == nullptr || helper.PlayerArchive->RoleMonthCardData() == nullptr) return false;
        const int days = helper.MonthCardData != nullptr ? helper.MonthCardData->DurationDays : 0;
        return helper.PlayerArchive->RoleMonthCardData()->CanDrawCount(days) > 0;
    }
    const Role* role = RoleRecord();
    return role != nullptr && role->*flag;
}

std::string SmartPosterItem::PayIdOf(PayId4Poster posterId) {
    switch (posterId) {
        case PayId4Poster::PayIDNone_Free: return "";
        case PayId4Poster::PayID3_Diamod2580: return "2003";
        case PayId4Poster::PayID4_Diamod4350: return "2004";
        case PayId4Poster::PayID6_Coin288888: return "2006";
        case PayId4Poster::PayID7_MonthCard: return "2007";
        case PayId4Poster::PayID10_Newbie: return "2010";
        case PayId4Poster::PayID11_Super: return "2011";
        case PayId4Poster::PayID12_Supply: return "2012";
        case PayId4Poster::PayID13_SWeapon: return "2013";
        case PayId4Poster::PayID14_SMerc: return "2014";
        case PayId4Poster::PayID16_PT: return "2016";
        case PayId4Poster::PayID17_Deluxe: return "2017";
        case PayId4Poster::PayID18_Senior: return "2018";
        case PayId4Poster::PayIDNone_Invalid: break;
    }
    return "-1";
}

bool SmartPosterItem::HasPosterBuy(PayId4Poster posterId) {
    const int value = static_cast<int>(posterId);
    return value >= 2 && value <= 13 && HasBuyHistory(PayIdOf(posterId));
}

}  // namespace rewards

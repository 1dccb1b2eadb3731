/*
 * Raises one mercenary, either by levels paid for with experience cards and coins or, once its
 * star's top level is reached, by a star paid for with other mercenaries. EnterShow takes the
 * target from the character screen's open slot, and Refresh redraws the stats and both upgrade
 * panels from it. The cost of a level is worked out afresh by QueryLevelUpCost for the display,
 * for the upgrade check and for the button, so all three follow the same rules. Star materials are
 * picked in mercSelectPanel, which holds the selection and calls back to redraw the star panel
 * when it changes.
 */
#include "src/frontend/PanelMercUp.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ProgressBar.h"
#include "src/archive/MercDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/data/PropData.h"
#include "src/frontend/CharInfoViews.h"
#include "src/frontend/CharScreenUtil.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MercDialogs.h"
#include "src/frontend/PanelCharInfo.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelMercUp, "frontend.PanelMercUp") {
    t.Field("mercNameLabel", &PanelMercUp::mercNameLabel);
    t.Field("mercPowerLabel", &PanelMercUp::mercPowerLabel);
    t.Field("mercLevelLabel", &PanelMercUp::mercLevelLabel);
    t.Field("mercExpLabel", &PanelMercUp::mercExpLabel);
    t.Field("mercExpProgress", &PanelMercUp::mercExpProgress);
    t.Field("mercHpLabel", &PanelMercUp::mercHpLabel);
    t.Field("mercDefLabel", &PanelMercUp::mercDefLabel);
    t.Field("mercAttkLabel", &PanelMercUp::mercAttkLabel);
    t.Field("compareHpLabel", &PanelMercUp::compareHpLabel);
    t.Field("compareDefLabel", &PanelMercUp::compareDefLabel);
    t.Field("compareAttkLabel", &PanelMercUp::compareAttkLabel);
    t.Field("mercGoStars", &PanelMercUp::mercGoStars);
    t.Field("goLevelUpPanel", &PanelMercUp::goLevelUpPanel);
    t.Field("expCardLabel1", &PanelMercUp::expCardLabel1);
    t.Field("expCardLabel2", &PanelMercUp::expCardLabel2);
    t.Field("expCardLabel3", &PanelMercUp::expCardLabel3);
    t.Field("levelUpExpLabel", &PanelMercUp::levelUpExpLabel);
    t.Field("levelUpCoinLabel", &PanelMercUp::levelUpCoinLabel);
    t.Field("goLevelUpBtn", &PanelMercUp::goLevelUpBtn);
    t.Field("goStarUpPanel", &PanelMercUp::goStarUpPanel);
    t.Field("goStarUpAddBtn1", &PanelMercUp::goStarUpAddBtn1);
    t.Field("goStarUpAddBtn2", &PanelMercUp::goStarUpAddBtn2);
    t.Field("starUpHasMateIcon", &PanelMercUp::starUpHasMateIcon);
    t.Field("starUpHasMateNumLabel", &PanelMercUp::starUpHasMateNumLabel);
    t.Field("starUpHasMateGoStars", &PanelMercUp::starUpHasMateGoStars);
    t.Field("starUpNeedMateIcon", &PanelMercUp::starUpNeedMateIcon);
    t.Field("starUpNeedMateNumLabel", &PanelMercUp::starUpNeedMateNumLabel);
    t.Field("starUpNeedMateGoStars", &PanelMercUp::starUpNeedMateGoStars);
    t.Field("goStarUpBtn", &PanelMercUp::goStarUpBtn);
    t.Field("mercSelectPanel", &PanelMercUp::mercSelectPanel);
    t.Field("goHellpDialog", &PanelMercUp::goHellpDialog);
    t.Field("goHelpBtn", &PanelMercUp::goHelpBtn);
    t.Field("backBtn", &PanelMercUp::backBtn);
}

using namespace charscreen;

namespace {

// Null when the mercenary has no star entry; the miss is logged, and the callers here then count
// it as star 0.
std::shared_ptr<data::MercStarData> StarOf(const archive::MercDataArchive& merc) {
    return core::GameHelper::Instance().GetMercStarData(merc.MercID, core::OnMiss::Log);
}
// The level limit set by the present star, which is separate from the limit set by the player's
// own level.
int StarMaxLevel(const archive::MercDataArchive& merc) {
    const auto star = StarOf(merc);
    return shop::WeaponQuality::QueryMaxLevel(star ? star->Star : 0);
}
// Takes whole cards of one worth from `rest`; spare tells whether held cards were left over.
void TakeCards(int& rest, int worth, int held, int& cost, bool& spare) {
    cost = rest / worth;
    rest %= worth;
    if (cost > held) {
        rest += (cost - held) * worth;
        cost = held;
        spare = false;
    } else {
        spare = cost < held;
    }
}
void Colour(const engine::Handle<engine::ui::Label>& label, bool ok) {
    if (engine::ui::Label* l = label.Get()) l->color = ok ? engine::Color::White() : engine::Color::Red();
}

}  // namespace

std::string MercLevelUpData::ToString() const {
    return "HasAmount1=" + std::to_string(HasAmount1) + " HasAmount2=" + std::to_string(HasAmount2) +
           " HasAmount3=" + std::to_string(HasAmount3) + " CostAmount1=" + std::to_string(CostAmount1) +
           " CostAmount2=" + std::to_string(CostAmount2) + " CostAmount3=" + std::to_string(CostAmount3) +
           " CostTotalExp=" + std::to_string(CostTotalExp) + " CostLevelUpCoin=" + std::to_string(CostLevelUpCoin);
}

// Plans the cards for exactly one level, largest worth first, and spends nothing. The result may
// ask for more first cards than are held, which is how a shortage is reported, so check it with
// IsExpCardEnough. Nullopt means that there is no archive or that the card data cannot be used.
std::optional<MercLevelUpData> PanelMercUp::QueryLevelUpCost(const archive::MercDataArchive& merc) {
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return std::nullopt;
    core::GameHelper& helper = core::GameHelper::Instance();
    MercLevelUpData cost;
    cost.HasAmount1 = archive->Add2SavePropData(data::PropData::PropIDMercExpCard1);
    cost.HasAmount2 = archive->Add2SavePropData(data::PropData::PropIDMercExpCard2);
    cost.HasAmount3 = archive->Add2SavePropData(data::PropData::PropIDMercExpCard3);
    const auto card1 = helper.GetPropDataById(data::PropData::PropIDMercExpCard1, core::OnMiss::Log);
    const auto card2 = helper.GetPropDataById(data::PropData::PropIDMercExpCard2, core::OnMiss::Log);
    const auto card3 = helper.GetPropDataById(data::PropData::PropIDMercExpCard3, core::OnMiss::Log);
    // A card worth nothing would divide by zero or never fill the need.
    if (!card1 || !card2 || !card3 || card1->Param <= 0 || card2->Param <= 0 || card3->Param <= 0) {
        engine::Log::Error("佣兵经验卡配置错误！");
        return std::nullopt;
    }
    const int w1 = card1->Param, w2 = card2->Param, w3 = card3->Param;
    // Experience already gained towards the next level lowers the need. If it covers the whole
    // level, the need counts as zero: no cards are asked for, but the coin price still stands.
    const int need = data::MercData::LevelUpExp(merc.Level) - merc.Exp;
    if (need <= 0) engine::Log::Info("升级所需经验错误！" + std::to_string(need));
    int rest = std::max(need, 0);
    bool spare3 = false, spare2 = false;
    // The order matters, since each call passes on only what its cards could not cover.
    TakeCards(rest, w3, cost.HasAmount3, cost.CostAmount3, spare3);
    TakeCards(rest, w2, cost.HasAmount2, cost.CostAmount2, spare2);
    // The smallest card rounds up, because a remainder still takes a whole card; the surplus
    // counts as experience too. For a rest of 25 and a worth of 10, that is 3 cards.
    cost.CostAmount1 = rest / w1 + (rest % w1 > 0 ? 1 : 0);
    // When small cards run short, one larger card replaces them. Say the worths are 10, 50 and
    // 100, the need is 170, and 1, 3 and 1 cards are held: one third and one second card leave 20,
    // which wants 2 first cards. Only 1 is held, so another second card is used and the total is
    // 200.
    if (cost.CostAmount1 > cost.HasAmount1) {
        // A spare second card means that the rest is below its worth, so one more covers it. The
        // same holds for the third card, whose spare leaves a rest below its own worth. With no
        // spare, the first card's cost stays above the number held.
        if (spare2) {
            cost.CostAmount2 += 1;
            cost.CostAmount1 = 0;
        } else if (spare3) {
            cost.CostAmount3 += 1;
            cost.CostAmount1 = 0;
        }
    }
    // The full worth of the cards used, which may be more than the level needs. OnLevelUpBtnClick
    // grants this whole amount, so the surplus is not lost.
    cost.CostTotalExp = cost.CostAmount3 * w3 + cost.CostAmount2 * w2 + cost.CostAmount1 * w1;
    cost.CostLevelUpCoin = shop::WeaponQuality::QueryLevelUpCoin(merc.Level);
    return cost;
}

// Only the first card can fall short here, since QueryLevelUpCost keeps the other two within what
// is held; all three are tested all the same.
bool PanelMercUp::IsExpCardEnough(const MercLevelUpData& cost) {
    return cost.HasAmount1 >= cost.CostAmount1 && cost.HasAmount2 >= cost.CostAmount2 &&
           cost.HasAmount3 >= cost.CostAmount3;
}

bool PanelMercUp::IsCoinEnough(const MercLevelUpData& cost) {
    archive::PlayerArchive* archive = Archive();
    return archive != nullptr && archive->Coin() >= cost.CostLevelUpCoin;
}

// Being level with the player already counts as beyond: a mercenary may reach the player's level
// but not pass it. AddCappedMercExp caps at the same point.
bool PanelMercUp::IsBeyondRoleLevel(const archive::MercDataArchive& merc) { return merc.Level >= RoleLevel(); }

// Tells whether a level could be bought right now, by the same tests as OnLevelUpBtnClick plus the
// star's limit. The cost is tested first, as the later tests read it.
bool PanelMercUp::IsMercLevelUpEnable(const archive::MercDataArchive& merc) {
    const auto cost = QueryLevelUpCost(merc);
    // At its star's top level the page offers the star-up only, so no mark may promise a level.
    return cost && IsExpCardEnough(*cost) && IsCoinEnough(*cost) && !IsBeyondRoleLevel(merc) &&
           merc.Level < StarMaxLevel(merc);
}

// Adds experience and climbs as many levels as it pays for, up to the lower of the star's limit
// and the player's level. If levels 5 and 6 need 100 and 120, a mercenary at level 5 with 50 that
// gains 200 holds 250, reaches level 7 and keeps 30.
void PanelMercUp::AddCappedMercExp(archive::MercDataArchive& merc, int exp) {
    const int cap = std::min(StarMaxLevel(merc), RoleLevel());
    const int oldLevel = merc.Level;
    // Summed in the wider type, as two large int values could overflow; the result is clamped to
    // the int range when it is stored.
    long long total = static_cast<long long>(merc.Exp) + exp;
    while (merc.Level < cap) {
        const int need = data::MercData::LevelUpExp(merc.Level);
        // A need of zero or less ends the climb, so a level without a valid price is not given
        // away.
        if (need <= 0 || total < need) break;
        total -= need;
        ++merc.Level;
    }
    // Experience left at the cap is kept, not dropped, and counts once the cap rises.
    merc.Exp = static_cast<int>(std::min<long long>(total, 2147483647LL));
    if (merc.Level == oldLevel) return;
    engine::Log::Info("佣兵升级" + std::to_string(oldLevel) + " >>> " + std::to_string(merc.Level));
    // The totals depend on the level and are what RefreshMercInfo displays, so they are rebuilt
    // before the page is redrawn. Experience alone does not change them, hence the early return
    // above.
    merc.RecalculateTotals();
}

void PanelMercUp::Awake() { entryUIController = GetComponent<EntryUIController>(); }

void PanelMercUp::Start() {
    Bind(goLevelUpBtn, this, &PanelMercUp::OnLevelUpBtnClick);
    Bind(goStarUpBtn, this, &PanelMercUp::OnStarUpBtnClick);
    Bind(goStarUpAddBtn1, this, &PanelMercUp::OnStarUpAddBtn1Click);
    Bind(goStarUpAddBtn2, this, &PanelMercUp::OnStarUpAddBtn2Click);
    Bind(goHelpBtn, this, &PanelMercUp::OnHelpBtnClick);
    Bind(backBtn, this, &PanelMercUp::OnBackBtnClick);
    // A change in the picker redraws only the star panel, since it touches neither level nor
    // stats. The handle makes a late callback harmless when the page no longer resolves.
    if (MercStarUpSelectPanel* picker = mercSelectPanel.Get()) {
        engine::Handle<PanelMercUp> self(this);
        picker->OnSelectChanged = [self](shop::GridItemMerc*) {
            if (PanelMercUp* p = self.Get()) p->RefreshStarUpPanel();
        };
    }
}

void PanelMercUp::EnterShow() {
    EntryUIController* controller = entryUIController.Get();
    PanelCharInfo* screen = controller ? controller->panelCharInfo.Get() : nullptr;
    CharInfoMerc* view = screen ? screen->MercInfo() : nullptr;
    CharSelectItemMerc* item = view ? view->GetRoleCategoryBtn() : nullptr;
    if (item == nullptr) {
        engine::Log::Info("已选中主角，无法显示佣兵升级界面！");
        return;
    }
    // The controller needs no test of its own here: an item can only have been found through it.
    SetActive(controller->goPanelMercUp, true);
    TargetMerc = item->ItemData;
    // A selection left from another target must not count as material for this one, so it is
    // emptied before Refresh reads its count.
    if (MercStarUpSelectPanel* picker = mercSelectPanel.Get()) {
        picker->ClearSelected();
        picker->GetGameObject()->SetActive(false);
    }
    // The choice page shares the marks; a material is never marked by it.
    if (archive::PlayerArchive* archive = Archive())
        for (const auto& [seq, merc] : archive->MercDatas())
            if (merc) merc->SetIsSelected(false);
    Refresh();
}

// The null test here serves RefreshMercInfo and RefreshLevelUpPanel too, which use TargetMerc
// unchecked; call them only through this method or after the same test.
void PanelMercUp::Refresh() {
    if (TargetMerc == nullptr) return;
    RefreshMercInfo();
    RefreshLevelUpPanel();
    RefreshStarUpPanel();
}

void PanelMercUp::RefreshMercInfo() {
    archive::MercDataArchive& merc = *TargetMerc;
    const auto base = core::GameHelper::Instance().GetMercData(merc, core::OnMiss::Log);
    if (base == nullptr) return;
    const int need = data::MercData::LevelUpExp(merc.Level);
    SetText(mercNameLabel, base->Name());
    SetText(mercPowerLabel, std::to_string(static_cast<long long>(merc.TotalData().P0Power)));
    SetText(mercLevelLabel, std::to_string(merc.Level));
    // At the level cap the stored experience can pass the need, so a text such as 250/100 is
    // possible.
    SetText(mercExpLabel, std::to_string(merc.Exp) + "/" + std::to_string(need));
    if (engine::ui::ProgressBar* bar = mercExpProgress.Get()) bar->SetValue(Fraction(merc.Exp, need));
    SetText(mercHpLabel, std::to_string(merc.TotalExtras().Hp));
    SetText(mercDefLabel, std::to_string(merc.TotalExtras().Def));
    SetText(mercAttkLabel, std::to_string(static_cast<long long>(merc.TotalData().P1Attack)));
    // The next level is held at the overall mercenary maximum; there both compared values come
    // from the same level. This preview uses the base stats, not the totals shown above it.
    const int next = std::min(merc.Level + 1, shop::WeaponQuality::QueryMaxLevelMerc());
    CompareLabel(base->GetP1Hp(merc.Level), base->GetP1Hp(next), compareHpLabel);
    CompareLabel(base->GetP3Def(merc.Level), base->GetP3Def(next), compareDefLabel);
    CompareLabel(base->GetP2Attk(merc.Level), base->GetP2Attk(next), compareAttkLabel);
    const auto star = StarOf(merc);
    Stars(star ? star->Star : 0, mercGoStars);
}

// Offers a level only below the star's maximum; from there on, the panel is hidden.
void PanelMercUp::RefreshLevelUpPanel() {
    archive::MercDataArchive& merc = *TargetMerc;
    if (merc.Level >= StarMaxLevel(merc)) {
        SetActive(goLevelUpPanel, false);
        return;
    }
    SetActive(goLevelUpPanel, true);
    const auto cost = QueryLevelUpCost(merc);
    if (!cost) return;
    const auto card = [](const engine::Handle<engine::ui::Label>& label, int has, int need) {
        SetText(label, engine::Format(core::LocalizationUtility::GetValue4("TIP_HAS"), has, need));
        Colour(label, has >= need);
    };
    card(expCardLabel1, cost->HasAmount1, cost->CostAmount1);
    card(expCardLabel2, cost->HasAmount2, cost->CostAmount2);
    card(expCardLabel3, cost->HasAmount3, cost->CostAmount3);
    SetText(levelUpExpLabel, "x" + std::to_string(cost->CostTotalExp));
    Colour(levelUpExpLabel, IsExpCardEnough(*cost));
    SetText(levelUpCoinLabel, "x" + std::to_string(cost->CostLevelUpCoin));
    Colour(levelUpCoinLabel, IsCoinEnough(*cost));
}

// Shown only when the level equals the star's maximum, so never together with the level panel. It
// tests TargetMerc itself because the picker's callback calls it without going through Refresh.
void PanelMercUp::RefreshStarUpPanel() {
    if (TargetMerc == nullptr) return;
    archive::MercDataArchive& merc = *TargetMerc;
    if (merc.Level != StarMaxLevel(merc)) {
        SetActive(goStarUpPanel, false);
        return;
    }
    SetActive(goStarUpPanel, true);
    const auto star = StarOf(merc);
    // Both the star required of a material and the number of materials follow from the target's
    // present star.
    const int s = shop::WeaponQuality::QueryMercStarUpMaterialStar(star ? star->Star : 0);
    const int c = shop::WeaponQuality::QueryMercStarUpMaterialCount(star ? star->Star : 0);
    engine::Log::Info("佣兵进阶需要星级=" + std::to_string(s) + " 数量=" + std::to_string(c));
    const MercStarUpSelectPanel* picker = mercSelectPanel.Get();
    const int chosen = picker ? picker->GetSelectedCount() : 0;
    // The two add buttons take turns: the first shows while nothing is chosen, the second from the
    // first material on.
    SetActive(goStarUpAddBtn1, chosen == 0);
    SetActive(goStarUpAddBtn2, chosen != 0);
    const auto base = star ? star->MercBaseData : nullptr;
    SetSprite(starUpHasMateIcon, base ? base->Icon : std::string());
    SetSprite(starUpNeedMateIcon, base ? base->Icon : std::string());
    SetText(starUpHasMateNumLabel, std::to_string(chosen));
    SetText(starUpNeedMateNumLabel, std::to_string(c));
    Stars(s, starUpHasMateGoStars);
    Stars(s, starUpNeedMateGoStars);
    // The count must match exactly; OnStarUpBtnClick tests the same before it acts.
    SetActive(goStarUpBtn, chosen == c);
}

void PanelMercUp::Tip(const char* key) {
    if (EntryUIController* controller = entryUIController.Get())
        controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4(key));
}

// Buys one level's worth of cards. The first failed test shows its tip and leaves with nothing
// spent, the player's level being tested last.
void PanelMercUp::OnLevelUpBtnClick(engine::GameObject*) {
    engine::Log::Info("佣兵升级！");
    if (TargetMerc == nullptr) return;
    const auto cost = QueryLevelUpCost(*TargetMerc);
    if (!cost) return;
    if (!IsExpCardEnough(*cost)) return Tip("TIP_MERC_EXP_LACK");
    if (!IsCoinEnough(*cost)) return Tip("TIP_MERC_COIN_LACK");
    if (IsBeyondRoleLevel(*TargetMerc)) return Tip("TIP_MERC_UP1");
    // The cost was fixed before the level changes and must stay so: asking again after this call
    // would price the next level instead of the one just bought.
    AddCappedMercExp(*TargetMerc, cost->CostTotalExp);
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto method = core::ObtainMethodType::MercLevelUp;
    helper.LostReward(data::PropData::PropIDCoin, cost->CostLevelUpCoin, method);
    helper.LostReward(data::PropData::PropIDMercExpCard1, cost->CostAmount1, method);
    helper.LostReward(data::PropData::PropIDMercExpCard2, cost->CostAmount2, method);
    helper.LostReward(data::PropData::PropIDMercExpCard3, cost->CostAmount3, method);
    // Redraws after the payment, so that the card and coin labels show what is left; listeners
    // elsewhere are told last, once all values are final.
    Refresh();
    helper.RaisePlayerInfoChanged();
}

void PanelMercUp::OnStarUpBtnClick(engine::GameObject*) {
    engine::Log::Info("佣兵进阶！");
    MercStarUpSelectPanel* picker = mercSelectPanel.Get();
    if (TargetMerc == nullptr || picker == nullptr) return;
    const auto star = StarOf(*TargetMerc);
    const int c = shop::WeaponQuality::QueryMercStarUpMaterialCount(star ? star->Star : 0);
    if (picker->GetSelectedCount() != c) return Tip("TIP_MERC_STARUP_COUNT_ERROR");
    // The materials are used up only if the star-up succeeds; a failure leaves them in the
    // archive.
    if (TargetMerc->StarUp()) {
        for (const auto& material : picker->SelectedMercs())
            if (material) core::GameHelper::Instance().RemoveMerc(*material);
    }
    // Cleared after the loop that reads the selection and before Refresh, which would otherwise
    // still count mercenaries that have been removed. A failed star-up empties the selection as
    // well.
    picker->ClearSelected();
    Refresh();
}

// Shared by both add buttons. With no fitting material it shows a tip instead of an empty picker.
void PanelMercUp::OpenMaterials() {
    MercStarUpSelectPanel* picker = mercSelectPanel.Get();
    if (TargetMerc == nullptr || picker == nullptr) return;
    if (MercStarUpSelectPanel::GetValidArchives(*TargetMerc).empty()) return Tip("TIP_MERC_NO_STARUP");
    // The picker gets its target before it opens, so that it works for this mercenary and not an
    // earlier one.
    picker->TargetMerc = TargetMerc;
    picker->EnterShow();
}

void PanelMercUp::OnStarUpAddBtn1Click(engine::GameObject*) {
    engine::Log::Info("弹出佣兵进阶材料！未选");
    OpenMaterials();
}

void PanelMercUp::OnStarUpAddBtn2Click(engine::GameObject*) {
    engine::Log::Info("弹出佣兵进阶材料！已选部分");
    OpenMaterials();
}

void PanelMercUp::OnHelpBtnClick(engine::GameObject*) { SetActive(goHellpDialog, true); }

void PanelMercUp::OnBackBtnClick(engine::GameObject*) {
    EntryUIController* controller = entryUIController.Get();
    if (controller == nullptr) return;
    // Leaves the slot's type with the character screen before going back, so that it returns to
    // this mercenary. If part of the chain is absent, the page still closes.
    if (PanelCharInfo* screen = controller->panelCharInfo.Get())
        if (CharInfoMerc* view = screen->MercInfo())
            if (CharSelectItemMerc* item = view->GetRoleCategoryBtn()) screen->EnterMercType = item->SlotType;
    controller->BackPrevPanel();
}

}  // namespace frontend

/*
 * Fills the dungeon result panel, pays out the rewards and lists them. The first EnterShow that
 * finds an archive collects copies of the reward rows of the cleared rounds in granted_, adds the
 * VIP bonus, passes the goods to GameHelper and lets ShowRewards draw granted_ into reusable grid
 * items. Later calls only show the root and refresh the labels. After a full clear the run is
 * reset last, because the labels and the round filter still need the old LastRound.
 */
#include "src/battle_ui/PanelBattleDungeonOver.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/ResultPanelWiring.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Utility.h"
#include "src/data/DungeonKey.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/DungeonRewardList.h"
#include "src/rewards/DungeonRewardItem.h"
#include "src/rewards/VipBonusUtil.h"

namespace battle_ui {

namespace {

// Changes the amount only for item id 63004; any other id keeps its amount, so the caller can run
// this over all six slots of a row.
int ApplyVipBonus(const std::string& id, int amount) {
    return id == "63004" ? rewards::VipBonusUtil::Instance().AddCountExpPlus2(amount) : amount;
}

std::string RoundText(int round) {
    return core::Utility::Text::Format(core::LocalizationUtility::GetValue4("TIP_THE_ROUND"), round);
}

using Self = PanelBattleDungeonOver;
// One table of names and member pointers drives Register, Awake and Start; the two round labels
// are not in it and are registered separately below.
constexpr ResultPanelWiring<Self> kWiring{"goPanelBattleDungeonOver", &Self::goPanelBattleDungeonOver, "goOkBtn",
                                          &Self::goOkBtn, &Self::OnBtnGoClick, "contentGrid", &Self::contentGrid,
                                          "goItemTemp", &Self::goItemTemp};

}  // namespace

LS_REGISTER_COMPONENT(PanelBattleDungeonOver, "battle_ui.PanelBattleDungeonOver") {
    kWiring.Register(t);
    t.Field("currentRound", &PanelBattleDungeonOver::currentRound);
    t.Field("bestRound", &PanelBattleDungeonOver::bestRound);
}

void PanelBattleDungeonOver::Awake() { kWiring.Awake(*this, m_BattleUIController); }

void PanelBattleDungeonOver::Start() { kWiring.Start(*this); }

void PanelBattleDungeonOver::EnterShow() {
    if (engine::GameObject* root = goPanelBattleDungeonOver.Get()) root->SetActive(true);
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto archive = helper.PlayerArchive ? helper.PlayerArchive->GetDungeonDataArchive() : nullptr;
    // Leaves before rewarded_ is set, so a later call that finds an archive can still pay out.
    if (!archive) return;
    if (engine::ui::Label* l = currentRound.Get()) l->text = RoundText(archive->LastRound);
    if (engine::ui::Label* l = bestRound.Get()) l->text = RoundText(archive->BestRound);
    if (rewarded_) return;
    rewarded_ = true;
    const bool allCleared = core::GameHelper::IsDungeonLastRoundCleared;
    const int start = core::GameHelper::DungeonStartRound;
    // The run ended in the round it began in, so no round was cleared: nothing is granted and
    // ShowRewards runs with an empty list.
    if (!allCleared && start == archive->LastRound) {
        ShowRewards();
        return;
    }
    if (const auto list = helper.GetDungeonRewardList(archive->ID)) {
        for (const auto& row : list->ItemDatas) {
            if (!row) continue;
            const int r = row->dataKey.Round;
            if (r < start) continue;
            // LastRound counts as not cleared unless the whole dungeon was. With start 3 and
            // LastRound 6, rounds 3, 4 and 5 are granted; after a full clear there is no upper
            // bound.
            if (!allCleared && r >= archive->LastRound) continue;
            auto copy = data::DungeonRewardData::Clone(*row);
            // Must come before DrawMaxRound is raised, or the archive passed in would already
            // count this round as drawn.
            copy->UpdateFirstReward(archive.get());
            if (archive->DrawMaxRound < r) archive->DrawMaxRound = r;
            granted_.push_back(copy);
        }
    }
    for (const auto& row : granted_) {
        // The pairs hold pointers, so the bonus is written into the copied row itself, before the
        // goods are added and the row is drawn.
        for (auto [id, amount] : {std::pair{&row->AItem1, &row->AItem1Amount}, std::pair{&row->AItem2, &row->AItem2Amount},
                                  std::pair{&row->AItem3, &row->AItem3Amount}, std::pair{&row->BItem1, &row->BItem1Amount},
                                  std::pair{&row->BItem2, &row->BItem2Amount}, std::pair{&row->BItem3, &row->BItem3Amount}})
            *amount = ApplyVipBonus(*id, *amount);
        helper.AddPropAmount(row->Item1(), row->Item1Amount(), core::ObtainMethodType2::DungeonReward);
        helper.AddPropAmount(row->Item2(), row->Item2Amount(), core::ObtainMethodType2::DungeonReward);
        helper.AddPropAmount(row->Item3(), row->Item3Amount(), core::ObtainMethodType2::DungeonReward);
    }
    ShowRewards();
    // Clearing the shared flag keeps the next run from being taken for a full clear; the next
    // selection is round 1 of the same dungeon.
    if (allCleared) {
        core::GameHelper::IsDungeonLastRoundCleared = false;
        data::DungeonKey key;
        key.ID = archive->ID;
        key.Round = 1;
        helper.SelectDungeon(key);
        helper.PlayerArchive->ResetDungeonLastRound();
        archive->PassedTimes += 1;
    }
}

// Draws granted_ from the first slot on, reusing items made by an earlier call and copying the
// template only when a slot has none.
void PanelBattleDungeonOver::ShowRewards() {
    engine::GameObject* temp = goItemTemp.Get();
    engine::ui::Grid* grid = contentGrid.Get();
    if (temp == nullptr || grid == nullptr) return;
    temp->SetActive(false);
    std::size_t used = 0;
    for (const auto& row : granted_) {
        rewards::DungeonRewardItem* item = used < m_DungeonRewardItemList.size() ? m_DungeonRewardItemList[used].Get() : nullptr;
        if (item == nullptr) {
            engine::GameObject* made = engine::Instantiate(*temp, grid->GetGameObject());
            if (made == nullptr) continue;
            made->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
            item = made->GetComponent<rewards::DungeonRewardItem>();
            if (item == nullptr) continue;
            m_DungeonRewardItemList.emplace_back(item);
        }
        item->GetGameObject()->SetActive(true);
        item->SetRandomBoxDisplay(true);
        item->SetData(row);
        ++used;
    }
    // Items beyond the rows just drawn are hidden rather than destroyed, and the grid is laid out
    // only after every item has its final visibility.
    for (std::size_t i = used; i < m_DungeonRewardItemList.size(); ++i)
        if (rewards::DungeonRewardItem* item = m_DungeonRewardItemList[i].Get()) item->GetGameObject()->SetActive(false);
    grid->Reposition();
}

void PanelBattleDungeonOver::OnBtnGoClick(engine::GameObject*) { LeaveAsPassed(m_BattleUIController.Get()); }

}  // namespace battle_ui

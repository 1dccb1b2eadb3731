#include "src/rewards/TaskGridItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/MonthCardData.h"
#include "src/data/TaskData.h"
#include "src/frontend/MenuButtons.h"
#include "src/rewards/VipBonusUtil.h"

namespace rewards {

using engine::GameObject;

LS_REGISTER_COMPONENT(TaskGridItem, "rewards.TaskGridItem") {
    t.Field("nameLabel", &TaskGridItem::nameLabel);
    t.Field("dscLabel", &TaskGridItem::dscLabel);
    t.Field("reward1", &TaskGridItem::reward1);
    t.Field("reward2", &TaskGridItem::reward2);
    t.Field("reward3", &TaskGridItem::reward3);
    t.Field("reward4", &TaskGridItem::reward4);
    t.Field("reward1Label", &TaskGridItem::reward1Label);
    t.Field("reward2Label", &TaskGridItem::reward2Label);
    t.Field("reward3Label", &TaskGridItem::reward3Label);
    t.Field("reward4Label", &TaskGridItem::reward4Label);
    t.Field("goDrawDone", &TaskGridItem::goDrawDone);
    t.Field("goUncompleted", &TaskGridItem::goUncompleted);
    t.Field("goDrawBtn", &TaskGridItem::goDrawBtn);
    t.Field("goGoToBtn", &TaskGridItem::goGoToBtn);
    t.Field("progressBar", &TaskGridItem::progressBar);
    t.Field("progressLabel", &TaskGridItem::progressLabel);
}

void TaskGridItem::Start() {
    frontend::BindClick(goGoToBtn, this, &TaskGridItem::OnGoToClick);
    frontend::BindClick(goDrawBtn, this, &TaskGridItem::OnDrawClick);
}

void TaskGridItem::OnGoToClick(GameObject* /*sender*/) { OnGoToBtnClick(GetGameObject()); }

void TaskGridItem::OnDrawClick(GameObject* /*sender*/) { OnDrawBtnClick(GetGameObject()); }

int TaskGridItem::SweepCardsLeft() {
    return std::max(0, VipBonusUtil::Instance().GetCanBuyCount(BuyType1003::DailyRakeCard));
}

void TaskGridItem::SetRewardSlot(const std::string& id, int amount, engine::ui::Sprite* sprite,
                                 engine::ui::Label* label) {
    const bool shown = amount > 0;
    if (sprite != nullptr) sprite->GetGameObject()->SetActive(shown);
    if (label != nullptr) label->GetGameObject()->SetActive(shown);
    if (!shown) return;
    std::string spriteName;
    std::string amountText;
    engine::Color color;
    core::GameHelper::Instance().GetItemDisplayInfo(id, amount, spriteName, amountText, color);
    if (sprite != nullptr) sprite->SetSpriteName(spriteName);
    if (label != nullptr) label->text = amountText;
}

void TaskGridItem::Refresh() {
    if (archiveData == nullptr) return;
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto row = gh.GetTaskDataById(archiveData->ID);
    if (row == nullptr) return;
    std::string name = row->Name();
    engine::ui::Sprite* sprites[] = {reward1.Get(), reward2.Get(), reward3.Get(), reward4.Get()};
    engine::ui::Label* labels[] = {reward1Label.Get(), reward2Label.Get(), reward3Label.Get(), reward4Label.Get()};
    for (int i = 0; i < 4; ++i) {
        std::string id;
        int amount = 0;
        if (row->IsComp2()) {
            if (i == 0) {
                id = "62003";
                amount = SweepCardsLeft();
            }
        } else if (row->IsComp3()) {
            if (gh.MonthCardData != nullptr) {
                id = gh.MonthCardData->GiftID(i + 1);
                amount = gh.MonthCardData->GiftAmount(i + 1);
            }
        } else {
            id = row->Reward(i + 1);
            amount = row->RewardAmount(i + 1);
        }
        SetRewardSlot(id, amount, sprites[i], labels[i]);
    }
    if (row->IsComp3() && gh.MonthCardData != nullptr && gh.PlayerArchive != nullptr &&
        gh.PlayerArchive->RoleMonthCardData() != nullptr)
        name += " " + gh.PlayerArchive->RoleMonthCardData()->DayString(gh.MonthCardData->DurationDays);
    if (engine::ui::Label* l = nameLabel.Get()) l->text = name;
    if (engine::ui::Label* l = dscLabel.Get()) l->text = row->Dsc();

    const bool completed = archiveData->IsCompeleted;
    // A month-card or VIP gift has no target to count toward.
    const bool counted = row->Ar > 0 && !row->IsComp2() && !row->IsComp3();
    const int done = completed ? row->Ar : std::clamp(archiveData->Amount, 0, row->Ar);
    if (engine::ui::ProgressBar* bar = progressBar.Get()) {
        bar->GetGameObject()->SetActive(counted);
        if (counted) bar->SetValue(static_cast<float>(done) / static_cast<float>(row->Ar));
    }
    if (engine::ui::Label* l = progressLabel.Get()) {
        l->GetGameObject()->SetActive(counted);
        if (counted) l->text = std::to_string(done) + "/" + std::to_string(row->Ar);
    }
    frontend::SetShown(goGoToBtn, !completed && row->IsComp4());
    frontend::SetShown(goUncompleted, !completed && !row->IsComp4());
    frontend::SetShown(goDrawDone, completed);
    frontend::SetShown(goDrawBtn, completed && !archiveData->IsDraw);
}

}  // namespace rewards

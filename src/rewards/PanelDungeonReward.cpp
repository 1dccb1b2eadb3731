/*
 * Shows the reward rows of the player's current dungeon and reuses the row objects between
 * dungeons. ShowDialog compares the role's dungeon key with the one last shown and calls Rebuild
 * only on a difference. Rebuild fills pooled rows in list order, makes more from the template when
 * the pool runs out and hides the surplus.
 */
#include "src/rewards/PanelDungeonReward.h"

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonData.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/DungeonRewardList.h"
#include "src/rewards/DungeonRewardItem.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelDungeonReward, "rewards.PanelDungeonReward") {
    t.Field("goPanelDungeonReward", &PanelDungeonReward::goPanelDungeonReward);
    t.Field("goCloseBtn", &PanelDungeonReward::goCloseBtn);
    t.Field("goItemTemp", &PanelDungeonReward::goItemTemp);
    t.Field("contentGrid", &PanelDungeonReward::contentGrid);
}

engine::GameObject* PanelDungeonReward::PageRoot() const { return goPanelDungeonReward.Get(); }

void PanelDungeonReward::Start() {
    engine::Handle<PanelDungeonReward> self(this);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [self](engine::GameObject*) {
            PanelDungeonReward* p = self.Get();
            if (p == nullptr) return;
            // The callback runs while the root is still active; the root is hidden after it.
            if (p->OnCloseBtnClick) p->OnCloseBtnClick(p->GetGameObject());
            if (engine::GameObject* root = p->goPanelDungeonReward.Get()) root->SetActive(false);
        });
}

void PanelDungeonReward::ShowDialog() {
    // The root is shown before the role is looked up, so without a role the page opens with the
    // rows it already had.
    EnterShow();
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto& player = helper.PlayerArchive;
    const auto& role = player ? player->RoleData() : nullptr;
    if (!role) return;
    const data::DungeonKey& current = role->dungeonKey;
    // hasShown_ forces the first build, when shownKey_ holds only its default and a comparison
    // would mean nothing.
    if (hasShown_ && current.Same(&shownKey_)) return;
    shownKey_ = current;
    hasShown_ = true;
    Rebuild();
}

void PanelDungeonReward::Rebuild() {
    ++rebuilds_;
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto list = helper.GetDungeonRewardList(shownKey_.ID);
    const auto record = helper.PlayerArchive ? helper.PlayerArchive->GetDungeonDataArchive() : nullptr;
    engine::GameObject* temp = goItemTemp.Get();
    engine::ui::Grid* grid = contentGrid.Get();
    if (temp != nullptr) temp->SetActive(false);
    // Counts the rows filled and is also the next pool slot; skipped entries do not advance it, so
    // no gaps arise. With 5 pooled rows and a list of 3, slots 0 to 2 are refilled and 3 and 4
    // hidden.
    std::size_t used = 0;
    if (list && temp != nullptr && grid != nullptr) {
        for (const auto& row : list->ItemDatas) {
            if (!row) continue;
            DungeonRewardItem* item = used < rewardItems.size() ? rewardItems[used].Get() : nullptr;
            if (item == nullptr) {
                engine::GameObject* made = engine::Instantiate(*temp, grid->GetGameObject());
                if (made == nullptr) continue;
                made->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
                item = made->GetComponent<DungeonRewardItem>();
                if (item == nullptr) continue;
                // A slot whose row no longer exists is refilled in place; the pool grows only past
                // its end.
                if (used < rewardItems.size())
                    rewardItems[used] = item;
                else
                    rewardItems.emplace_back(item);
            }
            item->GetGameObject()->SetActive(true);
            // The first-time update depends on the player's record, so it is applied to a copy and
            // the shared list stays unchanged.
            auto copy = data::DungeonRewardData::Clone(*row);
            copy->UpdateFirstReward(record.get());
            item->SetData(std::move(copy));
            ++used;
        }
    }
    // With no list, template or grid, used is still 0 and every pooled row is hidden.
    for (std::size_t i = used; i < rewardItems.size(); ++i)
        if (DungeonRewardItem* item = rewardItems[i].Get()) item->GetGameObject()->SetActive(false);
    if (grid != nullptr) grid->Reposition();
}

}  // namespace rewards

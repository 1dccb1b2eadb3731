/*
 * Draws one day cell from the row in dailyData, an optional claim record and the current day. The
 * day and the row must be in place before Refresh, which turns the three into icon, texts and
 * marks. Refresh works out each mark afresh, so it can be called again after a claim or a change
 * of row.
 */
#include "src/rewards/DailyGiftItem.h"

#include <string>

#include "engine/Math.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/archive/DailyDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/DailyData.h"

namespace rewards {

LS_REGISTER_COMPONENT(DailyGiftItem, "rewards.DailyGiftItem") {
    t.Field("reward", &DailyGiftItem::reward);
    t.Field("amount", &DailyGiftItem::amount);
    t.Field("goDrawMask", &DailyGiftItem::goDrawMask);
    t.Field("goVip", &DailyGiftItem::goVip);
    t.Field("vipTip", &DailyGiftItem::vipTip);
    t.Field("goToday", &DailyGiftItem::goToday);
    t.Field("goLocked", &DailyGiftItem::goLocked);
    t.Field("dayLabel", &DailyGiftItem::dayLabel);
}

// Only an unclaimed cell is compared with `today`: when today is 3, day 3 shows goToday, day 5
// shows goLocked and day 2 shows neither. A claimed cell shows just the mask.
void DailyGiftItem::Refresh(const archive::DailyDataArchive* record, int today) {
    const data::DailyData* row = dailyData.get();
    // Runs before the null check, so a cell hidden for lack of a row comes back once it has one.
    GetGameObject()->SetActive(row != nullptr);
    if (row == nullptr) return;
    std::string sprite;
    std::string text;
    engine::Color color;
    core::GameHelper::Instance().GetItemDisplayInfo(row->RewardType, row->Amount, sprite, text, color);
    if (engine::ui::Sprite* s = reward.Get()) s->spriteName = sprite;
    if (engine::ui::Label* l = amount.Get()) l->text = text;
    const bool taken = record != nullptr && record->IsDrawDone;
    if (engine::GameObject* mask = goDrawMask.Get()) mask->SetActive(taken);
    if (engine::GameObject* mark = goToday.Get()) mark->SetActive(!taken && day_ == today);
    if (engine::GameObject* mark = goLocked.Get()) mark->SetActive(!taken && day_ > today);
    if (engine::ui::Label* l = dayLabel.Get())
        l->text = engine::Format(core::LocalizationUtility::GetValue4("UI_DAILY_DAY"), day_);
    if (engine::GameObject* vip = goVip.Get()) vip->SetActive(row->ShowsVipTip());
    if (engine::ui::Label* l = vipTip.Get(); l != nullptr && row->ShowsVipTip()) l->text = row->VipTip();
}

}  // namespace rewards

/*
 * Sorts a list of granted goods into weapons and others, then presents them page by page.
 * SetRewardInfo fills the two lists and rewinds the progress; ShowRewardInfo uses up one page per
 * call, weapons first, and the OK button makes the next call. The progress is held in gunDropIndex
 * and otherDropsShown alone, so hiding the dialog leaves it where it was. The grid page works
 * through callbacks that turn row numbers back into entries of otherDrops.
 */
#include "src/rewards/RewardDialog.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/GridItemList.h"
#include "src/core/Sounds.h"
#include "src/data/RedeemData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/rewards/RewardItem.h"
#include "src/shop/WeaponQuality.h"

namespace rewards {

LS_REGISTER_COMPONENT(RewardDialog, "rewards.RewardDialog") {
    t.Field("goOkBtn", &RewardDialog::goOkBtn);
    t.Field("goItemGun", &RewardDialog::goItemGun);
    t.Field("goEffectGunTemplate", &RewardDialog::goEffectGunTemplate);
    t.Field("gunTypeSprite", &RewardDialog::gunTypeSprite);
    t.Field("gunTypeLabel", &RewardDialog::gunTypeLabel);
    t.Field("gunNameLabel", &RewardDialog::gunNameLabel);
    t.Field("gunSprite", &RewardDialog::gunSprite);
    t.Field("goStars", &RewardDialog::goStars);
    t.Field("rank", &RewardDialog::rank);
    t.Field("goItemOther", &RewardDialog::goItemOther);
    t.Field("goOtherTemplate", &RewardDialog::goOtherTemplate);
    t.Field("goOtherGrid", &RewardDialog::goOtherGrid);
    t.Field("goCloseBtn", &RewardDialog::goCloseBtn);
    t.Field("rewardLabel", &RewardDialog::rewardLabel);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Gives null when the cell is missing, has no RewardItem or holds no reward yet. The pointer is
// borrowed from the record the item holds, so it must not be kept beyond the comparison.
const data::RewardData* RewardOf(engine::Transform* cell) {
    const RewardItem* item = cell != nullptr ? cell->GetGameObject()->GetComponent<RewardItem>() : nullptr;
    return item != nullptr ? item->ItemData().get() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares GridItemList, and
// the unique_ptr needs the complete type to delete it.
RewardDialog::RewardDialog() = default;
RewardDialog::~RewardDialog() = default;

void RewardDialog::Awake() {
    // A second pass would add the click handlers again, and one tap on OK would then move on two
    // pages.
    if (bound_) return;
    bound_ = true;
    if (engine::GameObject* ok = goOkBtn.Get())
        engine::ui::PointerListener::Get(ok)->onClick.Add(*this, [this](engine::GameObject*) {
            // Hiding comes first because ShowRewardInfo activates the dialog again when a page is
            // left; the other way round, the new page would be hidden at once.
            GetGameObject()->SetActive(false);
            ShowRewardInfo();
        });
    if (engine::GameObject* close = goCloseBtn.Get())
        engine::ui::PointerListener::Get(close)->onClick.Add(
            *this, [this](engine::GameObject*) { GetGameObject()->SetActive(false); });
    MakeOtherGridList();
}

// Leaves rewards_ alone, so RewardInfo still answers with the last list after the presentation has
// ended.
void RewardDialog::ResetDrops() {
    gunDrops.clear();
    otherDrops.clear();
    gunDropIndex = 0;
    otherDropsShown = false;
}

// Copies each record into a shared one, so later changes to the caller's records do not reach the
// pages.
void RewardDialog::SetRewardInfo(std::vector<data::RewardData> rewards) {
    data::RewardList list;
    list.reserve(rewards.size());
    for (const data::RewardData& reward : rewards) list.push_back(std::make_shared<data::RewardData>(reward));
    SetRewardInfo(list);
}

// Each redeem entry becomes a new reward record: emplace_back returns the stored pointer, and Init
// fills the record through it.
void RewardDialog::SetRewardInfo(const std::vector<data::RedeemData>& rewards) {
    data::RewardList list;
    list.reserve(rewards.size());
    for (const data::RedeemData& redeem : rewards) list.emplace_back(std::make_shared<data::RewardData>())->Init(redeem);
    SetRewardInfo(list);
}

// The other overloads end up here. Pass a list of the caller's own, not the one GunDrops or
// OtherDrops returns, because ResetDrops empties those before the loop reads its input.
void RewardDialog::SetRewardInfo(const data::RewardList& rewards) {
    ResetDrops();
    rewards_.clear();
    const core::GameHelper& helper = core::GameHelper::Instance();
    for (const auto& reward : rewards) {
        // A null entry is dropped from the pages and from RewardInfo alike.
        if (reward == nullptr) continue;
        rewards_.push_back(*reward);
        // A good counts as a weapon when star data exists for its goodsID. A miss is a normal
        // answer here, hence Quiet; ShowGunPage asks again with Log, since by then the id should
        // be found.
        if (helper.GetWeaponStarData(reward->goodsID, core::OnMiss::Quiet) != nullptr)
            gunDrops.push_back(reward);
        else
            otherDrops.push_back(reward);
    }
    // The line break goes before each entry but the first, so two goods A and B with amounts 2 and
    // 5 give "A x2", a break and "B x5", with no empty line at the end.
    if (engine::ui::Label* label = rewardLabel.Get()) {
        std::string text;
        for (const data::RewardData& r : rewards_)
            text += (text.empty() ? "" : "\n") + r.goodsID + " x" + std::to_string(r.amount);
        label->text = text;
    }
}

// With two weapons and three other goods, calls one and two show the weapons, call three shows the
// grid with all three goods, and call four only clears the lists, leaving the dialog as hidden or
// shown as it was.
void RewardDialog::ShowRewardInfo() {
    if (gunDropIndex < static_cast<int>(gunDrops.size())) {
        // The shared pointer is copied, so the record outlives a change of gunDrops while its page
        // is being built.
        const auto reward = gunDrops[static_cast<std::size_t>(gunDropIndex)];
        ++gunDropIndex;
        core::sounds::Play(core::sounds::kReward);
        ShowGunPage(*reward);
    } else if (!otherDropsShown && !otherDrops.empty()) {
        otherDropsShown = true;
        core::sounds::Play(core::sounds::kReward);
        ShowOtherPage();
    } else {
        ResetDrops();
    }
}

// If the star data or its weapon base data is missing, the widgets keep what they showed before,
// while the page and its effect still appear.
void RewardDialog::ShowGunPage(const data::RewardData& reward) {
    GetGameObject()->SetActive(true);
    SetShown(goItemGun, true);
    SetShown(goItemOther, false);
    const auto star = core::GameHelper::Instance().GetWeaponStarData(reward.goodsID, core::OnMiss::Log);
    const auto base = star != nullptr ? star->WeaponBaseData : nullptr;
    if (base != nullptr) {
        if (engine::ui::Sprite* s = gunTypeSprite.Get()) s->SetSpriteName(base->WeaponTypeSpriteName());
        if (engine::ui::Label* l = gunTypeLabel.Get()) l->text = base->GetWeaponTypeDsp();
        if (engine::ui::Sprite* s = gunSprite.Get()) s->SetSpriteName(base->Sprite);
        // Every weapon is presented at its first level.
        if (engine::ui::Label* l = gunNameLabel.Get()) l->text = base->NameWithLevel(1);
        // Unset handles are left out, so UpdateStars receives only existing sprites, in the order
        // of goStars.
        std::vector<engine::ui::Sprite*> stars;
        for (const auto& handle : goStars)
            if (engine::ui::Sprite* s = handle.Get()) stars.push_back(s);
        shop::WeaponQuality::UpdateStars(star->Star, stars);
        if (engine::ui::Sprite* s = rank.Get()) s->SetSpriteName(shop::WeaponQuality::QueryRankName(base->Rank));
    }
    // The copy is placed beside the template under the same parent. Its scale is set explicitly,
    // as only position and rotation are passed on, and it is activated because the template itself
    // is kept inactive.
    if (engine::GameObject* effect = goEffectGunTemplate.Get()) {
        engine::Transform* t = effect->GetTransform();
        engine::GameObject* parent = t->GetParent() != nullptr ? t->GetParent()->GetGameObject() : nullptr;
        engine::GameObject* copy = engine::Instantiate(*effect, t->GetPosition(), t->GetRotation(), parent);
        if (copy != nullptr) {
            copy->GetTransform()->SetLocalScale(t->GetLocalScale());
            copy->SetActive(true);
        }
    }
}

void RewardDialog::MakeOtherGridList() {
    // Both Awake and ShowOtherPage come through here; the first call builds the list and later
    // ones keep it.
    if (otherGridList) return;
    otherGridList = std::make_unique<core::GridItemList>();
    otherGridList->CustomSort = [](engine::Transform* a, engine::Transform* b) {
        const data::RewardData* ra = RewardOf(a);
        const data::RewardData* rb = RewardOf(b);
        // Cells with a reward go before cells without one. Two empty cells compare false both
        // ways, which a sort needs for a consistent order. Ids are compared as text, so "10" comes
        // before "9".
        if (ra == nullptr || rb == nullptr) return ra != nullptr;
        return ra->goodsID < rb->goodsID;
    };
    otherGridList->OnFillItem = [this](engine::GameObject* cell, const std::string& text) {
        // The text is a row number written by ShowOtherPage. Text that does not parse, or is too
        // large for an int, counts as row 0, and a number outside otherDrops leaves the cell
        // unfilled.
        int index = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), index).ec != std::errc()) index = 0;
        if (index < 0 || index >= static_cast<int>(otherDrops.size())) return;
        if (RewardItem* item = cell->GetComponent<RewardItem>()) item->SetItemData(otherDrops[static_cast<std::size_t>(index)]);
        cell->SetName(std::to_string(index));
    };
    otherGridList->OnItemRefresh = [](engine::GameObject*) {};
    otherGridList->SetGrid(goOtherGrid.Get());
    otherGridList->SetItemTemplate(goOtherTemplate.Get());
}

void RewardDialog::ShowOtherPage() {
    GetGameObject()->SetActive(true);
    SetShown(goItemGun, false);
    SetShown(goItemOther, true);
    MakeOtherGridList();
    otherGridList->BeginFill();
    // Only the index travels through the list, as "0", "1" and so on, and OnFillItem looks the
    // reward up by it. otherDrops must therefore keep its order and size while the cells are
    // filled.
    for (std::size_t i = 0; i < otherDrops.size(); ++i) otherGridList->AddItem(std::to_string(i));
    otherGridList->EndFill();
}

}  // namespace rewards

/*
 * Fills one ranking row from the stored user data. Refresh writes the labels, passes the weapon
 * and mercenary ids to UpdateWeapon and UpdateMerc, and picks the medal through QueryMedal. Both
 * slot methods look up a sprite name and leave the drawing to the shared UpdateSlot. Unset widgets
 * are skipped.
 */
#include "src/rewards/RankItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/Utility1.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace rewards {

// Each string is the name a field is registered under. It is separate from the C++ member name, so
// renaming a member does not change it.
LS_REGISTER_COMPONENT(RankItem, "rewards.RankItem") {
    t.Field("rankNumLabel", &RankItem::rankNumLabel);
    t.Field("regionSprite", &RankItem::regionSprite);
    t.Field("nickNameLabel", &RankItem::nickNameLabel);
    t.Field("vipMedalSprite", &RankItem::vipMedalSprite);
    t.Field("vipLevelLabel", &RankItem::vipLevelLabel);
    t.Field("roleLevelLabel", &RankItem::roleLevelLabel);
    t.Field("rolePowerLabel", &RankItem::rolePowerLabel);
    t.Field("goWeapon1", &RankItem::goWeapon1);
    t.Field("weapon1Sprite", &RankItem::weapon1Sprite);
    t.Field("weapon1LevelLabel", &RankItem::weapon1LevelLabel);
    t.Field("goWeapon2", &RankItem::goWeapon2);
    t.Field("weapon2Sprite", &RankItem::weapon2Sprite);
    t.Field("weapon2LevelLabel", &RankItem::weapon2LevelLabel);
    t.Field("goMerc1", &RankItem::goMerc1);
    t.Field("merc1Sprite", &RankItem::merc1Sprite);
    t.Field("merc1LevelLabel", &RankItem::merc1LevelLabel);
    t.Field("goMerc2", &RankItem::goMerc2);
    t.Field("merc2Sprite", &RankItem::merc2Sprite);
    t.Field("merc2LevelLabel", &RankItem::merc2LevelLabel);
    t.Field("goMerc3", &RankItem::goMerc3);
    t.Field("merc3Sprite", &RankItem::merc3Sprite);
    t.Field("merc3LevelLabel", &RankItem::merc3LevelLabel);
    t.Field("killCountLabel", &RankItem::killCountLabel);
    t.Field("headShotCountLabel", &RankItem::headShotCountLabel);
    t.Field("killZombieCountLabel", &RankItem::killZombieCountLabel);
    t.Field("medal1Sprite", &RankItem::medal1Sprite);
}

namespace {

void SetText(const RankItem::LabelRef& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
// Switches the widget's whole game object, not just the widget.
template <class W>
void SetShown(const engine::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->GetGameObject()->SetActive(shown);
}

// Shared end of UpdateWeapon and UpdateMerc. An empty spriteName means the lookup found nothing,
// and the slot is still shown with its level.
void UpdateSlot(engine::GameObject* slot, engine::ui::Sprite* sprite, engine::ui::Label* label, const std::string& id,
                int level, const std::string& spriteName) {
    // A true result hides the slot, so here the call acts as the test for an id with nothing to
    // show. The two callers read it the same way and look up data only when it is false.
    if (core::Utility1::StringIsValid(id)) {
        SetShown(slot, false);
        return;
    }
    SetShown(slot, true);
    if (sprite != nullptr) sprite->spriteName = spriteName.empty() ? "Unkown" : spriteName;
    if (label != nullptr) label->text = "LV." + std::to_string(level);
}

}  // namespace

// The steps must stay in ascending order, since QueryMedal searches from the end. The position of
// a step gives the medal number, so inserting one shifts the number of every step after it. The
// first step is 0, so any total from 0 up earns a medal.
const std::vector<int>& RankItem::MedalThresholds() {
    static const std::vector<int> thresholds = {
        0,      100,    200,    400,    600,    800,    1000,   2000,   4000,   6000,   10000,
        15000,  20000,  25000,  30000,  40000,  50000,  60000,  70000,  80000,  90000,  100000,
        120000, 140000, 160000, 180000, 200000, 220000, 240000, 260000, 280000, 300000, 320000};
    return thresholds;
}

void RankItem::Refresh() {
    if (!hasUserData) return;
    const platform::HttpUserData& d = UserData;
    SetText(rankNumLabel, std::to_string(userNum + 1));
    // The country number is padded to three digits, so 86 gives "086".
    if (engine::ui::Sprite* s = regionSprite.Get()) s->spriteName = engine::Format("{0:D3}", d.country);
    SetText(nickNameLabel, d.nickName);
    // Rank 0 hides both the medal and the number, and the old label text stays unseen.
    SetShown(vipLevelLabel, d.vip != 0);
    SetShown(vipMedalSprite, d.vip != 0);
    if (d.vip != 0) SetText(vipLevelLabel, std::to_string(d.vip));
    SetText(roleLevelLabel, std::to_string(d.roleLevel));
    SetText(rolePowerLabel, std::to_string(d.power));
    // Ids are turned into text for the lookups, so an id of 0 arrives as "0" and not as an empty
    // string.
    UpdateWeapon(goWeapon1.Get(), weapon1Sprite.Get(), weapon1LevelLabel.Get(), std::to_string(d.roleWeaponId1),
                 d.roleWeaponLevel1);
    UpdateWeapon(goWeapon2.Get(), weapon2Sprite.Get(), weapon2LevelLabel.Get(), std::to_string(d.roleWeaponId2),
                 d.roleWeaponLevel2);
    UpdateMerc(goMerc1.Get(), merc1Sprite.Get(), merc1LevelLabel.Get(), std::to_string(d.merc1Id), d.merc1Level);
    UpdateMerc(goMerc2.Get(), merc2Sprite.Get(), merc2LevelLabel.Get(), std::to_string(d.merc2Id), d.merc2Level);
    UpdateMerc(goMerc3.Get(), merc3Sprite.Get(), merc3LevelLabel.Get(), std::to_string(d.merc3Id), d.merc3Level);
    SetText(killCountLabel, std::to_string(d.kill));
    SetText(headShotCountLabel, std::to_string(d.headShot));
    SetText(killZombieCountLabel, std::to_string(d.killZombie));
    std::string medal;
    // The three counts are added up. For example 150 + 30 + 40 = 220 reaches the step of 200, the
    // third one, and gives "Medal_03".
    const bool found = QueryMedal(MedalThresholds(), "Medal_", d.kill + d.headShot + d.killZombie, medal);
    if (found)
        if (engine::ui::Sprite* s = medal1Sprite.Get()) s->spriteName = medal;
    SetShown(medal1Sprite, found);
}

// The name stays empty when the id has no star data or the star data has no base weapon, and
// UpdateSlot then uses its fallback sprite.
void RankItem::UpdateWeapon(engine::GameObject* slot, engine::ui::Sprite* sprite, engine::ui::Label* label,
                            const std::string& id, int level) {
    std::string name;
    if (!core::Utility1::StringIsValid(id))
        if (auto star = core::GameHelper::Instance().GetWeaponStarData(id, core::OnMiss::Quiet))
            if (star->WeaponBaseData) name = star->WeaponBaseData->Sprite;
    UpdateSlot(slot, sprite, label, id, level, name);
}

void RankItem::UpdateMerc(engine::GameObject* slot, engine::ui::Sprite* sprite, engine::ui::Label* label,
                          const std::string& id, int level) {
    std::string name;
    if (!core::Utility1::StringIsValid(id))
        if (auto star = core::GameHelper::Instance().GetMercStarData(id, core::OnMiss::Quiet))
            if (star->MercBaseData) name = star->MercBaseData->Icon;
    UpdateSlot(slot, sprite, label, id, level, name);
}

bool RankItem::QueryMedal(const std::vector<int>& thresholds, const std::string& prefix, int value,
                          std::string& name) {
    name.clear();
    if (thresholds.empty()) {
        engine::Log::Info("勋章级别设定错误！" + prefix + "/" + std::to_string(value));
        return false;
    }
    // k is the step's number counted from 1, and k - 1 is its index. Counting down to 1 keeps the
    // unsigned index from wrapping. The first step not above the value is the highest one reached.
    for (std::size_t k = thresholds.size(); k > 0; --k) {
        if (thresholds[k - 1] > value) continue;
        name = prefix + engine::Format("{0:D2}", static_cast<int>(k));
        return true;
    }
    // Reached only when the value is below every step, which makes Refresh hide the medal.
    return false;
}

}  // namespace rewards

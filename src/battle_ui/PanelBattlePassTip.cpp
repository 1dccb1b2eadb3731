/*
 * Keeps three condition labels, their stars and a last-enemy warning in step with the battle's
 * pass controller. A level load starts the chain: the handler drops the remembered texts, fills
 * the labels, then subscribes to the controller, whose change event from then on refreshes texts,
 * warning and stars. The texts are remembered in shown_ together with the values they came from,
 * so a refresh with unchanged values costs a comparison and no formatting. Loader and controller
 * are looked up through BattleUIController at each use instead of being stored, and a missing one
 * makes the step do less, not fail.
 */
#include "src/battle_ui/PanelBattlePassTip.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PassController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/LevelData.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelBattlePassTip, "battle_ui.PanelBattlePassTip") {
    t.Field("starSprite1", &PanelBattlePassTip::starSprite1);
    t.Field("starLabel1", &PanelBattlePassTip::starLabel1);
    t.Field("starSprite2", &PanelBattlePassTip::starSprite2);
    t.Field("starLabel2", &PanelBattlePassTip::starLabel2);
    t.Field("starSprite3", &PanelBattlePassTip::starSprite3);
    t.Field("starLabel3", &PanelBattlePassTip::starLabel3);
    t.Field("lastEnemyTip", &PanelBattlePassTip::lastEnemyTip);
}

namespace {

// A controller above this panel wins; the current one is the fallback. Null when there is neither,
// so callers test the result.
battle::LevelLoader* Loader(const engine::Component& self) {
    const BattleUIController* ui = self.GetComponentInParent<BattleUIController>();
    if (ui == nullptr) ui = BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetLevelLoader() : nullptr;
}

battle::PassController* Pass() {
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetPassController() : nullptr;
}

void Show(const engine::Handle<engine::ui::Sprite>& sprite, bool shown) {
    if (engine::ui::Sprite* s = sprite.Get()) s->GetGameObject()->SetActive(shown);
}

// What a condition's text is made of; a pass condition's kinds are set apart from the star
// conditions' so the two never read as the same.
template <class Shown>
bool SameInputs(const Shown& s, const data::CondStar& c) {
    // Exact comparison of the floats is enough, as they are plain copies of the condition's
    // values. A field that the text comes to depend on must be added here, in TakeInputs and in
    // the struct, or the label keeps its old text.
    return s.kind == static_cast<int>(c.condStarType) && s.killType == static_cast<int>(c.killType) &&
           s.special == c.isKillSpecial && s.target == c.killCount && s.time == c.timeCount &&
           s.hp == c.hpPercentCount && s.props == c.propCount && s.propId == c.propID && s.done == c.KilledCount;
}

template <class Shown>
void TakeInputs(Shown& s, const data::CondStar& c) {
    // The values are matched to the struct's members by position, so their order must follow its
    // declaration. The old text is moved into the temporary and comes back with the assignment, so
    // it survives.
    s = Shown{true, static_cast<int>(c.condStarType), static_cast<int>(c.killType), c.isKillSpecial, c.killCount,
              c.timeCount, c.hpPercentCount, c.propCount, c.propID, c.KilledCount, std::move(s.text)};
}

// A pass type of value 2 is kept as kind 102; this separates the two sorts as long as star types
// stay below 100.
constexpr int kPassKinds = 100;

template <class Shown>
bool SameInputs(const Shown& s, const data::CondPass& c) {
    return s.kind == kPassKinds + static_cast<int>(c.condPassType) && s.killType == static_cast<int>(c.killType) &&
           s.special == c.IsKillSpecial && s.target == c.killCount && s.done == c.KilledCount;
}

template <class Shown>
void TakeInputs(Shown& s, const data::CondPass& c) {
    // The time, hp and prop slots are zeroed because a pass condition's comparison does not look
    // at them.
    s = Shown{true, kPassKinds + static_cast<int>(c.condPassType), static_cast<int>(c.killType), c.IsKillSpecial,
              c.killCount, 0, 0, 0, {}, c.KilledCount, std::move(s.text)};
}

// Sets the label's text from the condition, formatting it only when its inputs changed or the
// label was given another text meanwhile.
template <class Shown, class Cond>
void ShowCondText(engine::ui::Label& label, Shown& shown, const Cond& cond) {
    // An entry marked invalid is always rebuilt, whatever the label holds.
    if (shown.valid && label.text == shown.text && SameInputs(shown, cond)) return;
    TakeInputs(shown, cond);
    shown.text = cond.ToString();
    label.text = shown.text;
}

}  // namespace

void PanelBattlePassTip::Awake() {
    if (battle::LevelLoader* loader = Loader(*this)) loader->OnLevelLoaded.Add(this, &PanelBattlePassTip::OnLevelLoaded);
}

void PanelBattlePassTip::OnDestroy() {
    if (battle::LevelLoader* loader = Loader(*this)) loader->OnLevelLoaded.Remove(this, &PanelBattlePassTip::OnLevelLoaded);
}

void PanelBattlePassTip::ShowPassTip() { GetGameObject()->SetActive(true); }

void PanelBattlePassTip::HidePassTip() { GetGameObject()->SetActive(false); }

// The texts come before the connection, so the labels are filled even when there is no pass
// controller yet and connecting does nothing.
void PanelBattlePassTip::OnLevelLoaded() {
    starErrorLogged_ = false;
    for (ShownCond& shown : shown_) shown.valid = false;
    RefreshCondTexts();
    ConnectPassController();
}

// The battle's own conditions once the pass controller has them, so their progress shows
// ("Kill 2/7 riflemen"); the level's fresh ones before. Killing all enemies or all bosses
// shows its target alone: the level's count of them is not known up front.
void PanelBattlePassTip::RefreshCondTexts() {
    // The level's record is asked for only when the pass controller lacks a condition.
    std::shared_ptr<data::LevelData> level;
    bool levelAsked = false;
    // levelAsked is separate from the pointer so that a null record is remembered too and not
    // asked for again. The code below uses `level` directly only after Level() has returned
    // non-null.
    const auto Level = [&]() -> const std::shared_ptr<data::LevelData>& {
        if (!levelAsked) level = core::GameHelper::Instance().GetCurrentLevelData();
        levelAsked = true;
        return level;
    };
    const battle::PassController* pass = Pass();
    // Stands in for the controller's list when there is none; being empty, it sends both stars to
    // the level's record.
    static const std::vector<std::shared_ptr<data::CondStar>> kNone;
    const auto& stars = pass != nullptr ? pass->GetCondStars() : kNone;
    // `fresh` makes the condition from the level and runs only once the record is known to exist.
    // With neither source the result is null and the label keeps its text.
    auto star = [&](std::size_t index, auto fresh) -> std::shared_ptr<data::CondStar> {
        if (index < stars.size() && stars[index] != nullptr) return stars[index];
        return Level() != nullptr ? fresh() : nullptr;
    };
    if (engine::ui::Label* l = starLabel1.Get()) {
        std::shared_ptr<data::CondPass> cond = pass != nullptr ? pass->GetCondPass() : nullptr;
        if (cond == nullptr && Level() != nullptr) cond = level->MakePassCondition();
        if (cond != nullptr) ShowCondText(*l, shown_[0], *cond);
    }
    // Star index 0 belongs to the second label, since the first one shows the pass condition.
    if (engine::ui::Label* l = starLabel2.Get())
        if (const auto cond = star(0, [&] { return level->GetStarCondition2(); })) ShowCondText(*l, shown_[1], *cond);
    if (engine::ui::Label* l = starLabel3.Get())
        if (const auto cond = star(1, [&] { return level->GetStarCondition3(); })) ShowCondText(*l, shown_[2], *cond);
}

void PanelBattlePassTip::ConnectPassController() {
    battle::PassController* pass = Pass();
    if (pass == nullptr) return;
    // The tip is the one listener of the level's condition changes.
    pass->OnCondChanged.Set({});
    // Added after the list is emptied, so repeated level loads do not stack subscriptions, and
    // before the update below, so a change reported during it already reaches this panel.
    pass->OnCondChanged.Add(this, &PanelBattlePassTip::OnPassCondChanged);
    pass->UpdateCondStars();
}

void PanelBattlePassTip::OnPassCondChanged() {
    RefreshCondTexts();
    RefreshLastEnemyTip();
    RefreshStars();
}

void PanelBattlePassTip::RefreshLastEnemyTip() {
    const battle::PassController* pass = Pass();
    const auto* cond = pass != nullptr ? pass->GetCondPass().get() : nullptr;
    if (cond == nullptr || cond->condPassType != data::CondPassType::KillNSpecailEnemy) return;
    // With a target of 7 the object comes on at 6 kills; at any other count this method leaves it
    // as it is.
    if (cond->killCount - cond->KilledCount == 1)
        if (engine::GameObject* tip = lastEnemyTip.Get()) tip->SetActive(true);
}

void PanelBattlePassTip::RefreshStars() {
    const battle::PassController* pass = Pass();
    if (pass == nullptr) return;
    Show(starSprite1, pass->GetCondPass() != nullptr && pass->GetCondPass()->IsCompleted);
    const auto& stars = pass->GetCondStars();
    // The first star is already up to date here; the other two keep their state when the list is
    // too short to index.
    if (stars.size() < 2) {
        if (!starErrorLogged_) engine::Log::Error("过关条件未设置三星错误！");
        starErrorLogged_ = true;
        return;
    }
    Show(starSprite2, stars[0] != nullptr && stars[0]->IsCompleted);
    Show(starSprite3, stars[1] != nullptr && stars[1]->IsCompleted);
}

}  // namespace battle_ui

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

}  // namespace

void PanelBattlePassTip::Awake() {
    if (battle::LevelLoader* loader = Loader(*this)) loader->OnLevelLoaded.Add(this, &PanelBattlePassTip::OnLevelLoaded);
}

void PanelBattlePassTip::OnDestroy() {
    if (battle::LevelLoader* loader = Loader(*this)) loader->OnLevelLoaded.Remove(this, &PanelBattlePassTip::OnLevelLoaded);
}

void PanelBattlePassTip::ShowPassTip() { GetGameObject()->SetActive(true); }

void PanelBattlePassTip::HidePassTip() { GetGameObject()->SetActive(false); }

void PanelBattlePassTip::OnLevelLoaded() {
    starErrorLogged_ = false;
    RefreshCondTexts();
    ConnectPassController();
}

// The battle's own conditions once the pass controller has them, so their progress shows
// ("Kill 2/7 riflemen"); the level's fresh ones before. Killing all enemies or all bosses
// shows its target alone: the level's count of them is not known up front.
void PanelBattlePassTip::RefreshCondTexts() {
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    const battle::PassController* pass = Pass();
    const auto& stars = pass != nullptr ? pass->GetCondStars() : std::vector<std::shared_ptr<data::CondStar>>{};
    auto star = [&](std::size_t index, auto fresh) -> std::shared_ptr<data::CondStar> {
        if (index < stars.size() && stars[index] != nullptr) return stars[index];
        return level != nullptr ? fresh() : nullptr;
    };
    if (engine::ui::Label* l = starLabel1.Get()) {
        std::shared_ptr<data::CondPass> cond = pass != nullptr ? pass->GetCondPass() : nullptr;
        if (cond == nullptr && level != nullptr) cond = level->MakePassCondition();
        if (cond != nullptr) l->text = cond->ToString();
    }
    if (engine::ui::Label* l = starLabel2.Get())
        if (const auto cond = star(0, [&] { return level->GetStarCondition2(); })) l->text = cond->ToString();
    if (engine::ui::Label* l = starLabel3.Get())
        if (const auto cond = star(1, [&] { return level->GetStarCondition3(); })) l->text = cond->ToString();
}

void PanelBattlePassTip::ConnectPassController() {
    battle::PassController* pass = Pass();
    if (pass == nullptr) return;
    // The tip is the one listener of the level's condition changes.
    pass->OnCondChanged.Set({});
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
    if (cond->killCount - cond->KilledCount == 1)
        if (engine::GameObject* tip = lastEnemyTip.Get()) tip->SetActive(true);
}

void PanelBattlePassTip::RefreshStars() {
    const battle::PassController* pass = Pass();
    if (pass == nullptr) return;
    Show(starSprite1, pass->GetCondPass() != nullptr && pass->GetCondPass()->IsCompleted);
    const auto& stars = pass->GetCondStars();
    if (stars.size() < 2) {
        if (!starErrorLogged_) engine::Log::Error("过关条件未设置三星错误！");
        starErrorLogged_ = true;
        return;
    }
    Show(starSprite2, stars[0] != nullptr && stars[0]->IsCompleted);
    Show(starSprite3, stars[1] != nullptr && stars[1]->IsCompleted);
}

}  // namespace battle_ui

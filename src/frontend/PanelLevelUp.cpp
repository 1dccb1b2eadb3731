/*
 * Fills and shows the card that compares two role levels. ChangeLevel looks up the row of each
 * level through GameHelper and writes it to the five labels of that side; EnterShow restarts the
 * tweens and makes the card visible. The two calls are independent, so ChangeLevel has to come
 * first or the card appears with its previous numbers. OK only hands the card's object to
 * OnOkBtnClick; closing the card is left to that listener.
 */
#include "src/frontend/PanelLevelUp.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Tween.h"
#include "src/core/GameHelper.h"
#include "src/data/RoleData.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelLevelUp, "frontend.PanelLevelUp") {
    t.Field("levelFrom", &PanelLevelUp::levelFrom);
    t.Field("levelTo", &PanelLevelUp::levelTo);
    t.Field("hpFrom", &PanelLevelUp::hpFrom);
    t.Field("hpTo", &PanelLevelUp::hpTo);
    t.Field("energyFrom", &PanelLevelUp::energyFrom);
    t.Field("energyTo", &PanelLevelUp::energyTo);
    t.Field("defFrom", &PanelLevelUp::defFrom);
    t.Field("defTo", &PanelLevelUp::defTo);
    t.Field("attackFrom", &PanelLevelUp::attackFrom);
    t.Field("attackTo", &PanelLevelUp::attackTo);
    t.Field("goOkBtn", &PanelLevelUp::goOkBtn);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

// Holds references to the card's handles, not copies, so a Side must not outlive the card;
// ChangeLevel passes it as a temporary. All five members have one type, so a wrong order in the
// braces there would still compile.
struct Side {
    const engine::Handle<engine::ui::Label>& level;
    const engine::Handle<engine::ui::Label>& hp;
    const engine::Handle<engine::ui::Label>& energy;
    const engine::Handle<engine::ui::Label>& def;
    const engine::Handle<engine::ui::Label>& attack;
};

void Fill(const Side& side, int level) {
    const auto row = core::GameHelper::Instance().GetRoleDataInternal(level);
    if (row == nullptr) return;
    SetText(side.level, "Lv." + std::to_string(row->Level));
    SetText(side.hp, std::to_string(row->Hp));
    SetText(side.energy, std::to_string(row->Energy));
    SetText(side.def, std::to_string(row->Def));
    SetText(side.attack, std::to_string(row->Attack));
}

}  // namespace

void PanelLevelUp::Start() {
    if (engine::GameObject* b = goOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PanelLevelUp::OnBtnOkClick);
}

void PanelLevelUp::ChangeLevel(int oldLevel, int newLevel) {
    Fill({levelFrom, hpFrom, energyFrom, defFrom, attackFrom}, oldLevel);
    Fill({levelTo, hpTo, energyTo, defTo, attackTo}, newLevel);
}

void PanelLevelUp::EnterShow() {
    if (engine::ui::Label* l = levelTo.Get()) {
        // Reset comes before play so that a second showing runs the tweens from their beginning.
        engine::ui::Tween::ResetAll(l->GetGameObject());
        engine::ui::Tween::PlayAll(l->GetGameObject());
    }
    GetGameObject()->SetActive(true);
}

void PanelLevelUp::OnBtnOkClick(engine::GameObject* /*button*/) { OnOkBtnClick(GetGameObject()); }

}  // namespace frontend

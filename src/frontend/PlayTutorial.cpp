/*
 * Drives the tutorial panel's three parts, a portrait with text, a pointing hand and a drag hint,
 * of which at most one is on at a time. TutorialManager makes a step current, activates the panel
 * and calls ShowTutorial, which reads the hook and the table row of that step back from the
 * manager and GameHelper. A click on a part runs OnTutorialClick, which hides the panel and hands
 * over to CompleteStep, and that may show the next step before it returns.
 */
#include "src/frontend/PlayTutorial.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/TutorialData.h"
#include "src/frontend/TutorialEvent.h"
#include "src/frontend/TutorialManager.h"

namespace frontend {

LS_REGISTER_COMPONENT(PlayTutorial, "frontend.PlayTutorial") {
    t.Field("goPortait", &PlayTutorial::goPortait);
    t.Field("goClick", &PlayTutorial::goClick);
    t.Field("goDrag", &PlayTutorial::goDrag);
    t.Field("portaitSprite", &PlayTutorial::portaitSprite);
    t.Field("portaitNameLabel", &PlayTutorial::portaitNameLabel);
    t.Field("contentLabel", &PlayTutorial::contentLabel);
}

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void PlayTutorial::Awake() {
    for (const auto* part : {&goPortait, &goClick, &goDrag})
        if (engine::GameObject* o = part->Get())
            engine::ui::PointerListener::Get(o)->onClick.Add(this, &PlayTutorial::OnTutorialClick);
}

void PlayTutorial::HideTutorial() {
    clickPoint_ = {};
    SetActive(goPortait, false);
    SetActive(goClick, false);
    SetActive(goDrag, false);
}

void PlayTutorial::ShowTutorial() {
    // Clearing first leaves one part on at most, and none when the hook or row is missing.
    HideTutorial();
    TutorialEvent* hook = TutorialManager::Instance().CurrentEvent();
    const auto row = core::GameHelper::Instance().GetCurrentTutorialData();
    if (hook == nullptr || row == nullptr) return;
    if (hook->activeDuringHandler)
        if (engine::GameObject* handler = hook->GetHandler()) handler->SetActive(true);
    switch (hook->tutorialType) {
        case TutorialTypes::ScreenDrag: SetActive(goDrag, true); break;
        case TutorialTypes::BtnClick:
            SetActive(goClick, true);
            clickPoint_ = hook->clickPoint;
            // Places the hand now rather than at the next LateUpdate, so it doesn't show at its
            // old spot first.
            LateUpdate();
            break;
        case TutorialTypes::PortraitClick:
            SetActive(goPortait, true);
            if (engine::ui::Sprite* s = portaitSprite.Get()) s->SetSpriteName(row->PortaitSprite);
            if (engine::ui::Label* l = portaitNameLabel.Get())
                l->text = core::LocalizationUtility::GetValue4(row->PortaitName);
            if (engine::ui::Label* l = contentLabel.Get())
                l->text = core::LocalizationUtility::GetValue4(row->PortaitContent);
            break;
    }
    if (row->PauseGame) engine::Time::SetTimeScale(0.0f);
}

void PlayTutorial::LateUpdate() {
    engine::GameObject* point = clickPoint_.Get();
    engine::GameObject* hand = goClick.Get();
    if (point != nullptr && hand != nullptr && hand->ActiveInHierarchy())
        hand->GetTransform()->SetPosition(point->GetTransform()->GetPosition());
}

void PlayTutorial::OnTutorialClick(engine::GameObject* /*sender*/) {
    // Hide and resume come before CompleteStep, which may open the next step: done later, they
    // would hide its part or undo its pause.
    HideTutorial();
    const auto row = core::GameHelper::Instance().GetCurrentTutorialData();
    // Read before CompleteStep moves the key on, so this is the row that paused the game.
    if (row != nullptr && row->PauseGame) engine::Time::SetTimeScale(1.0f);
    TutorialManager::Instance().CompleteStep();
}

}  // namespace frontend

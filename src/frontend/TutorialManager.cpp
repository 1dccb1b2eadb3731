/*
 * Moves the player through tutorial steps, one on screen at a time. SetCurrentTutorial writes the
 * key into the player archive; OnTutorialEvent starts the step when a hook with that key turns up,
 * raises the archive's handling flag and opens the panel. The panel's click ends in CompleteStep,
 * which passes it to the handler, advances the key and either waits for the next hook or closes
 * the tutorial. OnEventLeft takes a step back to waiting. The flag and currentEvent_ have to
 * change together, as both tell whether a step is on screen.
 */
#include "src/frontend/TutorialManager.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Message.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/TutorialDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/data/TutorialData.h"
#include "src/frontend/PanelOpenStory.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/TutorialEvent.h"
#include "src/platform/AnalyseUtil.h"

namespace frontend {

namespace {

std::unique_ptr<TutorialManager>& Slot() {
    static std::unique_ptr<TutorialManager> instance;
    return instance;
}

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }

bool TutorialDisabled() {
    const core::GlobalSetting* setting = core::GlobalSetting::Instance();
    return setting != nullptr && setting->IsDisableTutorial;
}

}  // namespace

TutorialManager& TutorialManager::Instance() {
    if (!Slot()) Slot().reset(new TutorialManager());
    return *Slot();
}

void TutorialManager::ResetForTests() { Slot().reset(); }

PlayTutorial* TutorialManager::CurPlayTutorial() const { return curPlayTutorial_.Get(); }

engine::GameObject* TutorialManager::PanelObject() const { return panelObject_.Get(); }

TutorialEvent* TutorialManager::CurrentEvent() const { return currentEvent_.Get(); }

std::shared_ptr<archive::TutorialDataArchive> TutorialManager::CurrentArchive() const {
    archive::PlayerArchive* archive = Archive();
    return archive ? archive->GetCurrentTutorialDataArchive() : nullptr;
}

void TutorialManager::SetCurrentTutorial(const std::string& id, int step) {
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) {
        engine::Log::Warning("TutorialManager: no player archive to arm tutorial " + id);
        return;
    }
    // Changed in place: whoever holds the key sees the new step.
    archive->CurrentTutorialKey().ID = id;
    archive->CurrentTutorialKey().Step = step;
    WaitForTrigger();
}

void TutorialManager::RegisterEvent(TutorialEvent* hook) {
    if (hook == nullptr) return;
    engine::Handle<TutorialEvent>& slot = eventMap_[hook->tutorialKey];
    // A dead hook gives up its slot, so a page loaded again can register its new hook under the
    // same key.
    if (!slot.Usable()) slot = hook;
}

TutorialEvent* TutorialManager::GetEvent(const data::TutorialKey& key) const {
    const auto found = eventMap_.find(key);
    if (found == eventMap_.end() || !found->second.Usable()) return nullptr;
    return found->second.Get();
}

void TutorialManager::OnTutorialEvent(TutorialEvent* hook) {
    archive::PlayerArchive* archive = Archive();
    if (hook == nullptr || archive == nullptr || TutorialDisabled()) return;
    // The flag is what keeps a second step from starting while one is on screen.
    if (archive->CurrentTutorialKey().ID.empty() || archive->IsTutorialHandling()) return;
    if (!hook->tutorialKey.IsSameKey(archive->CurrentTutorialKey())) return;
    archive->SetIsTutorialHandling(true);
    engine::Log::Info("接收到引导事件 " + hook->ToString());
    currentArchive_ = CurrentArchive();
    // Set before the panel is shown, because ShowTutorial gets the hook back through CurrentEvent.
    currentEvent_ = hook;
    PreparePanel(*hook);
    if (engine::GameObject* panel = panelObject_.Get()) panel->SetActive(true);
    if (PlayTutorial* play = curPlayTutorial_.Get()) play->ShowTutorial();
}

void TutorialManager::PreparePanel(TutorialEvent& hook) {
    engine::Camera* camera = engine::Camera::ForLayer(hook.GetGameObject()->GetLayer());
    // Loaded once and kept; after a failed load the pointer stays null, so the next step tries
    // again.
    if (panelPrefab_ == nullptr) {
        engine::Engine* eng = engine::Engine::Current();
        panelPrefab_ = eng ? eng->GetResources().Load<engine::Template>(kPanelResource) : nullptr;
        if (panelPrefab_ == nullptr) {
            engine::Log::Error(std::string("Missing ") + kPanelResource + " error!");
            return;
        }
    }
    // A panel of an unloaded scene is gone: it is made again under the camera in force.
    if (camera != uiCamera_.Get() || !uiCamera_.Usable() || !panelObject_.Usable()) {
        uiCamera_ = camera;
        // With no camera for the hook's layer the panel is made without a parent and isn't moved.
        engine::GameObject* parent = camera ? camera->GetGameObject() : nullptr;
        engine::GameObject* made = engine::Instantiate(*panelPrefab_, parent);
        if (made != nullptr && parent != nullptr) made->GetTransform()->SetPosition(parent->GetTransform()->GetPosition());
        panelObject_ = made;
    }
    engine::GameObject* panel = panelObject_.Get();
    curPlayTutorial_ = panel ? panel->GetComponent<PlayTutorial>() : nullptr;
    if (panel != nullptr && !curPlayTutorial_.Get()) engine::Log::Error("Missing PlayTutorial error!");
}

void TutorialManager::TryStartCurrentEvent() {
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return;
    if (TutorialEvent* hook = GetEvent(archive->CurrentTutorialKey())) OnTutorialEvent(hook);
}

void TutorialManager::CompleteStep() {
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr || TutorialDisabled()) return;
    // Counted before the key moves on, since it reads the row of the current step.
    CountFirstTutorialStep();
    currentArchive_ = CurrentArchive();
    if (TutorialEvent* hook = currentEvent_.Get()) {
        if (engine::GameObject* handler = hook->GetHandler()) {
            // The click, or hiding the handler, may disable the hook. Without this flag
            // OnEventLeft would then put the step back to waiting halfway through its completion.
            handingClickOn_ = true;
            engine::SendMessage(handler, "OnClick");
            if (hook->activeDuringHandler) handler->SetActive(false);
            handingClickOn_ = false;
        }
    }
    data::TutorialKey& key = archive->CurrentTutorialKey();
    engine::Log::Info("引导 " + key.ID + " 步骤 " + std::to_string(key.Step) + " 完成！");
    // Listeners still see the key of the step just finished.
    OnStepCompleted.Raise();
    // The key is a reference into the archive, so the check below asks for the next row. With rows
    // for steps 1 and 2, finishing 1 gives 2 and goes on waiting; finishing 2 gives 3, which has
    // no row, and ends the tutorial.
    key.Step += 1;
    const bool next = core::GameHelper::Instance().HasCurrentTutorialData();
    currentEvent_ = nullptr;
    if (next) {
        if (currentArchive_) currentArchive_->IsCompleted = false;
        // Has to be cleared before TryStartCurrentEvent, as OnTutorialEvent refuses to start while
        // it is set.
        archive->SetIsTutorialHandling(false);
        WaitForTrigger();
        // The next hook may have been active all along, in which case no new OnEnable comes to
        // offer it.
        TryStartCurrentEvent();
        return;
    }
    if (currentArchive_) currentArchive_->IsCompleted = true;
    archive->SetIsTutorialHandling(false);
    key.ResetProgress();
    // Raised last, so a listener finds no step running and can arm another tutorial without
    // ResetProgress wiping its key.
    OnTutorialCompleted.Raise();
}

void TutorialManager::OnEventLeft(TutorialEvent* hook) {
    // Only the hook of the step on screen counts; the rest need no facade.
    if (hook == nullptr || currentEvent_.Get() != hook || handingClickOn_) return;
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr || !archive->IsTutorialHandling()) return;
    if (PlayTutorial* play = curPlayTutorial_.Get()) play->HideTutorial();
    const auto row = core::GameHelper::Instance().GetCurrentTutorialData();
    // The click that would resume time can no longer come, so it is done here.
    if (row != nullptr && row->PauseGame) engine::Time::SetTimeScale(1.0f);
    currentEvent_ = nullptr;
    archive->SetIsTutorialHandling(false);
    engine::Log::Info("引导 " + archive->CurrentTutorialKey().ToString() + " 离开画面，等待再次触发...");
}

void TutorialManager::WaitForTrigger() {
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return;
    currentArchive_ = CurrentArchive();
    // A completed tutorial isn't armed again: the handling flag is left as it is.
    if (currentArchive_ && currentArchive_->IsCompleted) return;
    const data::TutorialKey& key = archive->CurrentTutorialKey();
    engine::Log::Info("引导 " + key.ToString() + " 等待被触发...");
    if (core::GameHelper::Instance().GetTutorialData(key, core::OnMiss::Log) != nullptr)
        archive->SetIsTutorialHandling(false);
    else
        engine::Log::Error("未找到引导 " + key.ToString());
}

bool TutorialManager::IsTutorialPassed() const {
    const archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return true;
    const data::TutorialKey& key = archive->CurrentTutorialKey();
    // A step equal to TutorialEndStep already counts as passed.
    return key.IsEmpty() || key.Step >= core::GameHelper::TutorialEndStep;
}

void TutorialManager::CountTutorialStep() {
    const auto row = core::GameHelper::Instance().GetCurrentTutorialData();
    if (row == nullptr) return;
    // The name carries the tutorial's ID and step, so each step has its own event.
    platform::AnalyseUtil::CountEventOnceTutorial("教程" + row->dataKey.ID + " 步骤" +
                                                  std::to_string(row->dataKey.Step));
}

void TutorialManager::CountFirstTutorialStep() {
    const auto row = core::GameHelper::Instance().GetCurrentTutorialData();
    if (row != nullptr && row->dataKey.ID == PanelOpenStory::kFirstTutorialId) CountTutorialStep();
}

}  // namespace frontend

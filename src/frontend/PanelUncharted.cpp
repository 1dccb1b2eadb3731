/*
 * Runs the dialog from which the current level is started a limited number of times a day.
 * EnterShow switches the game to the Uncharted level type and shows the starts left; the start
 * button counts one more use, opens the loading page and loads the chapter scene. The count lives
 * in the role archive and returns to zero when GameHelper reports a new date, which the page
 * listens for from Awake to OnDestroy.
 */
#include "src/frontend/PanelUncharted.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/PlayerRecords.h"
#include "src/data/LevelData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AnalyseUtil.h"
#include "src/rewards/VipBonusUtil.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelUncharted, "frontend.PanelUncharted") {
    t.Field("goDialogPanel", &PanelUncharted::goDialogPanel);
    t.Field("goCloseBtn", &PanelUncharted::goCloseBtn);
    t.Field("goStartBtn", &PanelUncharted::goStartBtn);
    t.Field("leftLabel", &PanelUncharted::leftLabel);
}

void PanelUncharted::Awake() {
    // Looked up on the same object; without it StartLevel still loads the scene but shows no
    // loading page.
    entryUIController = GetComponent<EntryUIController>();
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PanelUncharted::OnDialogCloseClick);
    if (engine::GameObject* b = goStartBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PanelUncharted::OnStartBtnClick);
    core::GameHelper::Instance().OnDateChanged.Add(this, &PanelUncharted::OnNetDayChanged);
}

void PanelUncharted::OnDestroy() {
    core::GameHelper::Instance().OnDateChanged.Remove(this, &PanelUncharted::OnNetDayChanged);
}

// A missing dialog is only logged: the level type is already set and the count is still refreshed.
void PanelUncharted::EnterShow() {
    core::GameHelper::Instance().LevelType = core::LevelType::Uncharted;
    if (engine::GameObject* dialog = goDialogPanel.Get())
        dialog->SetActive(true);
    else
        engine::Log::Error("Missing goDialogPanel error!");
    Recalculate();
}

// The daily allowance passes through VipBonusUtil before the used starts are taken off: an
// allowance of 3 with 1 used leaves 2. Without a loaded role nothing counts as used, but
// OnStartBtnClick then refuses to start.
int PanelUncharted::GetLeftTimes() const {
    const archive::RoleDataArchive* role = core::LoadedRole();
    const int used = role ? role->UnchartedTimes : 0;
    return rewards::VipBonusUtil::Instance().AddCountUnchartedCount(core::GameHelper::UnchartedDailyTimes) - used;
}

void PanelUncharted::Recalculate() {
    const int left = GetLeftTimes();
    if (engine::ui::Label* l = leftLabel.Get()) l->text = std::to_string(left);
    // Hiding the button at zero or below is how this page keeps the daily limit.
    if (engine::GameObject* b = goStartBtn.Get()) b->SetActive(left > 0);
}

void PanelUncharted::OnStartBtnClick(engine::GameObject* /*button*/) {
    archive::RoleDataArchive* role = core::LoadedRole();
    const auto level = role ? core::GameHelper::Instance().GetCurrentLevelData() : nullptr;
    // Also covers a missing role, so role can be used below without another test, and a refused
    // start uses up nothing.
    if (level == nullptr) {
        engine::Log::Info("当前关卡无配置数据，无法开始！");
        return;
    }
    // Counted before StartLevel, whose backup runs a frame later, so the use is already in the
    // archive by then.
    role->UnchartedTimes += 1;
    engine::Log::Info("开启秘境 " + level->ID + "/" + level->LevelPrefab);
    StartLevel(*level);
    if (engine::GameObject* dialog = goDialogPanel.Get()) dialog->SetActive(false);
}

void PanelUncharted::StartLevel(const data::LevelData& levelData) {
    platform::AnalyseUtil::LevelBegin(levelData.ID);
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowNextPanel(GameUIType::Loading);
    if (engine::Engine* eng = engine::Engine::Current()) eng->GetScenes().LoadSceneAsync(levelData.ChapterPrefab);
    StartRoutine(SaveArchiveBackup());
}

// The wait puts the write in the frame after the scene load was requested.
engine::Routine PanelUncharted::SaveArchiveBackup() {
    co_await engine::wait::NextFrame();
    core::GameHelper::Instance().SaveArchiveBackupToLocal();
}

void PanelUncharted::OnDialogCloseClick(engine::GameObject* /*button*/) {
    if (engine::GameObject* dialog = goDialogPanel.Get()) dialog->SetActive(false);
}

// Stamps the day with the cached network time, not the device clock, and gives back all starts.
void PanelUncharted::OnNetDayChanged() {
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr) return;
    role->UnchartedDate = role->CachedNetTime;
    role->UnchartedTimes = 0;
}

}  // namespace frontend

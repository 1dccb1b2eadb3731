/*
 * Plays the opening pages after a brief language view. ChooseLang starts a routine that sets the
 * language and opens the story; from then on Update and the skip button both advance currentIndex
 * and call ShowStoryPage, which shows that page or ends the story. isPlaying gates both ways of
 * advancing.
 */
#include "src/frontend/OpenStoryDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/PopupList.h"
#include "src/core/LangData.h"
#include "src/platform/AnalyseUtil.h"

namespace frontend {

LS_REGISTER_COMPONENT(OpenStoryDialog, "frontend.OpenStoryDialog") {
    t.Field("goChooseLang", &OpenStoryDialog::goChooseLang);
    t.Field("langList", &OpenStoryDialog::langList);
    t.Field("goLangOkBtn", &OpenStoryDialog::goLangOkBtn);
    t.Field("goStory", &OpenStoryDialog::goStory);
    t.Field("storyHoldTime", &OpenStoryDialog::storyHoldTime);
    t.Field("goSkipBtn", &OpenStoryDialog::goSkipBtn);
    t.Field("goStoryItems", &OpenStoryDialog::goStoryItems);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void OpenStoryDialog::Start() {
    if (engine::GameObject* b = goLangOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &OpenStoryDialog::OnBtnLangOkClick);
    if (engine::GameObject* b = goSkipBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &OpenStoryDialog::OnBtnSkipClick);
}

void OpenStoryDialog::ChooseLang() {
    SetActive(goChooseLang, true);
    SetActive(goStory, false);
    GetGameObject()->SetActive(true);
    StartRoutine(WaitAutoCheckLang());
}

engine::Routine OpenStoryDialog::WaitAutoCheckLang() {
    // Leaves the language view up for a frame before InitLanguage replaces it with the story.
    co_await engine::wait::NextFrame();
    InitLanguage();
}

void OpenStoryDialog::InitLanguage() {
    const std::string language = core::LangData::InitLanguage();
    if (engine::ui::PopupList* list = langList.Get()) list->SetValue(language);
    ShowOpenStoryPanel();
}

void OpenStoryDialog::OnBtnLangOkClick(engine::GameObject* /*button*/) { ShowOpenStoryPanel(); }

void OpenStoryDialog::ShowOpenStoryPanel() {
    SetActive(goChooseLang, false);
    SetActive(goStory, true);
    GetGameObject()->SetActive(true);
    isPlaying = true;
    ShowStoryPage();
}

void OpenStoryDialog::HideAll() {
    for (const auto& page : goStoryItems) SetActive(page, false);
}

// With 3 pages, indexes 0 to 2 show a page and index 3 ends the story. An empty list ends it on
// the first call, and OnPageOver is still raised.
void OpenStoryDialog::ShowStoryPage() {
    if (currentIndex >= 0 && currentIndex < static_cast<int>(goStoryItems.size())) {
        engine::Log::Info("观看进入引导第 " + std::to_string(currentIndex) + " 页");
        // Restarting the timer here gives a page its full hold time, whether the last one timed
        // out or was skipped.
        pageTimer = 0.0f;
        HideAll();
        SetActive(goStoryItems[static_cast<std::size_t>(currentIndex)], true);
        return;
    }
    engine::Log::Info("观看进入引导完毕，进入主页面");
    isPlaying = false;
    GetGameObject()->SetActive(false);
    OnPageOver.Raise();
}

void OpenStoryDialog::OnBtnSkipClick(engine::GameObject* /*button*/) {
    if (!isPlaying) return;
    // Counted before the index moves, and from one: skipping page index 0 reports 1.
    platform::AnalyseUtil::CountEventOnceTutorial("开场剧情跳过" + std::to_string(currentIndex + 1));
    ++currentIndex;
    ShowStoryPage();
}

void OpenStoryDialog::Update() {
    if (!isPlaying) return;
    pageTimer += engine::Time::DeltaTime();
    // At most one page passes per frame: a 5 second frame with a 2 second hold still advances by
    // one, and the excess time is dropped.
    if (pageTimer < storyHoldTime) return;
    ++currentIndex;
    ShowStoryPage();
}

}  // namespace frontend

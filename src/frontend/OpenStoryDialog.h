#pragma once
// The opening story of the first run: a language view for one frame, then timed picture pages
// that the skip button advances one at a time; at the end the dialog hides and raises
// OnPageOver.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class PopupList;
}

namespace frontend {

/// The opening story.
class OpenStoryDialog : public engine::Behaviour {
    LS_COMPONENT(OpenStoryDialog, engine::Behaviour)
public:
    /// Raised when the story has ended.
    engine::Event<> OnPageOver;
    /// Language view.
    engine::Handle<engine::GameObject> goChooseLang;
    /// Language choice.
    engine::Handle<engine::ui::PopupList> langList;
    /// Confirms the language.
    engine::Handle<engine::GameObject> goLangOkBtn;
    /// Story view.
    engine::Handle<engine::GameObject> goStory;
    /// Seconds of scaled time each page stays.
    float storyHoldTime = 2.0f;
    /// Skips one page.
    engine::Handle<engine::GameObject> goSkipBtn;
    /// The story pages in order.
    std::vector<engine::Handle<engine::GameObject>> goStoryItems;
    /// The page shown.
    int currentIndex = 0;
    /// Seconds the current page has been shown.
    float pageTimer = 0.0f;
    /// The pages are running.
    bool isPlaying = false;

    /// Shows the language view and checks the language one frame later.
    void ChooseLang();
    /// Applies the language the device asks for, then starts the story.
    void InitLanguage();
    /// Starts the story at the current page.
    void ShowOpenStoryPanel();
    /// Shows the current page, or ends the story after the last.
    void ShowStoryPage();
    /// Language OK.
    void OnBtnLangOkClick(engine::GameObject* button);
    /// Skip: the next page.
    void OnBtnSkipClick(engine::GameObject* button);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine WaitAutoCheckLang();
    void HideAll();
};

}  // namespace frontend

#pragma once
// The story dialogue before a level: up to six lines, each in one of the page's boxes in
// turn, advanced by the box's next button; after the last line the level starts.
//
// Rules:
// - The lines are rebuilt from the level's dialogue row at every show; a line whose id,
//   speaker or text is empty is skipped, so gaps between lines are allowed.
// - With no boxes, no row or no line the level starts at once, with a log line (the page has
//   no back button, so it must not stay open with nothing to read).

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class SpeakerData;
}

namespace frontend {

class EntryUIController;

/// One line of a story dialogue.
struct DailogueItemData {
    /// The dialogue id (its level's id).
    std::string ID;
    /// The localized text.
    std::string Content;
    std::shared_ptr<data::SpeakerData> speakerData;

    /// "ID=.. Content=.." followed by the speaker's text form.
    std::string ToString() const;
};

/// One dialogue box.
class DailogueItem : public engine::Behaviour {
    LS_COMPONENT(DailogueItem, engine::Behaviour)
public:
    /// Called with the box's object by its next button.
    engine::Callback<engine::GameObject*> OnNextBtnClick;
    engine::Handle<engine::ui::Sprite> speakerSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> contentLabel;
    engine::Handle<engine::GameObject> nextDailogueBtn;

    const DailogueItemData& ItemData() const { return itemData_; }
    /// Stores the line and shows it: portrait by speaker id, name, text.
    void SetItemData(DailogueItemData data);
    void OnBtnNextDailogueClick(engine::GameObject* button);

protected:
    void Start() override;

private:
    DailogueItemData itemData_;
};

/// The story dialogue page.
class PanelDailogue : public engine::Behaviour {
    LS_COMPONENT(PanelDailogue, engine::Behaviour)
public:
    /// The dialogue boxes.
    std::vector<engine::Handle<engine::GameObject>> goDailogues;
    /// The box in use.
    int BoxIndex = 0;
    std::vector<DailogueItemData> lines;
    /// The line shown.
    int LineIndex = 0;
    engine::Handle<EntryUIController> entryUIController;

    /// Shows the current level's dialogue from its first line.
    void EnterShow();
    /// A line of the three parts, or none when any of them is empty.
    static std::unique_ptr<DailogueItemData> MakeLine(const std::string& id, const std::string& speakerId,
                                                      const std::string& content);
    void ShowCurrentLine();
    /// Moves to the next line; false when the dialogue is over.
    bool NextLine();
    void OnNextClick(engine::GameObject* box);

protected:
    void Awake() override;

private:
    void StartCurrentLevel();
};

}  // namespace frontend

/*
 * Plays the dialogue that precedes a level. EnterShow turns the level's dialogue row into the list
 * of lines, ShowCurrentLine puts one line into one box, and a click in that box travels through
 * DailogueItem's callback to OnNextClick. NextLine then advances LineIndex and BoxIndex together
 * until the lines run out, at which point StartCurrentLevel hands the level to PanelPreBattle.
 * LineIndex only grows during a show, while BoxIndex wraps round the boxes, so there may be fewer
 * boxes than lines.
 */
#include "src/frontend/PanelDailogue.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility1.h"
#include "src/data/DailogueData.h"
#include "src/data/LevelData.h"
#include "src/data/TutorialData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelPreBattle.h"
#include "src/platform/AnalyseUtil.h"

namespace frontend {

LS_REGISTER_COMPONENT(DailogueItem, "frontend.DailogueItem") {
    t.Field("speakerSprite", &DailogueItem::speakerSprite);
    t.Field("nameLabel", &DailogueItem::nameLabel);
    t.Field("contentLabel", &DailogueItem::contentLabel);
    t.Field("nextDailogueBtn", &DailogueItem::nextDailogueBtn);
}

LS_REGISTER_COMPONENT(PanelDailogue, "frontend.PanelDailogue") { t.Field("goDailogues", &PanelDailogue::goDailogues); }

namespace {

// A missing speaker gives an empty name; otherwise the stored Name is looked up as a localization
// key.
std::string SpeakerName(const data::SpeakerData* speaker) {
    return speaker ? core::LocalizationUtility::GetValue4(speaker->Name) : std::string();
}

}  // namespace

std::string DailogueItemData::ToString() const {
    const data::SpeakerData* s = speakerData.get();
    return "ID=" + ID + " Content=" + Content + "SpeakerID=" + (s ? s->SpeakerID : std::string()) +
           " Sprite=" + (s ? s->Sprite : std::string()) + " Name=" + SpeakerName(s);
}

// The button is bound once here, while the callback it leads to is set by the page each time a
// line goes into this box.
void DailogueItem::Start() {
    if (engine::GameObject* b = nextDailogueBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &DailogueItem::OnBtnNextDailogueClick);
}

void DailogueItem::SetItemData(DailogueItemData data) {
    itemData_ = std::move(data);
    // The speaker is read from the stored copy because data has just been moved from; the pointer
    // stays good as long as itemData_ keeps its shared reference.
    const data::SpeakerData* speaker = itemData_.speakerData.get();
    // Portraits are named by speaker id.
    if (engine::ui::Sprite* s = speakerSprite.Get()) s->spriteName = speaker ? speaker->SpeakerID : std::string();
    if (engine::ui::Label* l = nameLabel.Get()) l->text = SpeakerName(speaker);
    if (engine::ui::Label* l = contentLabel.Get()) l->text = itemData_.Content;
}

// Passes on the box's own object and not the button that was clicked, as OnNextBtnClick's
// receivers expect the box.
void DailogueItem::OnBtnNextDailogueClick(engine::GameObject* /*button*/) { OnNextBtnClick(GetGameObject()); }

void PanelDailogue::Awake() { entryUIController = GetComponent<EntryUIController>(); }

std::unique_ptr<DailogueItemData> PanelDailogue::MakeLine(const std::string& id, const std::string& speakerId,
                                                          const std::string& content) {
    using core::Utility1;
    // Read the test by its use and not by its name: a true result from StringIsValid means the
    // part is absent, so one such part is enough to drop the line.
    if (Utility1::StringIsValid(id) || Utility1::StringIsValid(speakerId) || Utility1::StringIsValid(content))
        return nullptr;
    auto line = std::make_unique<DailogueItemData>();
    line->ID = id;
    line->Content = content;
    // The speaker is resolved here, once per line, so showing the line later needs no further
    // lookup.
    line->speakerData = core::GameHelper::Instance().GetSpeakerData(speakerId);
    return line;
}

// Resets both indexes and the list before any early return, so nothing from an earlier show is
// left over. The level is looked up only when a PlayerArchive exists.
void PanelDailogue::EnterShow() {
    if (EntryUIController* controller = entryUIController.Get())
        if (engine::GameObject* root = controller->goPanelDailogue.Get()) root->SetActive(true);
    core::GameHelper& helper = core::GameHelper::Instance();
    BoxIndex = 0;
    LineIndex = 0;
    lines.clear();
    const auto level = helper.PlayerArchive ? helper.GetCurrentLevelData() : nullptr;
    if (level == nullptr) {
        engine::Log::Info("当前关卡无配置数据，无法开始！");
        return;
    }
    if (const auto row = helper.GetDailogueData(level->ID))
        for (int n = 1; n <= 6; ++n)
            if (auto line = MakeLine(row->ID, row->SpeakerID(n), row->Content(n))) lines.push_back(std::move(*line));
    if (lines.empty()) {
        engine::Log::Info("剧情对话无内容，直接开始关卡！" + level->ID);
        StartCurrentLevel();
        return;
    }
    if (goDailogues.empty()) {
        engine::Log::Info("没有可用于显示的对话框！");
        StartCurrentLevel();
        return;
    }
    ShowCurrentLine();
}

// Fills the box at BoxIndex with the line at LineIndex and hides the others, so one box is visible
// at a time. The bounds test matters because NextLine leaves LineIndex equal to lines.size() once
// the dialogue is over.
void PanelDailogue::ShowCurrentLine() {
    if (LineIndex < 0 || static_cast<std::size_t>(LineIndex) >= lines.size()) return;
    for (std::size_t i = 0; i < goDailogues.size(); ++i) {
        engine::GameObject* box = goDailogues[i].Get();
        if (box == nullptr) continue;
        if (static_cast<int>(i) != BoxIndex) {
            box->SetActive(false);
            continue;
        }
        box->SetActive(true);
        if (DailogueItem* item = box->GetComponent<DailogueItem>()) {
            item->SetItemData(lines[static_cast<std::size_t>(LineIndex)]);
            // The callback holds a handle and not the bare pointer, and asks it again at click
            // time, so a click that comes after the page is gone does nothing.
            engine::Handle<PanelDailogue> self(this);
            item->OnNextBtnClick = [self](engine::GameObject* sender) {
                if (PanelDailogue* p = self.Get()) p->OnNextClick(sender);
            };
        }
    }
}

bool PanelDailogue::NextLine() {
    if (goDailogues.empty()) {
        engine::Log::Info("没有可用于显示的对话框！");
        return false;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    if (const auto level = helper.PlayerArchive ? helper.GetCurrentLevelData() : nullptr;
        level && level->Level <= 3 && level->HardLevel <= 1)
        platform::AnalyseUtil::CountEventOnceTutorial(level->GetHardText() + "关卡" + std::to_string(level->Level) +
                                                      "剧情" + std::to_string(LineIndex + 1));
    LineIndex += 1;
    // Returning before BoxIndex changes leaves the last box and its text on screen while the level
    // is being started.
    if (static_cast<std::size_t>(LineIndex) >= lines.size()) return false;
    BoxIndex += 1;
    // Boxes are reused in turn: with 2 boxes and 5 lines, the lines appear in boxes 0, 1, 0, 1, 0.
    if (static_cast<std::size_t>(BoxIndex) >= goDailogues.size()) BoxIndex = 0;
    ShowCurrentLine();
    return true;
}

void PanelDailogue::OnNextClick(engine::GameObject* /*box*/) {
    if (!NextLine()) StartCurrentLevel();
}

// Reached both from the end of the dialogue and straight from EnterShow when there is nothing to
// show. It looks the level up afresh, since the page keeps no copy of it, and stops with a log
// line if the pre-battle panel or the level is absent.
void PanelDailogue::StartCurrentLevel() {
    EntryUIController* controller = entryUIController.Get();
    PanelPreBattle* preBattle = controller ? controller->panelPreBattle.Get() : nullptr;
    if (preBattle == nullptr) {
        engine::Log::Error("Missing panelPreBattle error!");
        return;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto level = helper.PlayerArchive ? helper.GetCurrentLevelData() : nullptr;
    if (level == nullptr) {
        engine::Log::Info("当前关卡无配置数据，无法开始！");
        return;
    }
    preBattle->StartLevel(*level);
}

}  // namespace frontend

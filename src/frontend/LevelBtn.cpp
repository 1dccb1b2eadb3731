/*
 * Draws a level button's stars and unlock conditions, and gathers the buttons below a chapter.
 * ShowUnlockCond turns a level record's conditions into text lines, which NextLine clones from a
 * template and keeps in m_LevelUnlockDscItemList for later calls. Awake looks up the grid that
 * arranges those lines; before it has run, lines can be filled but are not repositioned.
 */
#include "src/frontend/LevelBtn.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/core/Utility.h"
#include "src/data/LevelData.h"

namespace frontend {

LS_REGISTER_COMPONENT(LevelUnlockDscItem, "frontend.LevelUnlockDscItem") {
    t.Field("starSprite", &LevelUnlockDscItem::starSprite);
    t.Field("dscLabel", &LevelUnlockDscItem::dscLabel);
}

LS_REGISTER_COMPONENT(LevelBtn, "frontend.LevelBtn") {
    t.Field("levelIDNormal", &LevelBtn::levelIDNormal);
    t.Field("levelIDHard", &LevelBtn::levelIDHard);
    t.Field("levelIDHell", &LevelBtn::levelIDHell);
    t.Field("activeEffect", &LevelBtn::activeEffect);
    t.Field("starEnable1", &LevelBtn::starEnable1);
    t.Field("starDisable1", &LevelBtn::starDisable1);
    t.Field("starEnable2", &LevelBtn::starEnable2);
    t.Field("starDisable2", &LevelBtn::starDisable2);
    t.Field("starEnable3", &LevelBtn::starEnable3);
    t.Field("starDisable3", &LevelBtn::starDisable3);
    t.Field("lockIcon", &LevelBtn::lockIcon);
    t.Field("goUnlockCond", &LevelBtn::goUnlockCond);
    t.Field("goUnlockDspTemp", &LevelBtn::goUnlockDspTemp);
}

LS_REGISTER_COMPONENT(LevelChapter, "frontend.LevelChapter") { t.Field("chapterNum", &LevelChapter::chapterNum); }

namespace {

template <class C>
void Show(const engine::Handle<C>& part, bool shown) {
    if (C* c = part.Get()) c->GetGameObject()->SetActive(shown);
}
// For a GameObject handle overload resolution prefers this non-template version; the template
// would call GetGameObject on the object itself.
void Show(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* o = part.Get()) o->SetActive(shown);
}

// The difficulty text and number of the level named by a condition's argument.
std::string LevelCondText(const char* key, int arg) {
    const auto level = core::GameHelper::Instance().GetLevelDataById(std::to_string(arg));
    // With no such level there is nothing to fill in, so the localized text is returned
    // unformatted.
    if (level == nullptr) return core::Localize(key);
    return core::Utility::Text::Format(core::Localize(key), level->GetHardText(), level->Level);
}

}  // namespace

void LevelBtn::Awake() {
    if (engine::GameObject* cond = goUnlockCond.Get()) m_GoUnlockCond = cond->GetComponent<engine::ui::Grid>();
}

// Every id other than 2 and 3, zero included, falls back to the normal level. The reference points
// into this button and must not outlive it.
const std::string& LevelBtn::LevelID(int id) const {
    if (id == 3) return levelIDHell;
    if (id == 2) return levelIDHard;
    return levelIDNormal;
}

// Each position has a lit and an unlit sprite, and exactly one of them is shown: 2 lights the
// first two and leaves the third unlit. A number outside 0 to 3 keeps the current display.
void LevelBtn::SetStar(int startNum) {
    if (startNum < 0 || startNum > 3) return;
    const engine::Handle<engine::ui::Sprite>* lit[] = {&starEnable1, &starEnable2, &starEnable3};
    const engine::Handle<engine::ui::Sprite>* unlit[] = {&starDisable1, &starDisable2, &starDisable3};
    for (int i = 0; i < 3; ++i) {
        Show(*lit[i], i < startNum);
        Show(*unlit[i], i >= startNum);
    }
}

void LevelBtn::HideUnlockCond() { Show(goUnlockCond, false); }

std::string LevelBtn::GetUnlockCondText(int kind, int arg) {
    switch (kind) {
        case 1: return core::Utility::Text::Format(core::Localize("TIP_UNLOCK_MSG1"), arg);
        case 2: return core::Utility::Text::Format(core::Localize("TIP_UNLOCK_MSG2"), arg);
        case 3: return LevelCondText("TIP_UNLOCK_MSG3", arg);
        case 4: return LevelCondText("TIP_UNLOCK_MSG4", arg);
        default: return {};
    }
}

void LevelBtn::ShowUnlockCond(const data::LevelData& record) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [kind, arg] : {std::pair{record.UnlockCondition1, record.UnlockCondition1Ar},
                                    std::pair{record.UnlockCondition2, record.UnlockCondition2Ar},
                                    std::pair{record.UnlockCondition3, record.UnlockCondition3Ar}})
        if (kind != 0) pairs.emplace_back(kind, arg);
    if (pairs.empty()) {
        HideUnlockCond();
        return;
    }
    Show(goUnlockCond, true);
    Show(goUnlockDspTemp, false);
    std::size_t used = 0;
    for (const auto& [kind, arg] : pairs) {
        // A null line ends the loop; used then counts just the lines obtained, and the cleanup
        // below hides the others.
        LevelUnlockDscItem* line = NextLine(used);
        if (line == nullptr) break;
        ++used;
        ShowUnlockDscItem(GetUnlockCondText(kind, arg), kind, *line);
    }
    // Lines left from an earlier record with more conditions are hidden, not destroyed, so they
    // can be reused.
    for (std::size_t i = used; i < m_LevelUnlockDscItemList.size(); ++i) Show(m_LevelUnlockDscItemList[i], false);
    if (engine::ui::Grid* grid = m_GoUnlockCond.Get()) grid->Reposition();
}

// Returns the cached line at this index or clones a new one. Callers must ask for indexes in order
// from 0, because a new line is appended and has to land at its own index.
LevelUnlockDscItem* LevelBtn::NextLine(std::size_t index) {
    if (index < m_LevelUnlockDscItemList.size())
        if (LevelUnlockDscItem* line = m_LevelUnlockDscItemList[index].Get()) return line;
    engine::GameObject* temp = goUnlockDspTemp.Get();
    engine::GameObject* cond = goUnlockCond.Get();
    if (temp == nullptr || cond == nullptr) {
        engine::Log::Error("Missing goUnlockDspTemp error!");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(*temp, cond);
    LevelUnlockDscItem* line = made ? made->GetComponent<LevelUnlockDscItem>() : nullptr;
    if (line == nullptr) return nullptr;
    // ShowUnlockCond has hidden the template by now, so the copy is switched on explicitly.
    made->SetActive(true);
    made->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
    // A slot whose line no longer exists is refilled in place, which keeps the later lines at
    // their indexes.
    if (index < m_LevelUnlockDscItemList.size())
        m_LevelUnlockDscItemList[index] = line;
    else
        m_LevelUnlockDscItemList.emplace_back(line);
    return line;
}

void LevelBtn::ShowUnlockDscItem(const std::string& text, int kind, LevelUnlockDscItem& line) {
    // An unknown condition kind yields empty text; its line is hidden but still occupies its slot.
    if (text.empty()) {
        line.GetGameObject()->SetActive(false);
        return;
    }
    line.GetGameObject()->SetActive(true);
    // The star icon accompanies kind 1 only, and has to be switched off for other kinds because a
    // reused line may still show it.
    Show(line.starSprite, kind == 1);
    if (engine::ui::Label* label = line.dscLabel.Get()) label->text = text;
}

// Searches again on each call and overwrites the stored list, so a reference from an earlier call
// sees the new contents. The entries are plain pointers, valid only while their buttons exist.
const std::vector<LevelBtn*>& LevelChapter::LoadLevelBtns() {
    _levelBtnList = GetGameObject()->GetComponentsInChildren<LevelBtn>(true);
    return _levelBtnList;
}

}  // namespace frontend

/*
 * Runs the level map: chapter pages of level buttons, three hardness toggles and a detail area for
 * the chosen level. m_LevelHardId is the state shared by nearly everything, because each LevelBtn
 * gives a different level id for each hardness. A show or a hardness click therefore sets it
 * first, then redraws the buttons, then picks a level and scrolls to its chapter. ShowLevelDetail
 * also makes its level the selected one in GameHelper, and the pre-battle page is opened from
 * there by the start button or by a second click on the same level.
 */
#include "src/frontend/PanelLevelSelect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/Utility1.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/LevelData.h"
#include "src/data/PropData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/LevelBtn.h"
#include "src/frontend/MenuButtons.h"
#include "src/frontend/PanelMain.h"
#include "src/frontend/PowerText.h"
#include "src/frontend/SoftTutorailUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/RewardHeldDialogs.h"
#include "src/shop/WeaponQuality.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelLevelSelect, "frontend.PanelLevelSelect") {
    t.Field("backBtn", &PanelLevelSelect::backBtn);
    t.Field("hardBtn1", &PanelLevelSelect::hardBtn1);
    t.Field("hardBtn2", &PanelLevelSelect::hardBtn2);
    t.Field("hardBtn3", &PanelLevelSelect::hardBtn3);
    t.Field("hardTip1", &PanelLevelSelect::hardTip1);
    t.Field("hardTip2", &PanelLevelSelect::hardTip2);
    t.Field("hardTip3", &PanelLevelSelect::hardTip3);
    t.Field("rakeBtn", &PanelLevelSelect::rakeBtn);
    t.Field("startBtn", &PanelLevelSelect::startBtn);
    t.Field("levelDec", &PanelLevelSelect::levelDec);
    t.Field("levelShot", &PanelLevelSelect::levelShot);
    t.Field("levelName", &PanelLevelSelect::levelName);
    t.Field("activePower", &PanelLevelSelect::activePower);
    t.Field("dropGoods1", &PanelLevelSelect::dropGoods1);
    t.Field("dropGoods1Quality", &PanelLevelSelect::dropGoods1Quality);
    t.Field("dropGoods1Amount", &PanelLevelSelect::dropGoods1Amount);
    t.Field("dropGoods2", &PanelLevelSelect::dropGoods2);
    t.Field("dropGoods2Quality", &PanelLevelSelect::dropGoods2Quality);
    t.Field("dropGoods2Amount", &PanelLevelSelect::dropGoods2Amount);
    t.Field("dropGoods3", &PanelLevelSelect::dropGoods3);
    t.Field("dropGoods3Quality", &PanelLevelSelect::dropGoods3Quality);
    t.Field("dropGoods3Amount", &PanelLevelSelect::dropGoods3Amount);
    t.Field("dropGoods4", &PanelLevelSelect::dropGoods4);
    t.Field("dropGoods4Quality", &PanelLevelSelect::dropGoods4Quality);
    t.Field("dropGoods5", &PanelLevelSelect::dropGoods5);
    t.Field("dropGoods5Quality", &PanelLevelSelect::dropGoods5Quality);
    t.Field("chapterTitle", &PanelLevelSelect::chapterTitle);
    t.Field("rolePower", &PanelLevelSelect::rolePower);
    t.Field("recommandPower", &PanelLevelSelect::recommandPower);
    t.Field("starDsp1", &PanelLevelSelect::starDsp1);
    t.Field("starDsp2", &PanelLevelSelect::starDsp2);
    t.Field("starDsp3", &PanelLevelSelect::starDsp3);
    t.Field("starTotal", &PanelLevelSelect::starTotal);
    t.Field("giftBtn", &PanelLevelSelect::giftBtn);
    t.Field("goLastLevelBtn", &PanelLevelSelect::goLastLevelBtn);
    t.Field("goChapters", &PanelLevelSelect::goChapters);
    t.Field("mapPanel", &PanelLevelSelect::mapPanel);
    t.Field("levelRakeDialog", &PanelLevelSelect::levelRakeDialog);
}

namespace {

using engine::GameObject;

// This and the three setters below ignore an empty handle, so a layout that lacks some part still
// runs and the callers need no tests of their own.
void SetActive(const engine::Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}
void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}
void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name) {
    if (engine::ui::Sprite* s = sprite.Get()) s->spriteName = name;
}
void SetColor(const engine::Handle<engine::ui::Sprite>& sprite, engine::Color color) {
    if (engine::ui::Sprite* s = sprite.Get()) s->color = color;
}
void Bind(const engine::Handle<GameObject>& button, PanelLevelSelect* panel,
          void (PanelLevelSelect::*handler)(GameObject*)) {
    if (GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(panel, handler);
}
// Overload for fields that hold a component and not an object, such as the toggles; the listener
// is attached to the object that carries the component.
template <class C>
void Bind(const engine::Handle<C>& part, PanelLevelSelect* panel, void (PanelLevelSelect::*handler)(GameObject*)) {
    if (C* c = part.Get()) engine::ui::PointerListener::Get(c->GetGameObject())->onClick.Add(panel, handler);
}

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }
// Null when there is no player archive or when the archive holds no role data, so callers must
// test the result before use.
archive::RoleDataArchive* Role() {
    archive::PlayerArchive* a = Archive();
    return a ? a->RoleData().get() : nullptr;
}

// Picks the button's frame from the stage type; a type without a case of its own gets the Circle03
// frame.
const char* FrameSprite(data::LevelData::EnemyType type) {
    switch (type) {
        case data::LevelData::EnemyType::Boss: return "Circle04";
        case data::LevelData::EnemyType::Special: return "Circle06";
        case data::LevelData::EnemyType::Sinper: return "Circle07";
        default: return "Circle03";
    }
}

}  // namespace

void PanelLevelSelect::Awake() {
    m_EntryUIController = GetComponent<EntryUIController>();
    // Remembers where the map rests before anything scrolls it. ScrollToChapter measures each
    // shift from these two values, so they must be taken while the panel is still in its laid-out
    // place.
    if (engine::ui::Panel* panel = mapPanel.Get()) {
        mapPanelPos_ = panel->GetTransform()->GetLocalPosition();
        mapPanelOffset_ = panel->clipOffset;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.OnLevelProgressLoaded.Add(this, &PanelLevelSelect::OnLevelDataChanged);
    helper.OnDateChanged.Add(this, &PanelLevelSelect::OnNetDayChanged);
}

// Undoes both subscriptions from Awake; a subscription added there needs its counterpart here,
// because the helper is reached through Instance() and does not belong to this page.
void PanelLevelSelect::OnDestroy() {
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.OnLevelProgressLoaded.Remove(this, &PanelLevelSelect::OnLevelDataChanged);
    helper.OnDateChanged.Remove(this, &PanelLevelSelect::OnNetDayChanged);
}

void PanelLevelSelect::Start() {
    Bind(hardBtn1, this, &PanelLevelSelect::OnBtnHard1Click);
    Bind(hardBtn2, this, &PanelLevelSelect::OnBtnHard2Click);
    Bind(hardBtn3, this, &PanelLevelSelect::OnBtnHard3Click);
    Bind(backBtn, this, &PanelLevelSelect::OnBtnBackClick);
    Bind(rakeBtn, this, &PanelLevelSelect::OnBtnRakeClick);
    BindClick(startBtn, this, &PanelLevelSelect::OnBtnStartClick);  // the tutorial hands its click on
    Bind(giftBtn, this, &PanelLevelSelect::OnBtnGiftClick);
    BindClick(goLastLevelBtn, this, &PanelLevelSelect::OnBtnLastLevelClick);  // only when the page has one
    BindLevelButtons();
    engine::Handle<PanelLevelSelect> self(this);
    // The dialog's messages arrive through a handle that is checked at call time, so one that
    // comes after the page is gone is dropped.
    rewards::SetLevelRakeMsgChange(levelRakeDialog, [self](GameObject* sender, const std::string& message) {
        if (PanelLevelSelect* p = self.Get()) p->OnRakeMsgChange(sender, message);
    });
}

// Start is the only caller, which gives each button one subscription. RefreshLevelButtons goes
// through the same buttons many times and must not bind them again.
void PanelLevelSelect::BindLevelButtons() {
    for (const auto& page : goChapters) {
        LevelChapter* chapter = page.Get() ? page->GetComponent<LevelChapter>() : nullptr;
        if (chapter == nullptr) continue;
        for (LevelBtn* button : chapter->LoadLevelBtns())
            engine::ui::PointerListener::Get(button->GetGameObject())
                ->onClick.Add(this, &PanelLevelSelect::OnLevelBtnClick);
    }
}

// Recounts the star totals, which ShowLevelDetail prints, and then moves the hardness to that of
// the current level. The buttons are not redrawn here.
void PanelLevelSelect::OnLevelDataChanged() {
    if (archive::PlayerArchive* archive = Archive()) archive->RefreshStarTotals();
    SelectCurrentHardToggle();
}

// Gives every stored level record its new day, using the role's cached network time as the date.
// Without role data there is no such time, so nothing is reset.
void PanelLevelSelect::OnNetDayChanged() {
    archive::PlayerArchive* archive = Archive();
    archive::RoleDataArchive* role = Role();
    if (archive == nullptr || role == nullptr) return;
    for (auto& [id, record] : archive->LevelDatas())
        if (record) record->ResetRakeCount(role->CachedNetTime);
}

// Takes the hardness from the current level, so the map opens on the set the player last chose
// from. Without role data or a current level, m_LevelHardId keeps its value.
void PanelLevelSelect::SelectCurrentHardToggle() {
    if (Role() == nullptr) return;
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    if (level == nullptr) return;
    m_LevelHardId = level->HardLevel;
    const engine::Handle<engine::ui::Toggle>* toggles[] = {&hardBtn1, &hardBtn2, &hardBtn3};
    // Guards the array index below: hardness counts from 1 and the array from 0, so hardness 2
    // sets toggles[1], which is hardBtn2.
    if (m_LevelHardId < 1 || m_LevelHardId > 3) return;
    if (engine::ui::Toggle* t = toggles[m_LevelHardId - 1]->Get()) t->Set(true);
}

// The order of the calls matters. The hardness must be settled before the buttons are drawn from
// it, and the redraw must come before GetLevelBtn, because it switches off every highlight and
// GetLevelBtn switches one back on.
void PanelLevelSelect::EnterShow() {
    if (EntryUIController* controller = m_EntryUIController.Get()) SetActive(controller->goPanelLevelSelect, true);
    if (engine::ui::Panel* panel = mapPanel.Get()) panel->GetGameObject()->SetActive(true);
    if (SoftTutorailUtil* hints = GetComponent<SoftTutorailUtil>()) hints->Refresh();
    SetActive(giftBtn, false);
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.LevelType = core::LevelType::Normal;
    SelectCurrentHardToggle();
    RefreshLevelButtons();
    ScrollToChapter(GetLevelBtn());
    RefreshHardTips();
    // Uses up a stored wish to open on this page: once the page is shown the value goes back to
    // Main, while other values are left alone.
    if (core::GameHelper::gameUIType == GameUIType::LevelSelect) core::GameHelper::gameUIType = GameUIType::Main;
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S8_LevelSelect_Enter, true);
}

// Brings each button into line with the level it stands for at the current hardness: unlock hint,
// lock, click area, frame and stars. It also clears every highlight, so a caller that wants a
// level marked must call ShowLevelDetail afterwards.
void PanelLevelSelect::RefreshLevelButtons() {
    core::GameHelper& helper = core::GameHelper::Instance();
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr) return;
    for (const auto& page : goChapters) {
        LevelChapter* chapter = page.Get() ? page->GetComponent<LevelChapter>() : nullptr;
        if (chapter == nullptr) continue;
        const std::vector<LevelBtn*>& buttons = chapter->LoadLevelBtns();
        // With this setting on, the page's levels are unlocked in a pass of their own before any
        // state is read, so the loop below already draws them as open.
        if (const core::GlobalSetting* setting = core::GlobalSetting::Instance(); setting && setting->IsUnlockLevelMap)
            for (LevelBtn* button : buttons) helper.ForceUnlockLevel(button->LevelID(m_LevelHardId));
        for (LevelBtn* button : buttons) {
            const std::string& id = button->LevelID(m_LevelHardId);
            // Looked up quietly: a button without a record logs its own single line.
            const auto* found = helper.LevelDataDic.Find(id);
            const std::shared_ptr<data::LevelData> record = found ? *found : nullptr;
            GameObject* object = button->GetGameObject();
            engine::ui::Widget* area = object->GetComponent<engine::ui::Widget>();
            SetActive(button->activeEffect, false);
            // A button whose id matches no level is kept visible but inert: locked, without stars
            // and not clickable.
            if (record == nullptr) {
                engine::Log::Info("关卡按钮无关卡数据！" + id);
                button->HideUnlockCond();
                SetActive(button->lockIcon, true);
                if (area) area->clickAreaEnabled = false;
                button->SetStar(0);
                continue;
            }
            // Two sources are used from here on. The hint about what is still needed follows the
            // helper's check of the level, while the lock icon and the click area follow the
            // UnLock flag in the saved record.
            if (helper.IsLevelUnlocked(*record))
                button->HideUnlockCond();
            else
                button->ShowUnlockCond(*record);
            const auto levelArchive = archive->GetLevelDataArchive(id, core::OnMiss::Quiet);
            // A level with no saved record counts as locked and, further down, as having 0 stars.
            const bool unlocked = levelArchive && levelArchive->UnLock;
            SetActive(button->lockIcon, !unlocked);
            if (area) area->clickAreaEnabled = unlocked;
            if (auto* sprite = object->GetComponent<engine::ui::Sprite>())
                sprite->spriteName = FrameSprite(record->StageType);
            button->SetStar(levelArchive ? levelArchive->MaxStar : 0);
            // Hidden and shown again so the toolkit redraws the button.
            if (object->ActiveSelf()) {
                object->SetActive(false);
                object->SetActive(true);
            }
        }
    }
}

// More than a lookup: when it finds the button for the level stored under the current hardness, it
// also fills the detail area and selects that level. It gives null, and changes nothing, when data
// is missing, the level is locked or no page has a button for it.
LevelBtn* PanelLevelSelect::GetLevelBtn() {
    archive::RoleDataArchive* role = Role();
    archive::PlayerArchive* archive = Archive();
    if (role == nullptr || archive == nullptr) return nullptr;
    const std::string id = role->GetLevelHardById(m_LevelHardId);
    const auto levelArchive = archive->GetLevelDataArchive(id, core::OnMiss::Quiet);
    if (levelArchive == nullptr || !levelArchive->UnLock) return nullptr;
    LevelBtn* button = FindLevelBtn(id);
    if (button == nullptr) {
        engine::Log::Info("SelectLevel query null btn! " + id);
        return nullptr;
    }
    ShowLevelDetail(*button);
    return button;
}

// Compares ids at the current hardness, so the same id can be found under one hardness and not
// under another. It reads the lists as they stand, without loading them; both ways here through
// GetLevelBtn run RefreshLevelButtons first, which does load them.
LevelBtn* PanelLevelSelect::FindLevelBtn(const std::string& id) const {
    LevelBtn* found = nullptr;
    for (const auto& page : goChapters) {
        LevelChapter* chapter = page.Get() ? page->GetComponent<LevelChapter>() : nullptr;
        if (chapter == nullptr) continue;
        for (LevelBtn* button : chapter->LevelBtnList())
            if (button->LevelID(m_LevelHardId) == id) {
                found = button;
                // Leaves only the inner loop. The remaining chapters are still searched, so if two
                // chapters had the same id, the later one would win.
                break;
            }
    }
    return found;
}

// Selects the button's level and fills the detail area from its record. The three sources are
// checked before anything is touched, so a missing one leaves the previous selection and texts in
// place.
void PanelLevelSelect::ShowLevelDetail(LevelBtn& button) {
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto record = helper.GetLevelDataById(button.LevelID(m_LevelHardId));
    archive::PlayerArchive* archive = Archive();
    archive::RoleDataArchive* role = Role();
    if (record == nullptr || archive == nullptr || role == nullptr) return;
    // This selection is what OnLevelBtnClick compares against through GetCurrentLevelData and what
    // the pre-battle page goes on with, so showing a level's details is never a mere preview.
    helper.SelectNormalLevel(*record);
    SetActive(button.activeEffect, true);

    const std::string dsc = record->Dsc();
    if (engine::ui::Label* l = levelDec.Get()) {
        // The text "null" counts as no description, just like an empty one; the label's object is
        // then hidden instead of being given an empty text.
        const bool shown = !dsc.empty() && dsc != "null";
        l->GetGameObject()->SetActive(shown);
        if (shown) l->text = dsc;
    }
    SetSprite(levelShot, record->Sprite);
    SetText(levelName, record->GetName());
    SetText(activePower, std::to_string(record->Energy));

    // The rows hold references into record and into this panel, which avoids copies but ties the
    // table to this call; it must not be stored or outlive record.
    const struct {
        const std::string& id;
        int sum;
        const engine::Handle<engine::ui::Sprite>& icon;
        const engine::Handle<engine::ui::Sprite>& quality;
        const engine::Handle<engine::ui::Label>& amount;
    } drops[] = {{record->MustDrop1, record->MustDropSum1, dropGoods1, dropGoods1Quality, dropGoods1Amount},
                 {record->MustDrop2, record->MustDropSum2, dropGoods2, dropGoods2Quality, dropGoods2Amount},
                 {record->MustDrop3, record->MustDropSum3, dropGoods3, dropGoods3Quality, dropGoods3Amount}};
    for (const auto& drop : drops) {
        // As in the dialogue page, a true result stands for an empty id.
        if (core::Utility1::StringIsValid(drop.id)) continue;  // no drop in that slot
        if (const auto prop = helper.GetPropDataById(drop.id, core::OnMiss::Log)) {
            SetSprite(drop.icon, prop->Sprite);
            SetColor(drop.quality, shop::WeaponQuality::GetPropColor(prop->Star));
        }
        SetText(drop.amount, "x" + std::to_string(drop.sum));
    }
    // Slots 4 and 5 stand for random drops, so no particular item is named: only the quality
    // colour is set, from the star value of each.
    SetColor(dropGoods4Quality, shop::WeaponQuality::GetBannerColor(record->RandomDropStar1));
    SetColor(dropGoods5Quality, shop::WeaponQuality::GetBannerColor(record->RandomDropStar2));

    const int power = role->TotalData().TeamPower;
    // PowerText receives both numbers, the team's power and the recommended one, so the text for
    // the team can depend on how they compare.
    SetText(rolePower, PowerText(power, record->RecommandPower));
    SetText(recommandPower, std::to_string(record->RecommandPower));

    // Collected stars over all stars: 12 out of 90 reads "12/90". Both numbers come from the
    // archive as last counted, so they are only as fresh as its latest recount.
    SetText(starTotal, std::to_string(archive->GotStar()) + "/" + std::to_string(archive->TotalStar()));

    // Star 1 is the pass itself; stars 2 and 3 are the level's own conditions.
    const auto pass = record->MakePassCondition();
    const auto star2 = record->GetStarCondition2();
    const auto star3 = record->GetStarCondition3();
    // The star texts are written even when a condition is absent, as an empty string, so that the
    // previous level's wording does not stay behind.
    SetText(starDsp1, pass ? pass->ToString() : std::string());
    SetText(starDsp2, star2 ? star2->ToString() : std::string());
    SetText(starDsp3, star3 ? star3->ToString() : std::string());

    const auto levelArchive = archive->GetLevelDataArchive(record->ID, core::OnMiss::Quiet);
    // Raking is offered only for a level with a best result of three stars: MaxStar 2 hides the
    // button, 3 shows it, and a level without a record hides it.
    SetActive(rakeBtn, levelArchive && levelArchive->MaxStar > 2);
}

// The first click on a level shows its details and a click on the level already current moves on
// to pre-battle. The test uses the id at the present hardness, so after a hardness change the same
// button may stand for a level that is not current.
void PanelLevelSelect::OnLevelBtnClick(GameObject* object) {
    LevelBtn* button = object ? object->GetComponent<LevelBtn>() : nullptr;
    if (button == nullptr) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    const std::string& id = button->LevelID(m_LevelHardId);
    const auto current = Role() ? helper.GetCurrentLevelData() : nullptr;
    if (current && current->ID == id) {
        archive::PlayerArchive* archive = Archive();
        // While the tutorial is handling input, the second click is swallowed, so it cannot leave
        // the page.
        if (archive && archive->IsTutorialHandling()) return;
        if (EntryUIController* controller = m_EntryUIController.Get())
            controller->ShowNextPanel(GameUIType::PreBattleNormal);
        return;
    }
    // Redraw first, then show: the other way round, the redraw would switch off the highlight that
    // ShowLevelDetail has just switched on.
    RefreshLevelButtons();
    ShowLevelDetail(*button);
}

// Accepts null, so the result of GetLevelBtn can be passed in directly; the map then stays where
// it is.
void PanelLevelSelect::ScrollToChapter(LevelBtn* button) {
    if (button == nullptr) return;
    LevelChapter* chapter = button->GetComponentInParent<LevelChapter>();
    engine::ui::Panel* panel = mapPanel.Get();
    if (chapter == nullptr || panel == nullptr) return;
    // Chapters count from 1 and lie one clip width apart. With a width of 800, chapter 1 gives a
    // shift of 0 and chapter 3 a shift of 1600.
    const float shift = panel->clipSize.x * static_cast<float>(chapter->chapterNum - 1);
    // The clip window moves right by the shift and the panel moves left by the same amount, so the
    // window stays put on screen while the content slides beneath it. Both start from the rest
    // values kept in Awake, so repeated calls do not add up.
    panel->clipOffset = engine::Vec2(mapPanelOffset_.x + shift, mapPanelOffset_.y);
    panel->GetTransform()->SetLocalPosition(engine::Vec3(mapPanelPos_.x - shift, mapPanelPos_.y, mapPanelPos_.z));
    // The scroll view is told last, once both values are in place, so that it works from the new
    // position.
    if (auto* scroll = panel->GetComponent<engine::ui::ScrollView>()) scroll->UpdatePosition();
}

// Hides all three marks first and then shows those whose flag is set, so a flag cleared since the
// last call takes its mark away, and missing role data leaves none showing.
void PanelLevelSelect::RefreshHardTips() {
    SetActive(hardTip1, false);
    SetActive(hardTip2, false);
    SetActive(hardTip3, false);
    archive::RoleDataArchive* role = Role();
    if (role == nullptr) return;
    if (role->HardUnlockTip1) SetActive(hardTip1, true);
    if (role->HardUnlockTip2) SetActive(hardTip2, true);
    if (role->HardUnlockTip3) SetActive(hardTip3, true);
}

// Switches the whole page to another hardness. The argument must be 1, 2 or 3 because it indexes
// the array below as hard - 1; the three handlers that follow pass exactly these.
void PanelLevelSelect::OnHardClick(int hard) {
    m_LevelHardId = hard;
    if (archive::RoleDataArchive* role = Role()) {
        bool* tips[] = {&role->HardUnlockTip1, &role->HardUnlockTip2, &role->HardUnlockTip3};
        *tips[hard - 1] = false;
    }
    // Comes after the flag is cleared, so the mark on the chosen toggle disappears with this
    // click. The buttons are redrawn before GetLevelBtn for the same reason as in EnterShow.
    RefreshHardTips();
    RefreshLevelButtons();
    ScrollToChapter(GetLevelBtn());
}

void PanelLevelSelect::OnBtnHard1Click(GameObject*) { OnHardClick(1); }
void PanelLevelSelect::OnBtnHard2Click(GameObject*) { OnHardClick(2); }
void PanelLevelSelect::OnBtnHard3Click(GameObject*) { OnHardClick(3); }

void PanelLevelSelect::OnBtnBackClick(GameObject*) {
    if (EntryUIController* controller = m_EntryUIController.Get()) controller->BackPrevPanel();
}

void PanelLevelSelect::OnBtnRakeClick(GameObject*) {
    // A false result is taken to mean that the dialog is missing and is logged as an error;
    // nothing else happens on the page.
    if (!rewards::ShowLevelRakeDialog(levelRakeDialog)) engine::Log::Error("Missing levelRakeDialog error!");
}

// Leads to the same page as a second click on the current level, but without the tutorial check
// made there.
void PanelLevelSelect::OnBtnStartClick(GameObject*) {
    if (EntryUIController* controller = m_EntryUIController.Get())
        controller->ShowNextPanel(GameUIType::PreBattleNormal);
}

// The map's way on to the dungeons answers exactly as the main menu's dungeon button.
void PanelLevelSelect::OnBtnLastLevelClick(GameObject* button) {
    // Needs both the controller and its main panel; if either is absent, the click has no effect.
    // The clicked button is passed along as the sender.
    if (EntryUIController* controller = m_EntryUIController.Get())
        if (PanelMain* main = controller->panelMain.Get()) main->OnDungeonBtnClick(button);
}

void PanelLevelSelect::OnBtnGiftClick(GameObject*) {
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S20_LevelSelect_Mystical, true);
}

// Whatever the rake dialog reports is shown in the menu's shared confirm dialog; the sender is not
// used.
void PanelLevelSelect::OnRakeMsgChange(GameObject*, const std::string& message) {
    if (EntryUIController* controller = m_EntryUIController.Get()) controller->ShowConfirmDialog(message);
}

}  // namespace frontend

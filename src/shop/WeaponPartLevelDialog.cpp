/*
 * Lists the levels found in a part's ProduceLevels and passes clicks on a row or on the close
 * button to callbacks set from outside. SetPartId only marks the list as stale; ShowDialog does
 * the rebuild, so the id has to be set before showing. Rebuild feeds level ids into rows_, whose
 * callbacks bind a row component to its level and redraw it. Those callbacks, the grid and the
 * template are installed in Awake, which therefore has to run before the first rebuild.
 */
#include "src/shop/WeaponPartLevelDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/LevelData.h"
#include "src/data/PropData.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponPartLevelItem, "shop.WeaponPartLevelItem") {
    t.Field("chapterLabel", &WeaponPartLevelItem::chapterLabel);
    t.Field("nameLabel", &WeaponPartLevelItem::nameLabel);
    t.Field("goLockBtn", &WeaponPartLevelItem::goLockBtn);
    t.Field("goGoBtn", &WeaponPartLevelItem::goGoBtn);
}

LS_REGISTER_COMPONENT(WeaponPartLevelDialog, "shop.WeaponPartLevelDialog") {
    t.Field("levelGrid", &WeaponPartLevelDialog::levelGrid);
    t.Field("rowTemplate", &WeaponPartLevelDialog::rowTemplate);
    t.Field("goHasDropInfo", &WeaponPartLevelDialog::goHasDropInfo);
    t.Field("goNoDropInfo", &WeaponPartLevelDialog::goNoDropInfo);
    t.Field("goCloseBtn", &WeaponPartLevelDialog::goCloseBtn);
}

// --- row ---

void WeaponPartLevelItem::Awake() {
    if (engine::GameObject* b = goGoBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject*) {
            // The callback is looked up at click time, so it may be assigned after Awake. It
            // receives the row's object, not the button that was pressed.
            if (OnGoLevelBtnClick) OnGoLevelBtnClick(GetGameObject());
        });
}

void WeaponPartLevelItem::SetSourceLevel(std::shared_ptr<data::LevelData> level) {
    sourceLevel_ = std::move(level);
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    // The record is fetched only here and kept for Refresh; a record created later is not seen
    // until the level is set again. A null level also clears the record of the previous one.
    levelArchive_ = sourceLevel_ && archive ? archive->GetLevelDataArchive(sourceLevel_->ID, core::OnMiss::Quiet)
                                            : nullptr;
}

void WeaponPartLevelItem::Refresh() {
    // Without a level the labels and buttons keep whatever they showed before.
    if (!sourceLevel_) return;
    if (engine::ui::Label* l = chapterLabel.Get())
        l->text = sourceLevel_->GetHardText() +
                  engine::Format(core::LocalizationUtility::GetValue4("TIP_THE_LEVEL"), sourceLevel_->Level);
    if (engine::ui::Label* l = nameLabel.Get()) l->text = sourceLevel_->GetName();
    // A level without archive record has never been opened: locked.
    const bool unlocked = levelArchive_ && levelArchive_->UnLock;
    if (engine::GameObject* o = goGoBtn.Get()) o->SetActive(unlocked);
    if (engine::GameObject* o = goLockBtn.Get()) o->SetActive(!unlocked);
}

// --- dialog ---

void WeaponPartLevelDialog::Awake() {
    rows_.SetGrid(levelGrid.Get());
    rows_.SetItemTemplate(rowTemplate.Get());
    rows_.OnFillItem = [this](engine::GameObject* item, const std::string& levelId) {
        auto* row = item->GetComponent<WeaponPartLevelItem>();
        if (row == nullptr) return;
        row->SetSourceLevel(core::GameHelper::Instance().GetLevelDataById(levelId));
        // The row holds a handle, not a raw pointer, and resolves it at each click, so a click
        // that finds no dialog does nothing.
        row->OnGoLevelBtnClick = [self = engine::Handle<WeaponPartLevelDialog>(this)](engine::GameObject* rowObject) {
            WeaponPartLevelDialog* dialog = self.Get();
            if (dialog && dialog->OnGoLevelBtnClick) dialog->OnGoLevelBtnClick(rowObject);
        };
        // If the id resolves to no level, the object is still named after the id, though Refresh
        // will leave its labels alone.
        item->SetName(row->SourceLevel() ? row->SourceLevel()->ID : levelId);
    };
    rows_.OnItemRefresh = [](engine::GameObject* item) {
        if (auto* row = item->GetComponent<WeaponPartLevelItem>()) row->Refresh();
    };
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject*) {
            if (OnCloseBtnClick) OnCloseBtnClick(GetGameObject());
        });
}

void WeaponPartLevelDialog::SetPartId(const std::string& partId) {
    // Setting the same id again keeps the rows already built, and a rebuild still pending stays
    // pending.
    if (partId == partId_) return;
    partId_ = partId;
    rebuild_ = true;
}

void WeaponPartLevelDialog::ShowDialog() {
    GetGameObject()->SetActive(true);
    if (rebuild_) Rebuild();
}

void WeaponPartLevelDialog::Rebuild() {
    rebuild_ = false;
    ++rebuilds_;
    rows_.BeginFill();
    const auto part = core::GameHelper::Instance().GetPropDataById(partId_, core::OnMiss::Log);
    // A part that isn't found and a part without levels both end in the "no drop" view.
    const bool has = part && !part->ProduceLevels().Empty();
    if (engine::GameObject* o = goNoDropInfo.Get()) o->SetActive(!has);
    if (engine::GameObject* o = goHasDropInfo.Get()) o->SetActive(has);
    // Only the key is passed on; OnFillItem looks the level up again by that id.
    if (has)
        for (const auto& [levelId, level] : part->ProduceLevels()) rows_.AddItem(levelId);
    rows_.EndFill();
}

}  // namespace shop

#pragma once
// The dialog that asks the player once for a nickname and a region flag, and one flag of its
// region list.
//
// Rules:
// - A name with any of : " \ ' / is refused silently, and so is one that counts as empty
//   (blank, "0", "null"), with or without its blanks; the region must be chosen (not "000").
// - The random name is a first and a second part joined by one blank; without any names
//   the button only logs.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class InputField;
class Sprite;
}  // namespace engine::ui

namespace frontend {

/// One flag of the region list.
class RegionItem : public engine::Behaviour {
    LS_COMPONENT(RegionItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> itemSprtie;
    engine::Handle<engine::ui::Sprite> itemSelected;
    bool IsSelected = false;
    std::string RegionCode;

    /// The selection mark and the flag's sprite.
    void Refresh();
};

/// The nickname dialog.
class NickNameDialog : public engine::Behaviour {
    LS_COMPONENT(NickNameDialog, engine::Behaviour)
public:
    static constexpr int REGION_MAX = 267;
    static constexpr const char* DEFAULT_REGION_CODE = "000";
    static constexpr const char* BIN_FILE_NAME = "Datas/bin_name";

    engine::Handle<engine::GameObject> goNameMain;
    engine::Handle<engine::GameObject> goRegionSelect;
    engine::Handle<engine::ui::InputField> inputName;
    engine::Handle<engine::GameObject> goRandomNameBtn;
    engine::Handle<engine::ui::Sprite> regionSprite;
    engine::Handle<engine::GameObject> goRegionListBtn;
    engine::Handle<engine::GameObject> goNameOkBtn;
    engine::Handle<engine::GameObject> regionItemTemp;
    engine::Handle<engine::ui::Grid> regionGrid;
    engine::Handle<engine::GameObject> goRegionOkBtn;
    std::vector<std::string> firstNames;
    std::vector<std::string> secondNames;
    std::string CurName;
    std::string CurRegionCode = DEFAULT_REGION_CODE;
    engine::Handle<RegionItem> CurRegionItem;

    /// Shows the dialog on its name view.
    void EnterShow();
    void ShowNameMain();
    void ShowRegionSelect();
    void OnNameInputChanged(const std::string& text);
    void OnBtnRandomNameClick(engine::GameObject* sender);
    void OnBtnRegionListClick(engine::GameObject* sender);
    void OnBtnRegionOkClick(engine::GameObject* sender);
    void OnRegionItemClick(RegionItem* item);
    /// Validates, then stores the name and the region.
    void OnBtnNameOkClick(engine::GameObject* sender);
    /// The random-name parts from "Datas/bin_name".
    void LoadRandomNames();

protected:
    void Start() override;

private:
    void WriteView();
    void MakeRegionItems();
};

}  // namespace frontend

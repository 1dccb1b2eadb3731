/*
 * Lets the player choose a nickname and a region flag and writes both into the role archive.
 * CurName and CurRegionCode hold the working choice: typing, the random draw and flag clicks
 * change them, and WriteView copies them to the input field and the flag sprite. The name OK
 * handler reads those two widgets back, so a value set in code has to pass through WriteView
 * before it can be confirmed. Start wires the clicks, loads the name parts and builds the flag
 * list, while EnterShow opens the dialog on its name view.
 */
#include "src/frontend/NickNameDialog.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/Utility1.h"
#include "src/frontend/MenuButtons.h"

namespace frontend {

LS_REGISTER_COMPONENT(RegionItem, "frontend.RegionItem") {
    t.Field("itemSprtie", &RegionItem::itemSprtie);
    t.Field("itemSelected", &RegionItem::itemSelected);
}

LS_REGISTER_COMPONENT(NickNameDialog, "frontend.NickNameDialog") {
    t.Field("goNameMain", &NickNameDialog::goNameMain);
    t.Field("goRegionSelect", &NickNameDialog::goRegionSelect);
    t.Field("inputName", &NickNameDialog::inputName);
    t.Field("goRandomNameBtn", &NickNameDialog::goRandomNameBtn);
    t.Field("regionSprite", &NickNameDialog::regionSprite);
    t.Field("goRegionListBtn", &NickNameDialog::goRegionListBtn);
    t.Field("goNameOkBtn", &NickNameDialog::goNameOkBtn);
    t.Field("regionItemTemp", &NickNameDialog::regionItemTemp);
    t.Field("regionGrid", &NickNameDialog::regionGrid);
    t.Field("goRegionOkBtn", &NickNameDialog::goRegionOkBtn);
}

// The region code doubles as the sprite name, so code "001" shows the sprite "001". Changing
// IsSelected or RegionCode does not redraw anything until this is called.
void RegionItem::Refresh() {
    if (engine::ui::Sprite* s = itemSelected.Get()) s->GetGameObject()->SetActive(IsSelected);
    if (engine::ui::Sprite* s = itemSprtie.Get()) s->SetSpriteName(RegionCode);
}

namespace {

// Drops the space character alone; tabs and other white space stay in the text.
std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

void NickNameDialog::Start() {
    if (engine::ui::InputField* input = inputName.Get())
        input->onChange.Add(*this, [this](const std::string& text) { OnNameInputChanged(text); });
    BindClick(goRandomNameBtn, this, &NickNameDialog::OnBtnRandomNameClick);
    BindClick(goRegionListBtn, this, &NickNameDialog::OnBtnRegionListClick);
    BindClick(goNameOkBtn, this, &NickNameDialog::OnBtnNameOkClick);
    BindClick(goRegionOkBtn, this, &NickNameDialog::OnBtnRegionOkClick);
    LoadRandomNames();
    MakeRegionItems();
}

void NickNameDialog::LoadRandomNames() {
    engine::Log::Info("加载随机姓名！+");
    // Clearing first lets a repeated call replace the parts instead of doubling them.
    firstNames.clear();
    secondNames.clear();
    engine::Engine* eng = engine::Engine::Current();
    const engine::TextAsset* asset = eng ? eng->GetResources().Load<engine::TextAsset>(BIN_FILE_NAME) : nullptr;
    const std::optional<nlohmann::json> rows = asset ? engine::ParseJson(asset->Text()) : std::nullopt;
    if (rows && rows->is_array()) {
        for (const nlohmann::json& row : *rows) {
            if (!row.is_object()) continue;
            // The two lists fill independently: a row with Name1 alone adds a first part and no
            // second, so their lengths may differ.
            if (row.contains("Name1") && row["Name1"].is_string()) firstNames.push_back(row["Name1"].get<std::string>());
            if (row.contains("Name2") && row["Name2"].is_string()) secondNames.push_back(row["Name2"].get<std::string>());
        }
    } else {
        engine::Log::Warning(std::string("NickNameDialog: no names in ") + BIN_FILE_NAME);
    }
    engine::Log::Info("加载随机姓名！-");
}

void NickNameDialog::MakeRegionItems() {
    engine::GameObject* temp = regionItemTemp.Get();
    if (temp == nullptr) return;
    // The template stays hidden as the source of the copies; a copy is shown once its code and
    // mark are set.
    temp->SetActive(false);
    engine::ui::Grid* grid = regionGrid.Get();
    engine::GameObject* parent = grid ? grid->GetGameObject() : temp->GetParent();
    // Codes run from "001" to "267". Starting at 1 leaves out "000", which the name OK handler
    // treats as no choice.
    for (int i = 1; i <= REGION_MAX; ++i) {
        engine::GameObject* made = engine::Instantiate(*temp, parent);
        RegionItem* item = made ? made->GetComponent<RegionItem>() : nullptr;
        if (item == nullptr) continue;
        item->RegionCode = engine::Format("{0:000}", i);
        item->IsSelected = false;
        item->Refresh();
        made->SetActive(true);
        made->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
        // The click handlers capture a handle instead of a raw pointer, and OnRegionItemClick
        // ignores a null that comes out of it.
        const engine::Handle<RegionItem> handle(item);
        if (auto* button = made->GetComponent<engine::ui::Button>())
            button->onClick.Add(*this, [this, handle](engine::GameObject*) { OnRegionItemClick(handle.Get()); });
        else
            engine::ui::PointerListener::Get(made)->onClick.Add(
                *this, [this, handle](engine::GameObject*) { OnRegionItemClick(handle.Get()); });
    }
    if (grid != nullptr) grid->Reposition();
}

void NickNameDialog::WriteView() {
    if (engine::ui::InputField* input = inputName.Get()) input->SetText(CurName);
    if (engine::ui::Sprite* s = regionSprite.Get()) s->SetSpriteName(CurRegionCode);
}

void NickNameDialog::EnterShow() {
    GetGameObject()->SetActive(true);
    ShowNameMain();
    WriteView();
}

void NickNameDialog::ShowNameMain() {
    SetShown(goNameMain, true);
    SetShown(goRegionSelect, false);
}

void NickNameDialog::ShowRegionSelect() {
    SetShown(goNameMain, false);
    SetShown(goRegionSelect, true);
}

void NickNameDialog::OnNameInputChanged(const std::string& text) { CurName = text; }

void NickNameDialog::OnBtnRandomNameClick(engine::GameObject* /*sender*/) {
    if (firstNames.empty() || secondNames.empty()) {
        engine::Log::Warning("NickNameDialog: no random names to draw from");
        return;
    }
    engine::Random& random = engine::Engine::Current()->GetRandom();
    // Relies on RangeInt leaving out its upper bound: with 3 parts the index must stay within 0 to
    // 2. The check above keeps the range from being empty.
    const std::string& first = firstNames[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(firstNames.size())))];
    const std::string& second =
        secondNames[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(secondNames.size())))];
    CurName = first + " " + second;
    WriteView();
}

void NickNameDialog::OnBtnRegionListClick(engine::GameObject* /*sender*/) { ShowRegionSelect(); }

// Carries the flag clicked in the list over to the name view: WriteView draws CurRegionCode on
// regionSprite, which is where the name OK handler looks for it.
void NickNameDialog::OnBtnRegionOkClick(engine::GameObject* /*sender*/) {
    ShowNameMain();
    WriteView();
}

void NickNameDialog::OnRegionItemClick(RegionItem* item) {
    if (item == nullptr) return;
    // The old mark is cleared before the new one is set, so clicking the selected flag again
    // leaves it selected.
    if (RegionItem* previous = CurRegionItem.Get()) {
        previous->IsSelected = false;
        previous->Refresh();
    }
    item->IsSelected = true;
    item->Refresh();
    CurRegionItem = item;
    CurRegionCode = item->RegionCode;
    engine::Log::Info("选中国家=" + CurRegionCode);
}

void NickNameDialog::OnBtnNameOkClick(engine::GameObject* /*sender*/) {
    if (engine::ui::InputField* input = inputName.Get()) CurName = input->text;
    if (engine::ui::Sprite* s = regionSprite.Get()) CurRegionCode = s->spriteName;
    if (CurName.find_first_of(":\"\\'/") != std::string::npos) return;
    // StringIsValid is true for text that counts as empty, so true means refusal here. The
    // stripped copy catches spaced forms: "nu ll" becomes "null" and is refused. A refusal leaves
    // the dialog open.
    if (core::Utility1::StringIsValid(WithoutBlanks(CurName)) || core::Utility1::StringIsValid(CurName) ||
        core::Utility1::StringIsValid(CurRegionCode) || CurRegionCode == DEFAULT_REGION_CODE)
        return;
    GetGameObject()->SetActive(false);
    engine::Log::Info("玩家最终name=" + CurName + " code=" + CurRegionCode);
    core::GameHelper& gh = core::GameHelper::Instance();
    if (archive::RoleDataArchive* role = gh.PlayerArchive ? gh.PlayerArchive->RoleData().get() : nullptr) {
        role->NickName = CurName;
        role->RegionCode = CurRegionCode;
    }
    // Raised after the role is written, so listeners can read the new name and region. It is also
    // raised when there is no role archive and nothing was stored.
    gh.OnNickNameChanged.Raise();
}

}  // namespace frontend

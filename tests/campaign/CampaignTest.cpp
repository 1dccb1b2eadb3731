// The sample campaign played to the end: each normal level of difficulty 1 (and the first of
// chapter 1 in difficulties 2 and 3) from the map through the pre-battle page, the story, the
// chapter scene fought by the autopilot, the win panel and back to the menu; afterwards the
// archive holds the pass, the stars and the rewards of each. A level that fields a tank sees its
// body explode once.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Toggle.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/ExplodeBody.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleBase.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleLevelUp.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/battle_ui/PanelChooseCard.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/RoleSkinData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/LevelBtn.h"
#include "src/frontend/NickNameDialog.h"
#include "src/frontend/PanelLevelSelect.h"
#include "src/frontend/PanelLevelUp.h"
#include "src/rewards/ChooseCardItem.h"
#include "tests/battle_ui/PointerActions.h"
#include "tests/frontend/RoadFixture.h"
#include "tests/support/Autopilot.h"

namespace {

using core::GameHelper;
using frontend::GameUIType;

constexpr float kFrame = 1.0f / 30.0f;

bool Active(const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

// The tank of the current level object, or null when it fields none.
battle::RoleBase* FieldedTank() {
    battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    battle::LevelLoader* loader = ui != nullptr ? ui->GetLevelLoader() : nullptr;
    engine::GameObject* level = loader != nullptr ? loader->LevelObject() : nullptr;
    if (level == nullptr) return nullptr;
    for (battle::BattlePathEnemy* path : level->GetComponentsInChildren<battle::BattlePathEnemy>(false)) {
        battle::RoleBase* role = path->PathRole();
        const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
        if (skin != nullptr && skin->RoleType == data::RoleType::EnemyTank) return role;
    }
    return nullptr;
}

// Counts, frame by frame, the blasts of one explosion template: a pooled explosion stays shown
// for its lifetime after its blast, so each one newly seen blasted is one blast.
class BlastWatch {
public:
    BlastWatch(engine::Engine& engine, std::string explosion) : engine_(engine), explosion_(std::move(explosion)) {
        system_ = engine_.AddSystem(engine::FramePhase::InputClear, [this] { Look(); });
    }
    ~BlastWatch() { engine_.RemoveSystem(system_); }
    BlastWatch(const BlastWatch&) = delete;
    BlastWatch& operator=(const BlastWatch&) = delete;
    int Blasts() const { return blasts_; }

private:
    void Look() {
        std::set<const battle::ExplosionDamage*> shown;
        for (const battle::ExplosionDamage* e : engine_.GetWorld().FindAll<battle::ExplosionDamage>()) {
            if (e->explosionPrefab.name != explosion_ || e->waitingExplode) continue;
            shown.insert(e);
            blasts_ += shown_.count(e) == 0 ? 1 : 0;
        }
        shown_ = std::move(shown);
    }
    engine::Engine& engine_;
    std::string explosion_;
    int system_ = -1;
    int blasts_ = 0;
    std::set<const battle::ExplosionDamage*> shown_;
};

class Campaign : public menutest::RoadFixture {
protected:
    // The rows played: every normal level of difficulty 1, and the first of chapter 1 in 2 and 3.
    std::vector<std::shared_ptr<data::LevelData>> Rows() {
        std::vector<std::shared_ptr<data::LevelData>> rows;
        for (const auto& [id, row] : GameHelper::Instance().LevelDataDic) {
            if (row->Mode != 1) continue;
            if (row->HardLevel == 1 || (row->Chapter == 1 && row->Level == 1)) rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->HardLevel != b->HardLevel ? a->HardLevel < b->HardLevel : a->Level < b->Level;
        });
        return rows;
    }
    bool LevelObjectExists(const data::LevelData& row) {
        return D().GetEngine().GetResources().Load<engine::Template>("Levels/" + row.LevelPrefab) != nullptr;
    }

    // The menu's root controller again after a scene change.
    void Rebind() {
        engine::GameObject* root = D().Find(menutest::kSceneRoot);
        controller_ = root != nullptr ? root->GetComponent<frontend::EntryUIController>() : nullptr;
    }

    // What a player's earlier play would have brought for the row's unlock conditions: best
    // stars on levels already won (replayed for three), the role level, another difficulty's
    // level passed. Each grant is printed.
    void GrantUnlockConditions(const data::LevelData& row, const std::vector<std::string>& won) {
        bool granted = false;
        for (const auto& [kind, arg] : {std::pair{row.UnlockCondition1, row.UnlockCondition1Ar},
                                        std::pair{row.UnlockCondition2, row.UnlockCondition2Ar},
                                        std::pair{row.UnlockCondition3, row.UnlockCondition3Ar}}) {
            if (kind == 0 || GameHelper::Instance().CheckUnlockCondition(kind, arg)) continue;
            granted = true;
            std::cout << "[ campaign ] " << row.ID << ": grants unlock condition " << kind << " (" << arg << ")\n";
            if (kind == 1) {
                for (const std::string& id : won) {
                    Level(id).MaxStar = 3;
                    Archive().RefreshStarTotals();
                    if (Archive().GotStar() >= arg) break;
                }
            } else if (kind == 2) {
                Role().RoleLevel = arg;
            } else {
                const std::string id = std::to_string(arg);
                if (GameHelper::Instance().GetLevelDataById(id) == nullptr) {
                    ADD_FAILURE() << row.ID << ": its unlock condition names level " << id << ", not in the level table";
                    continue;
                }
                GameHelper::Instance().UnlockLevel(id);
                if (kind == 4) Level(id).Pass = true;
            }
            EXPECT_TRUE(GameHelper::Instance().CheckUnlockCondition(kind, arg)) << row.ID << " condition " << kind;
        }
        if (!granted) return;
        // The map reads the locks when the menu opens: open it again, as after those plays.
        StartGame();
        D().Step(3, 0.25f);
    }

    // What the menu asks on its own: tutorial steps, and the nickname once its level opens.
    void AnswerMenu() {
        for (int guard = 0; guard < 20 && testsupport::AnswerTutorial(); ++guard) {
            ++tutorialTaps_;
            Step();
        }
        const std::string dialog = "DialogRoot/UI_Prefab_Panel_InputName";
        if (!Shown(dialog)) return;
        ++nickNames_;
        auto* names = UI(dialog)->GetComponent<frontend::NickNameDialog>();
        ASSERT_NE(names, nullptr);
        ASSERT_TRUE(D().TypeText(PathOf(dialog + "/NameMain/Input"), "Autopilot"));
        ASSERT_TRUE(D().Click(PathOf(dialog + "/NameMain/BtnRegionList")));
        for (engine::Transform* t : names->regionGrid->GetChildList()) {
            auto* flag = t->GetGameObject()->GetComponent<frontend::RegionItem>();
            if (flag != nullptr && t->GetGameObject()->ActiveSelf()) {
                names->OnRegionItemClick(flag);
                break;
            }
        }
        ASSERT_TRUE(D().Click(PathOf(dialog + "/RegionSelect/BtnOk")));
        ASSERT_TRUE(D().Click(PathOf(dialog + "/NameMain/BtnOk")));
        EXPECT_FALSE(Shown(dialog));
        EXPECT_EQ(Role().NickName, "Autopilot");
    }

    // From the map to the chapter scene; false (with a failure) when the road stops.
    bool EnterLevel(const data::LevelData& row) {
        AnswerMenu();
        controller_->ShowNextPanel(GameUIType::LevelSelect);
        Step();
        AnswerMenu();
        frontend::PanelLevelSelect* select = controller_->panelLevelSelect.Get();
        if (select == nullptr) {
            ADD_FAILURE() << "no level selection";
            return false;
        }
        engine::ui::Toggle* hard = row.HardLevel == 1   ? select->hardBtn1.Get()
                                   : row.HardLevel == 2 ? select->hardBtn2.Get()
                                                        : select->hardBtn3.Get();
        if (hard != nullptr && !hard->value) {
            battletest::Tap(hard->GetGameObject(), "difficulty toggle");
            Step();
        }
        frontend::LevelBtn* button = nullptr;
        for (frontend::LevelBtn* b : D().GetWorld().FindAll<frontend::LevelBtn>())
            if (b->LevelID(row.HardLevel) == row.ID) button = b;
        if (button == nullptr) {
            ADD_FAILURE() << row.ID << ": no map button";
            return false;
        }
        // The first tap selects, the second opens the pre-battle page.
        for (int i = 0; i < 2 && !Shown("PanelRoot/PanelPreBattle"); ++i) {
            battletest::Tap(button->GetGameObject(), row.ID + " map button");
            Step();
        }
        if (!Shown("PanelRoot/PanelPreBattle")) {
            ADD_FAILURE() << row.ID << ": the pre-battle page did not open";
            return false;
        }
        if (!D().Click(PathOf("PanelRoot/PanelPreBattle/BtnStart"))) return false;
        Step();
        if (Shown("PanelRoot/PanelPreBattle/PowerLackDialog")) {
            ++forceStarts_;
            D().Click(PathOf("PanelRoot/PanelPreBattle/PowerLackDialog/BtnForceStart"));
            Step();
        }
        // The story before the level: "next" through its boxes.
        for (int guard = 0; guard < 40 && Shown("PanelRoot/PanelDailogue"); ++guard) {
            for (const char* box : {"Box1", "Box2"}) {
                const std::string next = std::string("PanelRoot/PanelDailogue/") + box + "/BtnNext";
                if (Shown(next)) {
                    Step();
                    D().Click(PathOf(next));
                    ++dialogueLines_;
                }
            }
            Step();
        }
        const bool entered = D().StepUntil(
            [&] { return D().GetEngine().GetScenes().ActiveSceneName() == row.ChapterPrefab; }, 40);
        if (!entered) ADD_FAILURE() << row.ID << ": chapter scene " << row.ChapterPrefab << " not entered";
        D().Step(10, kFrame);
        return entered && battle_ui::BattleUIController::CurBattleUIController() != nullptr;
    }

    // The win panel's questions answered as a player does, until the menu is back.
    bool LeaveThroughTheWinPanel() {
        for (int guard = 0; guard < 400; ++guard) {
            if (D().GetEngine().GetScenes().ActiveSceneName() == "Scene_Entry") {
                Step(3);
                Rebind();
                return controller_ != nullptr;
            }
            battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
            battle_ui::PanelBattleWin* win = ui != nullptr ? ui->panelBattleWin.Get() : nullptr;
            if (win == nullptr) {
                D().Step(1, kFrame);
                continue;
            }
            battle_ui::PanelChooseCard* cards = win->chooseCard.Get();
            frontend::PanelLevelUp* levelUp =
                ui->panelBattleLevelUp.Get() != nullptr ? ui->panelBattleLevelUp.Get()->panelLevelUp.Get() : nullptr;
            frontend::ConfirmDialog* rate = win->rateDialog.Get();
            if (cards != nullptr && Active(cards->GetGameObject())) {
                if (cards->ChosenCard() == nullptr && !cards->cardItems.empty()) {
                    cards->OnBtnCardItemClick(*cards->cardItems.front().Get());
                    ++cardsChosen_;
                    D().Step(60, kFrame);  // the cards turn over
                } else {
                    cards->OnBtnCloseClick(nullptr);
                }
            } else if (rate != nullptr && Active(rate->GetGameObject())) {
                ++ratePrompts_;
                rate->OnBtnCloseClick(nullptr);
            } else if (levelUp != nullptr && Active(levelUp->GetGameObject())) {
                levelUp->OnBtnOkClick(nullptr);
            } else if (Active(win->goPanelBattleWin.Get()) && Active(win->goWinOkBtn.Get())) {
                win->OnBtnWinOkClick(nullptr);
            }
            D().Step(1, kFrame);
        }
        ADD_FAILURE() << "the win panel did not lead back to the menu";
        return false;
    }

    int forceStarts_ = 0;
    int dialogueLines_ = 0;
    int cardsChosen_ = 0;
    int ratePrompts_ = 0;
    int tutorialTaps_ = 0;
    int nickNames_ = 0;
};

TEST_F(Campaign, TheAutopilotWinsEveryNormalLevelFromTheMap) {
    OpenMenu();
    ASSERT_NE(controller_, nullptr);
    std::vector<std::string> won, skipped;
    int tankLevels = 0;
    for (const auto& row : Rows()) {
        if (!LevelObjectExists(*row)) {
            // Another change brings the level object; its row stays passable for the next one's lock.
            skipped.push_back(row->ID);
            Level(row->ID).RecordLevelPass(1);
            std::cout << "[ campaign ] " << row->ID << ": level object Levels/" << row->LevelPrefab
                      << " is not in this build; skipped\n";
            continue;
        }
        SCOPED_TRACE(row->ID);
        // What a player's earlier play would have left: energy for the start.
        if (Archive().Energy() < row->Energy) Archive().AddEnergy(row->Energy * 2);
        GrantUnlockConditions(*row, won);
        const int coin = Archive().Coin();
        ASSERT_TRUE(EnterLevel(*row));

        // A tank's body explodes at its death, once.
        battle::RoleBase* tank = FieldedTank();
        std::unique_ptr<BlastWatch> tankBlasts;
        if (tank != nullptr) {
            const auto* body = tank->GetComponent<battle::ExplodeBody>();
            ASSERT_NE(body, nullptr) << row->ID << ": the tank has no exploding body";
            tankBlasts = std::make_unique<BlastWatch>(D().GetEngine(), body->explosion.name);
        }

        testsupport::Autopilot pilot(D(), kFrame);
        const battle_ui::GameState end = pilot.Play(static_cast<float>(row->Time) + 30.0f);
        const int blasts = tankBlasts != nullptr ? tankBlasts->Blasts() : 0;
        tankBlasts.reset();
        const auto& t = pilot.Tally();
        std::cout << "[ campaign ] " << row->ID << ": state " << static_cast<int>(end) << " after " << t.frames
                  << " frames, looks " << t.looks << ", trigger held " << t.shotsHeld << ", raises " << t.raises
                  << ", crouches " << t.crouches << ", reloads " << t.reloads << ", grenades " << t.grenades
                  << ", aids " << t.aids << ", held for a hostage " << t.heldForHostage << ", tutorial taps " << t.tutorialTaps
                  << "\n";
        ASSERT_EQ(end, battle_ui::GameState::Win) << row->ID << " not won" << D().GetLog().Dump();
        if (tank != nullptr) {
            ++tankLevels;
            EXPECT_TRUE(tank->HpDamage()->IsDead()) << row->ID;
            EXPECT_EQ(blasts, 1) << row->ID << ": the tank's body blasts once";
        }
        const int stars = battle_ui::BattleUIController::CurBattleUIController()->GetPassController()->Stars();
        EXPECT_GE(stars, 1);
        ASSERT_TRUE(LeaveThroughTheWinPanel());
        AnswerMenu();

        const archive::LevelDataArchive& record = Level(row->ID);
        EXPECT_TRUE(record.Pass);
        EXPECT_GE(record.MaxStar, stars);
        EXPECT_GT(Archive().Coin(), coin) << "the level's coin reward";
        won.push_back(row->ID);
    }
    EXPECT_FALSE(won.empty());
    EXPECT_GE(tankLevels, 1) << "some level fields a tank";
    std::cout << "[ campaign ] won " << won.size() << ", skipped " << skipped.size() << ", force starts "
              << forceStarts_ << ", story lines " << dialogueLines_ << ", cards " << cardsChosen_ << ", rating prompts "
              << ratePrompts_ << ", menu tutorial taps " << tutorialTaps_ << ", nickname dialogs " << nickNames_ << "\n";
    // Read back through the facade once more: nothing of the run is lost.
    for (const std::string& id : won) {
        const auto record = GameHelper::Instance().PlayerArchive->GetLevelDataArchive(id, core::OnMiss::Log);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->Pass) << id;
        EXPECT_GE(record->MaxStar, 1) << id;
    }
}

}  // namespace

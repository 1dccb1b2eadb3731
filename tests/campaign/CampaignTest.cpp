// The sample campaign played to the end: each normal level of difficulty 1 (and the first of
// chapter 1 in difficulties 2 and 3) from the map through the pre-battle page, the story, the
// chapter scene fought by the autopilot, the win panel and back to the menu; afterwards the
// archive holds the pass, the stars and the rewards of each. A level that fields a tank sees its
// body explode once. Then a run of the first dungeon through all its rounds and the two
// uncharted levels, from the main page to their result panels. Every end-panel button is tapped
// on the scene; over the campaign a grenade hurts an enemy and an aid kit heals. The campaign is
// played twice: at machine pace, and at a person's pace, where every level must be won on its
// first try.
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
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Toggle.h"
#include "src/archive/DungeonDataArchive.h"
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
#include "src/battle/RolePlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleDungeonOver.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/battle_ui/PanelBattleLevelUp.h"
#include "src/battle_ui/PanelBattleRevive.h"
#include "src/battle_ui/PanelBattleUnchartedOver.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/battle_ui/PanelChooseCard.h"
#include "src/core/GameHelper.h"
#include "src/data/DungeonData.h"
#include "src/data/LevelData.h"
#include "src/data/RewardData.h"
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
        return StartFromThePreBattlePage(row);
    }

    // From the pre-battle page through the story to the chapter scene.
    bool StartFromThePreBattlePage(const data::LevelData& row) {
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
        return EnterChapterScene(row);
    }

    bool EnterChapterScene(const data::LevelData& row) {
        const bool entered = D().StepUntil(
            [&] { return D().GetEngine().GetScenes().ActiveSceneName() == row.ChapterPrefab; }, 40);
        if (!entered) ADD_FAILURE() << row.ID << ": chapter scene " << row.ChapterPrefab << " not entered";
        D().Step(10, kFrame);
        return entered && battle_ui::BattleUIController::CurBattleUIController() != nullptr;
    }

    // A mode of the main page opens at a role level: what a player's earlier play would have
    // brought, granted and printed when the campaign has not reached it.
    void GrantRoleLevel(int level, const std::string& mode) {
        if (Role().RoleLevel >= level) return;
        std::cout << "[ campaign ] " << mode << ": grants role level " << level << " (was " << Role().RoleLevel << ")\n";
        Role().RoleLevel = level;
        StartGame();
        D().Step(3, 0.25f);
        Rebind();
    }

    // Back on the main page, where the modes' buttons are.
    void OpenMainPage() {
        AnswerMenu();
        controller_->ShowNextPanel(GameUIType::Main);
        Step();
        AnswerMenu();
    }

    // A new run of the first dungeon from the main page, to its first round's chapter scene.
    bool EnterDungeon() {
        OpenMainPage();
        if (!D().Click(PathOf("PanelRoot/PanelMain/BtnDungeon"))) return false;
        Step();
        AnswerMenu();
        if (!D().Click(PathOf("PanelRoot/PanelDungeonSelect/BtnDungeon1"))) return false;
        if (!D().Click(PathOf("PanelRoot/PanelDungeonSelect/BtnNew"))) return false;
        Step();
        const auto row = GameHelper::Instance().GetCurrentLevelData();
        if (row == nullptr) {
            ADD_FAILURE() << "the dungeon's first round names no level";
            return false;
        }
        return StartFromThePreBattlePage(*row);
    }

    // The current uncharted level from the main page, to its chapter scene.
    bool EnterUncharted() {
        OpenMainPage();
        if (!D().Click(PathOf("PanelRoot/PanelMain/BtnUncharted"))) return false;
        Step();
        if (!D().Click(PathOf("PanelRoot/DialogUncharted/BtnStart"))) return false;
        Step();
        const auto row = GameHelper::Instance().GetCurrentLevelData();
        return row != nullptr && EnterChapterScene(*row);
    }

    // The autopilot plays until the battle ends, through the rounds of a dungeon and their scene
    // changes (a new pilot for each battle interface); a revive offer is declined by its close
    // button, as the end of the run. Each level entered is listed once per round.
    battle_ui::GameState PlayToTheEnd(float seconds, testsupport::AutopilotTally& sum, std::vector<std::string>& levels) {
        const int frames = static_cast<int>(seconds / kFrame);
        std::unique_ptr<testsupport::Autopilot> pilot;
        battle_ui::BattleUIController* playing = nullptr;
        std::string round;
        int played = 0;
        battle_ui::GameState state = battle_ui::GameState::Exit;
        while (played < frames) {
            battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
            if (ui == nullptr) {  // between two chapter scenes of a dungeon
                D().Step(1, kFrame);
                ++played;
                continue;
            }
            if (ui != playing) {
                if (pilot != nullptr) sum.Add(pilot->Tally());
                const auto row = GameHelper::Instance().GetCurrentLevelData();
                pilot = std::make_unique<testsupport::Autopilot>(D(), kFrame, PaceOf(row != nullptr ? row->ID : ""));
                playing = ui;
            }
            state = ui->GetGameState();
            if (state == battle_ui::GameState::Win || state == battle_ui::GameState::Fail ||
                state == battle_ui::GameState::Exit)
                break;
            const auto row = GameHelper::Instance().GetCurrentLevelData();
            const std::string now = row != nullptr ? row->ID + "/" + std::to_string(Role().dungeonKey.Round) : "";
            if (now != round) {
                round = now;
                if (row != nullptr) levels.push_back(row->ID);
            }
            if (state == battle_ui::GameState::Revive) {
                battle_ui::PanelBattleRevive* revive = ui->panelBattleRevive.Get();
                battletest::Tap(revive != nullptr ? revive->goCloseBtn.Get() : nullptr, "the revive panel's close");
                D().Step(1, kFrame);
                continue;
            }
            // A frame at a time, so a round change or a scene change is seen.
            pilot->Act();
            D().Step(1, kFrame);
            ++played;
        }
        if (pilot != nullptr) sum.Add(pilot->Tally());
        sum.frames = played;
        return state;
    }

    // The end panels' questions answered as a player does, until the menu is back: the win
    // panel with its cards and rating prompt, the dungeon and uncharted results, the level-up card.
    bool LeaveThroughTheResultPanel() {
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
            battle_ui::PanelBattleDungeonOver* dungeon = ui->panelBattleDungeonOver.Get();
            battle_ui::PanelBattleUnchartedOver* uncharted = ui->panelBattleUnchartedOver.Get();
            battle_ui::PanelChooseCard* cards = win->chooseCard.Get();
            frontend::PanelLevelUp* levelUp =
                ui->panelBattleLevelUp.Get() != nullptr ? ui->panelBattleLevelUp.Get()->panelLevelUp.Get() : nullptr;
            frontend::ConfirmDialog* rate = win->rateDialog.Get();
            if (cards != nullptr && Active(cards->GetGameObject())) {
                if (cards->ChosenCard() == nullptr && !cards->cardItems.empty()) {
                    battletest::Tap(cards->cardItems.front().Get()->GetGameObject(), "the first card");
                    if (cards->ChosenCard() != nullptr) {
                        ++cardsChosen_;
                        D().Step(60, kFrame);  // the cards turn over
                    }
                } else if (Active(cards->CloseButton())) {
                    battletest::Tap(cards->CloseButton(), "the cards' close");
                }
            } else if (rate != nullptr && Active(rate->GetGameObject())) {
                ++ratePrompts_;
                battletest::Tap(rate->goCloseBtn.Get(), "the rating prompt's close");
            } else if (levelUp != nullptr && Active(levelUp->GetGameObject())) {
                ++levelUps_;
                battletest::Tap(levelUp->goOkBtn.Get(), "the level-up card's OK");
            } else if (Active(win->goPanelBattleWin.Get()) && Active(win->goWinOkBtn.Get())) {
                battletest::Tap(win->goWinOkBtn.Get(), "the win panel's OK");
            } else if (dungeon != nullptr && Active(dungeon->goPanelBattleDungeonOver.Get())) {
                ++dungeonResults_;
                dungeonRows_ = static_cast<int>(dungeon->GrantedRows().size());
                battletest::Tap(dungeon->goOkBtn.Get(), "the dungeon result's OK");
            } else if (uncharted != nullptr && Active(uncharted->goPanelBattleUnchartedOver.Get())) {
                ++unchartedResults_;
                unchartedCoin_ = 0;
                for (const auto& r : uncharted->Rewards())
                    if (r->goodsID == "63002") unchartedCoin_ += r->amount;
                battletest::Tap(uncharted->goOkBtn.Get(), "the uncharted result's OK");
            }
            D().Step(1, kFrame);
        }
        ADD_FAILURE() << "the win panel did not lead back to the menu";
        return false;
    }

    // The pace of the campaign's pilots: a person's pace seeds its aim errors by the level.
    testsupport::AutopilotPace PaceOf(const std::string& level) const {
        if (!person_) return testsupport::AutopilotPace::Machine();
        std::uint64_t seed = 0;
        for (const char c : level) seed = seed * 131 + static_cast<unsigned char>(c);
        return testsupport::AutopilotPace::Person(seed);
    }

    void PlayTheCampaign();

    // A person's pace holds over a whole battle.
    void ExpectThePace(const testsupport::AutopilotTally& t) const {
        if (!person_) return;
        const testsupport::AutopilotPace pace = PaceOf("");
        EXPECT_LE(t.mostTapsInASecond, static_cast<int>(pace.tapsPerSecond));
        EXPECT_LE(t.fastestTurn, pace.turnDegreesPerSecond + 0.5f);
    }

    bool person_ = false;
    int forceStarts_ = 0;
    int dialogueLines_ = 0;
    int cardsChosen_ = 0;
    int ratePrompts_ = 0;
    int levelUps_ = 0;
    int dungeonResults_ = 0;
    int dungeonRows_ = 0;
    int unchartedResults_ = 0;
    int unchartedCoin_ = 0;
    int tutorialTaps_ = 0;
    int nickNames_ = 0;
};

// One battle's line of the campaign's output: its result, stars and time, and what it took.
void Print(const std::string& what, battle_ui::GameState end, int stars, const testsupport::AutopilotTally& t) {
    const char* result = end == battle_ui::GameState::Win ? "won" : end == battle_ui::GameState::Fail ? "ended" : "stopped";
    std::cout << "[ campaign ] " << what << ": " << result << ", stars " << stars << ", time "
              << static_cast<int>(static_cast<float>(t.frames) * kFrame) << " s (state " << static_cast<int>(end)
              << "); looks " << t.looks << ", trigger held " << t.shotsHeld << ", shots " << t.shotsFired << " (hit " << t.shotHits << "), kills " << t.kills << ", raises "
              << t.raises << ", crouches " << t.crouches << ", reloads " << t.reloads << ", grenades " << t.grenades
              << " (hurt " << t.grenadeHits << ", largest group " << t.largestGroup << "), rockets " << t.rockets << ", aids " << t.aids << " (healed "
              << t.aidHeals << ", lowest hit points " << t.lowestHpPercent << "%), held for a hostage " << t.heldForHostage
              << ", tutorial taps " << t.tutorialTaps << ", enemies seen " << t.enemiesSeen << ", most taps in a second "
              << t.mostTapsInASecond << ", fastest turn " << static_cast<int>(t.fastestTurn) << " deg/s\n";
}

int CurrentStars() {
    battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    battle::PassController* pass = ui != nullptr ? ui->GetPassController() : nullptr;
    return pass != nullptr ? pass->Stars() : 0;
}

void Campaign::PlayTheCampaign() {
    OpenMenu();
    ASSERT_NE(controller_, nullptr);
    std::vector<std::string> won, skipped, lost;
    int tankLevels = 0;
    int grenadeHits = 0, aidHeals = 0;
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

        testsupport::Autopilot pilot(D(), kFrame, PaceOf(row->ID));
        const battle_ui::GameState end = pilot.Play(static_cast<float>(row->Time) + 30.0f);
        const int blasts = tankBlasts != nullptr ? tankBlasts->Blasts() : 0;
        tankBlasts.reset();
        const auto& t = pilot.Tally();
        const int stars = CurrentStars();
        Print(row->ID, end, stars, t);
        ExpectThePace(t);
        grenadeHits += t.grenadeHits;
        aidHeals += t.aidHeals;
        if (end != battle_ui::GameState::Win) {
            // Every level is still played, so the output shows each one lost; the level counts as
            // passed for the next one's lock, as a second try would have passed it.
            const battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
            const battle_ui::PanelBattleFail* fail = ui != nullptr ? ui->panelBattleFail.Get() : nullptr;
            const battle_ui::FailType why = fail != nullptr ? fail->currentFailType : battle_ui::FailType::Identity;
            std::cout << "[ campaign ] " << row->ID << ": lost, the reason " << engine::Format("{0}", why) << "\n";
            ADD_FAILURE() << row->ID << " not won on the first try";
            lost.push_back(row->ID);
            Level(row->ID).RecordLevelPass(1);
            StartGame();
            D().Step(3, 0.25f);
            Rebind();
            continue;
        }
        if (tank != nullptr) {
            ++tankLevels;
            EXPECT_TRUE(tank->HpDamage()->IsDead()) << row->ID;
            EXPECT_EQ(blasts, 1) << row->ID << ": the tank's body blasts once";
        }
        EXPECT_GE(stars, 1);
        ASSERT_TRUE(LeaveThroughTheResultPanel());
        AnswerMenu();

        const archive::LevelDataArchive& record = Level(row->ID);
        EXPECT_TRUE(record.Pass);
        EXPECT_GE(record.MaxStar, stars);
        EXPECT_GT(Archive().Coin(), coin) << "the level's coin reward";
        won.push_back(row->ID);
    }
    EXPECT_FALSE(won.empty());
    EXPECT_GE(tankLevels, 1) << "some level fields a tank";
    std::cout << "[ campaign ] won " << won.size() << ", lost " << lost.size() << ", skipped " << skipped.size() << ", force starts "
              << forceStarts_ << ", story lines " << dialogueLines_ << ", cards " << cardsChosen_ << ", rating prompts "
              << ratePrompts_ << ", menu tutorial taps " << tutorialTaps_ << ", nickname dialogs " << nickNames_ << "\n";
    // Read back through the facade once more: nothing of the run is lost.
    for (const std::string& id : won) {
        const auto record = GameHelper::Instance().PlayerArchive->GetLevelDataArchive(id, core::OnMiss::Log);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->Pass) << id;
        EXPECT_GE(record->MaxStar, 1) << id;
    }

    // A new run of the first dungeon: every round won, one after the other, to the result panel.
    {
        SCOPED_TRACE("dungeon");
        GrantRoleLevel(GameHelper::DungeonUnlockLevel, "dungeon");
        if (Archive().Energy() < 20) Archive().AddEnergy(40);
        ASSERT_TRUE(EnterDungeon());
        const std::string dungeonId = Role().dungeonKey.ID;
        const int passedBefore = Archive().GetDungeonDataArchive()->PassedTimes;
        std::vector<std::string> rounds;
        int plannedRounds = 0;
        for (const auto& [key, row] : GameHelper::Instance().ReplicaDic)
            plannedRounds += row != nullptr && row->dataKey.ID == dungeonId;
        testsupport::AutopilotTally t;
        const battle_ui::GameState end = PlayToTheEnd(static_cast<float>(plannedRounds) * 210.0f, t, rounds);
        std::string played;
        for (const std::string& id : rounds) played += " " + id;
        Print("dungeon " + dungeonId + " (rounds" + played + ")", end, CurrentStars(), t);
        ExpectThePace(t);
        grenadeHits += t.grenadeHits;
        aidHeals += t.aidHeals;
        EXPECT_EQ(end, battle_ui::GameState::Win) << D().GetLog().Dump();
        EXPECT_EQ(static_cast<int>(rounds.size()), plannedRounds) << played;
        for (const char* id : {"85101", "85102", "85103"})
            EXPECT_NE(std::find(rounds.begin(), rounds.end(), id), rounds.end()) << id << " played:" << played;
        ASSERT_TRUE(LeaveThroughTheResultPanel());
        EXPECT_EQ(dungeonResults_, 1);
        EXPECT_EQ(dungeonRows_, plannedRounds) << "one reward row a round cleared";
        EXPECT_EQ(Archive().GetDungeonDataArchive()->PassedTimes, passedBefore + 1);
        EXPECT_EQ(Role().dungeonKey.Round, 1) << "the next run starts anew";
    }

    // The uncharted levels, each from the main page to its result panel. The game itself offers
    // only the archive's uncharted level; the second is chosen through the facade.
    {
        GrantRoleLevel(GameHelper::UnchartedUnlockLevel, "uncharted");
        int results = 0;
        for (const char* id : {"84201", "84202"}) {
            SCOPED_TRACE(id);
            GameHelper::Instance().SetLevelData(*GameHelper::Instance().GetLevelDataById(id));
            const int coin = Archive().Coin();
            const int times = Role().UnchartedTimes;
            ASSERT_TRUE(EnterUncharted());
            ASSERT_EQ(GameHelper::Instance().GetCurrentLevelData()->ID, id);
            EXPECT_EQ(Role().UnchartedTimes, times + 1);
            testsupport::AutopilotTally t;
            std::vector<std::string> levels;
            const auto row = GameHelper::Instance().GetLevelDataById(id);
            const battle_ui::GameState end = PlayToTheEnd(static_cast<float>(row->Time) + 30.0f, t, levels);
            battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
            const battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
            // An uncharted run is won by standing to the end of its time.
            const bool survived = player != nullptr && player->HpDamage() != nullptr && !player->HpDamage()->IsDead();
            std::cout << "[ campaign ] uncharted " << id << ": " << (survived ? "stood to the end" : "fell") << "\n";
            EXPECT_TRUE(survived) << id;
            Print(std::string("uncharted ") + id, end, CurrentStars(), t);
            ExpectThePace(t);
            grenadeHits += t.grenadeHits;
            aidHeals += t.aidHeals;
            // No uncharted run is passed: it ends when the time runs out or the player falls.
            EXPECT_EQ(end, battle_ui::GameState::Fail) << D().GetLog().Dump();
            ASSERT_TRUE(LeaveThroughTheResultPanel());
            EXPECT_EQ(unchartedResults_, ++results);
            std::cout << "[ campaign ] uncharted " << id << ": the result grants " << unchartedCoin_ << " coins\n";
            // The kills' own coin drops come on top.
            EXPECT_GE(Archive().Coin(), coin + unchartedCoin_) << "the coins the result lists";
        }
    }

    std::cout << "[ campaign ] grenades that hurt an enemy " << grenadeHits << ", aid kits that healed " << aidHeals
              << ", level-up cards " << levelUps_ << "\n";
    EXPECT_GE(grenadeHits, 1) << "a grenade hurt an enemy";
    EXPECT_GE(aidHeals, 1) << "an aid kit raised the hit points";
}

// The regression run: the pilot knows every role, turns at once and never misses.
TEST_F(Campaign, TheAutopilotWinsEveryNormalLevelAndPlaysTheDungeonAndTheUnchartedLevels) { PlayTheCampaign(); }

// What a person can do: every level won on its first try, seeing only the screen.
TEST_F(Campaign, AtAPersonsPaceEveryLevelIsWonOnItsFirstTry) {
    person_ = true;
    PlayTheCampaign();
}

}  // namespace

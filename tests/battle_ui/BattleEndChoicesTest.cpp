// The choices around a win and the sample ends: whether the cards come before the win panel,
// the looks of the buy-all offer, the VIP card, the rating prompt, the VIP bonus on the win and
// the results, a level-up raised by the win's experience, the three-round dungeon and the chest
// vault.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleDungeonOver.h"
#include "src/battle_ui/PanelBattleLevelUp.h"
#include "src/battle_ui/PanelBattleUnchartedOver.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/battle_ui/PanelChooseCard.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/ChooseCardData.h"
#include "src/data/DungeonKey.h"
#include "src/data/DungeonRewardList.h"
#include "src/data/RoleData.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/MonthCardData.h"
#include "src/data/RewardData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/PanelLevelUp.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/GameInfoAndroid.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/ChooseCardItem.h"
#include "tests/battle_ui/PointerActions.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle_ui::FailType;

// The Unicom channel's host answers.
class UnicomGameInfo : public platform::GameInfoAndroid {
public:
    // This is the one answer the double replaces; the rest still comes from GameInfoAndroid.
    // CardsOrWin puts an instance into OskelAppUtil for its unicom rows, and the unique_ptr there
    // owns it.
    std::string GetChannelId() override { return "SP002"; }
};

// The accessors look their object up again on each call instead of storing it, because Enter loads
// a scene anew. Enter, or EnterScene, has to run before Win() or Cards(), which go through UI(); a
// reference taken from them belongs to the scene it was taken in.
class BattleChoices : public testsupport::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        LoadArchive();
    }
    // The level has to be selected as well as its chapter prefab loaded, since the panels work
    // from the current level data. A failed ASSERT here leaves this helper, not the test that
    // called it.
    void Enter(const char* levelId) {
        Helper().SelectNormalLevel(*Helper().GetLevelDataById(levelId));
        EnterScene(Helper().GetLevelDataById(levelId)->ChapterPrefab, 4);
        ASSERT_NE(UI(), nullptr);
    }
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    archive::PlayerArchive& Archive() { return *Helper().PlayerArchive; }
    battle_ui::PanelBattleWin& Win() { return *UI()->panelBattleWin.Get(); }
    battle_ui::PanelChooseCard& Cards() { return *Win().chooseCard.Get(); }
    // Hands out the last entry of the cloud list, adding a default one when the list is empty. The
    // caller gets a reference into the shared entry, so an assignment such as
    // Cloud().ChooseCardEnable = 1 changes the list itself.
    platform::CloudTriggerData& Cloud() {
        auto& list = platform::CloudParamUtil::GetInstance().CloudTriggerDataList();
        if (list.empty()) list.push_back(std::make_shared<platform::CloudTriggerData>());
        return *list.back();
    }
    // Returns the first card whose IsVip matches. With no match it falls back to the front card,
    // so a test that needs the VIP card checks IsVip on the result. The panel must hold at least
    // one card.
    rewards::ChooseCardItem& Card(bool vip) {
        for (const auto& card : Cards().cardItems)
            if (card.Get()->IsVip == vip) return *card.Get();
        return *Cards().cardItems.front().Get();
    }
    void Tap(engine::GameObject* object, const std::string& what) { battletest::Tap(object, what); }
    static std::string LabelBelow(engine::GameObject* object) {
        if (object == nullptr) return "<none>";
        if (auto* l = object->GetComponent<engine::ui::Label>()) return l->text;
        for (auto* l : object->GetComponentsInChildren<engine::ui::Label>(true)) return l->text;
        return "<none>";
    }
    // Stricter than ActiveSelf: an active object below an inactive parent counts as hidden, and so
    // does an empty handle.
    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object.Get() != nullptr && object.Get()->ActiveInHierarchy();
    }
    // Adds up every entry with the id, so the result is the same whether a bonus is merged into
    // the base entry or granted as an entry of its own. An id that is absent gives 0.
    int Granted(const data::RewardList& list, const std::string& id) {
        int sum = 0;
        for (const auto& r : list)
            if (r->goodsID == id) sum += r->amount;
        return sum;
    }
    // Builds the record that KillRole takes; the kill itself is left to the caller. Each call
    // instantiates a new enemy from the same template, and just the skin data tells the kinds
    // apart.
    battle::RoleNavData Kill(const char* skinId) {
        engine::GameObject* object = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Roles/EnemyRifle01"));
        auto* role = object->GetComponent<battle::RoleBase>();
        role->SetRoleSkinData(Helper().EnemySkinDataDic.FindOrNull(skinId));
        battle::RoleNavData data;
        data.Role = role;
        data.WeaponArmPlayerData = std::make_shared<battle::WeaponArmPlayerData>();
        return data;
    }
};

// One row of the offer table: the first fields set up the situation, and the last says whether the
// cards are expected in place of the win panel.
struct OfferCase {
    const char* name;
    bool unicom;
    int levelNumber;
    // Zero leaves the offer on. The rows with 1 and with 2 both expect no cards.
    int chooseCardEnable;
    // False empties ChooseCardDataList before the win, which leaves nothing to draw from.
    bool rows;
    bool cards;
};

class CardsOrWin : public BattleChoices, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(CardsOrWin, TheCardsComeFirstOnlyWhereTheyAreOffered) {
    const OfferCase& c = GetParam();
    Enter("81101");
    if (c.unicom) platform::OskelAppUtil::Instance()->GameInfo = std::make_unique<UnicomGameInfo>();
    Cloud().ChooseCardEnable = c.chooseCardEnable;
    // The record is edited in place through the shared pointer, so the win panel sees the case's
    // level number. The real number is kept for the end of the test.
    const auto level = Helper().GetCurrentLevelData();
    const int number = level->Level;
    level->Level = c.levelNumber;
    if (!c.rows) Helper().ChooseCardDataList.clear();
    UI()->ShowWinPanel();
    // Exactly one of the two panels may be active: the second check expects the opposite of the
    // first.
    EXPECT_EQ(Cards().GetGameObject()->ActiveSelf(), c.cards);
    EXPECT_EQ(Win().goPanelBattleWin.Get()->ActiveSelf(), !c.cards);
    // Puts the number back into the shared record. The checks above are EXPECTs, so a mismatch
    // does not stop the test before this line.
    level->Level = number;
}

// On the Unicom channel the number must be even and at least four: 4 passes, 2 is too low and 5 is
// odd. Level 6 would pass, but the switch value 2 overrides it. Without that channel level 1
// already gets the cards.
INSTANTIATE_TEST_SUITE_P(
    Battle, CardsOrWin,
    ::testing::Values(OfferCase{"offered", false, 1, 0, true, true}, OfferCase{"switched_off", false, 1, 1, true, false},
                      OfferCase{"no_card_rows", false, 1, 0, false, false},
                      OfferCase{"unicom_even_from_four", true, 4, 0, true, true},
                      OfferCase{"unicom_below_four", true, 2, 0, true, false},
                      OfferCase{"unicom_odd", true, 5, 0, true, false},
                      OfferCase{"unicom_switched_off", true, 6, 2, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookCase {
    int skin;
    const char* look;  // "normal", "commercial", "mislead"
    const char* buttonKey;
    // True where the close button is still hidden at the first check and appears during the later
    // steps; false where it is there at once.
    bool closeLate;
    bool finger;
};

class OfferLooks : public BattleChoices, public ::testing::WithParamInterface<LookCase> {};

TEST_P(OfferLooks, TheSkinChoosesTheLookTheTextTheCloseButtonAndTheHand) {
    const LookCase& c = GetParam();
    Enter("81101");
    Cloud().PayID8_OneKeyReward_Skin = c.skin;
    UI()->ShowWinPanel();
    Step(1);
    battle_ui::PanelChooseCard& cards = Cards();
    ASSERT_TRUE(cards.GetGameObject()->ActiveSelf());
    Tap(Card(false).GetGameObject(), "a normal card");
    ASSERT_NE(cards.ChosenCard(), nullptr);
    Step(5);  // the flip ends after 1 s
    const std::string look = c.look;
    // These are references to the panel's own handles, not copies. The loop below recognises the
    // expected skin by its address, so with a copy it would also demand that the expected skin be
    // hidden. A look other than the two named ones falls through to normal.
    const auto& skin = look == "commercial" ? cards.goItemSkinCommercial : look == "mislead" ? cards.goItemSkinMislead : cards.goItemSkinNormal;
    const auto& ok = look == "commercial" ? cards.goOkCommercial : look == "mislead" ? cards.goOkMislead : cards.goOkNormal;
    const auto& close = look == "commercial" ? cards.goCloseCommercial : look == "mislead" ? cards.goCloseMislead : cards.goCloseNormal;
    const auto& finger = look == "commercial" ? cards.goFingerCommercial : look == "mislead" ? cards.goFingerMislead : cards.goFingerNormal;
    EXPECT_TRUE(Shown(skin));
    for (const auto* other : {&cards.goItemSkinNormal, &cards.goItemSkinCommercial, &cards.goItemSkinMislead}) {
        if (other != &skin) {
            EXPECT_FALSE(Shown(*other));
        }
    }
    EXPECT_EQ(LabelBelow(ok.Get()), core::LocalizationUtility::GetValue4(c.buttonKey));
    // Skins 12 and 20 must still hide the button at this point, while 10, 11 and 0 already show
    // it.
    EXPECT_EQ(Shown(close), !c.closeLate);
    EXPECT_EQ(Shown(finger), c.finger);
    Step(8);
    EXPECT_TRUE(Shown(close)) << "shown 2 s after the offer at the latest";
    // Closing the offer is what brings up the win panel, which had waited behind the cards.
    Tap(close.Get(), "the close button");
    EXPECT_FALSE(cards.GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Win().goPanelBattleWin.Get()->ActiveSelf());
}

// Skins 10, 11 and 12 share one look and text: 11 adds the hand, and 12 adds the hand and the late
// close button. Skin 20 behaves like 12 in another look, and 0 has neither.
INSTANTIATE_TEST_SUITE_P(Battle, OfferLooks,
                         ::testing::Values(LookCase{10, "commercial", "TIP_BTN_OK", false, false},
                                           LookCase{11, "commercial", "TIP_BTN_OK", false, true},
                                           LookCase{12, "commercial", "TIP_BTN_OK", true, true},
                                           LookCase{20, "mislead", "TIP_BTN_RUSH_BUY", true, true},
                                           LookCase{0, "normal", "TIP_BTN_BUY", false, false}),
                         [](const auto& info) { return "skin_" + std::to_string(info.param.skin); });

TEST_F(BattleChoices, TheVipCardFlipsOnlyWithMonthCardDraws) {
    Enter("81101");
    UI()->ShowWinPanel();
    Step(1);
    battle_ui::PanelChooseCard& cards = Cards();
    rewards::ChooseCardItem& vip = Card(true);
    ASSERT_TRUE(vip.IsVip);
    auto month = Archive().RoleMonthCardData();
    ASSERT_NE(month, nullptr);
    // With no recharge and no draws left, the tap must choose nothing and raise the error tip
    // instead.
    month->RechargeCount = 0;
    month->DrawCount = 0;
    Tap(vip.GetGameObject(), "the VIP card");
    EXPECT_EQ(cards.ChosenCard(), nullptr);
    EXPECT_TRUE(Shown(cards.goChooseErrorTip));

    // A month card bought: the VIP card flips to its own reward, the seven others hold the draw
    // reward and the six fills.
    month->RechargeCount = 1;
    // Cutting the list to its front row leaves a single row to draw, so the expected rewards are
    // known. The reference stays good because resize keeps that first element.
    const auto& row = *Helper().ChooseCardDataList.front();
    Helper().ChooseCardDataList.resize(1);
    Tap(vip.GetGameObject(), "the VIP card");
    ASSERT_EQ(cards.ChosenCard(), &vip);
    ASSERT_NE(vip.RewardData, nullptr);
    EXPECT_EQ(vip.RewardData->goodsID, row.VipPropID);
    EXPECT_EQ(vip.RewardData->amount, row.VipAmount);
    // A multimap keeps two cards with the same prop apart and sorts by id, so the places of
    // different ids on the table do not matter. The draw reward and six fills make seven entries;
    // a card without a reward would make the sizes differ.
    std::multimap<std::string, int> others, expected{{row.DrawPropID, row.DrawAmount}};
    const std::pair<const std::string*, int> fills[] = {{&row.FillPropID1, row.FillAmount1}, {&row.FillPropID2, row.FillAmount2},
                                                        {&row.FillPropID3, row.FillAmount3}, {&row.FillPropID4, row.FillAmount4},
                                                        {&row.FillPropID5, row.FillAmount5}, {&row.FillPropID6, row.FillAmount6}};
    for (const auto& [id, amount] : fills) expected.emplace(*id, amount);
    for (const auto& card : cards.cardItems)
        if (card.Get() != &vip && card.Get()->RewardData) others.emplace(card.Get()->RewardData->goodsID, card.Get()->RewardData->amount);
    EXPECT_EQ(others, expected);
}

TEST_F(BattleChoices, TheRatingPromptFollowsTheCardsOfLevelTenOnce) {
    // Level ten of the sample has no layout of its own: its record is made current in level one's battle.
    const auto rated = Helper().GetLevelDataById("81110");
    // Declining comes first and accepting last, because the final win below depends on the
    // RateTimes of 1 that accepting leaves behind.
    for (const bool ok : {false, true}) {
        Enter("81101");
        // Must follow Enter, which selects 81101 itself and would undo this choice.
        Helper().SelectNormalLevel(*rated);
        Archive().RoleData()->RateTimes = 0;
        UI()->ShowWinPanel();
        Step(1);
        ASSERT_TRUE(Cards().GetGameObject()->ActiveSelf());
        frontend::ConfirmDialog& rate = *Win().rateDialog.Get();
        EXPECT_FALSE(rate.GetGameObject()->ActiveSelf()) << "not before the cards";
        Tap(Card(false).GetGameObject(), "a normal card");
        Step(16);
        Tap(Cards().goCloseNormal.Get(), "the close button");
        ASSERT_TRUE(rate.GetGameObject()->ActiveSelf());
        // The prompt says what it asks.
        ASSERT_NE(rate.titleLabel.Get(), nullptr);
        ASSERT_NE(rate.contentLabel.Get(), nullptr);
        EXPECT_FALSE(rate.titleLabel->text.empty());
        EXPECT_FALSE(rate.contentLabel->text.empty());
        EXPECT_EQ(rate.titleLabel->text, core::LocalizationUtility::GetValue4("TIP_RATE_TITLE"));
        EXPECT_EQ(rate.contentLabel->text, core::LocalizationUtility::GetValue4("TIP_RATE_CONTENT"));
        // The comparison with the lookup would also hold if the lookup returned the bare key, so
        // this check demands a real text.
        EXPECT_NE(rate.contentLabel->text, "TIP_RATE_CONTENT");
        Step(1);
        // Counted just before the tap, since the device's list may already hold addresses; the
        // check is on the growth, one for OK and none for close.
        const std::size_t opened = engine::Device::Current().OpenedUrls().size();
        Tap(ok ? rate.goOkBtn.Get() : rate.goCloseBtn.Get(), ok ? "rate OK" : "rate close");
        EXPECT_EQ(Archive().RoleData()->RateTimes, ok ? 1 : 0);
        EXPECT_EQ(engine::Device::Current().OpenedUrls().size(), opened + (ok ? 1 : 0));
        if (ok && !engine::Device::Current().OpenedUrls().empty()) {
            EXPECT_EQ(engine::Device::Current().OpenedUrls().back(), core::GameHelper::GetStoreUrl());
        }
    }
    // Rated once: the next win of that level asks no more.
    Enter("81101");
    // RateTimes is not reset this time, so the value from the accepted prompt is still in force.
    Helper().SelectNormalLevel(*rated);
    UI()->ShowWinPanel();
    Step(1);
    Tap(Card(false).GetGameObject(), "a normal card");
    Step(16);
    Tap(Cards().goCloseNormal.Get(), "the close button");
    EXPECT_FALSE(Win().rateDialog.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(BattleChoices, TheVipBonusRaisesTheWinsCoinAndExperienceOnly) {
    const auto level = Helper().GetLevelDataById("81101");
    for (int vip : {0, 2}) {
        Enter("81101");
        Archive().RoleVipData()->Level = vip;
        // Switches the cards off, so the win panel comes up at once and no card reward needs
        // handling.
        Cloud().ChooseCardEnable = 1;
        UI()->ShowWinPanel();
        const data::RewardList& granted = Win().GrantedRewards();
        // Multiplying before dividing matters in whole numbers: 155 coins give 1550 / 100 = 15,
        // whereas 10 / 100 first would give 0.
        const int coinBonus = vip == 2 ? level->Coin * 10 / 100 : 0;
        const int expBonus = vip == 2 ? level->Exp * 10 / 100 : 0;
        EXPECT_EQ(Granted(granted, "63002"), level->Coin + coinBonus) << vip;
        EXPECT_EQ(Granted(granted, "63004"), level->Exp + expBonus) << vip;
        // The level keeps its own amounts.
        EXPECT_EQ(Helper().GetLevelDataById("81101")->Coin, level->Coin);
    }
}

TEST_F(BattleChoices, TheWinsExperienceRaisesALevelAndTheCardComesBeforeTheExit) {
    // One point short of the next level: the win's experience crosses it.
    const int level = Archive().RoleData()->RoleLevel;
    // Brings the experience to NextExp - 1. With 100 needed and 30 held it adds 69 and stops at
    // 99, which the next check confirms has not raised the level yet.
    Archive().AddExp(Helper().GetRoleDataInternal(level)->NextExp - Archive().Exp() - 1);
    ASSERT_EQ(Archive().RoleData()->RoleLevel, level);
    Enter("81101");
    Cloud().ChooseCardEnable = 1;
    battle_ui::PanelBattleLevelUp& step = *UI()->panelBattleLevelUp.Get();
    EXPECT_FALSE(step.HasLevelUp());
    UI()->ShowWinPanel();
    // The level rises as soon as the win panel is shown. The step merely remembers it, and the
    // card waits for the panel's OK.
    EXPECT_EQ(Archive().RoleData()->RoleLevel, level + 1);
    EXPECT_TRUE(step.HasLevelUp());
    Tap(Win().goWinOkBtn.Get(), "the win panel's OK");
    frontend::PanelLevelUp& card = *step.panelLevelUp.Get();
    ASSERT_TRUE(card.GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Win().goPanelBattleWin.Get()->ActiveSelf());
    Step(2);
    EXPECT_NE(Eng().GetScenes().ActiveSceneName(), "Scene_Entry") << "the card comes before the exit";
    // Calls the handler directly, without a tap. The state turns to Pass here, and the scene
    // change follows in the next steps.
    card.OnBtnOkClick(nullptr);
    EXPECT_EQ(UI()->LevelState(), battle_ui::LevelState::Pass);
    Step(2);
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");
}

TEST_F(BattleChoices, TheThreeRoundDungeonPaysExperienceWithTheVipBonusOnly) {
    data::DungeonKey key;
    key.ID = "89102";
    key.Round = 3;
    Helper().SelectDungeon(key);
    EnterScene(Helper().GetCurrentLevelData()->ChapterPrefab, 4);
    ASSERT_NE(UI(), nullptr);
    Archive().RoleVipData()->Level = 2;
    auto archive = Archive().GetDungeonDataArchive();
    ASSERT_NE(archive, nullptr);
    // LastRound starts at 3 so that the final check can see it go back to 1. A DrawMaxRound of 0
    // means no round has been drawn before, so all three rows count as first rewards.
    archive->LastRound = 3;
    archive->DrawMaxRound = 0;
    // The run covers rounds 1 to 3 with the last one cleared, which gives the three rows. These
    // are static values, to be set before EnterShow reads them.
    core::GameHelper::DungeonStartRound = 1;
    core::GameHelper::IsDungeonLastRoundCleared = true;
    battle_ui::PanelBattleDungeonOver& panel = *UI()->panelBattleDungeonOver.Get();
    panel.EnterShow();
    ASSERT_EQ(panel.GrantedRows().size(), 3u);
    int exp = 0, coin = 0;
    for (const auto& row : panel.GrantedRows()) {
        EXPECT_TRUE(row->IsFirstReward());
        EXPECT_EQ(row->Item3(), "63004");
        exp += row->Item3Amount();
        coin += row->Item2Amount();
    }
    // The first row shows the sum: 200 in the table plus 10 % is 220. The three rows come to 1320,
    // while the coins stay at their plain 8000.
    EXPECT_EQ(exp, 220 + 440 + 660) << "10 % more experience";
    EXPECT_EQ(coin, 1500 + 2500 + 4000) << "no bonus on coins in a dungeon";
    EXPECT_EQ(Helper().DungeonRewardListDic.FindOrNull("89102")->ItemDatas.front()->AItem3Amount, 200) << "the table keeps its amounts";
    EXPECT_EQ(Archive().GetDungeonDataArchive()->LastRound, 1);
}

TEST_F(BattleChoices, TheChestVaultEndedByDeathPaysItsChests) {
    // An uncharted battle takes its level from the role's record, not from a Select call; the ID
    // check after entering confirms it.
    Archive().RoleData()->LevelIDUncharted = "84202";
    Helper().LevelType = core::LevelType::Uncharted;
    EnterScene(Helper().GetCurrentLevelData()->ChapterPrefab, 4);
    ASSERT_NE(UI(), nullptr);
    ASSERT_EQ(Helper().GetCurrentLevelData()->ID, "84202");
    Archive().RoleVipData()->Level = 2;
    // The keys are compared as pointers, so the order of the kills is not fixed. The checks below
    // rest on the totals of these eleven kills.
    const std::map<const char*, int> kills{{"79210", 3}, {"79212", 1}, {"79221", 4}, {"79232", 3}};
    for (const auto& [skin, n] : kills)
        for (int i = 0; i < n; ++i) UI()->KillRole(Kill(skin));
    UI()->ShowFailPanel(FailType::PlayerDeath);
    battle_ui::PanelBattleUnchartedOver& panel = *UI()->panelBattleUnchartedOver.Get();
    EXPECT_TRUE(panel.goPanelBattleUnchartedOver.Get()->ActiveSelf());
    // A reference to the panel's own list, so it is read before the OK tap leaves the scene.
    const data::RewardList& rewards = panel.Rewards();
    // Serves as the failure message only: it lists each id with its count, in case the points do
    // not add up to 1500.
    std::string counted;
    for (const auto& [id, n] : UI()->GetPassController()->KillCountById()) counted += id + "x" + std::to_string(n) + " ";
    ASSERT_EQ(panel.fragmentPoints, 1500) << counted;
    ASSERT_EQ(rewards.size(), 4u) << Helper().GetCurrentLevelData()->RandomDrop1;
    EXPECT_EQ(rewards[0]->goodsID, "63002");
    // The bonus differs by goods: 16 is 10 % of 160, while the 1 added to 20 below is 5 %.
    EXPECT_EQ(rewards[0]->amount, 160 + 16);
    EXPECT_EQ(rewards[1]->goodsID, "63003");
    EXPECT_EQ(rewards[1]->amount, 20 + 1);
    // 1500 fragment points: one draw of each list.
    const std::string first = rewards[2]->goodsID, second = rewards[3]->goodsID;
    // The draw is random, so each slot is checked against the ids it may hold; 9011005 is possible
    // in both. The amounts must add up to 2.
    EXPECT_TRUE(first == "9011005" || first == "9021003") << first;
    EXPECT_TRUE(second == "9060101" || second == "9070101" || second == "9011005") << second;
    EXPECT_EQ(rewards[2]->amount + rewards[3]->amount, 2);
    Tap(panel.goOkBtn.Get(), "OK");
    Step(2);
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");
}

}  // namespace

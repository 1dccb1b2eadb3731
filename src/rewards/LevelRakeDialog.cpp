/*
 * Sweeps the current level for several rounds at once and pays out the sum at the end. A sweep
 * button leads through TryPaySweep, which checks and takes the cost, to StartSweep, which builds
 * the rewards of every round in advance. A timer then moves PlayRound from one round to the next,
 * purely as display. OnSaoDangComplete, reached after the last round or from the finish button,
 * adds up the rounds, grants the goods, coins and experience and fills the total list. rakeRounds
 * and rakeRoundIndex tie these steps together, so both must be set before a round is drawn.
 */
#include "src/rewards/LevelRakeDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/data/LevelData.h"
#include "src/platform/AdComponent.h"
#include "src/rewards/RewardItem.h"
#include "src/rewards/VipBonusUtil.h"

namespace rewards {

// The state of a sweep, such as rakeRounds and totalDrops, is not registered, since each run fills
// it anew.
LS_REGISTER_COMPONENT(LevelRakeDialog, "rewards.LevelRakeDialog") {
    t.Field("panelRakePrepare", &LevelRakeDialog::panelRakePrepare);
    t.Field("panelRaking", &LevelRakeDialog::panelRaking);
    t.Field("panelRakeFinish", &LevelRakeDialog::panelRakeFinish);
    t.Field("closeBtn", &LevelRakeDialog::closeBtn);
    t.Field("levelNameLabel", &LevelRakeDialog::levelNameLabel);
    t.Field("rakeLeftLabel", &LevelRakeDialog::rakeLeftLabel);
    t.Field("ticketAmountLabel", &LevelRakeDialog::ticketAmountLabel);
    t.Field("energyLabel", &LevelRakeDialog::energyLabel);
    t.Field("energyMultiLabel", &LevelRakeDialog::energyMultiLabel);
    t.Field("rakeTitleLabel1", &LevelRakeDialog::rakeTitleLabel1);
    t.Field("rakeTitleLabel2", &LevelRakeDialog::rakeTitleLabel2);
    t.Field("rakeTitleLabel3", &LevelRakeDialog::rakeTitleLabel3);
    t.Field("rakeTitleLabel4", &LevelRakeDialog::rakeTitleLabel4);
    t.Field("ticketCostLabel1", &LevelRakeDialog::ticketCostLabel1);
    t.Field("ticketCostLabel2", &LevelRakeDialog::ticketCostLabel2);
    t.Field("ticketCostLabel3", &LevelRakeDialog::ticketCostLabel3);
    t.Field("ticketCostLabel4", &LevelRakeDialog::ticketCostLabel4);
    t.Field("rakeBtn1", &LevelRakeDialog::rakeBtn1);
    t.Field("rakeBtn2", &LevelRakeDialog::rakeBtn2);
    t.Field("rakeBtn3", &LevelRakeDialog::rakeBtn3);
    t.Field("rakeBtn4", &LevelRakeDialog::rakeBtn4);
    t.Field("finishBtn", &LevelRakeDialog::finishBtn);
    t.Field("roundLabel", &LevelRakeDialog::roundLabel);
    t.Field("coinAmountLabel", &LevelRakeDialog::coinAmountLabel);
    t.Field("expAmountLabel", &LevelRakeDialog::expAmountLabel);
    t.Field("goRewardGrid", &LevelRakeDialog::goRewardGrid);
    t.Field("goRewardItemTemplate", &LevelRakeDialog::goRewardItemTemplate);
    t.Field("totalCoinAmountLabel", &LevelRakeDialog::totalCoinAmountLabel);
    t.Field("totalExpAmountLabel", &LevelRakeDialog::totalExpAmountLabel);
    t.Field("goTotalRewardGrid", &LevelRakeDialog::goTotalRewardGrid);
    t.Field("goTotalRewardItemTemplate", &LevelRakeDialog::goTotalRewardItemTemplate);
    t.Field("goEffectTemp", &LevelRakeDialog::goEffectTemp);
}

namespace {

using engine::GameObject;

// Together with SetActive below, this lets the dialog work with parts left unset: a handle that
// gives null is passed over.
void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

void SetActive(const engine::Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.Get()) g->SetActive(on);
}

std::string Times(int amount) { return "x" + std::to_string(amount); }

// Takes the result of Add2SavePropData as the amount held. Without a player archive it is 0, so a
// sweep with a cost is refused.
int Held(const char* id) {
    archive::PlayerArchive* player = core::GameHelper::Instance().PlayerArchive.get();
    return player != nullptr ? player->Add2SavePropData(id) : 0;
}

// A round may have no coin or experience drop; such a drop counts as 0.
int Amount(const std::shared_ptr<data::RewardData>& reward) { return reward ? reward->amount : 0; }

}  // namespace

void LevelRakeDialog::Awake() {
    // only the copies of the effect run their destroyer
    SetActive(goEffectTemp, false);
}

void LevelRakeDialog::Start() {
    // Buttons that are not set are skipped, so a layout may leave some of them out.
    auto bind = [this](const engine::Handle<GameObject>& button, void (LevelRakeDialog::*handler)(GameObject*)) {
        if (GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(closeBtn, &LevelRakeDialog::OnBtnCloseClick);
    bind(rakeBtn1, &LevelRakeDialog::OnBtnRake1Click);
    bind(rakeBtn2, &LevelRakeDialog::OnBtnRake2Click);
    bind(rakeBtn3, &LevelRakeDialog::OnBtnRake3Click);
    bind(rakeBtn4, &LevelRakeDialog::OnBtnRake4Click);
    bind(finishBtn, &LevelRakeDialog::OnBtnFinishClick);
    SetupRun();
}

// Start and StartSweep both call this, and whichever comes first does the work. The flag matters
// because a second pass would add a second timer handler, and every tick would then advance two
// rounds.
void LevelRakeDialog::SetupRun() {
    if (runReady_) return;
    runReady_ = true;
    // The callbacks hold a handle instead of `this`, so one that fires after the dialog is gone
    // finds null and does nothing.
    engine::Handle<LevelRakeDialog> self(this);
    roundList_.SetItemTemplate(goRewardItemTemplate.Get());
    roundList_.SetGrid(goRewardGrid.Get());
    roundList_.CustomSort = &LevelRakeDialog::DropCustomSort;
    roundList_.OnFillItem = [self](GameObject* item, const std::string& data) {
        LevelRakeDialog* d = self.Get();
        if (d == nullptr || d->rakeRoundIndex >= static_cast<int>(d->rakeRounds.size())) return;
        // The drops come from rakeRoundIndex and not from the index given to ShowRound, so the two
        // must agree whenever the list is filled.
        const auto& drops = d->rakeRounds[static_cast<std::size_t>(d->rakeRoundIndex)]->OtherDrops();
        // Here the item text is a position, so "2" means the third drop; in the total list below
        // it is the goods ID.
        const std::size_t index = static_cast<std::size_t>(std::stoi(data));
        if (index >= drops.size()) return;
        item->SetName(data);
        if (RewardItem* cell = item->GetComponent<RewardItem>()) cell->SetItemData(drops[index]);
    };
    roundList_.OnItemRefresh = [](GameObject*) {};
    totalList_.SetItemTemplate(goTotalRewardItemTemplate.Get());
    totalList_.SetGrid(goTotalRewardGrid.Get());
    totalList_.CustomSort = &LevelRakeDialog::DropCustomSort;
    totalList_.OnFillItem = [self](GameObject* item, const std::string& data) {
        LevelRakeDialog* d = self.Get();
        if (d == nullptr) return;
        const auto found = d->totalDrops.find(data);
        if (found == d->totalDrops.end()) return;
        item->SetName(data);
        if (RewardItem* cell = item->GetComponent<RewardItem>()) cell->SetItemData(found->second);
    };
    totalList_.OnItemRefresh = [](GameObject*) {};
    // one handler for every round: a handler added per round would fire once per round so far
    if (core::TriggerTimer* timer = core::Utility1::UpdateTriggerTime(GetGameObject(), kRoundTime))
        timer->OnTriggerDone.Add(*this, [self](GameObject*, GameObject*) {
            if (LevelRakeDialog* d = self.Get()) d->OnRoundTimer();
        });
}

// Fills both results and is true only when both exist. On false `level` may still be set, which
// RefreshPrepare uses for its error text.
bool LevelRakeDialog::Current(std::shared_ptr<data::LevelData>& level,
                              std::shared_ptr<archive::LevelDataArchive>& record) const {
    core::GameHelper& helper = core::GameHelper::Instance();
    level = helper.GetCurrentLevelData();
    record = nullptr;
    if (level == nullptr || helper.PlayerArchive == nullptr) return false;
    record = helper.PlayerArchive->GetLevelDataArchive(level->ID, core::OnMiss::Log);
    return record != nullptr;
}

void LevelRakeDialog::EnterShow() {
    GetGameObject()->SetActive(true);
    ShowPrepare();
}

void LevelRakeDialog::ShowPrepare() {
    SetActive(closeBtn, true);
    SetActive(panelRakePrepare, true);
    SetActive(panelRaking, false);
    SetActive(panelRakeFinish, false);
    RefreshPrepare();
}

// Rounds for the multi-sweep buttons: what is left of the level's count, capped at kMaxRounds.
int LevelRakeDialog::GetMultiRounds() const {
    std::shared_ptr<data::LevelData> level;
    std::shared_ptr<archive::LevelDataArchive> record;
    if (!Current(level, record)) return kMaxRounds;
    const int remaining = level->RakeCount - record->RakeCount;
    // With nothing left the result is kMaxRounds, not 0, so the buttons still show a price;
    // TryPaySweep then refuses the sweep.
    return remaining >= 1 && remaining < kMaxRounds ? remaining : kMaxRounds;
}

void LevelRakeDialog::RefreshPrepare() {
    std::shared_ptr<data::LevelData> level;
    std::shared_ptr<archive::LevelDataArchive> record;
    if (!Current(level, record)) {
        engine::Log::Error("扫荡关卡无存档！" + (level ? level->ID : std::string()));
        return;
    }
    const int total = level->RakeCount;
    const int used = record->RakeCount;
    const int rounds = GetMultiRounds();
    const int cost = level->RakeCost;
    SetText(levelNameLabel, engine::Format(core::Localize("TIP_THE_LEVEL2"),
            level->GetHardText(), level->Level, level->GetName()));
    // Remaining over total: 7 sweeps used out of 10 gives "3/10".
    SetText(rakeLeftLabel, std::to_string(total - used) + "/" + std::to_string(total));
    SetText(ticketAmountLabel, std::to_string(Held(kRakeCard)));
    const std::string energy = engine::Format(core::Localize("TIP_COST_ENERGY"), level->RakeEnergy);
    SetText(energyLabel, energy);
    SetText(energyMultiLabel, energy);
    SetText(rakeTitleLabel1, engine::Format(core::Localize("TIP_RAKE_MSG1"), "1"));
    SetText(rakeTitleLabel3, engine::Format(core::Localize("TIP_RAKE_MSG2"), "1"));
    const std::string multi = total == used ? std::string("10") : std::to_string(rounds);
    SetText(rakeTitleLabel2, engine::Format(core::Localize("TIP_RAKE_MSG1"), multi));
    SetText(rakeTitleLabel4, engine::Format(core::Localize("TIP_RAKE_MSG2"), multi));
    SetText(ticketCostLabel1, Times(cost));
    // The price follows the same round count that the button will use: 3 rounds at a cost of 2
    // show "x6" here and "x2" on the single sweep.
    SetText(ticketCostLabel2, Times(rounds * cost));
    SetText(ticketCostLabel3, Times(cost * kDoubleCost));
    SetText(ticketCostLabel4, Times(rounds * cost * kDoubleCost));
}

// Every check comes before the first change, so a refused sweep costs nothing. The checks run in
// the order chances, cards, energy, and the first that fails sends its message.
bool LevelRakeDialog::TryPaySweep(int rounds, int cards) {
    std::shared_ptr<data::LevelData> level;
    std::shared_ptr<archive::LevelDataArchive> record;
    if (!Current(level, record)) {
        SendMsg(core::Localize("TIP_RAKE_CHANCE"));
        return false;
    }
    const int remaining = level->RakeCount - record->RakeCount;
    // The test for 0 stands apart so that a request for 0 rounds is refused as well once the
    // chances are used up.
    if (remaining == 0 || remaining < rounds) {
        SendMsg(core::Localize("TIP_RAKE_CHANCE"));
        return false;
    }
    if (Held(kRakeCard) < cards) {
        SendMsg(core::Localize("TIP_RAKE_CARD"));
        return false;
    }
    // Energy depends on rounds alone: 3 rounds at 6 each take 18, doubled or not. The doubled rate
    // is paid for in cards, which the caller has already worked out.
    const int energy = rounds * level->RakeEnergy;
    if (Held(kEnergy) < energy) {
        SendMsg(core::Localize("TIP_RAKE_ENERGY"));
        return false;
    }
    // Counted before any reward is built, so GetMultiRounds gives a different answer from here on;
    // callers must read it before paying.
    record->RakeCount += rounds;
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.LostReward(kRakeCard, cards, core::ObtainMethodType::RakeLevel);
    helper.LostReward(kEnergy, energy, core::ObtainMethodType::RakeLevel);
    engine::Log::Info("扫荡次数=" + std::to_string(rounds) + " 消耗券=" + std::to_string(cards));
    return true;
}

// Expects the cost to be paid already. The close button stays hidden until the sweep completes.
void LevelRakeDialog::StartSweep(int rounds, bool doubled) {
    SetupRun();
    SetActive(closeBtn, false);
    SetActive(panelRakePrepare, false);
    SetActive(panelRaking, true);
    SetActive(panelRakeFinish, false);
    // Must run before PlayRound, which reads rakeRounds, and before the finish button can ask for
    // the totals.
    BuildRounds(rounds, doubled);
    rakeRoundIndex = 0;
    PlayRound(0);
    // The payment changed the chances, cards and energy. Refreshing now means the prepare panel is
    // up to date when OnSaoDangComplete shows it again.
    RefreshPrepare();
}

// Fixes the rewards of the whole sweep up front and grants none of them. Without a level the
// rounds are still made, with an empty drop list, so the round count stays right.
void LevelRakeDialog::BuildRounds(int rounds, bool doubled) {
    rakeRoundCount = rounds;
    rakeRounds.clear();
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    const VipBonusUtil& vip = VipBonusUtil::Instance();
    for (int i = 0; i < rounds; ++i) {
        auto round = std::make_shared<data::RakeRoundData>();
        // Counted from 0; ShowRound adds 1 for the label.
        round->SetRound(i);
        round->SetRewardRate(doubled ? 2 : 1);
        data::RewardList drops;
        if (level != nullptr)
            for (auto& drop : level->GetRewardList())  // blank must drops would show as "x0" cells
                if (drop && !drop->goodsID.empty() && drop->amount > 0) drops.push_back(drop);
        round->SetDropInfos(drops);
        // The bonus is written into the round itself, so the round panel and the totals both read
        // the raised amount and it is not added again later.
        if (const auto& coin = round->CoinDrop()) coin->amount = vip.AddCountByBuyType(BuyType1003::CoinPlus1, coin->amount);
        if (const auto& exp = round->ExpDrop()) exp->amount = vip.AddCountByBuyType(BuyType1003::ExpPlus1, exp->amount);
        rakeRounds.push_back(std::move(round));
    }
}

// Draws the round and starts its wait. The handler that ends the wait was added once in SetupRun.
void LevelRakeDialog::PlayRound(int index) {
    ShowRound(index);
    if (core::TriggerTimer* timer = core::Utility1::UpdateTriggerTime(GetGameObject(), kRoundTime)) timer->RunTrigger();
}

void LevelRakeDialog::ShowRound(int index) {
    if (index < 0 || index >= static_cast<int>(rakeRounds.size())) {
        engine::Log::Error("超出扫荡回合数量错误！" + std::to_string(index));
        return;
    }
    const data::RakeRoundData& round = *rakeRounds[static_cast<std::size_t>(index)];
    SetText(roundLabel, engine::Format(core::Localize("TIP_RAKE_ROUND"), round.Round() + 1));
    SetText(coinAmountLabel, Times(Amount(round.CoinDrop())));
    SetText(expAmountLabel, Times(Amount(round.ExpDrop())));
    roundList_.BeginFill();
    // Hands over positions as text; the fill callback turns them back into drops of the round.
    for (std::size_t i = 0; i < round.OtherDrops().size(); ++i) roundList_.AddItem(std::to_string(i));
    roundList_.EndFill();
}

// With 3 rounds StartSweep plays index 0, two ticks play 1 and 2, and the third tick raises the
// index to 3 and completes the sweep.
void LevelRakeDialog::OnRoundTimer() {
    rakeRoundIndex += 1;
    if (rakeRoundIndex < rakeRoundCount)
        PlayRound(rakeRoundIndex);
    else
        OnSaoDangComplete();
}

void LevelRakeDialog::StopRoundTimer() {
    if (core::TriggerTimer* timer = GetGameObject()->GetComponent<core::TriggerTimer>()) timer->StopTrigger();
}

// The one place where a sweep pays out. Called early by the finish button it still covers every
// round, because BuildRounds made them all before the first was shown.
void LevelRakeDialog::OnSaoDangComplete() {
    SetActive(closeBtn, true);
    SetActive(panelRakePrepare, true);
    SetActive(panelRaking, false);
    SetActive(panelRakeFinish, true);
    // Needed when the finish button cut the sweep short: a tick still pending would come back here
    // and grant everything again.
    StopRoundTimer();
    totalDrops.clear();
    int coins = 0;
    int exp = 0;
    for (const auto& round : rakeRounds) {
        coins += Amount(round->CoinDrop());
        exp += Amount(round->ExpDrop());
        for (const auto& drop : round->OtherDrops()) {
            if (!drop) continue;
            // Merges equal goods: 2 of an ID in one round and 3 in another become one entry of 5.
            // The first find is copied, so that adding to the total leaves the round's own drop
            // unchanged.
            auto& total = totalDrops[drop->goodsID];
            if (total)
                total->amount += drop->amount;
            else
                total = std::make_shared<data::RewardData>(*drop);
        }
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    // One grant per goods ID with the merged amount, not one per round.
    for (const auto& [id, reward] : totalDrops) helper.AddReward(*reward, core::ObtainMethodType2::GateRewardRake);
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->ShowNativeAd();
    helper.AddPropAmount(kCoin, coins, core::ObtainMethodType2::GateRewardRake);
    const auto& role = helper.PlayerArchive ? helper.PlayerArchive->RoleData() : nullptr;
    // Read before the experience is added, since the comparison after it needs the old level.
    const int roleLevel = role ? role->RoleLevel : 0;
    helper.AddPropAmount(kExp, exp, core::ObtainMethodType2::GateRewardRake);
    if (!role || role->RoleLevel == roleLevel) ShowFinishEffect();  // a level-up shows its own
    SetText(totalCoinAmountLabel, Times(coins));
    SetText(totalExpAmountLabel, Times(exp));
    totalList_.BeginFill();
    // The fill callback looks these IDs up in totalDrops, so the map must be complete before this
    // and must not change during the fill.
    for (const auto& [id, reward] : totalDrops) totalList_.AddItem(id);
    totalList_.EndFill();
}

// Plays the effect on a fresh copy beside the template, which stays inactive and can be used again
// for the next sweep.
void LevelRakeDialog::ShowFinishEffect() {
    GameObject* temp = goEffectTemp.Get();
    if (temp == nullptr) return;
    GameObject* parent = temp->GetTransform()->GetParent() ? temp->GetTransform()->GetParent()->GetGameObject() : nullptr;
    GameObject* copy = engine::Instantiate(*temp, parent);
    if (copy == nullptr) return;
    copy->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
    // Switched on by hand, as Awake turned the template off.
    copy->SetActive(true);
}

// Messages are dropped quietly when nobody has set OnMsgChange.
void LevelRakeDialog::SendMsg(const std::string& text) {
    if (OnMsgChange) OnMsgChange(GetGameObject(), text);
}

// Orders by ID as text, not as a number, so "10" comes before "9". A cell without data is never
// placed before another.
bool LevelRakeDialog::DropCustomSort(engine::Transform* a, engine::Transform* b) {
    const RewardItem* x = a != nullptr ? a->GetGameObject()->GetComponent<RewardItem>() : nullptr;
    const RewardItem* y = b != nullptr ? b->GetGameObject()->GetComponent<RewardItem>() : nullptr;
    if (x == nullptr || y == nullptr || !x->ItemData() || !y->ItemData()) return false;
    return x->ItemData()->goodsID < y->ItemData()->goodsID;
}

void LevelRakeDialog::OnBtnCloseClick(GameObject*) {
    GetGameObject()->SetActive(false);
    if (platform::AdComponent* ad = core::GameEntry::Ad()) ad->HideBannerAd();
}

namespace {

// Sweeps with the rounds and cards of one button.
void Sweep(LevelRakeDialog& d, int rounds, int cards, bool doubled) {
    // Payment decides: when TryPaySweep refuses, no panel changes and no round is built.
    if (d.TryPaySweep(rounds, cards)) d.StartSweep(rounds, doubled);
}

// A missing level gives 0, but that does not make a sweep free, since TryPaySweep refuses without
// a level.
int RakeCost() {
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    return level ? level->RakeCost : 0;
}

}  // namespace

void LevelRakeDialog::OnBtnRake1Click(GameObject*) { Sweep(*this, 1, RakeCost(), false); }

// The VIP right is checked first, so a player without it gets that message and not one about cards
// or energy.
void LevelRakeDialog::OnBtnRake2Click(GameObject*) {
    if (!VipBonusUtil::Instance().CheckCanAddByType(BuyType1003::RakeOneKey1)) {
        SendMsg(core::Localize("TIP_VIP_RAKE_ONEKEY1"));
        return;
    }
    // Read once and used for both rounds and price, which keeps them in step: 3 rounds at a cost
    // of 2 ask for 6 cards.
    const int rounds = GetMultiRounds();
    Sweep(*this, rounds, rounds * RakeCost(), false);
}

// Still a single round; the card price goes up by kDoubleCost and the flag doubles the reward
// rate.
void LevelRakeDialog::OnBtnRake3Click(GameObject*) { Sweep(*this, 1, RakeCost() * kDoubleCost, true); }

void LevelRakeDialog::OnBtnRake4Click(GameObject*) {
    if (!VipBonusUtil::Instance().CheckCanAddByType(BuyType1003::RakeOneKey2)) {
        SendMsg(core::Localize("TIP_VIP_RAKE_ONEKEY2"));
        return;
    }
    // Multiplies both ways, by rounds and by kDoubleCost, matching the price on ticketCostLabel4.
    const int rounds = GetMultiRounds();
    Sweep(*this, rounds, rounds * RakeCost() * kDoubleCost, true);
}

// Skips the remaining waits, not the remaining rewards. Without the VIP right the sweep simply
// runs on.
void LevelRakeDialog::OnBtnFinishClick(GameObject*) {
    if (VipBonusUtil::Instance().CheckCanAddByType(BuyType1003::RakeInstant))
        OnSaoDangComplete();
    else
        SendMsg(core::Localize("TIP_VIP_RAKE_INSTANT"));
}

}  // namespace rewards

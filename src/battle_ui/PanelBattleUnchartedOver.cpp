/*
 * Turns the chests destroyed in an uncharted level into rewards, pays them and lists them. The
 * first EnterShow adds up points per chest kind, exchanges them for goods and randomly drawn
 * fragments, applies the VIP bonus while paying, and then shows the list. These steps share
 * rewards_ and must run in that order, so that the amounts shown are the amounts paid. A later
 * show only switches the panel on again.
 */
#include "src/battle_ui/PanelBattleUnchartedOver.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/PointerListener.h"
#include "src/battle/PassController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleWin.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/rewards/RewardItem.h"
#include "src/rewards/VipBonusUtil.h"

namespace battle_ui {

namespace {

// The upper bound is never returned. Without an engine the result is `min`, which makes the draws
// below fixed: the first fragment, and the smallest amount.
int RandomInt(int min, int maxExclusive) {
    engine::Engine* eng = engine::Engine::Current();
    return eng ? eng->GetRandom().RangeInt(min, maxExclusive) : min;
}

std::vector<std::string> SplitIds(const std::string& ids) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // The bound includes the size itself, so a trailing dash leads to one more, empty part. Empty
    // parts are dropped: \"a--b-\" gives \"a\" and \"b\".
    while (from <= ids.size()) {
        const std::size_t dash = ids.find('-', from);
        const std::string part = ids.substr(from, dash == std::string::npos ? std::string::npos : dash - from);
        if (!part.empty()) out.push_back(part);
        if (dash == std::string::npos) break;
        from = dash + 1;
    }
    return out;
}

// Only these two goods have a bonus; fragments pass through with their amount unchanged.
int ApplyVipBonus(const std::string& id, int amount) {
    const rewards::VipBonusUtil& vip = rewards::VipBonusUtil::Instance();
    if (id == "63002") return vip.AddCountUnchartedPlus1(amount);
    if (id == "63003") return vip.AddCountUnchartedPlus2(amount);
    return amount;
}

}  // namespace

LS_REGISTER_COMPONENT(PanelBattleUnchartedOver, "battle_ui.PanelBattleUnchartedOver") {
    t.Field("goPanelBattleUnchartedOver", &PanelBattleUnchartedOver::goPanelBattleUnchartedOver);
    t.Field("goOkBtn", &PanelBattleUnchartedOver::goOkBtn);
    t.Field("goItemTemp", &PanelBattleUnchartedOver::goItemTemp);
    t.Field("contentGrid", &PanelBattleUnchartedOver::contentGrid);
    t.Field("pointsSmall", &PanelBattleUnchartedOver::pointsSmall);
    t.Field("pointsMedium", &PanelBattleUnchartedOver::pointsMedium);
    t.Field("pointsLarge", &PanelBattleUnchartedOver::pointsLarge);
    t.Field("coinDivisor", &PanelBattleUnchartedOver::coinDivisor);
    t.Field("diamondDivisor", &PanelBattleUnchartedOver::diamondDivisor);
    t.Field("fragmentCost2", &PanelBattleUnchartedOver::fragmentCost2);
    t.Field("fragmentCost1", &PanelBattleUnchartedOver::fragmentCost1);
}

void PanelBattleUnchartedOver::Awake() {
    uiController = GetComponent<BattleUIController>();
    if (!goPanelBattleUnchartedOver.Alive()) engine::Log::Error("Missing goPanelBattleUnchartedOver error!");
}

void PanelBattleUnchartedOver::Start() {
    if (engine::GameObject* b = goOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &PanelBattleUnchartedOver::OnDoneBtnClick);
}

void PanelBattleUnchartedOver::EnterShow() {
    if (engine::GameObject* root = goPanelBattleUnchartedOver.Get()) root->SetActive(true);
    // Guards the payout: a second call would otherwise add the rewards to the list and pay them
    // again.
    if (rewarded_) return;
    rewarded_ = true;
    coinPoints = diamondPoints = fragmentPoints = 0;
    core::GameHelper& helper = core::GameHelper::Instance();
    BattleUIController* ui = uiController.Get();
    if (battle::PassController* pass = ui ? ui->GetPassController() : nullptr)
        for (const auto& [id, count] : pass->KillCountById())
            if (const auto skin = helper.GetEnemySkinDataById(id)) AddChestKills(*skin, count);
    BuildRewards();
    AddReward();
    ShowRewards();
}

void PanelBattleUnchartedOver::AddChestKills(const data::EnemySkinData& skin, int count) {
    if (skin.RoleType != data::RoleType::EnemyBox) return;
    const int sizes[] = {pointsSmall, pointsMedium, pointsLarge};
    int* sums[] = {&coinPoints, &diamondPoints, &fragmentPoints};
    // The tens digit of SubType picks the sum and the units digit the size. SubType 21 gives kind
    // 1 and size 1, so 3 kills add 3 * pointsMedium to diamondPoints.
    const int kind = skin.SubType / 10 - 1;
    const int size = skin.SubType % 10;
    // Keeps both array indexes in range: 7 gives kind -1 and 13 gives size 3, and both are left
    // out.
    if (kind < 0 || kind > 2 || size > 2) return;
    *sums[kind] += sizes[size] * count;
}

void PanelBattleUnchartedOver::BuildRewards() {
    auto add = [this](const std::string& id, int amount) {
        auto r = std::make_shared<data::RewardData>();
        r->SetReward(id, amount);
        rewards_.push_back(r);
    };
    // Integer division drops the remainder: 25 points at a divisor of 10 give 2. The divisors must
    // not be 0. An amount of 0 still makes an entry.
    add("63002", coinPoints / coinDivisor);
    add("63003", diamondPoints / diamondDivisor);
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    const std::string drop1 = level ? level->RandomDrop1 : std::string();
    const std::string drop2 = level ? level->RandomDrop2 : std::string();
    // The first list gives at most one fragment, and the points it leaves pay for the second,
    // which has no draw limit. With 250 points and costs of 100 and 40, one draw leaves 150, which
    // buys 3 more.
    const int left = DrawFragments(fragmentPoints, fragmentCost1, 1, 1, drop1);
    DrawFragments(left, fragmentCost2, 0, 3, drop2);
}

int PanelBattleUnchartedOver::DrawFragments(int points, int cost, int drawLimit, int kinds, const std::string& ids) {
    const std::vector<std::string> fragments = SplitIds(ids);
    // Nothing to draw from costs nothing: the points go back whole, so the next list can still use
    // them.
    if (fragments.empty()) {
        engine::Log::Error("可掉落枪碎片为空错误！" + ids);
        return points;
    }
    // A cost of 0 or less means no draws, which also avoids a division by zero.
    int draws = cost > 0 ? points / cost : 0;
    if (drawLimit != 0 && drawLimit < draws) draws = drawLimit;
    // At most `kinds` entries; the last one takes what is left.
    int total = draws;
    // Splits the draws at random: 5 draws over 3 kinds may become 2, 1 and a final 2. Each amount
    // is at least 1, and the loop ends early once all are given out. The same id can come up twice
    // and then has two entries.
    for (int i = 1; i <= kinds && total > 0; ++i) {
        const std::string& id = fragments[RandomInt(0, static_cast<int>(fragments.size()))];
        const int amount = i == kinds ? total : RandomInt(1, total + 1);
        auto r = std::make_shared<data::RewardData>();
        r->SetReward(id, amount);
        rewards_.push_back(r);
        total -= amount;
    }
    return points - cost * draws;
}

void PanelBattleUnchartedOver::AddReward() {
    core::GameHelper& helper = core::GameHelper::Instance();
    for (const auto& r : rewards_) {
        // Changes the shared entry in place, so the list shown afterwards carries the raised
        // amount. Running this twice would apply the bonus twice.
        r->amount = ApplyVipBonus(r->goodsID, r->amount);
        helper.AddPropAmount(r->goodsID, r->amount, core::ObtainMethodType2::UnchartedReward);
    }
}

void PanelBattleUnchartedOver::ShowRewards() {
    PanelBattleWin::ShowRewardItems(goItemTemp.Get(), contentGrid.Get(), rewards_);
}

void PanelBattleUnchartedOver::OnDoneBtnClick(engine::GameObject*) {
    // Leaving here ends the level as passed. The rewards were already paid in EnterShow, so this
    // click adds nothing to them.
    if (BattleUIController* ui = uiController.Get()) ui->BattleExit(LevelState::Pass);
}

}  // namespace battle_ui

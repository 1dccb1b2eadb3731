/*
 * Turns a trigger point into a poster group on screen. LoadPosters collects the views of the
 * current scene, ApplyCloudTriggerData builds the offer and group data, and RunPosterSet joins the
 * two: it asks the gate, builds a group, checks that a view exists and puts the group on the
 * running list. The group is shown at the end of the frame, and its completion event takes it off
 * the list through OnSetComplete. That list is the shared state: it decides whether the data may
 * be rebuilt, whether a waiting group still shows and which group counts as the latest.
 */
#include "src/rewards/GlobalPosterUtils.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/Utility1.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/rewards/SmartPosterItem.h"

namespace rewards {

LS_REGISTER_COMPONENT(GlobalPosterUtils, "rewards.GlobalPosterUtils") {
    t.Field("maskPoster", &GlobalPosterUtils::maskPoster);
    t.Field("goADPrefab", &GlobalPosterUtils::goADPrefab);
}

namespace {

// The handle is made on first use. Because it is a handle and not a pointer, Instance() gives null
// once the utility is gone.
engine::Handle<GlobalPosterUtils>& Slot() {
    static engine::Handle<GlobalPosterUtils> m_Instance;
    return m_Instance;
}

// The order text of a trigger point in the cloud record.
const std::string& OrderOf(const platform::CloudTriggerData& r, SmartPosterType type) {
    using T = SmartPosterType;
    // The record has one named member per trigger point, so the mapping is written out. A new
    // trigger point needs a case here, or its group is built from the fallback text.
    switch (type) {
        case T::S1_Main_GameStart: return r.S1_Main_GameStart_Order;
        case T::S2_Main_BattleBack: return r.S2_Main_BattleBack_Order;
        case T::S3_Shop_Enter: return r.S3_Shop_Enter_Order;
        case T::S4_Warehouse_Enter: return r.S4_Warehouse_Enter_Order;
        case T::S5_Team_Enter: return r.S5_Team_Enter_Order;
        case T::S6_BuyDiamond_Enter_Coin: return r.S6_BuyDiamond_Enter_Coin_Order;
        case T::S6_BuyDiamond_Enter_Diamond: return r.S6_BuyDiamond_Enter_Diamond_Order;
        case T::S7_FlipCard_Enter: return r.S7_FlipCard_Enter_Order;
        case T::S8_LevelSelect_Enter: return r.S8_LevelSelect_Enter_Order;
        case T::S10_Battle_NoProp: return r.S10_Battle_NoProp_Order;
        case T::S11_Uncharted_Enter: return r.S11_Uncharted_Enter_Order;
        case T::S12_Dungeon_Enter: return r.S12_Dungeon_Enter_Order;
        case T::S13_GameOver_Lose: return r.S13_GameOver_Lose_Order;
        case T::S14_GameReady_PowerLack: return r.S14_GameReady_PowerLack_Order;
        case T::S20_LevelSelect_Mystical: return r.S20_LevelSelect_Mystical_Order;
        case T::S21_No_Coin: return r.S21_No_Coin_Order;
        case T::S22_No_Diamond: return r.S22_No_Diamond_Order;
        case T::S50_PayID3_Diamod2580: return r.S50_PayID3_Diamod2580_Order;
        case T::S51_PayID4_Diamod4350: return r.S51_PayID4_Diamod4350_Order;
        case T::S52_PayID6_Coin288888: return r.S52_PayID6_Coin288888_Order;
        case T::S53_PayID7_MonthCard: return r.S53_PayID7_MonthCard_Order;
        case T::S54_PayID10_Newbie: return r.S54_PayID10_Newbie_Order;
        case T::S55_PayID11_Super: return r.S55_PayID11_Super_Order;
        case T::S56_PayID12_Supply: return r.S56_PayID12_Supply_Order;
        case T::S57_PayID13_SWeapon: return r.S57_PayID13_SWeapon_Order;
        case T::S58_PayID14_SMerc: return r.S58_PayID14_SMerc_Order;
        case T::S59_PayID16_PT: return r.S59_PayID16_PT_Order;
        case T::S60_PayID17_Deluxe: return r.S60_PayID17_Deluxe_Order;
        case T::S61_PayID18_Senior: return r.S61_PayID18_Senior_Order;
        case T::None: break;
    }
    // Static because the function returns a reference, and a reference to a plain local would
    // dangle.
    static const std::string none;
    return none;
}

}  // namespace

GlobalPosterUtils* GlobalPosterUtils::Instance() { return Slot().Get(); }

void GlobalPosterUtils::Awake() {
    // A copy returns before registered_ is set, so its OnDestroy leaves the slot of the first
    // utility alone.
    if (Slot().Alive() && Slot().Get() != this) {
        engine::Log::Info("跳过二次实例化！GlobalPosterUtils");
        maskPoster = true;
        return;
    }
    engine::Log::Info("实例化 GlobalPosterUtils");
    Slot() = this;
    registered_ = true;
    maskPoster = false;
    engine::GameObject* object = GetGameObject();
    // Done for a root object only; a utility placed under a parent is not handed over here.
    if (object->GetTransform()->GetParent() == nullptr) object->GetWorld()->KeepAcrossScenes(object);
}

void GlobalPosterUtils::OnDestroy() {
    if (registered_ && Slot().Get() == this) Slot().Reset();
}

SmartPosterSet* GlobalPosterUtils::RunPosterSet(SmartPosterType type, bool isNotShown) {
    engine::Log::Info(engine::Format("播放海报组{0}", type));
    if (maskPoster || !SmartPosterGate::CanShow(type)) return nullptr;
    // Skipped while a group runs, because the rebuild empties the lists and so would invalidate
    // any pointer into the offer data that is still in use.
    if (!HasRunningSet()) ApplyCloudTriggerData(platform::CloudParamUtil::GetInstance().GetCurTriggerData());
    auto set = std::make_shared<SmartPosterSet>(isNotShown);
    // Has to come before the view check: a true result is relied on to leave CurSmartPosterSetData
    // set and ValidPosterItems filled, as front() on an empty vector is undefined.
    if (!set->HasPosterItem(type)) return nullptr;
    if (QueryPosterItemsByID(set->CurSmartPosterSetData->ValidPosterItems.front()).empty()) {
        engine::Log::Warning(engine::Format("海报组{0}的海报{1}没有海报节点！", type,
                                            set->CurSmartPosterSetData->ValidPosterItems.front()));
        return nullptr;
    }
    // Listed before the routine starts, since ShowAtEndOfFrame gives up on a group it can't find.
    // List and routine share ownership; the caller receives a plain pointer and must not delete
    // it.
    m_RunningPosterSetList.push_back(set);
    // Emptied first, so that OnSetComplete is the first handler and callbacks added by the caller
    // run on top of it.
    set->OnSmartPosterSetComplete.Clear();
    set->OnSmartPosterSetComplete.Add(this, &GlobalPosterUtils::OnSetComplete);
    StartRoutine(ShowAtEndOfFrame(set));
    return set.get();
}

// The group is taken by value on purpose: the coroutine outlives the call, and its own copy keeps
// the group alive across the wait even if the list drops it.
engine::Routine GlobalPosterUtils::ShowAtEndOfFrame(std::shared_ptr<SmartPosterSet> set) {
    co_await engine::wait::EndOfFrame();
    // A scene load in between forgot the group.
    if (std::find(m_RunningPosterSetList.begin(), m_RunningPosterSetList.end(), set) == m_RunningPosterSetList.end())
        co_return;
    set->ShowSmartPosterGroup();
}

void GlobalPosterUtils::ApplyCloudTriggerData(const platform::CloudTriggerData& record) {
    engine::Log::Info("更新所有海报和海报组参数+");
    using P = PayId4Poster;
    // Pointers handed out earlier by QueryPosterDataByID are invalid from here on.
    m_SmartPosterItemDataList.clear();
    const std::pair<P, int> offers[] = {
        {P::PayID3_Diamod2580, record.PayID3_Diamod2580_Skin}, {P::PayID4_Diamod4350, record.PayID4_Diamod4350_Skin},
        {P::PayID6_Coin288888, record.PayID6_Coin288888_Skin}, {P::PayID7_MonthCard, record.PayID7_MonthCard_Skin},
        {P::PayID10_Newbie, record.PayID10_Newbie_Skin},       {P::PayID11_Super, record.PayID11_Super_Skin},
        {P::PayID12_Supply, record.PayID12_Supply_Skin},       {P::PayID13_SWeapon, record.PayID13_SWeapon_Skin},
        {P::PayID14_SMerc, record.PayID14_SMerc_Skin},         {P::PayID16_PT, 0},
        {P::PayID17_Deluxe, 0},                                {P::PayID18_Senior, 0},
    };
    for (const auto& [offer, skin] : offers) m_SmartPosterItemDataList.push_back(SmartPosterItemData::Create(offer, skin));

    m_SmartPosterSetDataList.clear();
    // Walks the trigger points by number, both ends included, and makes one entry per number. An
    // enumerator numbered outside these two ends would get no group data.
    for (int value = static_cast<int>(SmartPosterType::S1_Main_GameStart);
         value <= static_cast<int>(SmartPosterType::S61_PayID18_Senior); ++value) {
        const auto type = static_cast<SmartPosterType>(value);
        const bool forcePay = type == SmartPosterType::S20_LevelSelect_Mystical &&
                              platform::CloudParamUtil::GetInstance().GetCurTriggerData().LevelSelectMysticalIs2();
        m_SmartPosterSetDataList.push_back(SmartPosterSetData::Create(type, OrderOf(record, type), forcePay));
    }
    engine::Log::Info("更新所有海报和海报组参数-");
}

void GlobalPosterUtils::LoadPosters(engine::GameObject* root) {
    engine::Log::Info("加载所有海报节点+");
    engine::World* world = GetGameObject()->GetWorld();
    CurBattleUIController = world->FindFirst<battle_ui::BattleUIController>();
    CurEnuiEntryUIController = world->FindFirst<frontend::EntryUIController>();
    if (CurBattleUIController.Alive() && CurEnuiEntryUIController.Alive())
        engine::Log::Warning("当前场景找到不同Controller错误！");
    // Also cancels groups still waiting for the end of the frame, because they look for themselves
    // in this list before showing.
    m_RunningPosterSetList.clear();
    m_SmartPosterItemList.clear();
    if (!goADPrefab.IsSet()) {
        engine::Log::Error("未设定海报Prefab错误！");
        return;
    }
    engine::GameObject* made = engine::Instantiate(*goADPrefab.asset, nullptr);
    PosterRoot = made;
    if (made == nullptr || root == nullptr) return;
    core::Utility1::SetParent(root->GetTransform(), made->GetTransform(), true);
    made->SetActive(true);
    root->SetActive(true);
    // Every object of the tree, inactive ones included, in tree order; a view may so enter
    // the list more than once, which weighs it in the random choice.
    std::vector<engine::GameObject*> stack{made};
    while (!stack.empty()) {
        engine::GameObject* object = stack.back();
        stack.pop_back();
        // An object with a view adds itself; one without adds the views below it, and those add
        // themselves again when their turn comes. A plain root with one direct child that has a
        // view thus lists that view twice.
        if (SmartPosterItem* view = object->GetComponent<SmartPosterItem>())
            m_SmartPosterItemList.emplace_back(view);
        else
            for (SmartPosterItem* v : object->GetComponentsInChildren<SmartPosterItem>(true))
                m_SmartPosterItemList.emplace_back(v);
        engine::Transform* t = object->GetTransform();
        // Pushed from last to first because the stack pops the newest: children 0, 1, 2 go in as
        // 2, 1, 0 and are visited as 0, 1, 2.
        for (std::size_t i = t->ChildCount(); i-- > 0;) stack.push_back(t->GetChild(i)->GetGameObject());
    }
    engine::Log::Info(engine::Format("加载所有海报节点-{0}", static_cast<int>(m_SmartPosterItemList.size())));
}

// The pointer leads into the vector and holds only until the next ApplyCloudTriggerData. Null when
// no entry has this offer.
const SmartPosterItemData* GlobalPosterUtils::QueryPosterDataByID(PayId4Poster posterId) const {
    for (const SmartPosterItemData& data : m_SmartPosterItemDataList)
        if (data.PosterID == posterId) return &data;
    return nullptr;
}

std::shared_ptr<SmartPosterSetData> GlobalPosterUtils::QueryPosterSetDataByID(SmartPosterType type) const {
    for (const auto& data : m_SmartPosterSetDataList)
        if (data != nullptr && data->PosterSetID == type) return data;
    return nullptr;
}

// Dead handles are skipped, and a view listed twice is returned twice. The pointers are meant for
// use at once, not for keeping.
std::vector<SmartPosterItem*> GlobalPosterUtils::QueryPosterItemsByID(PayId4Poster posterId) const {
    std::vector<SmartPosterItem*> views;
    for (const auto& handle : m_SmartPosterItemList)
        if (SmartPosterItem* view = handle.Get(); view != nullptr && view->PosterID == posterId) views.push_back(view);
    return views;
}

SmartPosterItem* GlobalPosterUtils::QueryRandomPosterItemByID(PayId4Poster posterId) const {
    const std::vector<SmartPosterItem*> views = QueryPosterItemsByID(posterId);
    engine::Engine* eng = engine::Engine::Current();
    const int count = static_cast<int>(views.size());
    // Without an engine the first view is taken. With no views the count is 0, so the range check
    // below rejects whatever was drawn and null is returned.
    const int at = eng != nullptr ? eng->GetRandom().RangeInt(0, count) : 0;
    return at >= 0 && at < count ? views[static_cast<std::size_t>(at)] : nullptr;
}

SmartPosterSet* GlobalPosterUtils::GetLastRunningSet() const {
    return m_RunningPosterSetList.empty() ? nullptr : m_RunningPosterSetList.back().get();
}

bool GlobalPosterUtils::IsRunningSetForcePay() const {
    const SmartPosterSet* set = GetLastRunningSet();
    return set != nullptr && set->CurSmartPosterSetData != nullptr && set->CurSmartPosterSetData->ForcePay;
}

// Matches by address, and an unknown group is ignored. Erasing may drop the last owner, so `set`
// should not be used afterwards unless the caller holds its own reference.
void GlobalPosterUtils::OnSetComplete(SmartPosterSet* set) {
    auto it = std::find_if(m_RunningPosterSetList.begin(), m_RunningPosterSetList.end(),
                           [set](const auto& running) { return running.get() == set; });
    if (it != m_RunningPosterSetList.end()) m_RunningPosterSetList.erase(it);
}

void GlobalPosterUtils::ReleaseView(const SmartPosterSet& taker, const SmartPosterItem* view) {
    // A copy: ending a set drops it from the list.
    const std::vector<std::shared_ptr<SmartPosterSet>> running = m_RunningPosterSetList;
    // IsComplete is asked at each step, so a group that ended as a result of an earlier one is not
    // ended twice. The copied list also keeps each group alive while it completes.
    for (const auto& other : running)
        if (other.get() != &taker && !other->IsComplete() && other->ShownView() == view)
            other->SmartPosterGroupComplete(other->Type());
}

}  // namespace rewards

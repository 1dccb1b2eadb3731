#include "src/rewards/GlobalPosterUtils.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/EnumUtility.h"

namespace rewards {

LS_REGISTER_COMPONENT(GlobalPosterUtils, "rewards.GlobalPosterUtils") {
    t.Field("maskPoster", &GlobalPosterUtils::maskPoster);
}

namespace {
engine::Handle<GlobalPosterUtils>& Slot() {
    static engine::Handle<GlobalPosterUtils> instance;
    return instance;
}
}  // namespace

GlobalPosterUtils* GlobalPosterUtils::Instance() { return Slot().Get(); }

void GlobalPosterUtils::Awake() {
    if (!Slot().Alive()) Slot() = this;
}

void GlobalPosterUtils::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}

const SmartPosterSetData* GlobalPosterUtils::QueryPosterSetDataByID(SmartPosterType type) const {
    for (const SmartPosterSetData& data : m_SmartPosterSetDataList)
        if (data.PosterSetID == type) return &data;
    return nullptr;
}

SmartPosterSet* GlobalPosterUtils::RunPosterSet(SmartPosterType type, bool isNotShown) {
    if (maskPoster) return nullptr;
    const SmartPosterSetData* data = QueryPosterSetDataByID(type);
    if (data == nullptr || data->AllPosterItems.empty()) return nullptr;
    const auto name = core::EnumUtility::EnumConvertToString(type);
    engine::Log::Info("播放海报组" + name.value_or(std::to_string(static_cast<int>(type))));
    m_RunningPosterSetList.push_back(std::make_unique<SmartPosterSet>(*data, isNotShown));
    return m_RunningPosterSetList.back().get();
}

SmartPosterSet* GlobalPosterUtils::GetLastRunningSet() const {
    return m_RunningPosterSetList.empty() ? nullptr : m_RunningPosterSetList.back().get();
}

void GlobalPosterUtils::OnSetComplete(SmartPosterSet* set) {
    auto it = std::find_if(m_RunningPosterSetList.begin(), m_RunningPosterSetList.end(),
                           [set](const auto& running) { return running.get() == set; });
    if (it == m_RunningPosterSetList.end()) return;
    std::unique_ptr<SmartPosterSet> ended = std::move(*it);
    m_RunningPosterSetList.erase(it);
    ended->OnSmartPosterSetComplete.Raise(ended.get());
}

}  // namespace rewards

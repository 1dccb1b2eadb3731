#include "src/rewards/SmartPosterSet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterItem.h"

namespace rewards {

bool SmartPosterSet::HasPosterItem(SmartPosterType type) {
    GlobalPosterUtils* utils = GlobalPosterUtils::Instance();
    CurSmartPosterSetData = utils != nullptr ? utils->QueryPosterSetDataByID(type) : nullptr;
    if (CurSmartPosterSetData == nullptr) {
        engine::Log::Info(engine::Format("无合适海报组！{0}", type));
        return false;
    }
    CurSmartPosterSetData->CheckValidPosterItem(IsNotShown);
    if (CurSmartPosterSetData->ValidPosterItems.empty()) {
        engine::Log::Info(engine::Format("无合适海报弹窗！{0}", type));
        return false;
    }
    return true;
}

void SmartPosterSet::ShowSmartPosterGroup() {
    engine::Log::Info(engine::Format("显示海报组{0}", Type()));
    posterItemId = 0;
    ShowCurPoster();
}

void SmartPosterSet::ShowCurPoster() {
    GlobalPosterUtils* utils = GlobalPosterUtils::Instance();
    const auto& valid = CurSmartPosterSetData ? CurSmartPosterSetData->ValidPosterItems : std::vector<PayId4Poster>{};
    SmartPosterItem* view = nullptr;
    if (utils != nullptr && posterItemId >= 0 && posterItemId < static_cast<int>(valid.size()))
        view = utils->QueryRandomPosterItemByID(valid[static_cast<std::size_t>(posterItemId)]);
    shown_ = view;
    if (view == nullptr) {
        // The views went with their scene; the callers still wait for the end.
        engine::Log::Warning(engine::Format("海报组{0}没有可显示的海报，直接完成", Type()));
        SmartPosterGroupComplete(Type());
        return;
    }
    if (utils != nullptr) utils->ReleaseView(*this, view);
    std::shared_ptr<SmartPosterSet> self = weak_from_this().lock();
    SmartPosterSet* raw = this;
    view->OnOkClicked = [self, raw] { raw->OnOkClicked(); };
    view->OnCloseClicked = [self, raw] { raw->OnCloseClicked(); };
    view->EnterShow();
}

SmartPosterItem* SmartPosterSet::GetCurPosterItem() const {
    const auto size = CurSmartPosterSetData ? static_cast<int>(CurSmartPosterSetData->ValidPosterItems.size()) : 0;
    return posterItemId >= 0 && posterItemId < size ? shown_.Get() : nullptr;
}

bool SmartPosterSet::HasNextPoster() const {
    return CurSmartPosterSetData != nullptr && !CurSmartPosterSetData->ValidPosterItems.empty() &&
           posterItemId + 1 < static_cast<int>(CurSmartPosterSetData->ValidPosterItems.size());
}

void SmartPosterSet::OnOkEvent() {
    if (complete_) return;
    OnPosterComplete();
    if (HasNextPoster()) {
        ++posterItemId;
        ShowCurPoster();
    } else {
        SmartPosterGroupComplete(Type());
    }
}

void SmartPosterSet::OnPosterComplete() {
    SmartPosterItem* view = shown_.Get();
    OnSmartPosterCompleteEvent.Raise(view);
    engine::Log::Info(engine::Format("海报弹窗完成！{0}", view != nullptr ? view->PosterID : PayId4Poster::PayIDNone_Invalid));
}

void SmartPosterSet::SmartPosterGroupComplete(SmartPosterType type) {
    if (complete_) return;
    complete_ = true;
    // Held here: the first handler drops the set from the running list.
    std::shared_ptr<SmartPosterSet> self = weak_from_this().lock();
    OnSmartPosterSetComplete.Raise(this);
    engine::Log::Info(engine::Format("海报组完成！{0}", type));
}

SmartPosterItem* SmartPosterSet::ShownView() const { return shown_.Get(); }

}  // namespace rewards

#include "src/rewards/SmartPosterSetData.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "src/core/Utility1.h"
#include "src/rewards/SmartPosterItem.h"
#include "src/rewards/SmartPosterItemData.h"

namespace rewards {

std::shared_ptr<SmartPosterSetData> SmartPosterSetData::Create(SmartPosterType type, const std::string& order,
                                                               bool forcePay) {
    auto data = std::make_shared<SmartPosterSetData>();
    data->PosterSetID = type;
    data->ForcePay = forcePay;
    data->PopupMaxCount = 1;
    if (core::Utility1::StringIsValid(order)) return data;
    std::size_t start = 0;
    while (start <= order.size()) {
        std::size_t end = order.find('-', start);
        if (end == std::string::npos) end = order.size();
        const PayId4Poster offer = SmartPosterItemData::GetPayIdByPosterId(std::string_view(order).substr(start, end - start));
        if (offer != PayId4Poster::PayIDNone_Invalid) data->AllPosterItems.push_back(offer);
        start = end + 1;
    }
    return data;
}

void SmartPosterSetData::CheckValidPosterItem(bool isNotShown) {
    ValidPosterItems.clear();
    std::vector<PayId4Poster> order;
    if (!AllPosterItems.empty() && SmartPosterItem::HasPosterBuy(AllPosterItems.front())) {
        // Every offer goes in at a drawn place of the list so far; the first always ends last.
        engine::Engine* eng = engine::Engine::Current();
        for (PayId4Poster offer : AllPosterItems) {
            const int size = static_cast<int>(order.size());
            const int at = eng != nullptr ? eng->GetRandom().RangeInt(0, size) : 0;
            order.insert(order.begin() + std::clamp(at, 0, std::max(0, size - 1)), offer);
        }
    } else {
        order = AllPosterItems;
    }
    for (PayId4Poster offer : order) {
        if (isNotShown && SmartPosterItem::HasPosterBuy(offer)) continue;
        ValidPosterItems.push_back(offer);
        if (static_cast<int>(ValidPosterItems.size()) >= PopupMaxCount) break;
    }
}

}  // namespace rewards

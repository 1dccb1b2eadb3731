#include "src/rewards/SmartPosterItemData.h"

#include <map>

#include "src/rewards/SmartPosterItem.h"

namespace rewards {

SmartPosterItemData SmartPosterItemData::Create(PayId4Poster posterId, int skin) {
    SmartPosterItemData data;
    data.Init(posterId, skin);
    return data;
}

void SmartPosterItemData::Init(PayId4Poster posterId, int skin) {
    PosterID = posterId;
    Skin = skin;
    IsFree = posterId == PayId4Poster::PayIDNone_Free;
    const int value = static_cast<int>(posterId);
    IsExtPay = value >= static_cast<int>(PayId4Poster::PayID16_PT) && value <= static_cast<int>(PayId4Poster::PayID18_Senior);
    PayID = SmartPosterItem::PayIdOf(posterId);
}

PayId4Poster SmartPosterItemData::GetPayIdByPosterId(std::string_view posterId) {
    static const std::map<std::string, PayId4Poster, std::less<>> byNumber = [] {
        std::map<std::string, PayId4Poster, std::less<>> map;
        for (int n = 1; n <= 12; ++n) map.emplace(std::to_string(n), static_cast<PayId4Poster>(n + 1));
        return map;
    }();
    const auto it = byNumber.find(posterId);
    return it != byNumber.end() ? it->second : PayId4Poster::PayIDNone_Invalid;
}

}  // namespace rewards

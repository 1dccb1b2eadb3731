/*
 * Converts the record from JSON, to JSON and to text through one field table, so a row added there
 * reaches all three methods.
 */
#include "src/platform/HttpChannelCountData.h"

#include "src/platform/HttpRecordFields.h"

namespace platform {

namespace {

using C = HttpChannelCountData;
// The key is independent of the member's name: renaming a member leaves the JSON unchanged, while
// editing the key changes it.
const http_record::Field<C> kFields[] = {
    {"deviceId", &C::deviceId, true},   {"idfa", &C::idfa, true},           {"platform", &C::platform, true},
    {"channelId", &C::channelId, true}, {"clickPlace", &C::clickPlace, true},
};

}  // namespace

void HttpChannelCountData::LoadData(const nlohmann::json& node) { http_record::Read<C>(*this, kFields, node); }

nlohmann::ordered_json HttpChannelCountData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    http_record::Write<C>(*this, kFields, out);
    return out;
}

std::string HttpChannelCountData::ToString() const { return http_record::Text<C>(*this, kFields); }

}  // namespace platform

/*
 * Reads, writes and prints a server advert through one field table passed to the shared record
 * functions.
 */
#include "src/platform/HttpServerADData.h"

#include "src/platform/HttpRecordFields.h"

namespace platform {

namespace {

using A = HttpServerADData;
// Only the rows flagged true reach the log text, here platform and imgId; the flag has no effect
// on reading or on the JSON, which take all nine.
const http_record::Field<A> kFields[] = {
    {"platform", &A::platform, true}, {"verCode", &A::verCode}, {"country", &A::country},
    {"lang", &A::lang},               {"place", &A::place},     {"open", &A::open},
    {"imgId", &A::imgId, true},       {"imgURL", &A::imgURL},   {"downloadURL", &A::downloadURL},
};

}  // namespace

void HttpServerADData::ParseServerAd(const nlohmann::json& node) { http_record::Read<A>(*this, kFields, node); }

nlohmann::ordered_json HttpServerADData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    http_record::Write<A>(*this, kFields, out);
    return out;
}

std::string HttpServerADData::ToString() const { return http_record::Text<A>(*this, kFields); }

}  // namespace platform

/*
 * Loads, serialises and prints an order record by handing one field table to the shared record
 * functions, so reading, JSON output and log text cover the same ten keys.
 */
#include "src/platform/HttpOrderPayData.h"

#include "src/platform/HttpRecordFields.h"

namespace platform {

namespace {

using O = HttpOrderPayData;
// Row order is the order of the JSON keys and of the log text; a member without a row is neither
// read nor written.
const http_record::Field<O> kFields[] = {
    {"orderId", &O::orderId, true}, {"deviceId", &O::deviceId, true},         {"idfa", &O::idfa, true},
    {"payId", &O::payId, true},     {"ccCode", &O::ccCode, true},             {"price", &O::price, true},
    {"iabData", &O::iabData, true}, {"iabSignature", &O::iabSignature, true}, {"isValid", &O::isValid, true},
    {"version", &O::version, true},
};

}  // namespace

void HttpOrderPayData::LoadData(const nlohmann::json& node) { http_record::Read<O>(*this, kFields, node); }

nlohmann::ordered_json HttpOrderPayData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    http_record::Write<O>(*this, kFields, out);
    return out;
}

std::string HttpOrderPayData::ToString() const { return http_record::Text<O>(*this, kFields); }

}  // namespace platform

/*
 * Converts a pay result between its fields, JSON and log text, all driven by one table. SetData
 * reads each field by the rule in its row, while ToJson and ToString get their text from
 * ValueText, which goes by the member's type.
 */
#include "src/platform/JavaPayData.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "src/core/Utility1.h"

namespace platform {

namespace {

// How a field is read: its text as given, its text blanked like the device facts, or an integer.
enum class Rule { Text, BlankText, Int };

// Rule and member type must agree: Text and BlankText need a string member, Int an int one. On a
// mismatch std::get in SetData throws std::bad_variant_access.
struct Field {
    const char* key;
    std::variant<std::string JavaPayData::*, int JavaPayData::*> member;
    Rule rule;
};

using J = JavaPayData;
const Field kFields[] = {
    {"payId", &J::payId, Rule::Text},
    {"payResult", &J::payResult, Rule::Int},
    {"is3rd", &J::is3rd, Rule::Int},
    {"orderId", &J::orderId, Rule::Text},
    {"iabData", &J::iabData, Rule::Text},
    {"iabSignature", &J::iabSignature, Rule::Text},
    {"deviceId", &J::deviceId, Rule::BlankText},
    {"idfa", &J::idfa, Rule::BlankText},
    {"ccCode", &J::ccCode, Rule::BlankText},
    {"price", &J::price, Rule::Int},
};

// A value that is no string is returned as its JSON text, so the number 12 gives "12". A text of
// "0" or "null" is kept, unlike under Rule::BlankText.
std::string PlainText(const nlohmann::json& node, const char* key) {
    const auto it = node.find(key);
    if (it == node.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

std::string ValueText(const J& record, const Field& f) {
    // text points to the member pointer held in the variant, hence the two stars.
    if (const auto* text = std::get_if<std::string J::*>(&f.member)) return record.**text;
    return std::to_string(record.*std::get<int J::*>(f.member));
}

}  // namespace

JavaPayData JavaPayData::Create(std::string payId, int payResult, int is3rd, std::string orderId, std::string iabData,
                                std::string iabSignature, std::string deviceId, std::string idfa, std::string ccCode,
                                int price) {
    // Filled by position, so the arguments must follow the declaration order of the members;
    // swapping two strings would still compile.
    return JavaPayData{std::move(payId), payResult,           is3rd,          std::move(orderId),
                       std::move(iabData), std::move(iabSignature), std::move(deviceId), std::move(idfa),
                       std::move(ccCode), price};
}

void JavaPayData::SetData(const nlohmann::json& node) {
    // A node that is no object leaves the record as it was, whereas an object overwrites all ten
    // fields, including those it lacks.
    if (!node.is_object()) return;
    for (const Field& f : kFields) {
        switch (f.rule) {
            case Rule::Text: this->*std::get<std::string J::*>(f.member) = PlainText(node, f.key); break;
            case Rule::BlankText:
                this->*std::get<std::string J::*>(f.member) = core::Utility1::JsonValue(node, f.key, "");
                break;
            case Rule::Int: this->*std::get<int J::*>(f.member) = core::Utility1::GetValue(node, f.key, 0); break;
        }
    }
}

nlohmann::ordered_json JavaPayData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Field& f : kFields) out[f.key] = ValueText(*this, f);
    return out;
}

std::string JavaPayData::ToString() const {
    std::string text;
    for (const Field& f : kFields) {
        if (!text.empty()) text += ' ';
        // An empty value still prints its key, as in "idfa=".
        text += f.key;
        text += '=';
        text += ValueText(*this, f);
    }
    return text;
}

}  // namespace platform

#include "src/platform/HttpRedeemData.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Utility1.h"

namespace platform {

namespace {

using R = HttpRedeemData;
struct ReadKey {
    const char* key;
    std::variant<std::string R::*, int R::*> member;
};
const ReadKey kReadKeys[] = {
    {"code", &R::code},       {"userVersion", &R::userVersion}, {"userId", &R::userId},
    {"type", &R::redeemType}, {"status", &R::redeemStatus},     {"pId1", &R::propId1},
    {"pId2", &R::propId2},    {"pId3", &R::propId3},            {"pId4", &R::propId4},
    {"pId5", &R::propId5},    {"pId6", &R::propId6},            {"pNum1", &R::propNum1},
    {"pNum2", &R::propNum2},  {"pNum3", &R::propNum3},          {"pNum4", &R::propNum4},
    {"pNum5", &R::propNum5},  {"pNum6", &R::propNum6},          {"skipCheckPub", &R::skipCheckPub},
};

}  // namespace

void HttpRedeemData::LoadData(const nlohmann::json& node) {
    for (const ReadKey& k : kReadKeys) {
        std::visit(
            [&](auto member) {
                auto& value = this->*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    value = core::Utility1::NodeText(node, k.key).value_or("");
                else
                    value = core::Utility1::GetValue(node, k.key, 0);
            },
            k.member);
    }
}

nlohmann::ordered_json HttpRedeemData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["code"] = code;
    out["userVersion"] = std::to_string(userVersion);
    out["userId"] = userId;
    out["skipCheckPub"] = std::to_string(skipCheckPub);
    return out;
}

std::string HttpRedeemData::ToString() const {
    return engine::Format("code={0} userVersion={1} userId={2} redeemType={3} redeemStatus={4} propId1={5} "
                          "propNum1={6} skipCheckPub={7}",
                          code, userVersion, userId, redeemType, redeemStatus, propId1, propNum1, skipCheckPub);
}

}  // namespace platform

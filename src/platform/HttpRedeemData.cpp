/*
 * Reads a redeem record and refuses it as a whole when one of its amounts cannot be granted.
 * LoadData first fills the texts and plain integers from one table, then checks the amounts from a
 * second one, because the bound of an amount depends on the item id read before it. WholeNumber
 * yields a number or a reason, and ReplyAmountRefusal tests the number against the bound. A
 * refused record keeps what was read so far, so the caller has to heed the false result.
 */
#include "src/platform/HttpRedeemData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/Utility1.h"
#include "src/data/PayData.h"

namespace platform {

namespace {

using R = HttpRedeemData;
struct ReadKey {
    const char* key;
    std::variant<std::string R::*, int R::*> member;
};
// The amounts have no row here because they need the stricter reading that goes through kSlots.
const ReadKey kReadKeys[] = {
    {"code", &R::code},       {"userVersion", &R::userVersion}, {"userId", &R::userId},
    {"type", &R::redeemType}, {"status", &R::redeemStatus},     {"pId1", &R::propId1},
    {"pId2", &R::propId2},    {"pId3", &R::propId3},            {"pId4", &R::propId4},
    {"pId5", &R::propId5},    {"pId6", &R::propId6},            {"skipCheckPub", &R::skipCheckPub},
};

// The amounts with the id of their slot, whose bound they are checked against.
struct Slot {
    const char* key;
    std::string R::*id;
    int R::*amount;
};
const Slot kSlots[] = {
    {"pNum1", &R::propId1, &R::propNum1}, {"pNum2", &R::propId2, &R::propNum2}, {"pNum3", &R::propId3, &R::propNum3},
    {"pNum4", &R::propId4, &R::propNum4}, {"pNum5", &R::propId5, &R::propNum5}, {"pNum6", &R::propId6, &R::propNum6},
};

// A whole number as written, or why it is none. A value too large for the type reads as the
// type's maximum, which every bound refuses; one too small as its minimum, an empty slot.
std::optional<long long> WholeNumber(const nlohmann::json& value, std::string& why) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    if (value.is_boolean()) {
        why = "is a boolean";
    } else if (value.is_number_unsigned()) {
        const auto u = value.get<unsigned long long>();
        // Without this cap a value above the signed maximum would turn negative in the cast and
        // pass as an empty slot.
        return u > static_cast<unsigned long long>(kMax) ? kMax : static_cast<long long>(u);
    } else if (value.is_number_integer()) {
        // is_number_integer is true for unsigned values too, so the unsigned branch has to come
        // first.
        return value.get<long long>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // 5.0 is taken as 5 and 2.5 is refused; NaN differs from itself and so ends up here as
        // well.
        if (std::trunc(d) != d) {
            why = "is a fraction";
        } else {
            // Casting a double outside the range of long long is undefined, so the limits sit just
            // inside it, near 9.22e18. Infinity passes the trunc test and is caught here.
            if (d >= 9.2e18) return kMax;
            if (d <= -9.2e18) return kMin;
            return static_cast<long long>(d);
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty()) return 0;  // an unused slot
        const char* const end = text.data() + text.size();
        // Only an optional minus and digits: no blanks, signs, separators or exponents.
        const char* digits = text.data() + (text.front() == '-' ? 1 : 0);
        // "-3" gives -3, while "+3", " 3", "1e3" and a lone "-" are refused.
        if (digits != end && std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; })) {
            long long n = 0;
            const auto [ptr, ec] = std::from_chars(text.data(), end, n);
            // from_chars leaves n unchanged on overflow, so the sign in the text picks the limit.
            if (ec == std::errc::result_out_of_range) return text.front() == '-' ? kMin : kMax;
            if (ec == std::errc() && ptr == end) return n;
        }
        why = "is no whole number";
    } else {
        why = "is no number";
    }
    return std::nullopt;
}

}  // namespace

int ReplyAmountBound(std::string_view itemId) {
    return data::PayData::IsPayId(itemId) ? kMaxPayItemUnits : kMaxReplyAmount;
}

std::string ReplyAmountRefusal(std::string_view itemId, long long amount) {
    const int bound = ReplyAmountBound(itemId);
    // Compared as long long, before LoadData narrows the amount to int.
    if (amount <= bound) return {};
    // The bound's value decides the suffix, so this works only while the two constants differ.
    return "is above the bound of " + std::to_string(bound) + (bound == kMaxPayItemUnits ? " units" : "");
}

bool HttpRedeemData::LoadData(const nlohmann::json& node) {
    for (const ReadKey& k : kReadKeys) {
        std::visit(
            [&](auto member) {
                auto& value = this->*member;
                // The lambda is built for both member types, and if constexpr drops the assignment
                // that would not compile for the other one.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    value = core::Utility1::NodeText(node, k.key).value_or("");
                else
                    value = core::Utility1::GetValue(node, k.key, 0);
            },
            k.member);
    }
    // Cleared before the first check, so a return part way leaves no amount from an earlier load;
    // slots that already passed in this call stay filled.
    for (const Slot& slot : kSlots) this->*slot.amount = 0;
    for (const Slot& slot : kSlots) {
        // An amount without an item is an empty slot, whatever it says.
        const std::string& id = this->*slot.id;
        if (core::Utility1::StringIsValid(id)) continue;
        const auto it = node.find(slot.key);
        if (it == node.end() || it->is_null()) continue;
        std::string why;
        const std::optional<long long> amount = WholeNumber(*it, why);
        // 150 is refused for a pay item, whose bound is 100, but passes for another item, whose
        // bound is 1000000.
        if (amount && why.empty()) why = ReplyAmountRefusal(id, *amount);
        if (!why.empty()) {
            engine::Log::Warning("Redeem reply refused: " + std::string(slot.key) + " " + it->dump() + " of item " +
                                 id + " " + why + "; nothing of it is granted.");
            return false;
        }
        // WholeNumber sets a reason whenever it returns no value, so amount holds one here.
        if (*amount > 0) this->*slot.amount = static_cast<int>(*amount);
    }
    return true;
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
    // Of the six slots only the first is printed, so items in later slots do not show in this
    // text.
    return engine::Format("code={0} userVersion={1} userId={2} redeemType={3} redeemStatus={4} propId1={5} "
                          "propNum1={6} skipCheckPub={7}",
                          code, userVersion, userId, redeemType, redeemStatus, propId1, propNum1, skipCheckPub);
}

}  // namespace platform

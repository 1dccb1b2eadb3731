/*
 * Turns loosely typed JSON fields into text, integers and flags, and adds helpers for clock text,
 * camera positions, parenting and timers. The JSON readers start from NodeText, which gives
 * nothing for a missing or null field. Text then passes through JsonValue, and integers through
 * ReadInteger, which clamps to the wanted type. The timer helpers keep one TriggerTimer per owner
 * and reuse it.
 */
#include "src/core/Utility1.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "src/core/TextUtil.h"
#include "src/core/TriggerTimer.h"

namespace core {

namespace {

// Cuts the fraction towards zero, so -2.7 gives -2; NaN and the infinities give 0. The limits are
// tested before the cast because casting an out-of-range double is undefined.
template <class I>
I ClampToInt(double value) {
    if (!std::isfinite(value)) return 0;
    const double truncated = std::trunc(value);
    // As a double, the long long maximum rounds up to 2^63, which no longer fits. With > instead
    // of >= that value would reach the cast.
    if (truncated >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(truncated);
}

// A number text read as an integer of type I; 0 when it is no number.
template <class I>
I ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    const char* const end = text.data() + text.size();
    // Whole integers first, so 64-bit values keep every digit.
    long long whole = 0;
    if (auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) {
        if (whole > std::numeric_limits<I>::max()) return std::numeric_limits<I>::max();
        if (whole < std::numeric_limits<I>::min()) return std::numeric_limits<I>::min();
        return static_cast<I>(whole);
    }
    // Reached by fractions, exponents and integers too long for long long. "12.9" stops at the
    // point above and gives 12 here; "99999999999999999999" overflows above and is clamped to the
    // maximum here.
    double real = 0;
    if (auto [ptr, ec] = std::from_chars(text.data(), end, real); ec == std::errc() && ptr == end)
        return ClampToInt<I>(real);
    return 0;
}

// The default stands in only for a missing, null or empty field. Other text that is no number,
// such as "abc" or blanks alone, gives 0.
template <class I>
I ReadInteger(const nlohmann::json& node, std::string_view key, I defaultValue) {
    const std::optional<std::string> text = Utility1::NodeText(node, key);
    if (!text || text->empty()) return defaultValue;
    // The find cannot miss: NodeText returned text, so node is an object that holds key.
    const nlohmann::json& value = *node.find(key);
    if (value.is_number_integer()) {
        // Compared as unsigned, because a value above the long long maximum would turn negative
        // when read as signed.
        if (value.is_number_unsigned()) {
            const auto u = value.get<unsigned long long>();
            return u > static_cast<unsigned long long>(std::numeric_limits<I>::max()) ? std::numeric_limits<I>::max()
                                                                                       : static_cast<I>(u);
        }
        const auto v = value.get<long long>();
        if (v > std::numeric_limits<I>::max()) return std::numeric_limits<I>::max();
        if (v < std::numeric_limits<I>::min()) return std::numeric_limits<I>::min();
        return static_cast<I>(v);
    }
    if (value.is_number_float()) return ClampToInt<I>(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return ParseInteger<I>(*text);
}

}  // namespace

bool Utility1::StringIsValid(const char* value) {
    return value == nullptr || StringIsValid(std::string_view(value));
}

// True for texts that stand for no value: empty, "null" or "0". The match is exact, so "0.0" and "
// 0" give false.
bool Utility1::StringIsValid(std::string_view value) { return value.empty() || value == "null" || value == "0"; }

std::optional<std::string> Utility1::NodeText(const nlohmann::json& node, std::string_view key) {
    if (!node.is_object()) return std::nullopt;
    const auto it = node.find(key);
    if (it == node.end() || it->is_null()) return std::nullopt;
    const nlohmann::json& value = *it;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Tested before is_number_integer, which is true for unsigned numbers too; read as signed, the
    // largest ones would come out negative.
    if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) return engine::ToText(value.get<double>());
    return value.dump();
}

// A stored 0 counts as no value here: with the default "5", both 0 and "0" give "5". GetValue
// returns 0 for them.
std::string Utility1::JsonValue(const nlohmann::json& node, std::string_view key, std::string defaultValue) {
    std::optional<std::string> text = NodeText(node, key);
    return !text || StringIsValid(std::string_view(*text)) ? defaultValue : std::move(*text);
}

std::string Utility1::JsonValue2(const nlohmann::json& node, std::string_view key, std::string defaultValue) {
    return JsonValue(node, key, std::move(defaultValue));
}

std::string Utility1::JsonValue3(const nlohmann::json& node, std::string_view key, std::string defaultValue) {
    return JsonValue(node, key, std::move(defaultValue));
}

std::string Utility1::JsonValue4(const nlohmann::json& node, std::string_view key, std::string defaultValue) {
    return JsonValue(node, key, std::move(defaultValue));
}

int Utility1::GetValue(const nlohmann::json& node, std::string_view key, int defaultValue) {
    return ReadInteger<int>(node, key, defaultValue);
}

long long Utility1::GetValue(const nlohmann::json& node, std::string_view key, long long defaultValue) {
    return ReadInteger<long long>(node, key, defaultValue);
}

int Utility1::GetValue2(const nlohmann::json& node, std::string_view key, int defaultValue) {
    return GetValue(node, key, defaultValue);
}

// Only "false", in any letter case and with blanks around it, gives false. Other non-empty text
// gives true, and so do numbers, since they are compared by their text.
bool Utility1::GetBoolValue(const nlohmann::json& node, std::string_view key, bool defaultValue) {
    const std::optional<std::string> text = NodeText(node, key);
    if (!text || text->empty()) return defaultValue;
    const std::string_view trimmed = TrimBlanks(*text);
    if (EqualsIgnoreCase(trimmed, "true")) return true;
    if (EqualsIgnoreCase(trimmed, "false")) return false;
    return true;
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string Utility1::Time2Str(long long seconds) {
    return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Whole hours are dropped, so 3725 gives "02:05".
std::string Utility1::Time2String1(long long seconds) {
    return engine::Format("{0:00}:{1:00}", seconds % 3600 / 60, seconds % 60);
}

engine::Vec3 Utility1::TransformPosition(const engine::Camera* cam1, const engine::Camera* cam2,
                                         const engine::Vec3& worldPosition) {
    if (cam1 == nullptr || cam2 == nullptr) {
        engine::Log::Warning("Utility1::TransformPosition needs two cameras; the position is left as it is");
        return worldPosition;
    }
    engine::Vec3 screen = cam1->WorldToScreenPoint(worldPosition);
    // The depth belongs to the first camera, so it is cleared before the second one converts the
    // point.
    screen.z = 0;
    return cam2->ScreenToWorldPoint(screen);
}

void Utility1::SetParent(engine::Transform* parent, engine::Transform* child, bool needReset) {
    if (child == nullptr) {
        engine::Log::Warning("Utility1::SetParent got no child");
        return;
    }
    // The reset follows the attachment, so the local values are set relative to the new parent.
    child->SetParent(parent, true);
    if (!needReset) return;
    child->SetLocalScale(engine::Vec3::One());
    child->SetLocalPosition(engine::Vec3());
    child->SetLocalRotation(engine::Quat::Identity());
}

// Changes only the delay and starts nothing. A running timer keeps its count: with 3 seconds
// counted, a new delay of 2 fires at its next Update.
TriggerTimer* Utility1::UpdateTriggerTime(engine::GameObject* owner, float time) {
    if (owner == nullptr) {
        engine::Log::Warning("Utility1::UpdateTriggerTime got no object");
        return nullptr;
    }
    TriggerTimer* timer = owner->GetOrAddComponent<TriggerTimer>();
    timer->triggerTime = time;
    return timer;
}

// A second call for the same owner restarts its timer and replaces target and delay, so one owner
// cannot run two delays this way.
TriggerTimer* Utility1::AddTriggerTimerComponent(engine::GameObject* target, engine::GameObject* owner, float time) {
    if (owner == nullptr) {
        engine::Log::Warning("Utility1::AddTriggerTimerComponent got no object");
        return nullptr;
    }
    TriggerTimer* timer = owner->GetOrAddComponent<TriggerTimer>();
    timer->RunTrigger(target, time);
    return timer;
}

// Clears the target left by an earlier call, so subscribers receive null for it.
TriggerTimer* Utility1::AddTriggerTimerComponent(engine::GameObject* owner, float time) {
    return AddTriggerTimerComponent(nullptr, owner, time);
}

}  // namespace core

#pragma once
// Value checks, JSON field readers with defaults, time texts and transform helpers shared by
// every subsystem.
//
// The "text" of a JSON field: a string as it is, a number in its shortest text form, a bool
// as "true"/"false", an array or object as its JSON text. A missing key, a JSON null or a
// node that is no object has no text.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace core {

class TriggerTimer;

/// Static helpers: text checks, JSON readers, time texts, transforms.
class Utility1 {
public:
    /// True when `value` holds no usable value: missing (null), empty, "null" or "0".
    static bool StringIsValid(const char* value);
    /// True when `value` is empty, "null" or "0".
    static bool StringIsValid(std::string_view value);

    /// The text of node[key]; nullopt when it has none (see above).
    static std::optional<std::string> NodeText(const nlohmann::json& node, std::string_view key);

    /// The text of node[key], or `defaultValue` when that text passes StringIsValid.
    static std::string JsonValue(const nlohmann::json& node, std::string_view key, std::string defaultValue);
    /// The same as JsonValue.
    static std::string JsonValue2(const nlohmann::json& node, std::string_view key, std::string defaultValue);
    /// The same as JsonValue.
    static std::string JsonValue3(const nlohmann::json& node, std::string_view key, std::string defaultValue);
    /// The same as JsonValue.
    static std::string JsonValue4(const nlohmann::json& node, std::string_view key, std::string defaultValue);

    /// `defaultValue` when node[key] has no text or an empty one; otherwise the node as an
    /// integer (numbers truncated toward zero and clamped to the type, number texts parsed,
    /// any other text 0, true 1, false 0).
    static int GetValue(const nlohmann::json& node, std::string_view key, int defaultValue);
    /// GetValue for 64-bit values such as seconds counts.
    static long long GetValue(const nlohmann::json& node, std::string_view key, long long defaultValue);
    /// The same as GetValue.
    static int GetValue2(const nlohmann::json& node, std::string_view key, int defaultValue);

    /// `defaultValue` when node[key] has no text or an empty one; otherwise the node as a bool
    /// (a bool as it is; a text "true"/"false" in any letter case as that; any other text true).
    static bool GetBoolValue(const nlohmann::json& node, std::string_view key, bool defaultValue);

    /// "HH:mm:ss" with the hours not limited to two digits: 3725 -> "01:02:05".
    static std::string Time2Str(long long seconds);
    /// "mm:ss" of the part below an hour: 3725 -> "02:05".
    static std::string Time2String1(long long seconds);

    /// The screen point of `worldPosition` seen by `cam1`, at depth 0, turned back into a world
    /// point by `cam2`; `worldPosition` unchanged (with a warning) when a camera is missing.
    static engine::Vec3 TransformPosition(const engine::Camera* cam1, const engine::Camera* cam2,
                                          const engine::Vec3& worldPosition);
    /// Makes `child` a child of `parent` (null: a root), keeping its world placement; with
    /// `needReset` its local position, rotation and scale then become 0, none and 1.
    static void SetParent(engine::Transform* parent, engine::Transform* child, bool needReset);

    /// The timer of `owner` (added when it has none) with its delay set to `time`; not started.
    static TriggerTimer* UpdateTriggerTime(engine::GameObject* owner, float time);
    /// The timer of `owner` (added when it has none) started from 0 with `target` and `time`.
    static TriggerTimer* AddTriggerTimerComponent(engine::GameObject* target, engine::GameObject* owner, float time);
    /// The same with no target.
    static TriggerTimer* AddTriggerTimerComponent(engine::GameObject* owner, float time);
};

}  // namespace core

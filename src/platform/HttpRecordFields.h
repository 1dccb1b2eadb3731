#pragma once
// The game-service records declare their fields once (key, member, shown in the log text);
// reading, writing and the log text follow from that table.
//
// Rules of the shared reader: a text is the key's text, empty when it is missing, empty,
// "null" or "0"; an integer is the key's value, 0 when it is missing or empty (a text that is
// no number is 0 too). The writer writes every value as a JSON string, in table order.

#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "src/core/Utility1.h"

namespace platform::http_record {

/// One field of a record.
template <class R>
struct Field {
    const char* key;
    std::variant<std::string R::*, int R::*, long long R::*> member;
    /// Part of the one-line log text.
    bool shown = false;
};

/// Reads every field of `fields` from `node` by the shared rules.
template <class R>
void Read(R& record, std::span<const Field<R>> fields, const nlohmann::json& node) {
    for (const Field<R>& f : fields) {
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                    value = core::Utility1::JsonValue(node, f.key, "");
                else
                    value = core::Utility1::GetValue(node, f.key, T{0});
            },
            f.member);
    }
}

/// The text of one field's value.
template <class R>
std::string ValueText(const R& record, const Field<R>& f) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = record.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return std::to_string(value);
        },
        f.member);
}

/// Writes every field of `fields`, each value as a JSON string, into `out` in table order.
template <class R>
void Write(const R& record, std::span<const Field<R>> fields, nlohmann::ordered_json& out) {
    for (const Field<R>& f : fields) out[f.key] = ValueText(record, f);
}

/// The shown fields as "key=value", separated by blanks.
template <class R>
std::string Text(const R& record, std::span<const Field<R>> fields) {
    std::string text;
    for (const Field<R>& f : fields) {
        if (!f.shown) continue;
        if (!text.empty()) text += ' ';
        text += f.key;
        text += '=';
        text += ValueText(record, f);
    }
    return text;
}

}  // namespace platform::http_record

#pragma once
// Saved records over their table of fields (src/data/Fields.h): every key read by the
// archive's rules (ArchiveValue.h), written as a JSON text in table order, and the text form.
// Include it in a record's source file, next to its table.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "src/archive/ArchiveValue.h"
#include "src/data/Fields.h"

namespace archive {

/// Reading, writing and text of saved records.
struct RecordFields {
    /// Reads every field by its rule; a kept field keeps what the record holds.
    template <class R, std::size_t N>
    static void Read(R& record, const data::Field<R> (&fields)[N], const nlohmann::json& node) {
        for (const data::Field<R>& f : fields) {
            if (const auto* custom = std::get_if<typename data::Field<R>::Custom>(&f.place)) {
                custom->read(record, node, f.key);
                continue;
            }
            const bool kept = f.rule == data::FieldRule::Kept;
            data::VisitValue(f, record, [&](auto& value) { ReadValue(value, node, f.key, kept); });
        }
    }
    /// One object with every key in table order, each value as its text.
    template <class R, std::size_t N>
    static nlohmann::ordered_json ToJson(const R& record, const data::Field<R> (&fields)[N]) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        data::ForEachFieldText(record, fields, [](const auto& value) { return Text(value); },
                               [&](const char* key, const std::string& text) { out[key] = text; });
        return out;
    }
    /// "Key=value" pairs in table order, for logs.
    template <class R, std::size_t N>
    static std::string ToString(const R& record, const data::Field<R> (&fields)[N]) {
        return data::FieldsText(record, fields, [](const auto& value) { return Text(value); });
    }

    static void ReadValue(std::string& value, const nlohmann::json& node, const char* key, bool kept) {
        value = kept ? ArchiveValue::TextKept(node, key, value) : ArchiveValue::Text(node, key);
    }
    static void ReadValue(int& value, const nlohmann::json& node, const char* key, bool kept) {
        value = kept ? ArchiveValue::IntegerKept(node, key, value) : ArchiveValue::Integer(node, key);
    }
    static void ReadValue(long long& value, const nlohmann::json& node, const char* key, bool kept) {
        value = kept ? ArchiveValue::IntegerKept64(node, key, value) : ArchiveValue::Integer64(node, key);
    }
    static void ReadValue(bool& value, const nlohmann::json& node, const char* key, bool kept) {
        value = kept ? ArchiveValue::FlagKept(node, key, value) : ArchiveValue::Flag(node, key);
    }
    // The real has no kept rule.
    static void ReadValue(float& value, const nlohmann::json& node, const char* key, bool) {
        value = ArchiveValue::Real(node, key);
    }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(int value) { return ArchiveValue::IntegerText(value); }
    static std::string Text(long long value) { return ArchiveValue::IntegerText(value); }
    static std::string Text(bool value) { return ArchiveValue::FlagText(value); }
    static std::string Text(float value) { return ArchiveValue::RealText(value); }
};

}  // namespace archive

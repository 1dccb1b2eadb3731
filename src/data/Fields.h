#pragma once
// Fields declared once. A record lists its stored fields in one table, in the order the keys
// are written: the key, where the value lives and how a missing value reads. Reading, writing
// and the text form all walk that table, so a key is never written twice.
//
// Rules:
// - A field is a member of the record (`&R::Level`), or a value inside one, given by a function
//   (`[](R& r) -> int& { return r.dataKey.Round; }`), of text, 32-bit or 64-bit integer, flag or
//   32-bit real.
// - A value with rules of its own (an enum, a list, a warning when missing) is a `Custom` field
//   with its own read and text.
// - Configuration rows read with RowFields below (the table cell rules of TableRow.h); saved
//   records with src/archive/RecordFields.h (the archive's rules of ArchiveValue.h).
// Example to follow: src/archive/RoleDataArchive.cpp (records), src/data/MonthCardData.cpp (rows).

#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace data {

/// How a missing (or empty) value reads.
enum class FieldRule {
    /// By the value's own rule: the empty text, 0 or false.
    Plain,
    /// The value the record holds stays (the archive's "kept" rules).
    Kept,
};

/// One stored field of record R.
template <class R>
struct Field {
    /// A value with its own reading and text form.
    struct Custom {
        /// Reads the value stored under `key` of `node`.
        void (*read)(R& record, const nlohmann::json& node, const char* key);
        /// The value's text.
        std::string (*text)(const R& record);
    };
    /// Where the value lives.
    using Place = std::variant<std::string R::*, int R::*, long long R::*, bool R::*, float R::*,
                               std::string& (*)(R&), int& (*)(R&), long long& (*)(R&), bool& (*)(R&),
                               float& (*)(R&), Custom>;

    /// The stored key.
    const char* key;
    /// The value's place in the record.
    Place place;
    /// How a missing value reads.
    FieldRule rule = FieldRule::Plain;
};

/// Calls fn(value) with the value of a plain field `f` in `record`; nothing for a custom field.
template <class R, class Fn>
void VisitValue(const Field<R>& f, R& record, Fn&& fn) {
    std::visit(
        [&](auto place) {
            using P = decltype(place);
            if constexpr (std::is_same_v<P, typename Field<R>::Custom>) return;
            else if constexpr (std::is_member_object_pointer_v<P>) fn(record.*place);
            else fn(place(record));
        },
        f.place);
}

/// Calls fn(key, text) for every field of the table in order; `textOf(value)` gives the text of
/// a plain value (custom fields give their own).
template <class R, std::size_t N, class TextOf, class Fn>
void ForEachFieldText(const R& record, const Field<R> (&fields)[N], TextOf&& textOf, Fn&& fn) {
    for (const Field<R>& f : fields) {
        if (const auto* custom = std::get_if<typename Field<R>::Custom>(&f.place)) {
            fn(f.key, custom->text(record));
            continue;
        }
        // The places give writable values; this walk only reads them.
        VisitValue(f, const_cast<R&>(record), [&](const auto& value) { fn(f.key, textOf(value)); });
    }
}

/// "Key=value" pairs joined by blanks, for logs.
template <class R, std::size_t N, class TextOf>
std::string FieldsText(const R& record, const Field<R> (&fields)[N], TextOf&& textOf) {
    std::string text;
    ForEachFieldText(record, fields, textOf, [&](const char* key, const std::string& value) {
        if (!text.empty()) text += ' ';
        text += key;
        text += '=';
        text += value;
    });
    return text;
}

/// Configuration rows: read and text by the cell rules of TableRow.h.
struct RowFields {
    /// Reads every field of the table from one row (a row has no kept values).
    template <class R, std::size_t N>
    static void Read(R& record, const Field<R> (&fields)[N], const nlohmann::json& row) {
        for (const Field<R>& f : fields) {
            if (const auto* custom = std::get_if<typename Field<R>::Custom>(&f.place)) {
                custom->read(record, row, f.key);
                continue;
            }
            VisitValue(f, record, [&](auto& value) { ReadCell(value, row, f.key); });
        }
    }
    /// "Key=value" pairs as "{0}" would write each value, for logs.
    template <class R, std::size_t N>
    static std::string Text(const R& record, const Field<R> (&fields)[N]) {
        return FieldsText(record, fields, [](const auto& value) { return CellText(value); });
    }

    static void ReadCell(std::string& value, const nlohmann::json& row, const char* key);
    static void ReadCell(int& value, const nlohmann::json& row, const char* key);
    static void ReadCell(long long& value, const nlohmann::json& row, const char* key);
    static void ReadCell(bool& value, const nlohmann::json& row, const char* key);
    static void ReadCell(float& value, const nlohmann::json& row, const char* key);
    static std::string CellText(const std::string& value);
    static std::string CellText(int value);
    static std::string CellText(long long value);
    static std::string CellText(bool value);
    static std::string CellText(float value);
};

}  // namespace data

#pragma once
// Configuration tables for tests: rows built in code and written as JSON text resources
// ("Datas/bin_props" -> <root>/Datas/bin_props.json) under a temporary resource root.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// The 31 configuration table resources in the order the game loads them (the billing entry
/// is the shared fallback "Datas/bin_pays0").
const std::vector<std::string>& ConfigTableNames();

/// The rows of one table, built in code.
class TableRows {
public:
    /// Appends one row object.
    TableRows& Add(nlohmann::json row);
    /// Appends `count` copies of `base`, the i-th with `key` set to the text of `first` + i.
    TableRows& Numbered(const nlohmann::json& base, const std::string& key, long long first, int count);
    /// The rows as a JSON array.
    const nlohmann::json& Json() const { return rows_; }
    /// Number of rows.
    std::size_t Size() const { return rows_.size(); }

private:
    nlohmann::json rows_ = nlohmann::json::array();
};

/// Writes table resources below a resource root; rescan the engine's resources after writing
/// once an engine exists.
class TableBuilder {
public:
    /// Writes below `resourceRoot`.
    explicit TableBuilder(std::filesystem::path resourceRoot);

    /// Writes every configuration table (ConfigTableNames) as an empty array.
    TableBuilder& AllEmpty();
    /// Writes a table's rows.
    TableBuilder& Table(const std::string& name, const TableRows& rows);
    /// Writes a table from a JSON document (usually an array of row objects).
    TableBuilder& Table(const std::string& name, const nlohmann::json& document);
    /// Writes a table's text exactly as given (for broken tables).
    TableBuilder& Text(const std::string& name, const std::string& text);
    /// Deletes a table's file.
    TableBuilder& Remove(const std::string& name);
    /// The file that holds the resource `name`.
    std::filesystem::path FileOf(const std::string& name) const;

private:
    std::filesystem::path root_;
};

}  // namespace testsupport

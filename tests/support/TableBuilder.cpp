/*
 * Builds table rows as JSON and writes them as files under a resource root. Each write, whether
 * from rows, a document or AllEmpty, ends in Text, which maps the name through FileOf and replaces
 * the file. Calls chain and take effect at once, so for one table the last call wins.
 */
#include "tests/support/TableBuilder.h"

#include <fstream>
#include <utility>

namespace testsupport {

const std::vector<std::string>& ConfigTableNames() {
    static const std::vector<std::string> names = {
        "Datas/bin_props",          "Datas/bin_random_box",       "Datas/bin_roles",
        "Datas/bin_enemys",         "Datas/bin_players",          "Datas/bin_equip",
        "Datas/bin_packs",          "Datas/bin_mercenary",        "Datas/bin_merc_skill",
        "Datas/bin_weapons",        "Datas/bin_weapons_star",     "Datas/bin_weapon_starup_price",
        "Datas/bin_weapons_shop",   "Datas/bin_weapon_fragment",  "Datas/bin_levels",
        "Datas/bin_tasks",          "Datas/bin_tutorials",        "Datas/bin_dailys",
        "Datas/bin_redeems",        "Datas/bin_dailogues",        "Datas/bin_speakers",
        "Datas/bin_pays0",          "Datas/bin_dungeon",          "Datas/bin_dungeon_reward",
        "Datas/bin_lottery",        "Datas/bin_jackpot_single",   "Datas/bin_jackpot_adv",
        "Datas/bin_vip",            "Datas/bin_month_card",       "Datas/bin_hot_sell",
        "Datas/bin_choose_card",
    };
    return names;
}

TableRows& TableRows::Add(nlohmann::json row) {
    rows_.push_back(std::move(row));
    return *this;
}

TableRows& TableRows::Numbered(const nlohmann::json& base, const std::string& key, long long first, int count) {
    // With `first` 100 and `count` 3 the keys are the strings "100", "101" and "102", not numbers;
    // a count of zero or less adds nothing.
    for (int i = 0; i < count; ++i) {
        nlohmann::json row = base;
        row[key] = std::to_string(first + i);
        rows_.push_back(std::move(row));
    }
    return *this;
}

TableBuilder::TableBuilder(std::filesystem::path resourceRoot) : root_(std::move(resourceRoot)) {}

TableBuilder& TableBuilder::AllEmpty() {
    // This overwrites tables written earlier, so call it before writing the tables a test fills.
    for (const std::string& name : ConfigTableNames()) Text(name, "[]");
    return *this;
}

TableBuilder& TableBuilder::Table(const std::string& name, const TableRows& rows) { return Table(name, rows.Json()); }

TableBuilder& TableBuilder::Table(const std::string& name, const nlohmann::json& document) {
    return Text(name, document.dump(1));
}

TableBuilder& TableBuilder::Text(const std::string& name, const std::string& text) {
    const std::filesystem::path file = FileOf(name);
    // The names carry a folder such as "Datas", which must exist before the stream can create the
    // file.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line endings as given, and truncation leaves nothing of a longer earlier
    // text.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return *this;
}

TableBuilder& TableBuilder::Remove(const std::string& name) {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing, and a file that does not exist
    // is no error.
    std::filesystem::remove(FileOf(name), ec);
    return *this;
}

std::filesystem::path TableBuilder::FileOf(const std::string& name) const { return root_ / (name + ".json"); }

}  // namespace testsupport

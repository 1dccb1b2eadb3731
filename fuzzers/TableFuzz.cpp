// The configuration loader: one table (or default archive section) replaced by the input, then
// the whole data load, as a start-up with a damaged data update would run it.
//
// Input: a resource name ("Datas/bin_props"), a line break, then the table's text. A first line
// that names no table picks one by its bytes.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "fuzzers/FuzzSupport.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"

namespace {

std::vector<std::string>& Tables() {
    static std::vector<std::string> names = fuzz::Engine().GetResources().List(engine::AssetKind::Text, "Datas");
    return names;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (Tables().empty()) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view first = input.substr(0, newline);
    const std::string_view text = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    const std::vector<std::string>& tables = Tables();
    std::string name;
    for (const std::string& t : tables)
        if (t == first) name = t;
    if (name.empty()) name = tables[std::hash<std::string_view>()(first) % tables.size()];

    engine::Resources& resources = fuzz::Engine().GetResources();
    const std::filesystem::path file = fuzz::ResourcesDir() / (name + ".json");
    const std::string original = ReadFile(file);
    WriteFile(file, text);
    resources.Unload(name);

    core::GameHelper::ResetForTests();
    core::GameHelper::Instance().DataArchiveLoader().LoadGameData();

    // Every input starts from the shipped tables again.
    WriteFile(file, original);
    resources.Unload(name);
    resources.UnloadUnused();
    return 0;
}

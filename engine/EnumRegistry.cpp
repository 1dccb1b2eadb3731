/*
 * Keeps a process-wide table from enum type to its names, along with the text helpers that fill
 * it. LS_ENUM's registrar splits the macro's text into names and a short type name, then hands the
 * result to Register; Find returns a pointer that callers read without the lock. That works
 * because a stored entry is const and no code here replaces or erases it.
 */
#include "engine/EnumRegistry.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {
namespace {

struct RegistryState {
    std::mutex mutex;
    // Node-based: pointers handed out by Find stay valid while other types are added.
    std::unordered_map<std::type_index, std::unique_ptr<const EnumInfo>> types;
};

RegistryState& State() {
    // Never destroyed: static destructors elsewhere may still format enums during exit.
    static RegistryState* state = new RegistryState();
    return *state;
}

// Order counts: the same pairs listed in another order are different names.
bool SameNames(const EnumInfo& a, const EnumInfo& b) { return a.typeName == b.typeName && a.values == b.values; }

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> EnumInfo::NameOf(long long value) const {
    for (const auto& [v, name] : values)
        if (v == value) return name;
    return std::nullopt;
}

std::optional<long long> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [v, n] : values)
        if (n == name) return v;
    return std::nullopt;
}

void EnumRegistry::Register(std::type_index type, EnumInfo info) {
    RegistryState& s = State();
    // A unique_lock, because the warning path below releases it early.
    std::unique_lock lock(s.mutex);
    const auto it = s.types.find(type);
    if (it == s.types.end()) {
        s.types.emplace(type, std::make_unique<const EnumInfo>(std::move(info)));
        return;
    }
    if (SameNames(*it->second, info)) return;
    const std::string kept = it->second->typeName;
    lock.unlock();  // the log may call back into code that formats enums
    Log::Warning("EnumRegistry: enum '" + info.typeName + "' registered again with other names; keeping the names of '" +
                 kept + "'");
}

const EnumInfo* EnumRegistry::Find(std::type_index type) {
    RegistryState& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.types.find(type);
    return it == s.types.end() ? nullptr : it->second.get();
}

namespace detail {

// Empty pieces are dropped, so "A, B," gives A and B. With no comma left, npos makes substr take
// the whole rest and then ends the loop.
std::vector<std::string> SplitEnumNames(std::string_view list) {
    std::vector<std::string> names;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = Trim(list.substr(0, comma));
        if (!name.empty()) names.emplace_back(name);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

std::string ShortEnumTypeName(std::string_view qualified) {
    qualified = Trim(qualified);
    // The last separator counts: "game::ui::Phase" becomes "Phase", and text without one is kept
    // whole.
    const std::size_t colons = qualified.rfind("::");
    if (colons != std::string_view::npos) qualified.remove_prefix(colons + 2);
    return std::string(Trim(qualified));
}

}  // namespace detail
}  // namespace engine

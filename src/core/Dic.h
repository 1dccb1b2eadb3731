#pragma once
// A map that iterates in insertion order, like the game's dictionaries: lookups by key, walks
// in the order the loader added the rows.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dic {
public:
    using value_type = std::pair<K, V>;

    /// Adds a new key; false (and nothing changed) when the key is already there.
    bool Add(const K& key, V value) {
        if (index_.count(key)) return false;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return true;
    }
    /// Adds or replaces.
    void Set(const K& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            items_[it->second].second = std::move(value);
            return;
        }
        Add(key, std::move(value));
    }
    /// The value, or null when absent.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    /// A copy of the value, or an empty value (null for the records' pointers) when absent.
    V FindOrNull(const K& key) const {
        const V* hit = Find(key);
        return hit != nullptr ? *hit : V();
    }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    /// Removes a key, keeping the order of the rest.
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

/// A table keyed by row id.
template <class V>
using StrDic = Dic<std::string, std::shared_ptr<V>>;

}  // namespace core

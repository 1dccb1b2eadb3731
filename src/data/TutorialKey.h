#pragma once

#include <functional>
#include <string>

namespace data {

/// A tutorial step: tutorial id and step number.
struct TutorialKey {
    std::string ID;
    int Step = 0;

    /// Text form for log lines.
    std::string ToString() const { return ID + " " + std::to_string(Step); }
    bool operator==(const TutorialKey&) const = default;
};

/// Equal when id and step are equal; the hash is that of "ID Step".
struct TutorialKeyComparer {
    std::size_t operator()(const TutorialKey& k) const { return std::hash<std::string>()(k.ToString()); }
    bool operator()(const TutorialKey& a, const TutorialKey& b) const { return a == b; }
};

}  // namespace data

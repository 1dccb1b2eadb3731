#pragma once

#include <functional>
#include <string>

#include "engine/TypeRegistry.h"

namespace data {

/// A tutorial step: tutorial id and step number.
struct TutorialKey {
    LS_RECORD(TutorialKey)
public:
    std::string ID;
    int Step = 0;

    /// Text form for log lines.
    std::string ToString() const { return "ID=" + ID + " Step=" + std::to_string(Step); }
    bool operator==(const TutorialKey&) const = default;

    /// Back to no tutorial: empty id (not null), step 0.
    void ResetProgress() {
        ID.clear();
        Step = 0;
    }
    /// Same id and same step as `other`.
    bool IsSameKey(const TutorialKey& other) const { return other == *this; }
    /// No id and step 0.
    bool IsEmpty() const { return ID.empty() && Step == 0; }
};

/// Equal when id and step are equal; the hash is that of "ID Step".
struct TutorialKeyComparer {
    std::size_t operator()(const TutorialKey& k) const {
        return std::hash<std::string>()(k.ID + " " + std::to_string(k.Step));
    }
    bool operator()(const TutorialKey& a, const TutorialKey& b) const { return a == b; }
};

}  // namespace data

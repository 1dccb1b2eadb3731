#pragma once
// The pending purchase of one buyer: the pay id whose result it waits for.

#include <string>

#include "src/platform/PayResType.h"

namespace rewards {

/// A buyer's pending pay id; empty when none.
class VarString {
public:
    void SetValue(std::string value) { m_Value = std::move(value); }
    const std::string& GetValue() const { return m_Value; }
    const std::string& Value() const { return m_Value; }
    /// Empties it.
    void Reset() { m_Value.clear(); }
    /// True when the pending id is `payId`; another non-empty pending id logs
    /// "计费错误:" + pending + "/" + pay id.
    bool PayValueValid(const std::string& payId) const;
    /// For the pending id: emptied, and true only for `Succ`. Any other id: false, still pending.
    bool PayResValid5(const std::string& payId, platform::PayResType result);

private:
    std::string m_Value;
};

}  // namespace rewards

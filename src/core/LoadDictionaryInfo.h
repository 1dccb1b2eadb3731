#pragma once
// What a dictionary load carries to the parser: the dictionary's name and the caller's data.

#include <any>
#include <memory>
#include <string>

#include "src/core/IReference.h"

namespace core {

/// Pooled record of one dictionary load.
class LoadDictionaryInfo : public IReference {
public:
    /// A record from the reference pool, filled with the name and the caller's data.
    static std::shared_ptr<LoadDictionaryInfo> Create(const std::string& dictionaryName, std::any userData);

    /// The dictionary's name ("Default").
    const std::string& GetDictionaryName() const { return m_DictionaryName; }
    /// The caller's data.
    const std::any& GetUserData() const { return m_UserData; }

    /// Empties both fields for reuse.
    void Clear() override;

private:
    std::string m_DictionaryName;
    std::any m_UserData;
};

}  // namespace core

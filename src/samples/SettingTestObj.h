#pragma once
// The sample object setting: a name and an age, stored as JSON {"Name": ..., "Age": ...}.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace samples {

/// A small object kept as one setting.
struct SettingTestObj {
    std::string Name;  ///< The person's name.
    int Age = 0;       ///< The person's age.

    /// An empty object.
    SettingTestObj() = default;
    /// An object with a name and an age.
    SettingTestObj(std::string name, int age) : Name(std::move(name)), Age(age) {}

    /// "Name is :{0},Age is:{1}".
    std::string ToString() const;
    /// Same name and age.
    friend bool operator==(const SettingTestObj&, const SettingTestObj&) = default;
};

/// JSON form of the object.
void to_json(nlohmann::json& json, const SettingTestObj& obj);
/// Object from its JSON form; throws when a key is missing or of another type.
void from_json(const nlohmann::json& json, SettingTestObj& obj);

}  // namespace samples

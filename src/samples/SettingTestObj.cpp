/*
 * Reads and writes the sample setting as a JSON object and prints it as text; from_json assigns
 * Name first, so a bad "Age" throws with Name already replaced.
 */
#include "src/samples/SettingTestObj.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"

namespace samples {

std::string SettingTestObj::ToString() const { return engine::Format("Name is :{0},Age is:{1}", Name, Age); }

void to_json(nlohmann::json& json, const SettingTestObj& obj) { json = nlohmann::json{{"Name", obj.Name}, {"Age", obj.Age}}; }

void from_json(const nlohmann::json& json, SettingTestObj& obj) {
    json.at("Name").get_to(obj.Name);
    json.at("Age").get_to(obj.Age);
}

}  // namespace samples

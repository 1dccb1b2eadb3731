#pragma once
// The settings sample: number keys read and write one test setting of each kind through
// `GameEntry::Setting()` and log what they did.
//   1/2 get/set "Test Bool"    3/4 get/set "Test String"   5/6 get/set "Test Int"
//   7/8 get/set "Test Float"   9/0 get/set "Test Object"   D remove "Test Int"   C remove all

#include "engine/Component.h"
#include "src/samples/SettingTestObj.h"

namespace samples {

/// Keyboard-driven settings sample.
class Demo_Setting : public engine::Behaviour {
    LS_COMPONENT(Demo_Setting, engine::Behaviour)
public:
    /// The flag setting's name.
    static constexpr const char* TestBool = "Test Bool";
    /// The integer setting's name.
    static constexpr const char* TestInt = "Test Int";
    /// The float setting's name.
    static constexpr const char* TestFloat = "Test Float";
    /// The text setting's name.
    static constexpr const char* TestString = "Test String";
    /// The object setting's name.
    static constexpr const char* TestObject = "Test Object";

    /// Reads and logs "获取到的 Bool 为：{0}".
    void GetBool();
    /// Writes true and logs "设置 Bool 为：{0}".
    void SetBool();
    /// Reads and logs "获取到的 String 为：{0}".
    void GetString();
    /// Writes a text and logs "设置 String 为：{0}".
    void SetString();
    /// Reads and logs "获取到的 Int 为：{0}".
    void GetInt();
    /// Writes 100 and logs "设置 Int 为：{0}".
    void SetInt();
    /// Reads and logs "获取到的 Float 为：{0}".
    void GetFloat();
    /// Writes 3.14 and logs "设置 Float 为：{0}".
    void SetFloat();
    /// Reads (default: the object made at start) and logs "获取到的 Object 为：{0}".
    void GetObject();
    /// Writes the object made at start and logs "设置 Object 为：{0}".
    void SetObject();
    /// Removes "Test Int" and logs "删除 key为{0}的 值".
    void RemoveSetting();
    /// Removes every setting and logs "删除所有配置.".
    void RemoveAllSettings();

protected:
    /// Makes the default object.
    void Start() override;
    /// Runs the operation of the key pressed this frame.
    void Update() override;

private:
    SettingTestObj m_DefaultObj;
};

}  // namespace samples

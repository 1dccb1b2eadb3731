/*
 * Exercises the setting component from the keyboard, one value of each kind. Update maps a key to
 * an operation, which fetches the component through the local Setting helper, reads or writes
 * under one of the fixed names and logs the outcome. The object made in Start serves both as the
 * value written and as the fallback when reading. The operations are also registered by name, so
 * they can run without a key.
 */
#include "src/samples/Demo_Setting.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameEntry.h"
#include "src/core/SettingComponent.h"

namespace samples {

using core::GameEntry;
using core::SettingComponent;
using core::SettingConversionError;

LS_REGISTER_COMPONENT(Demo_Setting, "samples.Demo_Setting") {
    t.Operation("GetBool", &Demo_Setting::GetBool);
    t.Operation("SetBool", &Demo_Setting::SetBool);
    t.Operation("GetString", &Demo_Setting::GetString);
    t.Operation("SetString", &Demo_Setting::SetString);
    t.Operation("GetInt", &Demo_Setting::GetInt);
    t.Operation("SetInt", &Demo_Setting::SetInt);
    t.Operation("GetFloat", &Demo_Setting::GetFloat);
    t.Operation("SetFloat", &Demo_Setting::SetFloat);
    t.Operation("GetObject", &Demo_Setting::GetObject);
    t.Operation("SetObject", &Demo_Setting::SetObject);
    t.Operation("RemoveSetting", &Demo_Setting::RemoveSetting);
    t.Operation("RemoveAllSettings", &Demo_Setting::RemoveAllSettings);
}

namespace {

// Looked up anew for each operation. A missing component is logged here, so callers only test for
// null and return.
SettingComponent* Setting() {
    SettingComponent* setting = GameEntry::Setting();
    if (!setting) engine::Log::Error("Setting component is invalid.");
    return setting;
}

}  // namespace

// Until this has run, the object operations work with a default-constructed object.
void Demo_Setting::Start() { m_DefaultObj = SettingTestObj("Demo", 18); }

void Demo_Setting::Update() {
    using engine::Input;
    using engine::KeyCode;
    // Within a pair the read comes before the write, so pressing 1 and 2 in the same frame logs
    // the value from before the write.
    if (Input::GetKeyDown(KeyCode::Alpha1)) GetBool();
    if (Input::GetKeyDown(KeyCode::Alpha2)) SetBool();
    if (Input::GetKeyDown(KeyCode::Alpha3)) GetString();
    if (Input::GetKeyDown(KeyCode::Alpha4)) SetString();
    if (Input::GetKeyDown(KeyCode::Alpha5)) GetInt();
    if (Input::GetKeyDown(KeyCode::Alpha6)) SetInt();
    if (Input::GetKeyDown(KeyCode::Alpha7)) GetFloat();
    if (Input::GetKeyDown(KeyCode::Alpha8)) SetFloat();
    if (Input::GetKeyDown(KeyCode::Alpha9)) GetObject();
    if (Input::GetKeyDown(KeyCode::Alpha0)) SetObject();
    if (Input::GetKeyDown(KeyCode::D)) RemoveSetting();
    if (Input::GetKeyDown(KeyCode::C)) RemoveAllSettings();
}

void Demo_Setting::GetBool() {
    // No fallback is passed here, nor in the text, integer and float reads, so the component
    // decides what an unset name gives.
    if (SettingComponent* s = Setting()) engine::Log::Info(engine::Format("获取到的 Bool 为：{0}", s->GetBool(TestBool)));
}

void Demo_Setting::SetBool() {
    if (SettingComponent* s = Setting()) {
        s->SetBool(TestBool, true);
        engine::Log::Info(engine::Format("设置 Bool 为：{0}", true));
    }
}

void Demo_Setting::GetString() {
    if (SettingComponent* s = Setting())
        engine::Log::Info(engine::Format("获取到的 String 为：{0}", s->GetString(TestString)));
}

void Demo_Setting::SetString() {
    if (SettingComponent* s = Setting()) {
        // One variable feeds both the store and the log, which keeps them the same.
        const std::string value = "Hello 设置";
        s->SetString(TestString, value);
        engine::Log::Info(engine::Format("设置 String 为：{0}", value));
    }
}

void Demo_Setting::GetInt() {
    if (SettingComponent* s = Setting()) engine::Log::Info(engine::Format("获取到的 Int 为：{0}", s->GetInt(TestInt)));
}

void Demo_Setting::SetInt() {
    if (SettingComponent* s = Setting()) {
        s->SetInt(TestInt, 100);
        // Logs the constant that was passed, not a value read back; GetInt shows what the
        // component holds.
        engine::Log::Info(engine::Format("设置 Int 为：{0}", 100));
    }
}

void Demo_Setting::GetFloat() {
    if (SettingComponent* s = Setting())
        engine::Log::Info(engine::Format("获取到的 Float 为：{0}", s->GetFloat(TestFloat)));
}

void Demo_Setting::SetFloat() {
    if (SettingComponent* s = Setting()) {
        s->SetFloat(TestFloat, 3.14f);
        engine::Log::Info(engine::Format("设置 Float 为：{0}", 3.14f));
    }
}

void Demo_Setting::GetObject() {
    SettingComponent* s = Setting();
    if (!s) return;
    try {
        // The fallback is passed along for a setting that isn't there. A conversion failure
        // arrives as an exception instead, and catching it here turns it into an error line rather
        // than letting it escape through Update.
        const SettingTestObj obj = s->GetObject<SettingTestObj>(TestObject, m_DefaultObj);
        engine::Log::Info(engine::Format("获取到的 Object 为：{0}", obj.ToString()));
    } catch (const SettingConversionError& e) {
        engine::Log::Error(e.what());
    }
}

void Demo_Setting::SetObject() {
    SettingComponent* s = Setting();
    if (!s) return;
    try {
        s->SetObject(TestObject, m_DefaultObj);
        // Follows the write inside the try block, so a failed conversion logs the error and not
        // this success line.
        engine::Log::Info(engine::Format("设置 Object 为：{0}", m_DefaultObj.ToString()));
    } catch (const SettingConversionError& e) {
        engine::Log::Error(e.what());
    }
}

void Demo_Setting::RemoveSetting() {
    if (SettingComponent* s = Setting()) {
        // Removes the integer alone; the other four test settings stay.
        s->RemoveSetting(TestInt);
        engine::Log::Info(engine::Format("删除 key为{0}的 值", TestInt));
    }
}

void Demo_Setting::RemoveAllSettings() {
    if (SettingComponent* s = Setting()) {
        // Not limited to the five test names: whatever else the component stores goes too.
        s->RemoveAllSettings();
        engine::Log::Info("删除所有配置.");
    }
}

}  // namespace samples

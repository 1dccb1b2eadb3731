/*
 * Runs the start-up choice of language and passes lookups, loads and edits of the string table on
 * to a manager that Awake adds to the same object. Start installs the XML parser, settles the
 * language and only then loads the default dictionary, because the resource path is built from the
 * current language. ChangeLanguage repeats the load at run time with an emptied table. The
 * forwarding methods fetch the manager through Manager(), which logs when it is absent, and then
 * fall back to a neutral value such as an empty string, zero or false.
 */
#include "src/core/LocalizationComponent.h"

#include "src/core/Localize.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "src/core/AssetUtility.h"
#include "src/core/BaseComponent.h"
#include "src/core/EnumUtility.h"
#include "src/core/GameEntry.h"
#include "src/core/LoadDictionaryInfo.h"
#include "src/core/LocalizationExtension.h"
#include "src/core/LocalizationManager.h"
#include "src/core/ReferencePool.h"
#include "src/core/SettingComponent.h"
#include "src/core/XmlLocalizationHelper.h"
#include "src/platform/AdComponent.h"

namespace core {

LS_REGISTER_COMPONENT(LocalizationComponent, "core.LocalizationComponent") {
    // The name ties the field to the value set in the scene, so the two must stay the same.
    t.Field("m_SaveLanguage", &LocalizationComponent::m_SaveLanguage);
}

namespace {

constexpr const char* kNoManager = "Localization manager is invalid.";
constexpr const char* kNoBase = "Base component is invalid.";

}  // namespace

// Adds the manager here so that it exists before Start needs it. When that fails the handle stays
// empty and Start gives up at its Manager() check.
void LocalizationComponent::Awake() {
    m_LocalizationManager = engine::Handle<LocalizationManager>(GetGameObject()->AddComponent<LocalizationManager>());
    if (!m_LocalizationManager.Get()) engine::Log::Error(kNoManager);
}

void LocalizationComponent::Start() {
    BaseComponent* base = GameEntry::GetFrameworkComponent<BaseComponent>();
    if (!base) {
        engine::Log::Error(kNoBase);
        return;
    }
    LocalizationManager* manager = Manager();
    if (!manager) return;
    // The parser has to be in place before the steps below: without it GetSystemLanguage gives
    // Unspecified and ParseDictionary refuses all data.
    manager->SetLocalizationHelper(std::make_unique<XmlLocalizationHelper>());

    engine::Log::Info(engine::Format("!Editor模式，初始化AD模块：{0}", Language::Unspecified));
    Language appLanguage = Language::Unspecified;
    if (platform::AdComponent* ad = GameEntry::Ad()) {
        ad->Init();
        appLanguage = ad->GetAppLanguage();
    } else {
        // Without the host bridge the choice stays with the framework.
        engine::Log::Error("Ad component is invalid.");
    }
    engine::Log::Info(engine::Format("!Editor模式，设置语言为：{0}", appLanguage));

    // A language named by the host wins over the stored and the system one. Unspecified, which is
    // also the value when there is no ad component, leaves the choice to the branch below. If the
    // host answers English, for example, the permission flag becomes false and the stored number
    // is not read at all.
    if (appLanguage == Language::Unspecified) {
        SetAllowSetLanguage(true);
        if (!m_SaveLanguage)
            SetLanguageSystem(*base);
        else
            SetLanguagePlayerSelected();
    } else {
        SetAllowSetLanguage(false);
        manager->SetLanguage(appLanguage);
    }
    engine::Log::Info(engine::Format("当前设置的语言是：{0}", manager->GetLanguage()));
    // Must follow the language choice, since the path contains the language. It is never
    // Unspecified at this point, because both branches end in the manager's SetLanguage, which
    // turns that value into English.
    LocalizationExtension::LoadDictionary(*this, kDefaultDictionaryName, false, std::any());
    InstallDictionaryTextLookup();
}

void LocalizationComponent::SetAllowSetLanguage(bool allow) {
    m_AllowSetLanguage = allow;
    engine::Log::Info(engine::Format("设置语言设置权限为:{0}", allow));
}

// Prefers the editor language of the base component and asks the parser for the device's only when
// that is Unspecified. If both are Unspecified, the manager settles on English.
void LocalizationComponent::SetLanguageSystem(const BaseComponent& baseComponent) {
    Language language = baseComponent.GetEditorLanguage();
    if (language == Language::Unspecified) language = GetSystemLanguage();
    SetLanguage(language);
    engine::Log::Info("系统默认配置语言");
}

// Turns the stored number into a language. With nothing stored, or without a setting component,
// the number stays 0, the value of Unspecified, and the device's language is taken instead.
void LocalizationComponent::SetLanguagePlayerSelected() {
    int stored = 0;
    if (SettingComponent* setting = GameEntry::Setting())
        stored = setting->GetInt(kLanguageSettingName, 0);
    else
        engine::Log::Error("Setting component is invalid.");
    Language language = EnumUtility::IntConvertToEnum<Language>(stored);
    if (language == Language::Unspecified) language = GetSystemLanguage();
    SetLanguage(language);
    engine::Log::Info(engine::Format("根据玩家选择配置语言,语言序号：{0}，语言种类：{1}", stored, language));
}

// Works in a fixed order: set the language, store it, empty the table, reload, then load the
// scene. A missing base component or manager stops it before anything has changed.
void LocalizationComponent::ChangeLanguage(Language language) {
    if (!GameEntry::GetFrameworkComponent<BaseComponent>()) {
        engine::Log::Error(kNoBase);
        return;
    }
    LocalizationManager* manager = Manager();
    if (!manager) return;
    manager->SetLanguage(language);
    if (m_SaveLanguage) {
        // Stores what the manager now holds, not the argument. For Unspecified that is English, so
        // the next start reads back the language really in use.
        if (SettingComponent* setting = GameEntry::Setting())
            setting->SetInt(kLanguageSettingName, EnumUtility::EnumConvertToInt(manager->GetLanguage()));
        else
            engine::Log::Error("Setting component is invalid.");
    }
    engine::Log::Info(engine::Format("当前设置的语言是：{0}", manager->GetLanguage()));
    // Emptied before the load because AddRawString keeps the first value of a key, so old texts
    // would otherwise survive the switch. If the new resource is missing, the table stays empty
    // and lookups give "<NoKey>" texts.
    manager->RemoveAllRawStrings();
    LocalizationExtension::LoadDictionary(*this, kDefaultDictionaryName, false, std::any());
    // Skipped when no engine is current; the language has been changed by then all the same.
    if (engine::Engine* engine = engine::Engine::Current()) engine->GetScenes().LoadScene(1);
}

// Logs the absence in one place, so callers only have to test for null.
LocalizationManager* LocalizationComponent::Manager() const {
    LocalizationManager* manager = m_LocalizationManager.Get();
    if (!manager) engine::Log::Error(kNoManager);
    return manager;
}

// Bypasses Manager() and so logs nothing; a caller has to test for null and report it, as
// LocalizationHelperBase does.
ILocalizationManager* LocalizationComponent::GetLocalizationManager() const { return m_LocalizationManager.Get(); }

// Unspecified means that there is no manager or that no language has been set yet.
Language LocalizationComponent::GetLanguage() const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetLanguage() : Language::Unspecified;
}

void LocalizationComponent::SetLanguage(Language language) {
    if (LocalizationManager* manager = Manager()) manager->SetLanguage(language);
}

Language LocalizationComponent::GetSystemLanguage() const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetSystemLanguage() : Language::Unspecified;
}

// Zero stands for an empty table as well as for a missing manager.
int LocalizationComponent::GetDictionaryCount() const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetDictionaryCount() : 0;
}

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName) {
    LoadDictionary(dictionaryName, dictionaryAssetName, DefaultPriority, std::any());
}

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                                           const std::any& userData) {
    LoadDictionary(dictionaryName, dictionaryAssetName, DefaultPriority, userData);
}

// The other load overloads end here. An empty name or a missing manager is refused before a record
// is taken from the pool, so a record created here goes on to the release below.
void LocalizationComponent::LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                                           int priority, const std::any& userData) {
    if (dictionaryName.empty()) {
        engine::Log::Error("Dictionary name is invalid.");
        return;
    }
    LocalizationManager* manager = Manager();
    if (!manager) return;
    const std::shared_ptr<LoadDictionaryInfo> info = LoadDictionaryInfo::Create(dictionaryName, userData);
    manager->LoadDictionary(dictionaryAssetName, priority, std::any(info));
    // The load is synchronous, so the record goes back to the pool at once.
    ReferencePool::Release(info);
}

bool LocalizationComponent::ParseDictionary(const DictionaryData& data) { return ParseDictionary(data, std::any()); }

// False covers a missing manager as well as a failed parse.
bool LocalizationComponent::ParseDictionary(const DictionaryData& data, const std::any& userData) {
    LocalizationManager* manager = Manager();
    return manager && manager->ParseDictionary(data, userData);
}

// The empty string means there is no manager; a key the table lacks gives the "<NoKey>" text
// instead.
std::string LocalizationComponent::GetString(const std::string& key) const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetString(key) : std::string();
}

std::string LocalizationComponent::GetString(const std::string& key, const engine::TextArg& arg0) const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetString(key, arg0) : std::string();
}

std::string LocalizationComponent::GetString(const std::string& key, const engine::TextArg& arg0,
                                             const engine::TextArg& arg1) const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetString(key, arg0, arg1) : std::string();
}

std::string LocalizationComponent::GetString(const std::string& key, const engine::TextArg& arg0,
                                             const engine::TextArg& arg1, const engine::TextArg& arg2) const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetString(key, arg0, arg1, arg2) : std::string();
}

std::string LocalizationComponent::GetString(const std::string& key, std::span<const engine::TextArg> args) const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetString(key, args) : std::string();
}

bool LocalizationComponent::HasRawString(const std::string& key) const {
    const LocalizationManager* manager = Manager();
    return manager && manager->HasRawString(key);
}

std::string LocalizationComponent::GetRawString(const std::string& key) const {
    const LocalizationManager* manager = Manager();
    return manager ? manager->GetRawString(key) : std::string();
}

bool LocalizationComponent::RemoveRawString(const std::string& key) {
    LocalizationManager* manager = Manager();
    return manager && manager->RemoveRawString(key);
}

// The language stays as it is, so lookups give "<NoKey>" texts until a dictionary is loaded again.
void LocalizationComponent::RemoveAllRawStrings() {
    if (LocalizationManager* manager = Manager()) manager->RemoveAllRawStrings();
}

// Builds the path from the current language on each call, so a picture fetched before a language
// change has to be fetched again. Null when no engine is current.
const engine::Picture* LocalizationComponent::GetUiSprite(const std::string& assetName) const {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    return engine->GetResources().Load<engine::Picture>(AssetUtility::GetUiSpriteAsset(assetName, false, GetLanguage()));
}

}  // namespace core

#include "src/platform/AdComponent.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/core/EnumUtility.h"
#include "src/platform/NativeMsgReceiver.h"
#include "src/platform/OskelAppUtil.h"

namespace platform {

LS_REGISTER_COMPONENT(AdComponent, "platform.AdComponent") {
    t.Field("IsWhitePackage", &AdComponent::IsWhitePackage);
    t.Field("CurrentAppPlatform", &AdComponent::CurrentAppPlatform);
    t.Field("CurrentGamePlatformType", &AdComponent::CurrentGamePlatformType);
    t.Field("SimulatedRewards", &AdComponent::SimulatedRewards);
}

namespace {

constexpr const char* kFrameworkRoot = "Framework Root";

// These requests carry no arguments, hence "空".
void LogHostFailure(std::string_view method) {
    engine::Log::Warning(engine::Format("调用Android层参数为【{0}】的方法【{1}】时发生错误：{2}", "空", method,
                                        engine::HostBridge::Current().LastError()));
}

void FindOrAddReceiver(const engine::World& world) {
    const std::string& typeName = NativeMsgReceiver::StaticType().shortName;
    if (world.FindFirst<NativeMsgReceiver>()) {
        engine::Log::Info(engine::Format("已有{0},无需再次添加.", typeName));
        return;
    }
    engine::GameObject* root = engine::GameObject::Find(kFrameworkRoot);
    if (!root) {
        engine::Log::Warning(engine::Format("No {0} added: there is no active '{1}'.", typeName, kFrameworkRoot));
        return;
    }
    root->AddComponent<NativeMsgReceiver>();
    engine::Log::Info(engine::Format("添加{0}到Framework Root.", typeName));
}

}  // namespace

void AdComponent::Init() {
    engine::Log::Info(engine::Format("白包：{0}", IsWhitePackage));
    engine::Log::Info(engine::Format("模拟发送奖励：{0}", SimulatedRewards));
    engine::Log::Info(engine::Format("当前游戏发布平台：{0}", CurrentAppPlatform));
    engine::Log::Info(engine::Format("当前游戏运营平台：{0}", CurrentGamePlatformType));
    // The start-up values are read here, once and in order (the analytics key, the host's game
    // info, the screen), rather than by whichever caller happens to ask first.
    OskelAppUtil::Instance();
    FindOrAddReceiver(*GetGameObject()->GetWorld());
    appType_ = AskAppType();
    if (CurrentGamePlatformType == GamePlatform::Hw && !engine::HostBridge::Current().CallVoid("Replenishment"))
        LogHostFailure("Replenishment");
}

int AdComponent::AskAppType() {
    const std::optional<std::string> answer = engine::HostBridge::Current().CallString("GetAppType");
    if (!answer) {
        LogHostFailure("GetAppType");
        return 0;
    }
    int value = 0;
    const char* end = answer->data() + answer->size();
    const auto [ptr, ec] = std::from_chars(answer->data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

core::Language AdComponent::GetAppLanguage() {
    const std::optional<int> answer = engine::HostBridge::Current().CallInt("GetAppLanguage");
    if (!answer) {
        LogHostFailure("GetAppLanguage");
        return core::Language::Unspecified;
    }
    return core::EnumUtility::IntConvertToEnum<core::Language>(*answer);
}

}  // namespace platform

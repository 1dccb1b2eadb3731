/*
 * Routes advert, payment and quit requests to one platform object and imitates the host's answers
 * when simulation is switched on. Init has to run first, because it creates that object and finds
 * or adds the message receiver; until then the forwarding methods fall back to false, nothing or a
 * default value. Rewards and payments are reported through the receiver's success callbacks, not
 * through return values. Pay spends hot diamonds from the player archive, and a shortage leads to
 * a dialog whose OK button requests a rewarded video.
 */
#include "src/platform/AdComponent.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationComponent.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/GameEntry.h"
#include "src/data/PropData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/IPlatform.h"
#include "src/platform/PlatformAndroid.h"

namespace platform {

LS_REGISTER_COMPONENT(AdComponent, "platform.AdComponent") {
    t.Field("IsWhitePackage", &AdComponent::IsWhitePackage);
    t.Field("CurrentAppPlatform", &AdComponent::CurrentAppPlatform);
    t.Field("CurrentGamePlatformType", &AdComponent::CurrentGamePlatformType);
    t.Field("SimulatedRewards", &AdComponent::SimulatedRewards);
    t.Field("SimulatedRewardsPay", &AdComponent::SimulatedRewardsPay);
    t.Field("RewardIconEnable", &AdComponent::RewardIconEnable);
}

namespace {

constexpr const char* kFrameworkRoot = "Framework Root";
constexpr const char* kMenuRoot = "Prefab_LoginScene_UI_Root";
constexpr const char* kHotCoinArgs = "AddHotCoin";

// Looks for an existing receiver before adding one, so running Init again does not stack a second.
// The result is null, with a warning, when the framework root object cannot be found; callers have
// to cope with that.
NativeMsgReceiver* FindOrAddReceiver(const engine::World& world) {
    const std::string& typeName = NativeMsgReceiver::StaticType().shortName;
    if (NativeMsgReceiver* found = world.FindFirst<NativeMsgReceiver>()) {
        engine::Log::Info(engine::Format("已有{0},无需再次添加.", typeName));
        return found;
    }
    engine::GameObject* root = engine::GameObject::Find(kFrameworkRoot);
    if (!root) {
        engine::Log::Warning(engine::Format("No {0} added: there is no active '{1}'.", typeName, kFrameworkRoot));
        return nullptr;
    }
    NativeMsgReceiver* added = root->AddComponent<NativeMsgReceiver>();
    engine::Log::Info(engine::Format("添加{0}到Framework Root.", typeName));
    return added;
}

// The first argument as text, or an empty string for an empty list, which front() must not be
// called on.
std::string FirstText(const engine::HostArgs& args) { return args.empty() ? "" : engine::HostArgText(args.front()); }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares IPlatform;
// unique_ptr needs the complete type to delete it.
AdComponent::AdComponent() = default;
AdComponent::~AdComponent() = default;

bool AdComponent::IsNeedMuteSound() const {
    engine::Log::Info(engine::Format("NeedMute:{0}", false));
    return false;
}

// The order counts: the platform object must exist before GetAppType and Replenishment, which both
// go through it, and the receiver is in place before the host is asked for anything.
void AdComponent::Init() {
    engine::Log::Info(engine::Format("白包：{0}", IsWhitePackage));
    engine::Log::Info(engine::Format("模拟发送奖励：{0}", SimulatedRewards));
    engine::Log::Info(engine::Format("当前游戏发布平台：{0}", CurrentAppPlatform));
    engine::Log::Info(engine::Format("当前游戏运营平台：{0}", CurrentGamePlatformType));
    // Only Ios goes without an implementation; Pc gets the Android one just as Android does.
    if (CurrentAppPlatform == AppPlatform::Ios)
        CurrentGamePlatform.reset();
    else
        CurrentGamePlatform = std::make_unique<PlatformAndroid>();
    receiver_ = FindOrAddReceiver(*GetGameObject()->GetWorld());
    GetAppType();
    if (CurrentGamePlatformType == GamePlatform::Hw) Replenishment();
}

NativeMsgReceiver* AdComponent::GetNativeMsgReceiver() {
    // The receiver may have been destroyed since Init, so a dead handle triggers a new search.
    // Unlike Init, this never adds a receiver, and the result can be null.
    if (!receiver_.Usable()) {
        if (const engine::World* world = GetGameObject()->GetWorld()) receiver_ = world->FindFirst<NativeMsgReceiver>();
    }
    return receiver_.Get();
}

bool AdComponent::IsFreeApp() { return CurrentGamePlatform && CurrentGamePlatform->IsFreeApp(); }
bool AdComponent::AllowEngineQuit() { return CurrentGamePlatform && CurrentGamePlatform->AllowEngineQuit(); }

int AdComponent::GetAppType() {
    // Without a platform the previous answer stays, which is 0 if there has been none.
    if (CurrentGamePlatform) appType_ = CurrentGamePlatform->GetAppType({});
    return appType_;
}

bool AdComponent::ShowRewardedVideoAd(const engine::HostArgs& args) {
    // The real request goes out even under simulation, and its answer is what the caller gets. The
    // simulated success is an extra message to the receiver, delivered before this method returns.
    const bool shown = CurrentGamePlatform && CurrentGamePlatform->ShowRewardedVideoAd(args);
    if (SimulatedRewards) {
        if (NativeMsgReceiver* receiver = GetNativeMsgReceiver()) receiver->OnRewardedVideoAdSuccess(FirstText(args));
    }
    return shown;
}

bool AdComponent::ShowBannerAd(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->ShowBannerAd(args);
}
void AdComponent::HideBannerAd(const engine::HostArgs& args) {
    if (CurrentGamePlatform) CurrentGamePlatform->HideBannerAd(args);
}
bool AdComponent::ShowInterstitialAd(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->ShowInterstitialAd(args);
}
bool AdComponent::ShowInterstitialVideoAd(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->ShowInterstitialVideoAd(args);
}
bool AdComponent::ShowNativeAd(const engine::HostArgs& args) {
    // Counted before the platform check, so requests that go nowhere are included.
    ++nativeAdRequests_;
    return CurrentGamePlatform && CurrentGamePlatform->ShowNativeAd(args);
}
bool AdComponent::ShowNativeIconAd(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->ShowNativeIconAd(args);
}
bool AdComponent::ShowFullScreenAd(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->ShowFullScreenAd(args);
}
bool AdComponent::Replenishment() { return CurrentGamePlatform && CurrentGamePlatform->Replenishment({}); }
bool AdComponent::MoreWonderful(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->MoreWonderful(args);
}
bool AdComponent::ContactCustomerService(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->ContactCustomerService(args);
}
bool AdComponent::PrivacyPolicy(const engine::HostArgs& args) {
    return CurrentGamePlatform && CurrentGamePlatform->PrivacyPolicy(args);
}

core::Language AdComponent::GetAppLanguage() {
    return CurrentGamePlatform ? CurrentGamePlatform->GetAppLanguage({}) : core::Language::Unspecified;
}

bool AdComponent::Quit() {
    if (!CurrentGamePlatform) return false;
    const core::LocalizationComponent* localization = core::GameEntry::Localization();
    // The language travels as its enum number; 0 stands in when there is no localization
    // component.
    const int language = localization ? static_cast<int>(localization->GetLanguage()) : 0;
    return CurrentGamePlatform->Quit({language});
}

// Each call asks the platform again and refreshes the cached type; GetCachedAppType reads the
// value without a call.
bool AdComponent::IsSea() { return GetAppType() == -1; }
bool AdComponent::IsOverseas() { return GetAppType() == -1; }

// The marker text is the first argument, so under SimulatedRewards it is also what the receiver
// gets as the rewarded item.
void AdComponent::ShowAddHotCoinReward(engine::GameObject*) { ShowRewardedVideoAd({std::string(kHotCoinArgs)}); }

// Every branch returns true, so the result does not tell a caller whether anything was bought; a
// completed purchase shows only in the receiver's OnPaySuccess. Simulation is tested first and
// skips the id check, the archive and the spending.
bool AdComponent::Pay(int money, const engine::HostArgs& args) {
    NativeMsgReceiver* receiver = GetNativeMsgReceiver();
    if (SimulatedRewardsPay) {
        if (receiver != nullptr) receiver->OnPaySuccess(FirstText(args));
        return true;
    }
    // An empty list is mapped to the text "null", so one comparison rejects both a missing id and
    // a literal "null".
    const std::string payId = args.empty() ? "null" : FirstText(args);
    if (payId == "null") {
        engine::Log::Warning("PayId is invalid.");
        return true;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    // Has to come before PlayerArchive is dereferenced below; without a loaded archive there is no
    // balance to check, and the purchase ends here with a warning.
    if (!core::ArchiveLoaded(helper, "Pay", core::ArchivePart::Player, engine::LogLevel::Warning,
                             ", the purchase of " + payId + " is not settled"))
        return true;
    // A balance equal to the price is enough: with 60 diamonds a price of 60 goes through and a
    // price of 61 opens the dialog.
    if (helper.PlayerArchive->HotDiamond() < money) {
        engine::Log::Warning(engine::Format("炙热币不足{0}，弹窗提示充值", money));
        ShowHotCoinShortDialog();
        return true;
    }
    // The diamonds are taken before success is reported, so whatever the receiver does in response
    // already sees the reduced balance.
    helper.LostReward(data::PropData::PropIDHotDiamond, money, core::ObtainMethodType::CoinBuy);
    if (receiver != nullptr)
        receiver->OnPaySuccess(payId);
    else
        engine::Log::Warning("Pay: there is no native-message receiver, the payment of " + payId + " is not reported.");
    return true;
}

void AdComponent::ShowHotCoinShortDialog() {
    frontend::ConfirmDialog* dialog = nullptr;
    const engine::World& world = *GetGameObject()->GetWorld();
    // The menu root object decides whose dialog is used: the entry controller's when it is
    // present, otherwise the battle controller's. If neither supplies one, the shortage has only
    // its log line.
    if (engine::GameObject::Find(kMenuRoot) != nullptr) {
        if (const auto* menu = world.FindFirst<frontend::EntryUIController>()) dialog = menu->GetConfirmDialog();
    } else if (const auto* battle = world.FindFirst<battle_ui::BattleUIController>()) {
        dialog = battle->GetConfirmDialog();
    }
    if (dialog == nullptr) return;
    // The click can come after this component is gone, so the callback holds a handle and checks
    // it instead of capturing this.
    const engine::Handle<AdComponent> self(this);
    dialog->OnOkBtnClick = [self](engine::GameObject* go) {
        if (AdComponent* ad = self.Get()) ad->ShowAddHotCoinReward(go);
    };
    dialog->EnterShow("", core::LocalizationUtility::GetValue4("TIP_HOT_COIN_SHORT_CONFIRM"), true, true, true);
}

}  // namespace platform

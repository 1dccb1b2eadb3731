#pragma once
// The game's door to the host activity: device and distribution facts, purchases, quitting.
//
// Rules:
// - One live bridge: the first OskelAppUtil set up on the start scene. A later one logs
//   "跳过二次实例化！OskelAppUtil" and stays inert; Instance() is replaced only once the first
//   one's object no longer exists.
// - At set-up it makes a GameInfoAndroid, hands it the analytics key (never logged), and
//   copies the host facts into the facade (version, channel, operator, flags, screen metrics).
// - The queries are static and forward to the live bridge's GameInfo; before a bridge is set
//   up (services run on their own, as in their tests) they get the same fixed answers from a
//   stand-in GameInfoAndroid.
// - A purchase is settled within CallPay, in hot diamonds (see OskelAppUtilPay.cpp).
// - Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/platform/GameInfoBase.h"
#include "src/platform/PayResType.h"

namespace data {
class PayData;
class RewardData;
}

namespace platform {

class JavaPayData;

/// The host bridge.
class OskelAppUtil : public engine::Behaviour {
    LS_COMPONENT(OskelAppUtil, engine::Behaviour)
public:
    using PayStateChangedDelegate = engine::Event<std::string, PayResType>;
    using ExchangeDoneDelegate = engine::Event<bool, std::string, std::vector<data::RewardData>>;

    /// The live bridge, or null before one is set up.
    static OskelAppUtil* Instance();
    /// Forgets the live bridge and the stand-in host information (tests only).
    static void ResetForTests();

    /// The host information; made when the bridge is set up.
    std::unique_ptr<GameInfoBase> GameInfo;
    /// A purchase is in progress.
    bool IsPaying = false;
    /// Raised once for every pay result (pay id, result).
    PayStateChangedDelegate OnPayStateChanged;
    /// The redeem panel listens while it exists; the bridge never raises it.
    ExchangeDoneDelegate OnExchangeDone;

    // --- queries, forwarded to the host information in force ---
    static int GetVersionCode();
    static std::string GetVersionName();
    static bool GetSupportAbout();
    static std::string GetCountry();
    static std::string GetLang();
    static std::string GetSDKID();
    static std::string GetSDKID3rd();
    static std::vector<std::string> GetSDKIDs();
    static bool GetSupport10Penny();
    static bool GetSupport3rdPay();
    static bool GetSupportMoreGame();
    static bool GetSupportAppStorePrice();
    static std::string GetChannelId();
    static std::string GetOperatorType();
    /// The application identifier of the install-source count.
    static std::string GetIdfa();
    /// 0: the back key opens the exit dialog.
    static int GetExitType();
    /// True when the channel id is exactly "SP002".
    static bool IsUnicomChannel();
    static void SaveSwitchPayType(SwitchPayType type);
    static void MoreGame();
    static void ShowAd(int place);
    /// Quits through the host information (at once on Android).
    static void Exit();
    /// Logs "ChangeStateExit(" + reason + ")" and quits.
    static void ChangeStateExit(const std::string& reason);

    // --- purchases (OskelAppUtilPay.cpp) ---
    /// Starts a purchase of `payId`; `isExtPay` for items a poster marks as external pay. The
    /// request is settled, and its result raised, before the call returns; a pay id without
    /// billing item is answered with Fail. Refused (logged) while IsPaying is set.
    void CallPay(const std::string& payId, bool isExtPay);
    void CallPay(const std::string& payId) { CallPay(payId, false); }
    void CallPayDefault(const std::string& payId) { CallPay(payId, false); }
    /// Takes a pay result record as JSON text: books a success once, only for the purchase being
    /// settled, and raises OnPayStateChanged.
    void ChangeStatePay(const std::string& jsonData);
    /// Completes a result record from its billing item and the device: currency code (the
    /// item's, else "CNY"), price, device id and advertising id.
    static void CompletePayRecord(JavaPayData& record, const data::PayData& item);
    /// The pay id of the purchase being settled; empty outside CallPay.
    const std::string& SettlingPayId() const { return settlingPayId_; }

    // --- start-up steps ---
    /// Hands the analytics key to the host information.
    void InitStatisticalCode(const std::string& code);
    /// Copies the host facts into the facade and follows the cloud payment type.
    void InitGameInfo();
    /// Passes the payment type of the cloud record in force on to the host information.
    void OnCloudPayTypeChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static GameInfoBase& Info();

    std::string settlingPayId_;

    static engine::Handle<OskelAppUtil> m_Instance;
};

}  // namespace platform

/*
 * Turns a screen's wish into a numbered service request and brings the answer back to a component
 * on the requester's game object. Requests go through Send, which gives HttpActionMgr two
 * callbacks leading to OnHttpReply and OnHttpTimeout. Replies are dispatched by the action number
 * in their body, failures by the request number kept in the sender. A reply handler returns true
 * once it has dealt with the reply; false makes OnHttpReply report a failure, so a handler must
 * not inform its owner and then return false. Ranking replies also update a cache in Prefs, and
 * redeem replies write records into the player archive.
 */
#include "src/platform/NetActionUtil.h"

#include <charconv>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility1.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/HttpActionItem.h"
#include "src/platform/HttpActionMgr.h"
#include "src/platform/HttpRedeemData.h"
#include "src/platform/HttpServerADData.h"
#include "src/platform/JavaPayData.h"
#include "src/platform/NetTimeChecker.h"
#include "src/platform/OskelAppUtil.h"
#include "src/platform/WidgetGifADBtn.h"
#include "src/rewards/PanelRanking.h"
#include "src/rewards/PanelRedeem.h"

namespace platform {

LS_REGISTER_COMPONENT(NetActionUtil, "platform.NetActionUtil") {}

// A handle rather than a raw pointer, so Instance() can give null after the registered component
// is gone, and a later Awake can then take its place.
engine::Handle<NetActionUtil> NetActionUtil::m_Instance;

namespace {

// Made here, not received: OnRedeemReply shows it where a service code would stand when a
// once-only code was already drawn or occurs twice in one reply.
constexpr int kRedeemUsedCode = -1999;

// The number of a text, or `fallback` when it is none.
int ParseInt(const std::string& text, int fallback) {
    // The whole text must be one number in int range. "12" gives 12, while "12a" stops before the
    // end, "+5" is no number to from_chars and a value too large for int sets ec, so these three
    // give the fallback.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() ? value : fallback;
}

// Finds the component that takes the result on the owner's game object, so the owner may be any
// component beside it. Replies can arrive after a screen has closed; an owner that is null or
// about to be destroyed gives null, and callers then treat the target as gone.
template <class T>
T* OwnerComponent(engine::Component* owner) {
    if (owner == nullptr || owner->IsPendingDestroy()) return nullptr;
    return owner->GetGameObject()->GetComponent<T>();
}

engine::Prefs* Store() {
    engine::Engine* eng = engine::Engine::Current();
    return eng ? &eng->GetPrefs() : nullptr;
}

std::string PlatformId() {
    const archive::GlobalCloudArchive* cloud = archive::GlobalCloudArchive::Instance();
    return cloud != nullptr ? cloud->GetPlatformId() : std::string();
}

std::string DeviceId() {
    const AnalyseUtil* analytics = AnalyseUtil::Instance();
    return analytics != nullptr ? analytics->Args() : std::string();
}

// The weapon id and level of a weapon archive; both 0 without one.
void GetWeaponIdAndLevel(const archive::WeaponDataArchive* weapon, int& id, int& level) {
    id = weapon != nullptr ? ParseInt(weapon->WeaponID, 0) : 0;
    level = weapon != nullptr ? weapon->Level : 0;
}

// An empty slot id, an unknown mercenary and one without a weapon all end in zeros, so the out
// parameters are set on every path and the ranking entry carries no leftovers. The id is looked up
// quietly because a miss is an ordinary case here.
void GetMercRankInfo(const archive::PlayerArchive& player, const std::string& seqId, int& id, int& level,
                     int& weaponId, int& weaponLevel) {
    const auto merc = seqId.empty() ? nullptr : player.GetMercDataArchive(seqId, core::OnMiss::Quiet);
    id = merc != nullptr ? ParseInt(merc->MercID, 0) : 0;
    level = merc != nullptr ? merc->Level : 0;
    GetWeaponIdAndLevel(merc != nullptr ? merc->GetWeaponDataEquip() : nullptr, weaponId, weaponLevel);
}

// The fallback 0 differs from 200, the one code the handlers take as success, so a reply without a
// code counts as refused.
int CodeOf(const nlohmann::json& reply) { return core::Utility1::GetValue(reply, "code", 0); }

}  // namespace

NetActionUtil* NetActionUtil::Instance() { return m_Instance.Get(); }

void NetActionUtil::Awake() {
    // The second test lets the registered instance pass if it gets here again; a different live
    // one keeps its place. Requests sent through an unregistered instance would still answer to
    // that instance, since Send captures its own handle.
    if (m_Instance.Alive() && m_Instance.Get() != this) {
        engine::Log::Info("跳过二次实例化！NetActionUtil");
        return;
    }
    engine::Log::Info("实例化 NetActionUtil");
    m_Instance = this;
}

// Common path of the requests. Without a manager nothing is queued and neither callback will run,
// so the false result is the caller's sole sign that no answer is coming.
bool NetActionUtil::Send(engine::Component* owner, int actionCode, const nlohmann::ordered_json* payload) {
    HttpActionMgr* mgr = HttpActionMgr::Instance();
    if (mgr == nullptr) {
        engine::Log::Warning("No game-service manager: request " + std::to_string(actionCode) + " is not sent.");
        return false;
    }
    // The callbacks run later, perhaps after this component is destroyed. They hold a handle and
    // check it at that moment; capturing this directly would leave them with a dangling pointer.
    const engine::Handle<NetActionUtil> self(this);
    return mgr->SendData(
        owner, actionCode, payload,
        [self](HttpActionItem& sender, const engine::WebRequest* request, bool isSuccess) {
            if (NetActionUtil* net = self.Get()) net->OnHttpReply(sender, request, isSuccess);
        },
        RequestTimeout,
        [self](HttpActionItem& sender) {
            if (NetActionUtil* net = self.Get()) net->OnHttpTimeout(sender);
        });
}

bool NetActionUtil::GetServerTime(engine::Component* owner) { return Send(owner, 5002, nullptr); }

bool NetActionUtil::GetRankingAll(engine::Component* owner) {
    engine::Log::Info("获取所有排行榜数据");
    return GetRankGlobal(owner, 5101);
}

bool NetActionUtil::GetRankingTop(engine::Component* owner) {
    engine::Log::Info("获取全球排行榜数据");
    return GetRankGlobal(owner, 5103);
}

bool NetActionUtil::GetRankingUser(engine::Component* owner) {
    engine::Log::Info("获取玩家排行榜数据");
    return GetRankGlobal(owner, 5105);
}

// The account is checked before anything is sent, as a ranking entry cannot be matched to a player
// without it. No sender exists yet at this point, so the panel is told directly instead of through
// OnHttpFailed.
bool NetActionUtil::GetRankGlobal(engine::Component* owner, int actionCode) {
    if (PlatformId().empty()) {
        OnRankingFailed(owner, NetworkErrorType::Network_error_account_null);
        return false;
    }
    const nlohmann::ordered_json payload = GetRankUserData().ToJson();
    return Send(owner, actionCode, &payload);
}

// Builds the entry from the archive as it is now. With no player or role loaded it returns early
// with just account, device and version filled in, so callers get a usable object in each case.
HttpUserData NetActionUtil::GetRankUserData() const {
    HttpUserData user;
    user.userAccount = PlatformId();
    user.deviceId = DeviceId();
    user.version = core::GameHelper::VersionCode;
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    if (player == nullptr || player->RoleData() == nullptr) return user;
    archive::RoleDataArchive& role = *player->RoleData();
    user.nickName = role.NickName;
    user.power = role.TotalData().TeamPower;
    user.country = ParseInt(role.RegionCode, 0);
    user.vip = player->RoleVipData() != nullptr ? player->RoleVipData()->Level : 0;
    user.kill = role.Kill;
    user.headShot = role.HeadShot;
    user.killZombie = role.KillZombie;
    user.roleLevel = role.RoleLevel;
    // A skin id that is no plain number is sent as 70004, unlike the other parsed fields, which
    // fall back to 0.
    user.skinId = ParseInt(player->SkinID(), 70004);
    const auto weapon = [&](const std::string& seqId) {
        return seqId.empty() ? nullptr : player->GetWeaponDataArchiveById(seqId);
    };
    // The lambda returns its result by value, and that temporary lives until the end of the full
    // statement. The raw pointer from get() is therefore valid during the call, but must not be
    // stored beyond it.
    GetWeaponIdAndLevel(weapon(player->WeaponSeqID1()).get(), user.roleWeaponId1, user.roleWeaponLevel1);
    GetWeaponIdAndLevel(weapon(player->WeaponSeqID2()).get(), user.roleWeaponId2, user.roleWeaponLevel2);
    GetMercRankInfo(*player, player->MercSeqID1(), user.merc1Id, user.merc1Level, user.merc1WeaponId,
                    user.merc1WeaponLevel);
    GetMercRankInfo(*player, player->MercSeqID2(), user.merc2Id, user.merc2Level, user.merc2WeaponId,
                    user.merc2WeaponLevel);
    GetMercRankInfo(*player, player->MercSeqID3(), user.merc3Id, user.merc3Level, user.merc3WeaponId,
                    user.merc3WeaponLevel);
    return user;
}

bool NetActionUtil::GetRedeem(engine::Component* owner, const std::string& code) {
    HttpRedeemData request;
    request.code = code;
    request.userVersion = core::GameHelper::VersionCode;
    request.userId = PlatformId();
    request.skipCheckPub = 0;
    const nlohmann::ordered_json payload = request.ToJson();
    return Send(owner, 5000, &payload);
}

bool NetActionUtil::PostChannelCount(engine::Component*) {
    const std::string deviceId = DeviceId();
    const std::string idfa = OskelAppUtil::GetIdfa();
    const engine::Prefs* store = Store();
    if (store != nullptr && store->GetInt(CHANNEL_COUNT_PREFS_KEY, 0) > 0) {
        engine::Log::Info("来源统计已经完成. uid=" + deviceId + " idfa=" + idfa);
        return false;
    }
    if (deviceId.empty() && idfa.empty()) {
        engine::Log::Info("设备信息为空，无法注册账号信息！");
        return false;
    }
    return true;
}

bool NetActionUtil::PostOrderPay(engine::Component*, const JavaPayData& payResult, int) {
    return !(payResult.deviceId.empty() && payResult.idfa.empty());
}

bool NetActionUtil::IsSendingAction(int actionCode) {
    HttpActionMgr* mgr = HttpActionMgr::Instance();
    return mgr != nullptr && mgr->IsActionValid(actionCode);
}

void NetActionUtil::RemoveAction(engine::Component* owner) {
    if (HttpActionMgr* mgr = HttpActionMgr::Instance()) mgr->RemoveAction(owner);
}

// --- replies ---

void NetActionUtil::OnHttpReply(HttpActionItem& sender, const engine::WebRequest* request, bool isSuccess) {
    // A transport failure has no body worth reading, so it goes straight to the failure path,
    // where the request number decides who hears of it.
    if (!isSuccess || request == nullptr) {
        OnHttpFailed(sender, NetworkErrorType::Network_error_unknown);
        return;
    }
    const std::optional<nlohmann::json> reply = engine::ParseObject(request->Text());
    if (!reply) {
        engine::Log::Warning("Game-service reply to " + std::to_string(sender.CurActionCode()) + " is no JSON object.");
        OnHttpFailed(sender, NetworkErrorType::Network_error_unknown);
        return;
    }
    engine::Component* owner = sender.CurSendOwner();
    bool answered = false;
    // The expected reply number is the request number plus one: 5000 is answered by 5001, 5002 by
    // 5003 and 5101 by 5102. A missing or unknown number leaves answered false and ends as a
    // failure. When adding an action, add its reply here and, if its owner must hear of errors,
    // its request number in OnHttpFailed.
    switch (core::Utility1::GetValue(*reply, "action", 0)) {
        case 5001: answered = OnRedeemReply(owner, *reply); break;
        case 5003: answered = OnServerTimeReply(owner, *reply); break;
        case 5102:
        case 5104:
        case 5106: answered = OnRankingReply(owner, *reply); break;
        case 7001: answered = OnServerAdReply(owner, *reply); break;
        case 6501: answered = OnChannelCountReply(owner, *reply); break;
        default: break;
    }
    if (!answered) OnHttpFailed(sender, NetworkErrorType::Network_error_unknown);
}

void NetActionUtil::OnHttpTimeout(HttpActionItem& sender) {
    engine::Log::Info("网络请求超时退出！");
    OnHttpFailed(sender, NetworkErrorType::Network_error_timeout);
}

void NetActionUtil::OnHttpFailed(HttpActionItem& sender, NetworkErrorType error) {
    engine::Component* owner = sender.CurSendOwner();
    // These are request numbers, not reply numbers, because a time-out or an unreadable body has
    // no action to go by. A failed 7001 or 6501 reply therefore ends here without any call to its
    // owner.
    switch (sender.CurActionCode()) {
        case 5101:
        case 5103:
        case 5105: OnRankingFailed(owner, error); break;
        case 5002: OnServerTimeFailed(owner, error); break;
        case 5000: OnRedeemFailed(owner, error); break;
        default: break;
    }
}

void NetActionUtil::OnServerTimeFailed(engine::Component* owner, NetworkErrorType error) {
    if (NetTimeChecker* checker = OwnerComponent<NetTimeChecker>(owner)) checker->OnHttpError(error);
}

void NetActionUtil::OnRankingFailed(engine::Component* owner, NetworkErrorType error) {
    if (rewards::PanelRanking* panel = OwnerComponent<rewards::PanelRanking>(owner)) panel->OnHttpError(error);
}

void NetActionUtil::OnRedeemFailed(engine::Component* owner, NetworkErrorType error) {
    if (rewards::PanelRedeem* panel = OwnerComponent<rewards::PanelRedeem>(owner)) panel->OnHttpError(error);
}

// Accepts the time as a JSON integer or as text, and calls the checker once the value is fully
// read. Each refusal returns false before that call, so the checker hears either OnHttpDone or
// OnHttpError, not both.
bool NetActionUtil::OnServerTimeReply(engine::Component* owner, const nlohmann::json& reply) {
    NetTimeChecker* checker = OwnerComponent<NetTimeChecker>(owner);
    const auto msg = reply.find("msg");
    if (checker == nullptr || CodeOf(reply) != 200 || msg == reply.end()) return false;
    long long seconds = 0;
    // This test must come before is_number_integer, which is also true for unsigned values and
    // would let one above the signed range through to the signed conversion. Fractions such as 5.5
    // match none of the branches and are refused.
    if (msg->is_number_unsigned()) {
        // Above the signed range it would wrap; the checker's window refuses the rest.
        const auto value = msg->get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        seconds = static_cast<long long>(value);
    } else if (msg->is_number_integer()) {
        seconds = msg->get<long long>();
    } else if (msg->is_string()) {
        const std::string& text = msg->get_ref<const std::string&>();
        // The number must fill the text: "1700000000" is taken, whereas a trailing blank or
        // letter, or a value too large for long long, is refused.
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return false;
    } else {
        return false;
    }
    checker->OnHttpDone(seconds);
    return true;
}

// Merges the received lists into the cached ones, stores the result and shows it. A reply with
// another code or without a msg still goes to the panel through OnHttpDone and returns true;
// returning false there would make the panel hear OnHttpError as well.
bool NetActionUtil::OnRankingReply(engine::Component* owner, const nlohmann::json& reply) {
    engine::Log::Info("得到网络排行返回");
    rewards::PanelRanking* panel = OwnerComponent<rewards::PanelRanking>(owner);
    if (panel == nullptr) return false;
    const int code = CodeOf(reply);
    const auto msg = reply.find("msg");
    if (code != 200 || msg == reply.end() || msg->is_null()) {
        panel->OnHttpDone(false, code, {});
        return true;
    }
    if (!msg->is_array()) return false;
    std::vector<HttpRankingData> fresh;
    for (const nlohmann::json& element : *msg) {
        // One element that is no object rejects the whole reply. This happens before the cache is
        // read or written, so the stored lists stay as they were.
        if (!element.is_object()) return false;
        fresh.emplace_back().LoadData(element);
    }
    engine::Log::Info("得到网络排行数据" + std::to_string(fresh.size()));
    const std::vector<HttpRankingData> cached = ReadRank();
    engine::Log::Info("得到本地缓存排行数据" + std::to_string(cached.size()));

    std::vector<HttpRankingData> merged;
    // Marks the received lists already placed, so that none is added twice. Cached lists keep
    // their position and are replaced where rankType and sectionType both match; unmatched
    // received ones follow at the end. With cached (1,1), (1,2) and received (1,2), (2,1), the
    // result is the old (1,1), the new (1,2), then the new (2,1).
    std::vector<bool> taken(fresh.size(), false);
    for (const HttpRankingData& old : cached) {
        bool replaced = false;
        for (std::size_t i = 0; i < fresh.size() && !replaced; ++i) {
            if (taken[i] || fresh[i].rankType != old.rankType || fresh[i].sectionType != old.sectionType) continue;
            merged.push_back(fresh[i]);
            taken[i] = true;
            replaced = true;
        }
        if (!replaced) merged.push_back(old);
    }
    for (std::size_t i = 0; i < fresh.size(); ++i)
        if (!taken[i]) merged.push_back(fresh[i]);
    engine::Log::Info("得到最终排行数据" + std::to_string(merged.size()));
    SaveRankCache(merged);
    panel->OnHttpDone(true, 200, merged);
    return true;
}

// Works in three passes: read the elements, check the once-only codes, then write records and
// collect rewards. Keep them apart, since marking a record during the check would leave a code
// used up without a reward if a later element were refused.
bool NetActionUtil::OnRedeemReply(engine::Component* owner, const nlohmann::json& reply) {
    rewards::PanelRedeem* panel = OwnerComponent<rewards::PanelRedeem>(owner);
    if (panel == nullptr) return false;
    const std::string error = core::LocalizationUtility::GetValue4("TIP_REDEEM_ERROR") + " code: ";
    const int code = CodeOf(reply);
    if (code != 200) {
        panel->OnHttpDone(false, error + std::to_string(code), {});
        return true;
    }
    const auto msg = reply.find("msg");
    if (msg == reply.end() || !msg->is_array()) return false;
    // Every element is read before anything is stored: the reply applies whole or not at all.
    std::vector<HttpRedeemData> elements;
    for (const nlohmann::json& element : *msg) {
        if (!element.is_object()) return false;
        elements.emplace_back().LoadData(element);
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto& player = helper.PlayerArchive;
    std::set<std::string> onceOnly;
    for (const HttpRedeemData& e : elements) {
        // Elements with a positive redeemStatus are skipped here and in the reward pass. Of the
        // rest, just redeemType 0 is limited to one draw; other types leave no record in the
        // archive.
        if (e.redeemStatus > 0 || e.redeemType != 0) continue;
        const auto record = player != nullptr ? player->FindRedeemDataArchive(e.code) : nullptr;
        // The set catches what the archive cannot know yet: the same code twice in one reply. For
        // two open elements "A" of type 0 without a record, the first insert succeeds, the second
        // fails, and the panel gets the used code with an empty reward list.
        if ((record != nullptr && record->IsDrawDone) || !onceOnly.insert(e.code).second) {
            panel->OnHttpDone(false, error + std::to_string(kRedeemUsedCode), {});
            return true;
        }
    }
    std::vector<data::RewardData> rewards;
    const std::string today = helper.RoleCachedNetTime().ToDateText();
    for (const HttpRedeemData& e : elements) {
        if (e.redeemStatus > 0) continue;
        if (e.redeemType == 0 && player != nullptr) {
            // An existing record that was not drawn is reused and marked; otherwise a new one is
            // put into the archive under the code. IsDrawDone is what the check above finds when
            // the code comes again.
            std::shared_ptr<archive::RedeemDataArchive> record = player->FindRedeemDataArchive(e.code);
            if (record == nullptr) {
                record = std::make_shared<archive::RedeemDataArchive>();
                record->SetData(e.code);
                player->RedeemDatas().Set(e.code, record);
            }
            record->IsDrawDone = true;
            record->DrawTime = today;
        }
        // The two arrays run in parallel, so entry k of one belongs to entry k of the other:
        // propId3 is paired with propNum3. Keep their order equal when changing either. Unused
        // slots are passed on to FillReward too.
        const std::string* ids[] = {&e.propId1, &e.propId2, &e.propId3, &e.propId4, &e.propId5, &e.propId6};
        const int amounts[] = {e.propNum1, e.propNum2, e.propNum3, e.propNum4, e.propNum5, e.propNum6};
        for (int k = 0; k < 6; ++k) panel->FillReward(rewards, *ids[k], amounts[k]);
    }
    panel->OnHttpDone(true, core::LocalizationUtility::GetValue4("TIP_REDEEM_OK"), rewards);
    return true;
}

bool NetActionUtil::OnServerAdReply(engine::Component* owner, const nlohmann::json& reply) {
    WidgetGifADBtn* widget = OwnerComponent<WidgetGifADBtn>(owner);
    const auto msg = reply.find("msg");
    if (widget == nullptr || CodeOf(reply) != 200 || msg == reply.end() || !msg->is_array()) return false;
    std::vector<HttpServerADData> ads;
    for (const nlohmann::json& element : *msg) {
        if (!element.is_object()) return false;
        ads.emplace_back().ParseServerAd(element);
    }
    // The widget receives its list before the event is raised, so a listener that asks the widget
    // finds the new adverts. Both happen after the whole array was read; a bad element changes
    // nothing.
    widget->OnHttpDone(ads);
    OnServerADChanged.Raise();
    return true;
}

bool NetActionUtil::OnChannelCountReply(engine::Component* owner, const nlohmann::json& reply) {
    if (owner == nullptr || CodeOf(reply) != 200) return false;
    // PostChannelCount reads this flag and answers false from then on. Save is called at once so
    // that the mark does not wait for some later write of the store.
    if (engine::Prefs* store = Store()) {
        store->SetInt(CHANNEL_COUNT_PREFS_KEY, 1);
        store->Save();
    }
    return true;
}

// --- the ranking cache ---

std::vector<HttpRankingData> NetActionUtil::ReadRank() const {
    const core::GlobalSetting* switches = core::GlobalSetting::Instance();
    if (switches != nullptr && switches->DisableRankCache) {
        engine::Log::Info("禁止缓存排行榜数据到本地！");
        return {};
    }
    // A missing, unreadable or non-array text gives an empty list, so the next ranking reply
    // simply builds the cache anew. Elements that are no objects are skipped one by one, more
    // lenient than OnRankingReply, where one of them rejects the reply.
    const engine::Prefs* store = Store();
    const std::string text = store != nullptr ? store->GetString(RANK_PREFS_KEY, "") : std::string();
    const std::optional<nlohmann::json> cache = text.empty() ? std::nullopt : engine::ParseJson(text);
    std::vector<HttpRankingData> lists;
    if (!cache || !cache->is_array()) return lists;
    for (const nlohmann::json& element : *cache)
        if (element.is_object()) lists.emplace_back().LoadData(element);
    return lists;
}

// Replaces the stored text as a whole, so callers must pass the full merged list; passing just the
// new lists would drop the others from the cache.
void NetActionUtil::SaveRankCache(const std::vector<HttpRankingData>& lists) {
    engine::Prefs* store = Store();
    if (store == nullptr) return;
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const HttpRankingData& list : lists) array.push_back(list.ToJson());
    store->SetString(RANK_PREFS_KEY, engine::DumpJson(array));
    store->Save();
}

// The result points into the given vector. It is valid while that vector lives unchanged, so do
// not pass the temporary returned by ReadRank() and keep the pointer.
const HttpRankingData* NetActionUtil::FindRankEntry(const std::vector<HttpRankingData>& lists,
                                                    const HttpRankingData& entry) {
    for (const HttpRankingData& list : lists)
        if (list.rankType == entry.rankType && list.sectionType == entry.sectionType) return &list;
    return nullptr;
}

std::string NetActionUtil::StripQuotes(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash goes only together with a quote right after it; other backslashes stay. The
        // text a\"b"c becomes abc: the pair is dropped here and the lone quote by the erase below.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
            continue;
        }
        out += text[i];
    }
    std::erase(out, '"');
    return out;
}

}  // namespace platform

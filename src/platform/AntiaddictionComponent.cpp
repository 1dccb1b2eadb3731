/*
 * Checks a player's age through a web service and limits the play time of minors. Start reads the
 * stored state: an adult goes on to the game, a minor has play time polled, an unverified player
 * sees the form. VerifiedIdentity sends name and number, OnVerifyReply checks the answer, and
 * Classify stores the result and starts polling for a minor. Outcomes leave as events for others
 * to act on. The web requests share requests_, and polling depends on m_IdentityNum being set
 * before it starts.
 */
#include "src/platform/AntiaddictionComponent.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEventSystem.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/ReferencePool.h"
#include "src/core/Utility1.h"
#include "src/platform/NetImageUtil.h"
#include "src/platform/VerifiedEvents.h"
#include "src/platform/VerifiedPanel.h"

namespace platform {

LS_REGISTER_COMPONENT(AntiaddictionComponent, "platform.AntiaddictionComponent") {
    t.Field("TestMode", &AntiaddictionComponent::TestMode);
    t.Field("ClearDataRuntime", &AntiaddictionComponent::ClearDataRuntime);
    t.Field("SplashTime", &AntiaddictionComponent::SplashTime);
    t.Field("splashCanvas", &AntiaddictionComponent::splashCanvas);
    t.Field("loadingPanel", &AntiaddictionComponent::loadingPanel);
    t.Field("loadingLabel", &AntiaddictionComponent::loadingLabel);
    t.Field("debugCanvas", &AntiaddictionComponent::debugCanvas);
    t.Field("debugText", &AntiaddictionComponent::debugText);
}

namespace {

constexpr const char* kLoadingText = "加载中......";

// Null when no engine is running; each user has to check for it.
engine::Prefs* Store() {
    engine::Engine* eng = engine::Engine::Current();
    return eng != nullptr ? &eng->GetPrefs() : nullptr;
}

// An unset key and a missing engine both give an empty string, which callers treat as not
// configured.
std::string Setting(const char* key) {
    engine::Engine* eng = engine::Engine::Current();
    return eng != nullptr ? eng->GetSettings().GetString(key, "") : std::string();
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Days since 1970-01-01 of a civil date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no later month.
    y -= m <= 2;
    // Integer division truncates toward zero; subtracting 399 first makes negative years round
    // down, so year -1 lands in era -1.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: March 1 gives 0. For m above 2 the -3 is converted to unsigned
    // and wraps, but the sum wraps back to the right small number.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 shifts the zero point to 1970-01-01. Traced for that date: year 1969, era 4, yoe 369,
    // doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

void AntiaddictionComponent::Awake() {
    // The check is off unless the settings turn it on. This has to happen before Start, which
    // branches on Enable.
    if (engine::Engine* eng = engine::Engine::Current())
        Enable = eng->GetSettings().GetBool("antiaddictionEnable", false);
}

// With the check disabled the splash is hidden and the scene loaded straight away, and no identity
// state is read.
void AntiaddictionComponent::Start() {
    if (!Enable) {
        SplashTime = 0;
        SetShown(splashCanvas, false);
        LoadScene();
        SetShown(debugCanvas, false);
        return;
    }
    // The stored data must go before CheckVerifiedState reads it, otherwise the old state would
    // still apply in this run.
    if (ClearDataRuntime) {
        DeleteKey();
        engine::Log::Info("清空实名认证数据成功");
        WriteDebug("清空实名认证数据成功");
    }
    if (TestMode) {
        // Set before SplashTime is copied into splashLeft_ below, so test mode really shortens the
        // splash.
        SplashTime = 1;
        SetShown(debugCanvas, true);
    }
    SetShown(splashCanvas, true);
    CheckVerifiedState();
    if (engine::ui::Label* text = debugText.Get()) text->GetGameObject()->SetActive(TestMode);
    splashLeft_ = SplashTime;
    // Zero makes the first Update step the loading label at once.
    loadingTimer_ = 0.0f;
}

void AntiaddictionComponent::Update() {
    // Unscaled time, so the splash, the label and above all the play-time polling go on while the
    // game's time scale is 0.
    const float dt = engine::Time::UnscaledDeltaTime();
    if (splashLeft_ >= 0.0f) {
        splashLeft_ -= dt;
        if (splashLeft_ <= 0.0f) {
            // A negative value marks the splash as finished, so the hiding runs once. A SplashTime
            // of 0 still enters the block and ends on the next Update.
            splashLeft_ = -1.0f;
            SetShown(splashCanvas, false);
            engine::Log::Info("隐藏Splash");
        }
    }
    if (Enable) {
        loadingTimer_ -= dt;
        if (loadingTimer_ <= 0.0f) {
            // Adding the step keeps the overshoot, so the rhythm does not drift. If one frame was
            // longer than a whole step, the timer restarts in full instead of catching up.
            loadingTimer_ += kLoadingStepSeconds;
            if (loadingTimer_ <= 0.0f) loadingTimer_ = kLoadingStepSeconds;
            StepLoadingLabel();
        }
    }
    if (polling_) {
        pollTimer_ -= dt;
        if (pollTimer_ <= 0.0f) {
            pollTimer_ += kPollSeconds;
            UpdateOnlineTime();
        }
    }
}

// Ends requests still under way; their callbacks also check a handle to this component before
// using it.
void AntiaddictionComponent::OnDestroy() { StopRequests(); }

void AntiaddictionComponent::StepLoadingLabel() {
    const engine::GameObject* panel = loadingPanel.Get();
    // The count stands still while the panel is hidden.
    if (panel == nullptr || !panel->ActiveInHierarchy()) return;
    ++loadingCount;
    // The text has nine characters: three of wording and six dots. After 8 the count returns to 3,
    // so the label cycles from the bare wording to five dots. Cutting by code points keeps the
    // multi-byte characters whole.
    if (loadingCount > 8) loadingCount = 3;
    if (engine::ui::Label* label = loadingLabel.Get())
        label->text = engine::ui::InputField::TruncateCodePoints(kLoadingText, static_cast<std::size_t>(loadingCount));
}

void AntiaddictionComponent::CheckVerifiedState() {
    engine::Log::Info("检查认证状态.");
    const engine::Prefs* store = Store();
    // A missing store or key reads as 0.
    const long long state = store != nullptr ? store->GetInt(kVerifiedKey, 0) : 0;
    std::string shown;
    switch (state) {
        case static_cast<long long>(VerifiedState::Adult):
            EnsureCanvas(false);
            LoadScene();
            shown = "成年";
            break;
        case static_cast<long long>(VerifiedState::Underage):
            // Restored before polling starts, because the first query is sent at once and carries
            // this number.
            m_IdentityNum = store != nullptr ? store->GetString(kIdentityNumKey, "") : std::string();
            EnsureCanvas(false);
            StartUpdateOnlineTime();
            // The minor's branch does not load the scene itself; it leaves the loading panel up
            // while the play-time query runs.
            ShowLoadingPanel(true);
            shown = "未成年";
            break;
        case static_cast<long long>(VerifiedState::NotVerified):
            EnsureCanvas(true);
            shown = "未认证";
            break;
        // An unknown stored number opens neither the form nor the game; only the debug line is
        // written.
        default: break;
    }
    WriteDebug("verifieded is:" + shown);
}

// Finds the canvas by name, so repeated calls share one instance, and creates it from the resource
// on the first call. The form is the canvas's first child and is switched on every call, also on a
// canvas that already exists. Null means that the resource or the instance could not be made.
engine::GameObject* AntiaddictionComponent::EnsureCanvas(bool showForm) {
    engine::GameObject* canvas = engine::GameObject::Find(kCanvasName);
    if (canvas == nullptr) {
        engine::Engine* eng = engine::Engine::Current();
        const engine::Template* prefab = eng != nullptr ? eng->GetResources().Load<engine::Template>(kCanvasResource) : nullptr;
        if (prefab == nullptr) {
            engine::Log::Error(std::string("Missing ") + kCanvasResource + " error!");
            return nullptr;
        }
        canvas = engine::Instantiate(*prefab, GetGameObject());
        if (canvas == nullptr) return nullptr;
        // The name is what the search above looks for; without it the next call would create a
        // second canvas.
        canvas->SetName(kCanvasName);
        canvas->SetAsFirstSibling();
    }
    if (canvas->ChildCount() > 0) canvas->GetChild(0)->SetActive(showForm);
    engine::ui::UIEventSystem::Current();
    return canvas;
}

void AntiaddictionComponent::LoadScene() {
    if (Enable) ShowLoadingPanel(true);
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) return;
    engine::SceneManager& scenes = eng->GetScenes();
    const auto& list = scenes.BuildList();
    // Only the start scene (build index 0) moves on to the game's first scene. Where the
    // component starts in another scene (the game scene itself, a scene opened directly), that
    // scene is the one to play.
    if (list.empty() || scenes.ActiveSceneName() != list[0] || GameScene::Present()) {
        // No scene change follows here, so the panel shown at the top is taken down again.
        ShowLoadingPanel(false);
        return;
    }
    // The game's first scene must sit at build index 1.
    if (!scenes.LoadScene(1))
        engine::Log::Warning("游戏场景的编号必须是1: " + scenes.LastError());
}

void AntiaddictionComponent::ShowLoadingPanel(bool show) { SetShown(loadingPanel, show); }

void AntiaddictionComponent::CanvasLogEnable(bool enable) { SetShown(debugCanvas, enable); }

void AntiaddictionComponent::DeleteKey() {
    engine::Prefs* store = Store();
    if (store == nullptr) return;
    store->DeleteKey(kVerifiedKey);
    store->DeleteKey(kIdentityNumKey);
    store->DeleteKey(kUserNameKey);
    // Writes the removal out now, so it does not depend on a later save.
    store->Save();
}

void AntiaddictionComponent::WriteDebug(const std::string& line) {
    engine::ui::Label* label = debugText.Get();
    if (label == nullptr) return;
    // A label holding at most one byte counts as blank and is replaced, which avoids a leading
    // empty line.
    if (label->text.size() > 1)
        label->text += "\n" + line;
    else
        label->text = line;
}

// Turns a configured address into a prefix to which a path can be appended, or an empty string if
// it is unusable. A query or fragment mark is refused because the path would end up behind it. An
// address without https must pass NetImageUtil's check. Trailing slashes are removed so the joined
// path starts with only its own.
std::string AntiaddictionComponent::SafeBase(const std::string& url) {
    if (url.empty() || url.find_first_of("?#") != std::string::npos) return {};
    if (!url.starts_with("https://") && !NetImageUtil::IsFetchableUrl(url)) return {};
    std::string base = url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// Reads the first ten characters as YYYY-MM-DD and counts the days from then to today; a time
// after the date is ignored. On false, days is left unchanged.
bool AntiaddictionComponent::DaysSince(const std::string& birthday, long long& days) {
    if (birthday.size() < 10) return false;
    const std::string date = birthday.substr(0, 10);
    if (date[4] != '-' || date[7] != '-') return false;
    int y = 0;
    int m = 0;
    int d = 0;
    const auto num = [&date](std::size_t from, std::size_t len, int& out) {
        const char* first = date.data() + from;
        const auto [ptr, ec] = std::from_chars(first, first + len, out);
        // The whole field must be digits: for a month of "5-", from_chars succeeds on the 5 but
        // stops early, and the pointer check rejects it.
        return ec == std::errc() && ptr == first + len;
    };
    if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return false;
    // February is given 29 days here; the leap test below then rejects the 29th in ordinary years.
    // 2000 is a leap year, 1900 is not.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1]) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (m == 2 && d == 29 && !leap) return false;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections. Both sides are calendar
    // dates, so the time of day plays no part: someone born yesterday gives 1, and a date in the
    // future gives a negative number.
    days = DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)) -
           DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
    return true;
}

void AntiaddictionComponent::Fire(std::shared_ptr<core::GlobalEventArgs> e) {
    // Without an event component the event is dropped silently.
    if (core::EventComponent* events = core::GameEntry::Event()) events->Fire(this, std::move(e));
}

void AntiaddictionComponent::FireFailed() { Fire(core::ReferencePool::Acquire<VerifiedFailedEventArgs>()); }

void AntiaddictionComponent::StopRequests() {
    for (const auto& request : requests_)
        if (request) request->Abort();
    requests_.clear();
}

// Starts a new check and cancels whatever is in requests_, so a late reply to an earlier
// submission cannot compete with this one. Play-time queries under way are cancelled too, as they
// share the list. Both the address and the credential must be configured; otherwise the check
// fails at once without a request.
void AntiaddictionComponent::VerifiedIdentity(const std::string& userName, const std::string& identityNum) {
    StopRequests();
    const std::string base = SafeBase(Setting("identityServiceUrl"));
    const std::string credential = Setting("identityServiceCredential");
    if (base.empty() || credential.empty()) {
        FireFailed();
        engine::Log::Info("网络错误.");
        return;
    }
    // Name and number are escaped because either may hold characters that are not allowed in a
    // query.
    auto request = engine::WebRequest::Get(base + kIdCardPath + "?cardno=" + engine::UrlEscape(identityNum) +
                                           "&name=" + engine::UrlEscape(userName));
    request->SetHeader("Authorization", credential);
    engine::Handle<AntiaddictionComponent> self(this);
    // The name and number are copied into the callback, since the caller's strings may be gone
    // when the reply arrives.
    request->SendWithCallback(this, [self, userName, identityNum](engine::WebRequest& reply) {
        if (AntiaddictionComponent* c = self.Get()) c->OnVerifyReply(reply, userName, identityNum);
    });
    requests_.push_back(std::move(request));
}

// Accepts the reply only if the match text is present and the birthday can be read; each other way
// out fires the failure event exactly once and stores nothing. A success is first reported to the
// second service and then handed to Classify.
void AntiaddictionComponent::OnVerifyReply(engine::WebRequest& reply, const std::string& userName,
                                           const std::string& identityNum) {
    if (!reply.Error().empty()) {
        FireFailed();
        engine::Log::Info("网络错误.");
        return;
    }
    // With exceptions off, malformed text gives a discarded value. That is neither null nor an
    // object, so it ends in the unreadable-reply branch below.
    const nlohmann::json res = nlohmann::json::parse(reply.Text(), nullptr, false);
    if (res.is_null()) {
        WriteDebug("aLiRes is null.--->>>");
        FireFailed();
        return;
    }
    const auto resp = res.is_object() ? res.find("resp") : res.end();
    if (!res.is_object() || resp == res.end() || !resp->is_object()) {
        engine::Log::Warning("实名认证返回无法读取");
        FireFailed();
        return;
    }
    const auto desc = resp->find("desc");
    if (desc == resp->end() || !desc->is_string() || desc->get<std::string>() != "匹配") {
        engine::Log::Info("身份验证失败,进入游客模式");
        FireFailed();
        return;
    }
    const auto data = res.find("data");
    // Points into res, so it is valid only while res lives; the day count is worked out from it
    // before this method returns.
    const nlohmann::json* birthday = nullptr;
    if (data != res.end() && data->is_object())
        if (const auto it = data->find("birthday"); it != data->end() && it->is_string()) birthday = &*it;
    long long days = 0;
    if (birthday == nullptr || !DaysSince(birthday->get<std::string>(), days)) {
        engine::Log::Warning("实名认证返回的生日无法读取");
        FireFailed();
        return;
    }
    // The report first, whatever its outcome; then the player is classified.
    const std::string base = SafeBase(Setting("antiAddictionUrl"));
    engine::Handle<AntiaddictionComponent> self(this);
    // Shared by the failed, the successful and the skipped report, so that Classify runs in all
    // three. It captures by value because it may run long after this method has ended.
    const auto report = [self, identityNum, days](bool failed, std::size_t length) {
        AntiaddictionComponent* c = self.Get();
        if (c == nullptr) return;
        if (failed) {
            engine::Log::Info("状态上报网络错误");
            c->WriteDebug("网络错误....");
        } else {
            engine::Log::Info("Form upload complete! data Is:" + std::to_string(length) + " bytes");
            c->WriteDebug("远端存储数据成功.");
        }
        c->Classify(identityNum, days);
    };
    // With no report address configured, classification goes ahead at once, logged as a failed
    // report.
    if (base.empty()) {
        report(true, 0);
        return;
    }
    // The ordered variant writes the keys in the order they are added; the plain json type would
    // sort them.
    nlohmann::ordered_json body;
    body["gameid"] = kGameId;
    body["cardid"] = identityNum;
    body["realname"] = userName;
    auto request = engine::WebRequest::Post(base + kReportPath, body.dump());
    request->SetHeader("Content-Type", "application/json;charset=utf-8");
    request->SendWithCallback(this, [report](engine::WebRequest& done) {
        report(!done.Error().empty(), done.Bytes().size());
    });
    requests_.push_back(std::move(request));
}

// The number is kept and saved first, since the polling started below sends it. The event is fired
// before the new state is stored, so a listener that reads the store at that moment still finds
// the old one.
void AntiaddictionComponent::Classify(const std::string& identityNum, long long days) {
    m_IdentityNum = identityNum;
    engine::Prefs* store = Store();
    if (store != nullptr) {
        store->SetString(kIdentityNumKey, identityNum);
        store->Save();
    }
    // Exactly kAdultDays already counts as adult.
    if (days >= kAdultDays) {
        Fire(core::ReferencePool::Acquire<VerifiedAdultEventArgs>());
        if (store != nullptr) store->SetInt(kVerifiedKey, static_cast<int>(VerifiedState::Adult));
    } else {
        Fire(core::ReferencePool::Acquire<VerifiedUnderageEventArgs>());
        if (store != nullptr) store->SetInt(kVerifiedKey, static_cast<int>(VerifiedState::Underage));
        StartUpdateOnlineTime();
    }
    if (store != nullptr) store->Save();
}

// Sends the first query now and the next after a full kPollSeconds. Calling it again restarts that
// wait.
void AntiaddictionComponent::StartUpdateOnlineTime() {
    polling_ = true;
    pollTimer_ = kPollSeconds;
    UpdateOnlineTime();
}

void AntiaddictionComponent::UpdateOnlineTime() {
    // The address is read on each poll. While it is missing, polling goes on without sending
    // anything, so an address that is set later takes effect at the next poll.
    const std::string base = SafeBase(Setting("antiAddictionUrl"));
    if (base.empty()) {
        engine::Log::Info("Error:no service");
        return;
    }
    auto request = engine::WebRequest::Get(base + kDurationPath + "?gameid=" + kGameId +
                                           "&cardid=" + engine::UrlEscape(m_IdentityNum));
    engine::Handle<AntiaddictionComponent> self(this);
    request->SendWithCallback(this, [self](engine::WebRequest& reply) {
        if (AntiaddictionComponent* c = self.Get()) c->OnOnlineReply(reply);
    });
    // Finished queries are released; a slow one may overlap the next.
    std::erase_if(requests_, [](const auto& r) { return !r || r->IsDone(); });
    // Kept in the list so that StopRequests can abort it.
    requests_.push_back(std::move(request));
}

// Applies one play-time answer. A failed request or an unreadable reply changes nothing, and the
// next poll tries again. Otherwise the curfew is tested first, then the one-time tip is sent, then
// the daily limit is checked.
void AntiaddictionComponent::OnOnlineReply(engine::WebRequest& reply) {
    if (!reply.Error().empty()) {
        engine::Log::Info("Error:" + reply.Error());
        return;
    }
    const nlohmann::json res = nlohmann::json::parse(reply.Text(), nullptr, false);
    if (!res.is_object()) {
        engine::Log::Error("error:the play-time reply is no object");
        return;
    }
    // The fallback is 0, and only 1 allows play, so a reply without this field is handled as
    // curfew.
    const int canPlay = core::Utility1::GetValue(res, "can_play", 0);
    const int isHoliday = core::Utility1::GetValue(res, "is_holiday", 0);
    const auto content = res.find("content");
    const long long duration =
        content != res.end() && content->is_object() ? core::Utility1::GetValue(*content, "duration_today", 0LL) : 0;
    WriteDebug("请求的数据是：can_play=" + std::to_string(canPlay) + " is_holiday=" + std::to_string(isHoliday) +
               " duration_today=" + std::to_string(duration));
    if (canPlay != 1) {
        WriteDebug("宵禁");
        auto e = core::ReferencePool::Acquire<VerifiedQuitGameArgs>();
        e->IsOnlineTimeup = false;
        Fire(e);
        return;
    }
    // Limits in minutes, 180 on a holiday and 90 otherwise. A duration of 5400000 is 90 minutes
    // played: the limit on an ordinary day, with 90 left on a holiday.
    canPlayTime = isHoliday == 1 ? 180 : 90;
    // Minutes played today, held within one day so a hostile count cannot wrap.
    const int played = static_cast<int>(std::clamp(duration / 60000, 0LL, 24LL * 60));
    // The flag is false until the tip has been sent, so the block runs once. A curfew reply
    // returns earlier and does not use it up.
    if (!isFirstGet) {
        WriteDebug("第一次运行");
        auto e = core::ReferencePool::Acquire<VerifiedTipsArgs>();
        // Held at 0 for a player who is already past the limit; in that case the quit event
        // follows in the same call.
        e->LeftTime = std::max(0, canPlayTime - played);
        e->IsHoliday = isHoliday == 1;
        Fire(e);
        isFirstGet = true;
    }
    // Tested on every reply, so the quit event is repeated at each poll while the limit stays
    // reached.
    if (played >= canPlayTime) {
        WriteDebug("到时间上限,弹出退出弹窗");
        auto e = core::ReferencePool::Acquire<VerifiedQuitGameArgs>();
        e->IsOnlineTimeup = true;
        Fire(e);
    }
}

}  // namespace platform

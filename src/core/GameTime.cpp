#include "src/core/GameTime.h"

#include <ctime>
#include <optional>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"

namespace core {

namespace {

constexpr long long kMsPerSecond = 1000;

engine::Clock* CurrentClock() {
    engine::Engine* const eng = engine::Engine::Current();
    if (eng == nullptr) {
        engine::Log::Warning("GameTime: no engine is running; the clock reads 1970-01-01 UTC");
        return nullptr;
    }
    return &eng->GetClock();
}

// The wall time of a UTC moment by the C library's zone rules, with the offset of that moment's
// own date: a summer date built in winter gets the summer offset.
engine::DateTime ToLocal(engine::DateTime utc) {
    const long long seconds = utc.EpochSeconds();
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    tzset();  // follow a TZ changed since the last call
    if (localtime_r(&t, &local) == nullptr) {
        engine::Log::Warning("GameTime: no local time for " + utc.ToText() + " UTC; using UTC");
        return utc;
    }
    return engine::DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                       local.tm_min, local.tm_sec)
        .AddMilliseconds(utc.ms - seconds * kMsPerSecond);
}

}  // namespace

bool GameTime::IsTimeZoneUTC() {
    const GlobalSetting* const setting = GlobalSetting::Instance();
    return setting != nullptr && setting->IsTimeZoneUTC;
}

engine::DateTime GameTime::GetTime(int year, int month, int day, int hour, int minute, int second) {
    const engine::DateTime utc = engine::DateTime::FromCivil(year, month, day, hour, minute, second);
    return IsTimeZoneUTC() ? utc : ToLocal(utc);
}

engine::DateTime GameTime::GetYearStart(int year) { return GetTime(year, 1, 1, 0, 0, 0); }

engine::DateTime GameTime::GetDateTime() {
    const engine::Clock* const clock = CurrentClock();
    if (clock == nullptr) return engine::DateTime{};
    const engine::DateTime utc = clock->UtcNow();
    return IsTimeZoneUTC() ? utc : ToLocal(utc);
}

long long GameTime::XXTime() {
    // Locally this is Unix seconds plus today's offset less the offset of 1970's first day.
    // Integer division truncates toward zero, as the count must.
    return (GetDateTime().ms - GetYearStart(1970).ms) / 1000;
}

engine::DateTime GameTime::GetRoleCachedNetTime(const std::string& cachedNetTime) {
    if (const std::optional<engine::DateTime> date = engine::DateTime::ParseDate(cachedNetTime)) return *date;
    engine::Log::Warning(engine::Format("CachedNetTime \"{0}\" is not a yyyy-MM-dd date; using {1}", cachedNetTime,
                                        kDefaultCachedNetTime));
    return *engine::DateTime::ParseDate(kDefaultCachedNetTime);
}

bool GameTime::SetRoleCachedNetTime(std::string& cachedNetTime, engine::DateTime value) {
    std::string text = value.ToDateText();
    if (text == cachedNetTime) return false;
    engine::Log::Info("日期更新，当前日期=" + cachedNetTime + " 最新日期=" + text);
    cachedNetTime = std::move(text);
    GameHelper::Instance().Callback1007();
    return true;
}

GameTime::DailyDataDic GameTime::GetDailyDataByWeek(int week) {
    return GetDailyDataByWeek(GameHelper::Instance().DailyDataDic, week);
}

std::shared_ptr<data::DailyData> GameTime::GetDailyData(const data::DailyKey& key) {
    const std::shared_ptr<data::DailyData>* found = GetDailyData(GameHelper::Instance().DailyDataDic, key);
    return found == nullptr ? nullptr : *found;
}

}  // namespace core

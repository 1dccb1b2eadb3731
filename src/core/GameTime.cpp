#include "src/core/GameTime.h"

#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"

namespace core {

namespace {

constexpr long long kMsPerMinute = 60 * 1000;

engine::Clock* CurrentClock() {
    engine::Engine* const eng = engine::Engine::Current();
    if (eng == nullptr) {
        engine::Log::Warning("GameTime: no engine is running; the clock reads 1970-01-01 UTC");
        return nullptr;
    }
    return &eng->GetClock();
}

// The clock's local offset. Two readings of a running clock differ by a few milliseconds,
// and zone offsets are whole minutes, so round to the minute.
long long LocalOffsetMs(const engine::Clock& clock) {
    const long long local = clock.Now().ms;
    const long long utc = clock.UtcNow().ms;
    return std::llround(static_cast<double>(local - utc) / kMsPerMinute) * kMsPerMinute;
}

}  // namespace

bool GameTime::IsTimeZoneUTC() {
    const GlobalSetting* const setting = GlobalSetting::Instance();
    return setting != nullptr && setting->IsTimeZoneUTC;
}

engine::DateTime GameTime::GetTime(int year, int month, int day, int hour, int minute, int second) {
    const engine::DateTime utc = engine::DateTime::FromCivil(year, month, day, hour, minute, second);
    if (IsTimeZoneUTC()) return utc;
    const engine::Clock* const clock = CurrentClock();
    return clock == nullptr ? utc : utc.AddMilliseconds(LocalOffsetMs(*clock));
}

engine::DateTime GameTime::GetYearStart(int year) { return GetTime(year, 1, 1, 0, 0, 0); }

engine::DateTime GameTime::GetDateTime() {
    const engine::Clock* const clock = CurrentClock();
    if (clock == nullptr) return engine::DateTime{};
    return IsTimeZoneUTC() ? clock->UtcNow() : clock->Now();
}

long long GameTime::XXTime() {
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

#pragma once
// The game's clock and the daily-gift lookups by week and day.
//
// Every game time is counted by XXTime() and every date built from parts goes through
// GetTime(), so the switch GlobalSetting::IsTimeZoneUTC moves the whole game between
// universal and local time. The moment is read from the engine's clock, never the system clock;
// local time is that moment's wall time by the C library's zone rules (TZ), each moment with the
// offset of its own date.

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/core/Dic.h"
#include "src/data/DailyKey.h"

namespace data {
class DailyData;
}

namespace core {

/// Game time, the cached network date and the daily-gift lookups (forwarded by GameHelper).
class GameTime {
public:
    /// A daily-gift dictionary keyed by (week, day), in the facade's insertion order.
    template <class V>
    using DailyDic = Dic<data::DailyKey, V, data::DailyKeyComparer, data::DailyKeyComparer>;
    /// The facade's dictionary type of daily-gift records.
    using DailyDataDic = DailyDic<std::shared_ptr<data::DailyData>>;

    /// The role record's cached network date before any network time check.
    static constexpr const char* kDefaultCachedNetTime = "2016-02-01";

    /// True when the game runs on universal time (the switch of the first GlobalSetting).
    static bool IsTimeZoneUTC();
    /// The given moment read as universal time; shown as local time unless IsTimeZoneUTC().
    static engine::DateTime GetTime(int year, int month, int day, int hour, int minute, int second);
    /// GetTime(year, 1, 1, 0, 0, 0).
    static engine::DateTime GetYearStart(int year);
    /// Now: universal when IsTimeZoneUTC(), local otherwise.
    static engine::DateTime GetDateTime();
    /// Whole seconds from GetYearStart(1970) to GetDateTime(), truncated toward zero.
    static long long XXTime();

    /// The cached network date text as a date; a text that is no "yyyy-MM-dd" date warns and
    /// gives the record's default date.
    static engine::DateTime GetRoleCachedNetTime(const std::string& cachedNetTime);
    /// Stores the date of `value` as "yyyy-MM-dd" in `cachedNetTime`; on a change it logs the
    /// old and new text and raises the facade's OnDateChanged. True when the text changed.
    static bool SetRoleCachedNetTime(std::string& cachedNetTime, engine::DateTime value);

    /// The facade's daily-gift records of `week`, in a new dictionary (empty when none).
    static DailyDataDic GetDailyDataByWeek(int week);
    /// The records of `dic` whose key's week is `week`, in a new dictionary.
    template <class V>
    static DailyDic<V> GetDailyDataByWeek(const DailyDic<V>& dic, int week) {
        DailyDic<V> out;
        for (const auto& [key, value] : dic)
            if (key.Week == week) out.Add(key, value);
        return out;
    }
    /// The facade's daily-gift record of `key`; null, with a warning, when there is none.
    static std::shared_ptr<data::DailyData> GetDailyData(const data::DailyKey& key);
    /// The value of `key` in `dic`; null, with the warning "未检索到奖励数据！" and the key, when absent.
    template <class V>
    static const V* GetDailyData(const DailyDic<V>& dic, const data::DailyKey& key) {
        const V* found = dic.Find(key);
        if (found == nullptr) engine::Log::Warning("未检索到奖励数据！" + key.ToString());
        return found;
    }
};

}  // namespace core

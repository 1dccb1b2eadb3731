#pragma once
// The game's development switches in one place, read through GlobalSetting::Instance().
//
// The first instance forces most switches to their release values when it is created; later
// copies log and stay idle. Test mode (`demoMode`) is off by default and stays off unless the
// build's settings file has "debug": true, so a release never runs in test mode.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace core {

/// Development switches; all off in a release.
class GlobalSetting : public engine::Behaviour {
    LS_COMPONENT(GlobalSetting, engine::Behaviour)
public:
    /// Key of the build setting that allows test mode.
    static constexpr const char* kDebugSettingKey = "debug";

    /// Test mode, copied into the facade's IsTestMode at creation (only honoured in debug builds).
    bool demoMode = false;
    /// The network time check passes at once and takes the device time.
    bool CheckByPhoneTime = false;
    /// The game's clock runs on universal time instead of local time.
    bool IsTimeZoneUTC = false;
    /// Every kill is handled as the one that passes the level.
    bool IsTestBulletTime = false;
    /// Every level button of every chapter is unlocked.
    bool IsUnlockLevelMap = true;
    /// A passed level always records 3 stars.
    bool IsForceFullStar = true;
    /// Experience rewards are multiplied by this when above 1.
    int AddExpToRole = 1;
    /// When above 0, the dungeon panel shows this as the latest round.
    int LatestDungeonRound = -1;
    /// When above 0, replaces the rebate dialog's interval between draw jumps.
    int RebateInterval = -1;
    /// Read by nobody.
    int LangMsgCount = 1721;
    /// Game-service requests go to the test service and say so.
    bool ConnTestServer = true;
    /// Nothing is read from the stored ranking cache.
    bool DisableRankCache = true;
    /// The network time check passes at once; the menu's test button moves the date a day.
    bool TestNetDayChange = true;
    /// No tutorial step starts or ends.
    bool IsDisableTutorial = true;

    /// The first instance while its object lives, else null.
    static GlobalSetting* Instance();
    /// The same as Instance().
    static GlobalSetting* GetInstance() { return Instance(); }

    /// Writes the release values of the switches forced at creation again (test mode untouched).
    void Init();
    /// Copies `demoMode` into the facade's IsTestMode (always false without the debug setting).
    void SetDemoMode();

protected:
    void Awake() override;

private:
    static engine::Handle<GlobalSetting> m_Instance;
};

}  // namespace core

/*
 * Exposes the development switches as named component fields and settles their values when the
 * first instance awakes. Awake claims the shared handle, lets Init overwrite the switches with
 * fixed start values, drops demoMode unless the running engine's settings enable debug, and last
 * passes the result to GameHelper::IsTestMode. A later instance returns before any of this, so its
 * field values reach neither Instance() nor the facade.
 */
#include "src/core/GlobalSetting.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"

namespace core {

LS_REGISTER_COMPONENT(GlobalSetting, "core.GlobalSetting") {
    t.Field("demoMode", &GlobalSetting::demoMode);
    t.Field("CheckByPhoneTime", &GlobalSetting::CheckByPhoneTime);
    t.Field("IsTimeZoneUTC", &GlobalSetting::IsTimeZoneUTC);
    t.Field("IsTestBulletTime", &GlobalSetting::IsTestBulletTime);
    t.Field("IsUnlockLevelMap", &GlobalSetting::IsUnlockLevelMap);
    t.Field("IsForceFullStar", &GlobalSetting::IsForceFullStar);
    t.Field("AddExpToRole", &GlobalSetting::AddExpToRole);
    t.Field("LatestDungeonRound", &GlobalSetting::LatestDungeonRound);
    t.Field("RebateInterval", &GlobalSetting::RebateInterval);
    t.Field("LangMsgCount", &GlobalSetting::LangMsgCount);
    t.Field("ConnTestServer", &GlobalSetting::ConnTestServer);
    t.Field("DisableRankCache", &GlobalSetting::DisableRankCache);
    t.Field("TestNetDayChange", &GlobalSetting::TestNetDayChange);
    t.Field("IsDisableTutorial", &GlobalSetting::IsDisableTutorial);
}

// A handle, so a first instance destroyed with its engine leaves the place free for the next.
engine::Handle<GlobalSetting> GlobalSetting::m_Instance;

namespace {

// False without a running engine or when the key is absent, so test mode needs an explicit opt-in.
bool DebugBuild() {
    engine::Engine* eng = engine::Engine::Current();
    return eng != nullptr && eng->GetSettings().GetBool(GlobalSetting::kDebugSettingKey, false);
}

}  // namespace

GlobalSetting* GlobalSetting::Instance() { return m_Instance.Get(); }

void GlobalSetting::Awake() {
    if (m_Instance.Get() != nullptr) {
        engine::Log::Info("跳过二次实例化！GlobalSetting");
        return;
    }
    engine::Log::Info("实例化 GlobalSetting");
    m_Instance = this;
    Init();
    if (demoMode && !DebugBuild()) {
        // Scene data may carry a test value; only a debug build may honour it.
        engine::Log::Info("demoMode ignored: the build settings do not enable debug");
        demoMode = false;
    }
    SetDemoMode();
}

// CheckByPhoneTime, IsTimeZoneUTC, LatestDungeonRound and LangMsgCount are left out, so they keep
// their loaded values.
void GlobalSetting::Init() {
    IsTestBulletTime = false;
    IsUnlockLevelMap = false;
    IsForceFullStar = false;
    AddExpToRole = 1;
    RebateInterval = -1;
    ConnTestServer = false;
    DisableRankCache = false;
    TestNetDayChange = false;
    IsDisableTutorial = false;
}

// Tests the build again because demoMode is public and can be set after Awake; the facade holds a
// copy, so such a change needs another call.
void GlobalSetting::SetDemoMode() { GameHelper::IsTestMode = demoMode && DebugBuild(); }

}  // namespace core

#include "src/platform/AnalyseUtil.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/core/GameHelper.h"
#include "src/core/PlatformHooks.h"

namespace platform {

LS_REGISTER_COMPONENT(AnalyseUtil, "platform.AnalyseUtil") {}

engine::Handle<AnalyseUtil> AnalyseUtil::m_Instance;

namespace {

// The reports without effect leave a debug trace, so a test or a developer can follow them.
void Trace(const std::string& line) {
    if (core::GameHelper::IsTestMode) return;
    engine::Log::Debug("analytics: " + line);
}

// The player archive counts its analytics through core's platform hooks.
[[maybe_unused]] const bool kHooksInstalled = [] {
    core::PlatformHooks::CountEventPassStar = &AnalyseUtil::CountEventPassStar;
    core::PlatformHooks::SetUserLevel = &AnalyseUtil::SetUserLevel;
    return true;
}();
}  // namespace

AnalyseUtil* AnalyseUtil::Instance() {
    if (AnalyseUtil* known = m_Instance.Get()) return known;
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) return nullptr;
    m_Instance = eng->GetWorld().FindFirst<AnalyseUtil>();
    return m_Instance.Get();
}

void AnalyseUtil::CountEvent(const std::string& title, const std::string& des) {
    if (core::GameHelper::IsTestMode) return;
    engine::Log::Info("统计:" + title + " " + des);
}

void AnalyseUtil::CountEventPassStar(int stars, const std::string& des) {
    CountEvent(std::to_string(stars) + "星通关", des);
}

void AnalyseUtil::CountEventExtPay(const std::string& args1, const std::string& args2, float args3) {
    CountEvent("第三方计费购买", engine::Format("{0} {1} {2} 购买次数", args1, args2, args3));
}

void AnalyseUtil::SetUserLevel(int) {}
void AnalyseUtil::LevelBegin(const std::string&) {}
void AnalyseUtil::LevelComplete(const std::string&) {}
void AnalyseUtil::LevelFail(const std::string&, const std::string&) {}
void AnalyseUtil::CountEventOnce(const std::string&, const std::string&) {}
void AnalyseUtil::CountEventOnceTutorial(const std::string& content) { Trace("tutorial " + content); }
void AnalyseUtil::AddTag(const std::string&, const std::string&) {}
void AnalyseUtil::Pay(const std::string&, const std::string&, double, const std::string&, const std::string&, int) {}

void AnalyseUtil::GainCoin(const std::string& content, long long count1, long long count2) {
    Trace(engine::Format("gain coin {0} {1} {2}", content, count1, count2));
}

void AnalyseUtil::LostCoin(const std::string& title, long long count1, long long count2) {
    Trace(engine::Format("lost coin {0} {1} {2}", title, count1, count2));
}

void AnalyseUtil::LostDiamond(const std::string& title, long long args1, long long args2) {
    Trace(engine::Format("lost diamond {0} {1} {2}", title, args1, args2));
}

void AnalyseUtil::Quit() {}

}  // namespace platform

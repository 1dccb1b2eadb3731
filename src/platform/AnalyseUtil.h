#pragma once
// The one analytics point. Reports go to the log only: a titled event becomes the line
// "统计:" + title + " " + description (nothing in test mode); every other report is accepted
// and has no effect (the coin, diamond and one-time tutorial reports leave a debug trace). No
// analytics service is contacted from here; the application key goes to the host information
// through the host bridge.
//
// The reports are static so that any code may report without finding the component first;
// the component itself holds the device identifier of the game-service requests.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace platform {

/// Analytics counters and the device identifier.
class AnalyseUtil : public engine::Behaviour {
    LS_COMPONENT(AnalyseUtil, engine::Behaviour)
public:
    using OnAnalyseChangedDelegate = engine::Event<>;

    /// The remembered instance; without one, the first AnalyseUtil among the loaded objects.
    static AnalyseUtil* Instance();

    /// The options panel listens to show Args again; nothing raises it.
    OnAnalyseChangedDelegate OnAnalyseChanged;
    /// The device identifier ("deviceId" of the game-service requests); empty, and never set
    /// by the game itself.
    const std::string& Args() const { return m_Args; }
    void SetArgs(std::string value) { m_Args = std::move(value); }

    // --- titled events ---
    /// Logs "统计:" + title + " " + des unless the game runs in test mode.
    static void CountEvent(const std::string& title, const std::string& des);
    static void CountEventSkin(const std::string& des) { CountEvent("皮肤获得", des); }
    static void CountEventWeapon(const std::string& des) { CountEvent("武器获得", des); }
    static void CountEventProp(const std::string& des) { CountEvent("道具购买", des); }
    static void CountEventPack1(const std::string& des) { CountEvent("弹窗礼包", des); }
    static void CountEventPack2(const std::string& des) { CountEvent("商店静态礼包", des); }
    static void CountEventPack3(const std::string& des) { CountEvent("文字礼包", des); }
    static void CountEventLevelUpWeapon(const std::string& des) { CountEvent("武器升级", des); }
    static void CountEventStarUpWeapon(const std::string& des) { CountEvent("武器进阶", des); }
    static void CountEventLevelUpEquip(const std::string& des) { CountEvent("装备升级", des); }
    static void CountEventDungeon(const std::string& des) { CountEvent("副本挑战", des); }
    static void CountEventTask(const std::string& taskTitle) { CountEvent("任务", taskTitle); }
    static void CountEventRevive(const std::string& des) { CountEvent("复活", des); }
    /// Title: the star count followed by "星通关".
    static void CountEventPassStar(int stars, const std::string& des);
    /// "第三方计费购买" with args1, args2 and args3 separated by blanks, then " 购买次数".
    static void CountEventExtPay(const std::string& args1, const std::string& args2, float args3);

    // --- reports without effect ---
    static void SetUserLevel(int level);
    static void LevelBegin(const std::string& des);
    static void LevelComplete(const std::string& title);
    static void LevelFail(const std::string& levelId, const std::string& state);
    static void CountEventOnce(const std::string& title, const std::string& content);
    /// A tutorial or opening-story step; traced as "analytics: tutorial " + content.
    static void CountEventOnceTutorial(const std::string& content);
    static void AddTag(const std::string& title, const std::string& content);
    static void Pay(const std::string& a, const std::string& b, double amount, const std::string& c,
                    const std::string& d, int e);
    static void GainCoin(const std::string& content, long long count1, long long count2);
    static void LostCoin(const std::string& title, long long count1, long long count2);
    static void LostDiamond(const std::string& title, long long args1, long long args2);
    static void Quit();

private:
    static engine::Handle<AnalyseUtil> m_Instance;

    std::string m_Args;
};

}  // namespace platform

#include "src/battle/AddedHand.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(AddedHand, "battle.AddedHand") {
    t.Field("fireDelayTime", &AddedHand::fireDelayTime);
    t.Field("floatValue", &AddedHand::floatValue);
    t.Field("boolValue", &AddedHand::boolValue);
}

void AddedHand::RunDelay() {
    isRun_ = true;
    m_RunningTimer = 0.0f;
    armedFrame_ = engine::Time::FrameCount();
}

void AddedHand::Update() {
    if (!isRun_ || engine::Time::FrameCount() == armedFrame_) return;
    m_RunningTimer += engine::Time::DeltaTime();
    if (m_RunningTimer < fireDelayTime) return;
    // Disarmed first, so the callback or the next fire command can arm it again.
    isRun_ = false;
    OnDelayDone.Raise(GetGameObject());
}

}  // namespace battle

/*
 * Swings an object around its rest pose with a sine wave that weakens after each full turn. Both
 * start methods load the working values, call StopShaking to end a running shake and put the
 * object back, and then start the Shake routine. The routine copies the amplitudes and the count
 * once but reads speed and decay anew as it runs. The rest pose is read in Awake, since
 * StopShaking writes it even before the first shake, and again as each shake begins.
 */
#include "src/battle/CameraShakeExplode.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(CameraShakeExplode, "battle.CameraShakeExplode") {
    t.Field("vibrateOnAwake", &CameraShakeExplode::vibrateOnAwake);
    t.Field("startingShakeDistance", &CameraShakeExplode::startingShakeDistance);
    t.Field("shakeSpeed", &CameraShakeExplode::shakeSpeed);
    t.Field("decreaseMultiplier", &CameraShakeExplode::decreaseMultiplier);
    t.Field("numberOfShakes", &CameraShakeExplode::numberOfShakes);
    t.Field("shakeContinuous", &CameraShakeExplode::shakeContinuous);
}

namespace {
constexpr float kFullTurn = 6.2831855f;
}  // namespace

void CameraShakeExplode::Awake() {
    restPosition = GetTransform()->GetLocalPosition();
    restRotation = GetTransform()->GetLocalRotation();
    if (vibrateOnAwake) StartShaking();
}

void CameraShakeExplode::StartShaking() {
    shakeDistance = startingShakeDistance;
    rotationAmount = startingRotationAmount;
    currentShakeSpeed = shakeSpeed;
    currentDecrease = decreaseMultiplier;
    shakesLeft = numberOfShakes;
    // Has to come before the new routine: Shake takes the current pose as its rest pose, and a
    // pose caught in mid-swing would become the new rest.
    StopShaking();
    routine_ = StartRoutine(Shake());
}

void CameraShakeExplode::StartShakingRandom(float minDistance, float maxDistance, float minRotation, float maxRotation,
                                            float speed, float multiplier, int number) {
    engine::Random& random = engine::Engine::Current()->GetRandom();
    shakeDistance.x = random.RangeFloat(minDistance, maxDistance);
    shakeDistance.y = random.RangeFloat(minDistance, maxDistance);
    shakeDistance.z = random.RangeFloat(minDistance, maxDistance);
    rotationAmount.x = random.RangeFloat(minRotation, maxRotation);
    rotationAmount.y = random.RangeFloat(minRotation, maxRotation);
    rotationAmount.z = random.RangeFloat(minRotation, maxRotation);
    rotationAmount.w = 1.0f;
    // Speed and decay vary by a fifth either way: a speed of 65 gives 52 to 78, a multiplier of
    // 0.4 gives 0.32 to 0.48.
    currentShakeSpeed = speed * random.RangeFloat(0.8f, 1.2f);
    currentDecrease = multiplier * random.RangeFloat(0.8f, 1.2f);
    shakesLeft = number + random.RangeInt(-1, 1);
    StopShaking();
    routine_ = StartRoutine(Shake());
}

void CameraShakeExplode::StopShaking() {
    if (routine_.Running()) StopRoutine(routine_);
    routine_ = {};
    IsShaking = false;
    GetTransform()->SetLocalPosition(restPosition);
    GetTransform()->SetLocalRotation(restRotation);
}

engine::Routine CameraShakeExplode::Shake() {
    IsShaking = true;
    engine::Transform* self = GetTransform();
    restPosition = self->GetLocalPosition();
    restRotation = self->GetLocalRotation();
    double start = engine::Time::GetTime();
    float count = static_cast<float>(shakesLeft);
    engine::Vec3 d = shakeDistance;
    engine::Vec3 r(rotationAmount.x, rotationAmount.y, rotationAmount.z);
    while (count > 0.0f || shakeContinuous) {
        const float t = static_cast<float>(engine::Time::GetTime() - start) * currentShakeSpeed;
        const float s = std::sin(t);
        self->SetLocalPosition(restPosition + d * s);
        self->SetLocalRotation(engine::Quat{restRotation.x + s * r.x, restRotation.y + s * r.y, restRotation.z + s * r.z, 1.0f});
        // One shake is a full turn of the sine: at speed 65 it lasts about 6.283 / 65 = 0.097 s,
        // and six take some 0.6 s, a little more as each ends on a frame. With a decay of 0.4 an
        // amplitude of 0.05 falls to 0.02 and then 0.008; a continuous shake decays in the same
        // way.
        if (t > kFullTurn) {
            start = engine::Time::GetTime();
            d = d * currentDecrease;
            r = r * currentDecrease;
            count -= 1.0f;
        }
        co_await engine::wait::NextFrame();
    }
    IsShaking = false;
    self->SetLocalPosition(restPosition);
    self->SetLocalRotation(restRotation);
}

}  // namespace battle

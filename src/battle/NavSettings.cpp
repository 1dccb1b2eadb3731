/*
 * Registers the pose, speed, camera and attack records by field name and turns each into a line of
 * text. The registered names are separate strings from the members, so renaming a member does not
 * rename its field.
 */
#include "src/battle/NavSettings.h"

#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_RECORD(NavPose, "battle.NavPose") {
    t.Field("rolePoseSide", &NavPose::rolePoseSide);
    t.Field("rolePoseMove", &NavPose::rolePoseMove);
    t.Field("rolePoseIdle", &NavPose::rolePoseIdle);
    t.Field("rolePoseAttack", &NavPose::rolePoseAttack);
}

LS_REGISTER_RECORD(NavSpeed, "battle.NavSpeed") {
    t.Field("speed", &NavSpeed::speed);
    t.Field("angularSpeed", &NavSpeed::angularSpeed);
    t.Field("acceleration", &NavSpeed::acceleration);
    t.Field("stoppingDistance", &NavSpeed::stoppingDistance);
}

LS_REGISTER_RECORD(NavPoseCamera, "battle.NavPoseCamera") {
    t.Field("cameraPoseType", &NavPoseCamera::cameraPoseType);
    t.Field("cameraTransform", &NavPoseCamera::cameraTransform);
    t.Field("cameraFov", &NavPoseCamera::cameraFov);
}

LS_REGISTER_RECORD(NavAttackInfo, "battle.NavAttackInfo") {
    t.Field("attackInterval", &NavAttackInfo::attackInterval);
    t.Field("attackTimes", &NavAttackInfo::attackTimes);
}

// The placeholders are filled by position, so the arguments must stay in the order of the labels.
std::string NavPose::ToString() const {
    return engine::Format("rolePoseSide={0} rolePoseIdle={1} rolePoseAttack={2}", rolePoseSide, rolePoseIdle,
                          rolePoseAttack);
}

std::string NavSpeed::ToString() const {
    return engine::Format("speed={0} angularSpeed={1} acceleration={2} stoppingDistance={3}", speed, angularSpeed,
                          acceleration, stoppingDistance);
}

// The camera's transform is left out, so two close-ups that differ only in placement give the same
// text.
std::string NavPoseCamera::ToString() const {
    return engine::Format("cameraPoseType={0} cameraFov={1}", cameraPoseType, cameraFov);
}

// A record with its default values passes 3 as the interval and 1 as the number of attacks.
std::string NavAttackInfo::ToString() const {
    return engine::Format("attackInterval={0} attackTimes={1}", attackInterval, attackTimes);
}

}  // namespace battle

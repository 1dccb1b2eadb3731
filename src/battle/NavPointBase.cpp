/*
 * Registers the fields of a path point by name, both its settings and its running state.
 */
#include "src/battle/NavPointBase.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(NavPointBase, "battle.NavPointBase") {
    t.Field("enableNavPose", &NavPointBase::enableNavPose);
    t.Field("navPose", &NavPointBase::navPose);
    t.Field("enableNavSpeed", &NavPointBase::enableNavSpeed);
    t.Field("navSpeed", &NavPointBase::navSpeed);
    t.Field("enableEnemyCamera", &NavPointBase::enableEnemyCamera);
    t.Field("navPoseCamera", &NavPointBase::navPoseCamera);
    // In the linked form LoadLinkedPoints overwrites this from the neighbour's navPointNext, so
    // the next links decide the order.
    t.Field("navPointPrev", &NavPointBase::navPointPrev);
    t.Field("navPointNext", &NavPointBase::navPointNext);
    t.Field("stayTime", &NavPointBase::stayTime);
    t.Field("stayedTime", &NavPointBase::stayedTime);
    t.Field("poseCameraPlayed", &NavPointBase::poseCameraPlayed);
}

}  // namespace battle

#include "src/battle/WeaponBulletPlayer.h"

#include "engine/TypeBuilder.h"
#include "src/battle/WeaponArmPlayer.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponBulletPlayer, "battle.WeaponBulletPlayer") {}

void WeaponBulletPlayer::Shot() { Death(false); }

void WeaponBulletPlayer::Death(bool explode) {
    ++deaths;
    if (explode) {
        ++explosions;
        if (battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get()) weapon->HideDecal();
    }
    // Taken first: the handler may hand the bullet to its next user.
    auto done = std::move(OnBulletDeath);
    OnBulletDeath = nullptr;
    if (done) done(this);
}

}  // namespace battle

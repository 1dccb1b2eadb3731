/*
 * Looks up the facade's player archive afresh on each call and steps from it to one record, so
 * nothing is cached here across a load.
 */
#include "src/core/PlayerRecords.h"

#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"

namespace core {

archive::PlayerArchive* LoadedPlayer() { return GameHelper::Instance().PlayerArchive.get(); }

archive::RoleDataArchive* LoadedRole() {
    const archive::PlayerArchive* player = LoadedPlayer();
    // The raw pointer carries no ownership, so don't keep it beyond the archive's hold on the
    // record.
    return player ? player->RoleData().get() : nullptr;
}

archive::LotteryDataArchive* LoadedLottery() {
    const archive::PlayerArchive* player = LoadedPlayer();
    return player ? player->RoleLotteryData().get() : nullptr;
}

archive::VipDataArchive* LoadedVip() {
    const archive::PlayerArchive* player = LoadedPlayer();
    return player ? player->RoleVipData().get() : nullptr;
}

std::shared_ptr<archive::DungeonDataArchive> LoadedDungeon() {
    const archive::PlayerArchive* player = LoadedPlayer();
    // Shared ownership: the caller's copy keeps the record alive.
    return player ? player->GetDungeonDataArchive() : nullptr;
}

}  // namespace core

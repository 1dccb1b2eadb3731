#pragma once
// The loaded player's records as the screens read them. Before the first load (and in tests that
// build no archive) there are none: each answers null and the screen shows its defaults.

#include <memory>

namespace archive {
class DungeonDataArchive;
class LotteryDataArchive;
class PlayerArchive;
class RoleDataArchive;
class VipDataArchive;
}  // namespace archive

namespace core {

/// The facade's player archive, or null.
archive::PlayerArchive* LoadedPlayer();
/// The role record, or null.
archive::RoleDataArchive* LoadedRole();
/// The lottery record, or null.
archive::LotteryDataArchive* LoadedLottery();
/// The VIP record, or null.
archive::VipDataArchive* LoadedVip();
/// The record of the dungeon the role plays, or null.
std::shared_ptr<archive::DungeonDataArchive> LoadedDungeon();

}  // namespace core

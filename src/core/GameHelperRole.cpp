// The facade's role queries.

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/data/RoleData.h"

namespace core {

std::shared_ptr<data::RoleData> GameHelper::GetRoleData() const {
    if (!ArchiveLoaded(*this, "GetRoleData", ArchivePart::Role)) return nullptr;
    return GetRoleDataInternal(PlayerArchive->RoleData()->RoleLevel);
}

std::shared_ptr<data::RoleData> GameHelper::GetRoleDataInternal(int level) const {
    if (const auto* row = RoleDataDic.Find(level)) return *row;
    engine::Log::Warning("未检索到主角属性数据！" + std::to_string(level));
    return nullptr;
}

std::string GameHelper::DBSeqIDIncrement() {
    // Without a role record there is no counter to keep ids unique; refuse rather than repeat one.
    if (!ArchiveLoaded(*this, "DBSeqIDIncrement", ArchivePart::Role, engine::LogLevel::Error))
        return std::string();
    archive::RoleDataArchive& role = *PlayerArchive->RoleData();
    role.DBSeqIDIncrement();
    return std::to_string(role.DBSeqID);
}

}  // namespace core

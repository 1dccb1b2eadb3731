#include "src/archive/ArchiveOpBase.h"

#include "engine/Log.h"
#include "src/archive/GlobalCloudArchive.h"

namespace archive {

std::string ArchiveOpBase::OpName(ArchiveOpType type) {
    switch (type) {
        case ArchiveOpType::Invalid: return "Invalid";
        case ArchiveOpType::Save: return "Save";
        case ArchiveOpType::Load: return "Load";
        case ArchiveOpType::Delete: return "Delete";
    }
    return std::to_string(static_cast<int>(type));
}

void ArchiveOpBase::ChangeAuthenticateCb() { owner_.ChangeAuthenticate(); }

void ArchiveOpBase::LoginGameService() { owner_.ChangeAuthenticate(); }

void ArchiveOpBase::SelectCloudArchive() {
    engine::Log::Info("SelectCloudArchive：" + OpName(ArchiveOperateType));
    switch (ArchiveOperateType) {
        case ArchiveOpType::Delete: owner_.ChangeDelete(); break;
        case ArchiveOpType::Load: owner_.ChangeLoad(); break;
        case ArchiveOpType::Save: owner_.ChangeSave(); break;
        default: engine::Log::Info("未知云存档操作！" + OpName(ArchiveOperateType)); break;
    }
}

}  // namespace archive

#include "src/archive/ArchiveOpCloud.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SocialPlatform.h"
#include "src/archive/ArchiveFiles.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/core/FacadeHooks.h"
#include "src/data/DataArchiveLoader.h"

namespace archive {

using engine::Log;

bool ArchiveOpCloud::AuthenticatedSuccess() const { return engine::SocialPlatform::Current().IsAuthenticated(); }

std::string ArchiveOpCloud::UserId() const { return engine::SocialPlatform::Current().LocalUserId(); }

void ArchiveOpCloud::LoadCloudArchiveLogic() {
    Log::Info("加载云存档跨平台逻辑");
    ArchiveOperateType = ArchiveOpType::Invalid;
}

void ArchiveOpCloud::InitGameService() {
    if (IsInitialized) {
        Log::Info("防止反复初始化云存档服务.");
        return;
    }
    IsInitialized = true;
    Log::Debug("初始化云存档服务+");
    Log::Debug("初始化云存档服务-");
}

void ArchiveOpCloud::LoginGameService() {
    if (AuthenticatedSuccess()) {
        Log::Warning("AuthenticatedSuccess");
        owner_.ChangeAuthenticate();
        return;
    }
    if (IsLoggingIn) return;
    Log::Debug("登录云存档服务+");
    InitGameService();
    IsLoggingIn = true;
    std::weak_ptr<int> alive = alive_;
    engine::SocialPlatform::Current().Authenticate([this, alive](const engine::AuthenticateAnswer& answer) {
        if (alive.expired()) return;
        IsLoggingIn = false;
        if (answer.success) Log::Info("云存档服务登录成功：" + UserId());
        else Log::Warning("云存档服务登录失败：" + std::to_string(answer.errorCode) + " " + answer.errorText);
        owner_.ChangeAuthenticate();
    });
    Log::Debug("登录云存档服务-");
}

void ArchiveOpCloud::SelectCloudArchive() {
    Log::Info("选择云存档+ " + OpName(ArchiveOperateType));
    if (ArchiveOperateType == ArchiveOpType::Invalid) {
        Log::Info("选择云存档 未知操作错误-");
        return;
    }
    // A login that failed still ends in OnAuthenticateDone; nothing runs for a player not signed in.
    if (!AuthenticatedSuccess()) {
        Log::Warning("选择云存档 未登录，操作取消-");
        owner_.ChangeUnknownError(GlobalCloudArchive::kErrorLoginFailed);
        return;
    }
    SelectCloudArchiveResult();
    Log::Info("选择云存档-");
}

void ArchiveOpCloud::SelectCloudArchiveResult() {
    Log::Info("选择云存档结果+");
    Log::Info("选择云存档结果成功");
    OpenCloudArchiveInternal(std::string());
    Log::Info("选择云存档结果-");
}

void ArchiveOpCloud::OpenCloudArchiveInternal(std::string name) {
    if (name.empty()) {
        engine::Engine* eng = engine::Engine::Current();
        if (eng != nullptr) name = eng->GetClock().Now().ToFileStamp();
    }
    Log::Info("打开云存档+" + name);
    OpenCloudArchiveResultInternal();
    Log::Info("打开云存档-");
}

void ArchiveOpCloud::OpenCloudArchiveResultInternal() {
    Log::Info("打开云存档结果+");
    Log::Info("打开云存档结果成功");
    if (!CloudArchiveOpProcess()) owner_.ChangeUnknownError(GlobalCloudArchive::kErrorUnknownOperation);
    Log::Info("打开云存档结果-");
}

bool ArchiveOpCloud::CloudArchiveOpProcess() {
    switch (ArchiveOperateType) {
        case ArchiveOpType::Save: SaveCloudArchiveInternal(); return true;
        case ArchiveOpType::Load: LoadCloudArchiveInternal(); return true;
        case ArchiveOpType::Delete: DeleteCloudArchiveInternal(); return true;
        default: break;
    }
    Log::Info("未知云存档操作！" + OpName(ArchiveOperateType));
    return false;
}

bool ArchiveOpCloud::MainFileHoldsLiveArchive() {
    // Before the load has completed the facade writes nothing, so any file there is an older one.
    if (!core::FacadeHooks::IsArchiveLoaded()) return false;
    const std::optional<nlohmann::json> stored = ArchiveFiles().ReadArchive(ArchiveFiles::kMainFile);
    if (!stored) return false;
    // Compared as values: the file's key order is not the point.
    return *stored == nlohmann::json(core::FacadeHooks::DataArchiveLoader().ArchiveToJson());
}

void ArchiveOpCloud::SaveCloudArchiveInternal() {
    Log::Info("保存云存档+");
    core::FacadeHooks::SaveArchiveToLocal();
    // A write that failed leaves the older file in place; only the file just written may be uploaded.
    if (!MainFileHoldsLiveArchive()) {
        Log::Error("本地存档无法读取，无法上传云存档！");
        owner_.ChangeUnknownError(GlobalCloudArchive::kErrorSaveUnreadable);
        return;
    }
    SaveCloudArchive();
    Log::Info("保存云存档-");
}

void ArchiveOpCloud::SaveCloudArchive() {
    Log::Info("保存云存档结果+");
    Log::Info("保存云存档结果成功 ");
    owner_.ChangeSave();
    Log::Info("保存云存档结果-");
}

void ArchiveOpCloud::LoadCloudArchiveInternal() {
    Log::Info("加载云存档+");
    LoadCloudArchiveComplete();
    Log::Warning("加载云存档待处理");
    Log::Info("加载云存档-");
}

void ArchiveOpCloud::LoadCloudArchiveComplete() {
    Log::Info("加载云存档结果+");
    data::DataArchiveLoader& loader = core::FacadeHooks::DataArchiveLoader();
    if (!loader.SimLoadPlayerArchiveCloud()) {
        Log::Error("加载云存档结果失败");
        owner_.ChangeUnknownError(GlobalCloudArchive::kErrorLoadReadFailed);
        return;
    }
    Log::Info("加载云存档结果成功");
    // The decrypted archive stays out of the log; its size is enough to follow the flow.
    Log::Info("加载云存档的json:" + std::to_string(loader.LocalArchiveSimJson().size()) + " bytes");
    owner_.ChangeLoad();
}

void ArchiveOpCloud::DeleteCloudArchiveInternal() {
    Log::Info("删除云存档+");
    Log::Info("删除云存档 待处理");
    Log::Info("删除云存档-");
}

}  // namespace archive

/*
 * Puts one live component in front of the object that does the cloud work. Awake claims the place
 * and makes that object, Start has it run the start-up load, and later requests are handed on to
 * it. A copy that did not get the place keeps a null archiveOp_, which the forwarding methods test
 * before they answer neutrally, do nothing or warn.
 */
#include "src/archive/GlobalCloudArchive.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/TypeBuilder.h"
#include "src/archive/ArchiveFiles.h"
#include "src/archive/ArchiveOpCloud.h"

namespace archive {

LS_REGISTER_COMPONENT(GlobalCloudArchive, "archive.GlobalCloudArchive") {}

// A handle, so an instance destroyed with its scene or engine leaves the place free for the next.
engine::Handle<GlobalCloudArchive> GlobalCloudArchive::s_Instance;

GlobalCloudArchive* GlobalCloudArchive::Instance() { return s_Instance.Get(); }

void GlobalCloudArchive::Awake() {
    // The handle reads as null once the former instance is destroyed, so only a copy made while
    // another lives is turned away here, before it gets an operation object.
    if (s_Instance.Get() != nullptr) {
        engine::Log::Info("跳过二次实例化！GlobalCloudArchive");
        return;
    }
    engine::Log::Info("实例化 GlobalCloudArchive");
    s_Instance = this;
    archiveOp_ = std::make_unique<ArchiveOpCloud>(*this);
}

void GlobalCloudArchive::Start() {
    // An idle copy skips this, so the start-up load is not run a second time beside the instance
    // in use.
    if (archiveOp_ != nullptr) archiveOp_->LoadCloudArchiveLogic();
}

GlobalCloudArchive::ArchiveOpType GlobalCloudArchive::GetArchiveOpType() const {
    return archiveOp_ != nullptr ? archiveOp_->ArchiveOperateType : ArchiveOpType::Invalid;
}

void GlobalCloudArchive::SetArchiveOpType(ArchiveOpType type) {
    // A type set on an idle copy is dropped, and GetArchiveOpType there goes on giving Invalid.
    if (archiveOp_ != nullptr) archiveOp_->ArchiveOperateType = type;
}

bool GlobalCloudArchive::IsAuthenticatedSuccess() const {
    return archiveOp_ != nullptr && archiveOp_->AuthenticatedSuccess();
}

std::string GlobalCloudArchive::GetPlatformId() const {
    return archiveOp_ != nullptr ? archiveOp_->UserId() : std::string();
}

void GlobalCloudArchive::Authenticate() {
    if (archiveOp_ == nullptr) {
        engine::Log::Warning("GlobalCloudArchive: an idle copy was asked to log in; use Instance()");
        return;
    }
    archiveOp_->LoginGameService();
}

void GlobalCloudArchive::ShowSelectUI() {
    if (archiveOp_ == nullptr) {
        engine::Log::Warning("GlobalCloudArchive: an idle copy was asked to run an operation; use Instance()");
        return;
    }
    archiveOp_->SelectCloudArchive();
}

bool GlobalCloudArchive::HasCloudArchiveForNextStart() const {
    // The start-up load consumes the cloud copy, so one present now was written during this run.
    engine::Engine* eng = engine::Engine::Current();
    return eng != nullptr && eng->GetStorage().Exists(ArchiveFiles::kCloudFile);
}

}  // namespace archive

/*
 * Logs for the header's enum templates, so that code including them needs neither the log nor the
 * text header.
 */
#include "src/core/EnumUtility.h"

#include "engine/Log.h"
#include "engine/Text.h"

namespace core {

void EnumUtility::LogUnregistered(const char* typeName) {
    engine::Log::Warning(engine::Format("EnumUtility: {0} has no registered names; using its zero value", typeName));
}

void EnumUtility::LogParseFailure(std::string_view text, const std::string& message) {
    engine::Log::Error(engine::Format("转换枚举{0}失败:{1}", text, message));
}

}  // namespace core

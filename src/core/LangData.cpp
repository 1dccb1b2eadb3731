#include "src/core/LangData.h"

#include "engine/Log.h"
#include "src/platform/OskelAppUtil.h"

namespace core {

bool LangData::IsForceVideo = false;

std::string LangData::InitLanguage() {
    std::string language = platform::OskelAppUtil::GetLang();
    if (language == "en") return language;
    const std::string chinese = "简体中文";
    // The game language part is empty: nothing decides it here.
    engine::Log::Info("得到默认 Android语言=" + chinese + " 游戏语言=" + std::string());
    return chinese;
}

bool LangData::ShouldForceVideo() { return IsForceVideo || platform::OskelAppUtil::GetCountry() == "IN"; }

}  // namespace core

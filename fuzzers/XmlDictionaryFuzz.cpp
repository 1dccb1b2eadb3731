// The XML dictionary parser, as the localization manager runs it on a dictionary file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "fuzzers/FuzzSupport.h"
#include "src/core/LocalizationManager.h"
#include "src/core/XmlLocalizationHelper.h"

namespace {

core::LocalizationManager& Manager() {
    static core::LocalizationManager* manager = [] {
        fuzz::Engine();
        auto* m = engine::GameObject::Create("Localization")->AddComponent<core::LocalizationManager>();
        m->SetLocalizationHelper(std::make_unique<core::XmlLocalizationHelper>());
        m->SetLanguage(core::Language::English);
        return m;
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::LocalizationManager& manager = Manager();
    manager.RemoveAllRawStrings();
    if (manager.ParseDictionary(std::string(reinterpret_cast<const char*>(data), size))) {
        // What the parse stored must read back and format without failing.
        (void)manager.GetString("Hello", engine::TextArg(1));
    }
    return 0;
}

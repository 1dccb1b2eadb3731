// The plain dictionary parser: the input as length-prefixed byte pairs, and as tab-separated
// text rows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "fuzzers/FuzzSupport.h"
#include "src/core/DefaultLocalizationHelper.h"
#include "src/core/LocalizationManager.h"

namespace {

core::LocalizationManager& Manager() {
    static core::LocalizationManager* manager = [] {
        fuzz::Engine();
        auto* m = engine::GameObject::Create("Localization")->AddComponent<core::LocalizationManager>();
        m->SetLocalizationHelper(std::make_unique<core::DefaultLocalizationHelper>());
        m->SetLanguage(core::Language::English);
        return m;
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::LocalizationManager& manager = Manager();
    manager.RemoveAllRawStrings();
    manager.ParseDictionary(core::DictionaryBytes(data, data + size));
    manager.RemoveAllRawStrings();
    manager.ParseDictionary(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

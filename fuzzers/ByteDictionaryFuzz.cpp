// The plain dictionary parser: the input as length-prefixed byte pairs, and as tab-separated
// text rows.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzers/FuzzSupport.h"
#include "src/core/DefaultLocalizationHelper.h"
#include "src/core/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::LocalizationManager& manager = fuzz::Localization<core::DefaultLocalizationHelper>();
    manager.RemoveAllRawStrings();
    manager.ParseDictionary(core::DictionaryBytes(data, data + size));
    manager.RemoveAllRawStrings();
    manager.ParseDictionary(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

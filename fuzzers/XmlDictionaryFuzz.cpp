// The XML dictionary parser, as the localization manager runs it on a dictionary file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzers/FuzzSupport.h"
#include "src/core/LocalizationManager.h"
#include "src/core/XmlLocalizationHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::LocalizationManager& manager = fuzz::Localization<core::XmlLocalizationHelper>();
    manager.RemoveAllRawStrings();
    if (manager.ParseDictionary(std::string(reinterpret_cast<const char*>(data), size))) {
        // What the parse stored must read back and format without failing.
        (void)manager.GetString("Hello", engine::TextArg(1));
    }
    return 0;
}

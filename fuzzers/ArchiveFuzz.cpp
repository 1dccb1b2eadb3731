// The archive reader: the stored file text through Base64 decoding, decryption, parsing and the
// records of every section, then the init pass and the save form.
//
// Input: the stored text of an archive file. An input that starts with "P" is plain JSON
// instead: it is encrypted here first, so that the parser and the record readers see the
// fuzzer's own texts (a random text almost never decrypts).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "fuzzers/FuzzSupport.h"
#include "src/archive/ArchiveCipher.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Engine();
    // The init pass reads the configuration tables.
    if (!core::GameHelper::Instance().DataArchiveLoader().LoadGameData()) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const archive::ArchiveCipher cipher;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string stored(input);
    if (!input.empty() && input.front() == 'P') stored = cipher.Encrypt(input.substr(1)).text;

    data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    // A name that is not there gives a fresh, empty archive for each input.
    loader.Init2LoadLocalArchive("/fuzz_absent");
    if (loader.Load2DecryptArchive("/fuzz", stored)) {
        loader.InitPlayerArchive();
        const std::string saved =
            loader.ArchiveToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (saved.empty()) __builtin_trap();
    }
    return 0;
}

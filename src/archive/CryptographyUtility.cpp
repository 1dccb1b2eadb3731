/*
 * Encrypts and decrypts archive text with one kept cipher. Both calls go through Cipher(), which
 * compares the engine's present key setting with the last one used and rebuilds the cipher only
 * when they differ.
 */
#include "src/archive/CryptographyUtility.h"

#include "engine/Engine.h"
#include "engine/Settings.h"

namespace archive {

CryptographyUtility& CryptographyUtility::Instance() {
    static CryptographyUtility instance;
    return instance;
}

const ArchiveCipher& CryptographyUtility::Cipher() {
    engine::Engine* eng = engine::Engine::Current();
    std::string key = eng != nullptr ? eng->GetSettings().GetString(ArchiveCipher::kKeySetting) : std::string();
    // made_ forces the first build: without an engine the key is empty and would already equal the
    // initial key_.
    if (!made_ || key != key_) {
        // The engine-reading constructor logs an unusable key, once per key seen.
        cipher_ = ArchiveCipher();
        key_ = std::move(key);
        made_ = true;
    }
    return cipher_;
}

CipherResult CryptographyUtility::Encrypt1ByOffset00(std::string_view text) { return Cipher().Encrypt(text); }

CipherResult CryptographyUtility::Decrypt1ByOffset0(std::string_view text) { return Cipher().Decrypt(text); }

}  // namespace archive

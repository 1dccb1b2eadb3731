#pragma once
// The archive's cipher as the archive code calls it: one instance that keeps its cipher, set up
// from the current engine's "archiveKey". A failure is a result with its reason, never a throw.

#include <string>
#include <string_view>

#include "src/archive/ArchiveCipher.h"

namespace archive {

class CryptographyUtility {
public:
    /// The single instance, made on first use.
    static CryptographyUtility& Instance();

    /// UTF-8 text to AES-256-ECB-PKCS#7 ciphertext as Base64.
    CipherResult Encrypt1ByOffset00(std::string_view text);
    /// Base64 ciphertext back to the UTF-8 text; fails on bad Base64, a length that is no whole
    /// number of blocks, or bad padding.
    CipherResult Decrypt1ByOffset0(std::string_view text);

private:
    CryptographyUtility() = default;
    /// The kept cipher, made again only when the key setting has changed (another engine).
    const ArchiveCipher& Cipher();

    std::string key_;
    ArchiveCipher cipher_{std::string()};
    bool made_ = false;
};

}  // namespace archive

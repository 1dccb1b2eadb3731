#pragma once
// The save file's cipher: AES-256-ECB with PKCS#7 padding over the archive's UTF-8 JSON text,
// carried as one line of standard Base64. Failures come back as text, never as exceptions, and
// neither the plain text nor the key ever reaches the log. Decryption ignores ASCII blanks and
// line breaks around and inside the Base64 text (wrapped or newline-ended copies read as well).

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace archive {

/// Outcome of one encryption or decryption.
struct CipherResult {
    bool ok = false;    ///< True when text holds the whole result.
    std::string text;   ///< Base64 ciphertext (encrypt) or plain text (decrypt); empty on failure.
    std::string error;  ///< Why it failed; empty on success. Never contains plain text or key.
};

/// AES-256-ECB + PKCS#7 + Base64 with one fixed 32-byte key.
class ArchiveCipher {
public:
    /// Bytes in a key: the UTF-8 bytes of a 32-character text.
    static constexpr std::size_t kKeySize = 32;
    /// The setting that holds the key.
    static constexpr const char* kKeySetting = "archiveKey";

    /// Uses the "archiveKey" setting of the current engine (an error is logged when it is unusable).
    ArchiveCipher();
    /// Uses `key` as is; it must be exactly 32 bytes.
    explicit ArchiveCipher(std::string key);

    /// True when the key has the right size; without it every call fails.
    bool HasValidKey() const;
    /// Why the "archiveKey" setting cannot serve as a key ("is missing", "is not a text", ...);
    /// empty when it can. Names the setting only, never its value.
    static std::string KeyProblem(const engine::Settings& settings);

    /// Encrypts the bytes of `plain` and returns the Base64 text (no line breaks).
    CipherResult Encrypt(std::string_view plain) const;
    /// ASCII whitespace dropped, strict Base64 decoding, then decryption with the padding check.
    CipherResult Decrypt(std::string_view base64) const;

    /// Standard Base64 with "=" padding and no line breaks.
    static std::string EncodeBase64(std::string_view bytes);
    /// Strict decoding: only the standard alphabet, length a multiple of 4, "=" only as final
    /// padding, unused bits zero. nullopt on failure with the reason in `error` when given.
    static std::optional<std::string> DecodeBase64(std::string_view text, std::string* error = nullptr);

private:
    std::string key_;
};

}  // namespace archive

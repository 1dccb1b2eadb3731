/*
 * Turns archive text into Base64 AES-256-ECB ciphertext and back. Encrypt runs the cipher and then
 * the Base64 encoder; Decrypt drops whitespace, decodes strictly, checks the length and runs the
 * same cipher routine in the other direction. Both refuse to start unless the key has its exact
 * size, and a failure comes back as a CipherResult with a reason. The key is the only state: each
 * pass makes its own OpenSSL context, so nothing carries over between calls.
 */
#include "src/archive/ArchiveCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace archive {
namespace {

// The AES block size in bytes: the most that padding can add to a text, and the unit a ciphertext
// length must be a multiple of.
constexpr std::size_t kBlock = 16;

// Lets unique_ptr free the context on each of RunCipher's return paths.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

bool IsBase64Char(const char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Space, tab, line feed, vertical tab, form feed, carriage return.
bool IsAsciiSpace(const char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

CipherResult Fail(std::string error) {
    CipherResult r;
    r.error = std::move(error);
    return r;
}

// One pass of the cipher over `in`; `encrypt` picks the direction. The final step checks the
// padding when decrypting, which is where a wrong key or a damaged file shows.
bool RunCipher(const std::string& key, const bool encrypt, std::string_view in, std::string& out,
               std::string& error) {
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        error = "cannot create cipher context";
        return false;
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 1) != 1) {
        error = "cannot set up AES-256-ECB";
        return false;
    }
    // Padding adds 1 to 16 bytes when encrypting, so 20 bytes become 32 and 32 become 48. One
    // spare block covers the worst case.
    std::vector<unsigned char> buffer(in.size() + kBlock);
    int written = 0;
    // OpenSSL takes the length as an int. Keeping one block below the limit lets written + tail
    // fit an int as well.
    if (in.size() > static_cast<std::size_t>(INT32_MAX) - kBlock ||
        EVP_CipherUpdate(ctx.get(), buffer.data(), &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1) {
        error = "cipher update failed";
        return false;
    }
    int tail = 0;
    // Writes behind the bytes the update produced. When decrypting, the update holds back the last
    // block until this call, which strips its padding.
    if (EVP_CipherFinal_ex(ctx.get(), buffer.data() + written, &tail) != 1) {
        error = encrypt ? "cipher final step failed" : "bad padding (wrong key or damaged data)";
        // Partly decrypted bytes may be plain text: wipe them before the buffer goes.
        std::fill(buffer.begin(), buffer.end(), 0);
        return false;
    }
    out.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written + tail));
    std::fill(buffer.begin(), buffer.end(), 0);
    return true;
}

}  // namespace

ArchiveCipher::ArchiveCipher() {
    engine::Engine* eng = engine::Engine::Current();
    const std::string problem = eng != nullptr ? KeyProblem(eng->GetSettings()) : "has no engine to come from";
    // An empty problem implies an engine, because the other branch above gives a text. In all
    // other cases key_ stays empty and HasValidKey is false.
    if (problem.empty()) key_ = eng->GetSettings().GetString(kKeySetting);
    if (!HasValidKey()) {
        engine::Log::Error("ArchiveCipher: setting \"archiveKey\" is missing or not 32 characters (it " + problem +
                           "); the archive cannot be read or written");
    }
}

// Looks at the raw JSON value so that a missing setting and one of the wrong type get different
// reasons. The size counts bytes, not characters: 32 characters of which one takes two bytes in
// UTF-8 give "has 33 bytes instead of 32". The phrases are worded to follow "it" in the
// constructor's log line.
std::string ArchiveCipher::KeyProblem(const engine::Settings& settings) {
    const nlohmann::json& values = settings.Raw();
    const auto it = values.find(kKeySetting);
    if (it == values.end()) return "is missing";
    if (!it->is_string()) return "is not a text";
    const std::size_t size = it->get_ref<const std::string&>().size();
    if (size != kKeySize) return "has " + std::to_string(size) + " bytes instead of " + std::to_string(kKeySize);
    return {};
}

// A key of the wrong size is accepted here without a log entry; it shows when Encrypt or Decrypt
// returns an error.
ArchiveCipher::ArchiveCipher(std::string key) : key_(std::move(key)) {}

// RunCipher hands OpenSSL a bare pointer from which AES-256 reads 32 bytes, so this test has to
// come before each pass.
bool ArchiveCipher::HasValidKey() const { return key_.size() == kKeySize; }

// Empty input is valid: padding alone fills one block, which becomes 24 Base64 characters.
CipherResult ArchiveCipher::Encrypt(std::string_view plain) const {
    if (!HasValidKey()) return Fail("no valid archive key");
    std::string cipherText;
    std::string error;
    if (!RunCipher(key_, true, plain, cipherText, error)) return Fail(error);
    CipherResult r;
    r.ok = true;
    r.text = EncodeBase64(cipherText);
    return r;
}

CipherResult ArchiveCipher::Decrypt(std::string_view base64) const {
    if (!HasValidKey()) return Fail("no valid archive key");
    // What `openssl enc -base64` and editors write: lines of 64 columns, a final line break.
    std::string compact;
    compact.reserve(base64.size());
    for (const char c : base64)
        if (!IsAsciiSpace(c)) compact += c;
    std::string error;
    const std::optional<std::string> bytes = DecodeBase64(compact, &error);
    if (!bytes) return Fail(error);
    // Padded ciphertext has at least one block, so zero bytes cannot be a result of Encrypt. Input
    // made only of whitespace ends here, since DecodeBase64 accepts an empty text.
    if (bytes->empty() || bytes->size() % kBlock != 0) {
        return Fail("ciphertext length " + std::to_string(bytes->size()) + " is not a positive multiple of 16");
    }
    CipherResult r;
    if (!RunCipher(key_, false, *bytes, r.text, r.error)) {
        r.text.clear();
        return r;
    }
    r.ok = true;
    return r;
}

std::string ArchiveCipher::EncodeBase64(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends. For 16 bytes that is 25; the call returns 24 without the NUL, and
    // the resize drops it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<std::string> ArchiveCipher::DecodeBase64(std::string_view text, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return fail("Base64 length " + std::to_string(text.size()) + " is not a multiple of 4");
    // Counts two signs at most, so a third is caught by the loop below: "A===" fails with padding
    // at offset 1.
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Char(text[i])) {
            return fail(text[i] == '=' ? "Base64 padding at offset " + std::to_string(i) + " is not at the end"
                                       : "bad Base64 character at offset " + std::to_string(i));
        }
    }
    // "QQ==" fills three bytes, of which two are padding, leaving "A". "QR==" also decodes to "A"
    // but encodes back as "QQ==", so the comparison at the end refuses it.
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The second test keeps the subtraction below from wrapping around zero.
    if (n < 0 || static_cast<std::size_t>(n) < padding) return fail("bad Base64 text");
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(n) - padding);
    // Only the canonical form is accepted: unused bits in the last group must be zero.
    if (EncodeBase64(out) != text) return fail("Base64 text is not in canonical form");
    return out;
}

}  // namespace archive

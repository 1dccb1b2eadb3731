// Saving a new player's archive through the game's save path (ArchiveFiles::SaveText: cipher,
// then a write to a temporary file, fsync, rename and a folder sync) against the same bytes
// encrypted by OpenSSL alone and written with one write and one fsync. Both write into the
// bench engine's temporary data folder; the key is the game's setting, never written here.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/Summary.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/ArchiveFiles.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"

namespace bench {
namespace {

// The archive text a new player's first save writes.
std::string NewPlayerArchiveText() {
    core::GameHelper::ResetForTests();
    data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    std::string text = loader.LoadGameData() ? loader.ArchiveToJson().dump() : std::string();
    core::GameHelper::ResetForTests();
    return text;
}

// AES-256-ECB with PKCS#7 padding, then Base64 on one line: the archive file's format.
std::string EncryptWithOpenSsl(const std::string& key, const std::string& plain) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    std::string sealed(plain.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    int body = 0;
    int tail = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &body, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + body, &tail) != 1)
        return {};
    std::string base64(4 * ((body + tail + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out, body + tail);
    base64.resize(static_cast<std::size_t>(length));
    return base64;
}

bool WriteAndSync(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

void BM_ArchiveSaveGamePath(benchmark::State& state) {
    BenchEngine eng;
    const std::string text = NewPlayerArchiveText();
    if (text.empty()) return state.SkipWithError("no archive text to save");
    archive::ArchiveFiles files;
    for (auto _ : state) {
        if (!files.SaveText(archive::ArchiveFiles::kMainFile, text)) return state.SkipWithError("the save failed");
    }
}

void BM_ArchiveSaveOpenSslAlone(benchmark::State& state) {
    BenchEngine eng;
    const std::string text = NewPlayerArchiveText();
    const std::string key = eng.Get().GetSettings().GetString(archive::ArchiveCipher::kKeySetting);
    if (text.empty() || key.size() != archive::ArchiveCipher::kKeySize)
        return state.SkipWithError("no archive text or no usable archive key");
    if (EncryptWithOpenSsl(key, text) != archive::ArchiveCipher(key).Encrypt(text).text)
        return state.SkipWithError("OpenSSL alone does not give the archive file's bytes");

    const std::string path = (eng.DataDir() / "bin_local").string();
    for (auto _ : state) {
        if (!WriteAndSync(path, EncryptWithOpenSsl(key, text))) return state.SkipWithError("the write failed");
    }
}

}  // namespace

BENCHMARK(BM_ArchiveSaveGamePath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArchiveSaveOpenSslAlone)->Unit(benchmark::kMicrosecond);
LS_BENCH_PAIR("archive save, a new player's archive", "game save path (ArchiveFiles::SaveText)",
              BM_ArchiveSaveGamePath, "OpenSSL alone + one write + fsync", BM_ArchiveSaveOpenSslAlone);

}  // namespace bench

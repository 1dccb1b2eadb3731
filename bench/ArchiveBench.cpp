// Saving a new player's archive through the game's save path (ArchiveFiles::SaveText: cipher,
// then a write to a temporary file, fsync, rename and a folder sync) against the same bytes
// encrypted by OpenSSL alone and put in place by the same atomic replace, so that the ratio
// shows what the game adds, not what the disk costs. A second pair adds serialising: the game's
// whole save (DataArchiveLoader::SaveArchiveToLocal) against dumping the same archive and the same
// baseline. Everything writes into the bench engine's temporary data folder; the key is the
// game's setting, never written here.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>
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

// The atomic replace a save needs and nothing more: a private temporary file, one write, its
// fsync, the rename over the target, then the folder's fsync so that the rename lasts.
bool ReplaceAtomically(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    const std::string target = (folder / name).string();
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) return false;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    ok = ::fsync(dir) == 0;
    return ::close(dir) == 0 && ok;
}

// The archive key of the game's settings, checked to give the archive file's bytes through
// OpenSSL alone; empty when it does not.
std::string CheckedKey(BenchEngine& eng, const std::string& text) {
    std::string key = eng.Get().GetSettings().GetString(archive::ArchiveCipher::kKeySetting);
    if (text.empty() || key.size() != archive::ArchiveCipher::kKeySize) return {};
    if (EncryptWithOpenSsl(key, text) != archive::ArchiveCipher(key).Encrypt(text).text) return {};
    return key;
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
    const std::string key = CheckedKey(eng, text);
    if (key.empty()) return state.SkipWithError("no archive text, or OpenSSL alone does not give the file's bytes");
    for (auto _ : state) {
        if (!ReplaceAtomically(eng.DataDir(), "bin_local", EncryptWithOpenSsl(key, text)))
            return state.SkipWithError("the write failed");
    }
}

// The game's save after a battle: the live archive serialised, encrypted and written.
void BM_ArchiveSerialiseAndSave(benchmark::State& state) {
    BenchEngine eng;
    core::GameHelper::ResetForTests();
    data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    if (!loader.LoadGameData()) return state.SkipWithError("no archive to save");
    for (auto _ : state) {
        loader.SaveArchiveToLocal();
        if (loader.MainSaveFailed()) return state.SkipWithError("the save failed");
    }
    core::GameHelper::ResetForTests();
}

void BM_ArchiveDumpAndOpenSslAlone(benchmark::State& state) {
    BenchEngine eng;
    core::GameHelper::ResetForTests();
    data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    const std::string key = CheckedKey(eng, loader.LoadGameData() ? loader.ArchiveToJson().dump() : std::string());
    if (key.empty()) return state.SkipWithError("no archive, or OpenSSL alone does not give the file's bytes");
    for (auto _ : state) {
        if (!ReplaceAtomically(eng.DataDir(), "bin_local", EncryptWithOpenSsl(key, loader.ArchiveToJson().dump())))
            return state.SkipWithError("the write failed");
    }
    core::GameHelper::ResetForTests();
}

}  // namespace

BENCHMARK(BM_ArchiveSaveGamePath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArchiveSaveOpenSslAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArchiveSerialiseAndSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArchiveDumpAndOpenSslAlone)->Unit(benchmark::kMicrosecond);
LS_BENCH_PAIR("archive save, a new player's archive (goal <= 1.5x)", "game save path (ArchiveFiles::SaveText)",
              BM_ArchiveSaveGamePath, "OpenSSL alone + the same atomic replace", BM_ArchiveSaveOpenSslAlone);
LS_BENCH_PAIR("archive save with serialising, a new player's archive", "game save (SaveArchiveToLocal)",
              BM_ArchiveSerialiseAndSave, "dump + OpenSSL alone + the same atomic replace",
              BM_ArchiveDumpAndOpenSslAlone);

}  // namespace bench

/*
 * Loads the player archive at start from the first stored copy that reads, and saves it encrypted.
 * LoadWithRecovery tries the cloud copy, the main file, the backup, then copies set aside by
 * earlier starts, and tries to put the one it picks in the main file's place. Each copy goes
 * through ReadCopy (read, decrypt, parse); the check given to SetCopyCheck applies to cloud and
 * kept copies only, so it has to be set before loading. Unreadable cloud, main and backup files
 * are renamed rather than deleted, and the start is refused when that fails and going on could
 * overwrite them. Saves run through SaveTo and SaveText.
 */
#include "src/archive/ArchiveFiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "src/core/Utility1.h"

namespace archive {
namespace {

using engine::Log;

// Plain text must not outlive its use longer than needed.
void Wipe(std::string& text) {
    // Overwrites before clearing, because clear only resets the length and leaves the characters
    // in the buffer.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// "bin_local.bad", "bin_local_bk.bad3", "bin_local_cloud.kept2": a copy a start kept aside.
bool IsKeptName(std::string_view name) {
    for (const char* file : {ArchiveFiles::kMainFile, ArchiveFiles::kBackupFile, ArchiveFiles::kCloudFile}) {
        // The file constants begin with a slash, while the names tested here come from the storage
        // listing without one.
        const std::string_view base = std::string_view(file).substr(1);
        // The main name is also the start of the other two. For "bin_local_bk.bad3" the first
        // round leaves "_bk.bad3", which fits no suffix, and the backup's round then matches.
        if (name.substr(0, base.size()) != base) continue;
        const std::string_view rest = name.substr(base.size());
        for (const std::string_view suffix :
             {std::string_view(ArchiveFiles::kBadSuffix), std::string_view(ArchiveFiles::kKeptSuffix)}) {
            if (rest.substr(0, suffix.size()) != suffix) continue;
            const std::string_view number = rest.substr(suffix.size());
            // An empty number passes too, which is how the first copy, ".bad" without a digit, is
            // recognised. ".bad2x" does not pass.
            if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
        }
    }
    return false;
}

// The plain text of a file's content; null, with the error logged, when it does not decrypt.
std::optional<std::string> DecryptOrLog(const ArchiveCipher& cipher, const std::string& raw, const std::string& path) {
    CipherResult plain = cipher.Decrypt(raw);
    if (!plain.ok) {
        Log::Error("本地存档文件解密错误！" + plain.error + " file=" + path);
        return std::nullopt;
    }
    return std::move(plain.text);
}

}  // namespace

ArchiveFiles::ArchiveFiles() {
    engine::Engine* eng = engine::Engine::Current();
    if (eng != nullptr) storage_ = &eng->GetStorage();
    else Log::Error("ArchiveFiles: no engine, the archive files cannot be used");
}

// The storage is borrowed: only its address is kept, so it must outlive this object.
ArchiveFiles::ArchiveFiles(engine::Storage& storage, ArchiveCipher cipher)
    : storage_(&storage), cipher_(std::move(cipher)) {}

// Plain joining without a separator, so the name has to bring its leading slash. The result is
// used here for log messages; storage calls take the bare name.
std::string ArchiveFiles::PathOf(std::string_view name) const {
    const std::string folder = storage_ != nullptr ? storage_->Folder() : std::string();
    return folder + std::string(name);
}

// Returns the text as stored, still encrypted. An empty file counts as a failed read, so loading
// moves on to the next copy instead of treating it as an archive.
std::optional<std::string> ArchiveFiles::ReadValid(std::string_view name) const {
    Log::Info("从本地文件中读取存档 +！" + PathOf(name));
    if (storage_ == nullptr) {
        Log::Error("本地存档文件读取错误！no storage");
        return std::nullopt;
    }
    engine::StorageRead read = storage_->ReadText(name);
    if (!read.ok) {
        Log::Error("本地存档文件读取错误！" + read.error);
        return std::nullopt;
    }
    if (read.data.empty()) {
        Log::Error("本地存档数据为空错误！file=" + PathOf(name));
        return std::nullopt;
    }
    return std::move(read.data);
}

// Stops before parsing, so the text returned need not be JSON.
std::optional<std::string> ArchiveFiles::ReadDecrypted(std::string_view name) const {
    std::optional<std::string> raw = ReadValid(name);
    if (!raw) return std::nullopt;
    return DecryptOrLog(cipher_, *raw, PathOf(name));
}

// Keeps the stored ciphertext next to the parsed archive, so that recovery can write the very same
// text to the main file without encrypting again.
std::optional<ArchiveFiles::GoodCopy> ArchiveFiles::ReadCopy(std::string_view name) const {
    std::optional<std::string> raw = ReadValid(name);
    if (!raw) return std::nullopt;
    std::optional<std::string> plain = DecryptOrLog(cipher_, *raw, PathOf(name));
    if (!plain) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(*plain, nullptr, false);
    // The plain text is wiped before the result is judged, so a copy that fails to parse is wiped
    // as well.
    Wipe(*plain);
    // With exceptions off, a parse error gives a discarded value. Valid JSON that is an array, a
    // number or null is refused too, because an archive is an object.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("本地存档数据解析错误！file=" + PathOf(name));
        return std::nullopt;
    }
    Log::Info("从本地文件中读取存档 -！");
    return GoodCopy{std::move(*raw), std::move(parsed)};
}

std::optional<nlohmann::json> ArchiveFiles::ReadArchive(std::string_view name) const {
    std::optional<GoodCopy> copy = ReadCopy(name);
    if (!copy) return std::nullopt;
    return std::move(copy->archive);
}

// Returns the new name, or null with the file still in place. "/bin_local" goes to
// "/bin_local.bad", then to ".bad2" and so on up to ".bad100". A failed move ends the search at
// once, and so does running out of names.
std::optional<std::string> ArchiveFiles::MoveAside(std::string_view name, const char* suffix) {
    if (storage_ == nullptr) return std::nullopt;
    // Earlier failures keep their own names, so an older kept file is never replaced. A move
    // keeps the file's time, which orders the kept copies when they are tried again.
    for (int i = 1; i <= 100; ++i) {
        std::string target = std::string(name) + suffix;
        if (i > 1) target += std::to_string(i);
        if (storage_->Exists(target)) continue;
        if (!storage_->Move(name, target)) break;
        return target;
    }
    Log::Error("ArchiveFiles: could not move " + PathOf(name) + " aside; it stays in place");
    return std::nullopt;
}

// A copy the check objects to is treated like an unreadable one. With no check set, every copy
// that parses is accepted.
std::optional<ArchiveFiles::GoodCopy> ArchiveFiles::ReadCheckedCopy(std::string_view name) const {
    std::optional<GoodCopy> copy = ReadCopy(name);
    if (!copy || !check_) return copy;
    const std::string problem = check_(copy->archive);
    if (problem.empty()) return copy;
    Log::Error("ArchiveFiles: " + PathOf(name) + " is no usable archive: " + problem);
    return std::nullopt;
}

std::string ArchiveFiles::PathList(const std::vector<std::string>& names) const {
    std::vector<std::string> paths;
    for (const std::string& n : names) paths.push_back(PathOf(n));
    return JoinNames(paths);
}

// Expects storage_ to be set and the cloud file to exist, as LoadWithRecovery makes sure. Null
// means the local files should be tried next. A cloud file that is unreadable and cannot be moved
// is noted in stuck, and the caller decides later whether that stops the start.
std::optional<ArchiveFiles::GoodCopy> ArchiveFiles::UseCloudCopy(std::vector<std::string>& keptAside,
                                                                  std::vector<std::string>& stuck) {
    Log::Info("发现云存档！");
    std::optional<GoodCopy> cloud = ReadCheckedCopy(kCloudFile);
    if (!cloud) {
        if (std::optional<std::string> aside = MoveAside(kCloudFile)) {
            keptAside.push_back(*aside);
            Log::Warning("ArchiveFiles: the cloud copy is unreadable; kept aside as " + PathOf(*aside) +
                         ", the main file is left as it was");
        } else {
            stuck.emplace_back(kCloudFile);
        }
        return std::nullopt;
    }
    // The main file it replaces is kept, good or not, so taking a cloud copy can be undone.
    if (storage_->Exists(kMainFile) && !storage_->Copy(kMainFile, kPreviousFile, true)) {
        // Under its kept name the copy is no longer taken for a new cloud save at the next start.
        // It is not added to keptAside, so RestoreKeptCopy can still try it in this same start if
        // the main file and the backup fail.
        const std::optional<std::string> kept = MoveAside(kCloudFile, kKeptSuffix);
        Log::Error("ArchiveFiles: the main file could not be kept as " + PathOf(kPreviousFile) +
                   "; the cloud copy is not used and stays as " + PathOf(kept ? *kept : std::string(kCloudFile)));
        return std::nullopt;
    }
    // The cloud file is removed only after its text is in the main file, so a failed write does
    // not lose it.
    if (storage_->WriteText(kMainFile, cloud->stored)) {
        Log::Info("移除云存档！");
        storage_->Remove(kCloudFile);
    } else {
        // Left in place it would roll back this run's saves at the next start; kept aside instead.
        const std::optional<std::string> kept = MoveAside(kCloudFile, kKeptSuffix);
        Log::Error("ArchiveFiles: the cloud copy could not replace the main file; using it for this run, "
                   "kept as " + PathOf(kept ? *kept : std::string(kCloudFile)));
    }
    return cloud;
}

// Files set aside in this start are skipped, having just failed to read. Names that fail here go
// to tried for the caller's closing log line. The chosen file stays where it is; only its text is
// written to the main file.
std::optional<ArchiveFiles::GoodCopy> ArchiveFiles::RestoreKeptCopy(const std::vector<std::string>& keptThisRun,
                                                                     std::vector<std::string>& tried) {
    struct Candidate {
        std::int64_t time;
        std::string name;
    };
    std::vector<Candidate> candidates;
    for (const std::string& plain : storage_->List()) {
        // The slash is put back so that the name matches the entries of keptThisRun and works in
        // storage calls.
        const std::string name = "/" + plain;
        if (!IsKeptName(plain) || std::find(keptThisRun.begin(), keptThisRun.end(), name) != keptThisRun.end()) continue;
        // A file whose time cannot be read counts as 0 and sorts behind every later time.
        candidates.push_back({storage_->ModifiedTime(name).value_or(0), name});
    }
    if (candidates.empty()) return std::nullopt;
    // Newest first; of two written at once, the later number (bad2 after bad) first.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.time != b.time) return a.time > b.time;
        // Length goes first because plain text order would put "bad9" ahead of "bad10"; the longer
        // name carries the higher number.
        if (a.name.size() != b.name.size()) return a.name.size() > b.name.size();
        return a.name > b.name;
    });
    Log::Info("ArchiveFiles: trying " + std::to_string(candidates.size()) + " copies kept aside earlier, newest first");
    for (const Candidate& c : candidates) {
        std::optional<GoodCopy> copy = ReadCheckedCopy(c.name);
        if (!copy) {
            tried.push_back(c.name);
            continue;
        }
        // A failed write does not disqualify the copy: it is still returned, and the run goes on
        // with it in memory.
        if (storage_->WriteText(kMainFile, copy->stored)) {
            Log::Warning("ArchiveFiles: restored the kept copy " + PathOf(c.name) + " as the main file " +
                         PathOf(kMainFile));
        } else {
            Log::Error("ArchiveFiles: the kept copy " + PathOf(c.name) +
                       " reads but could not be copied over the main file; using it for this run");
        }
        return copy;
    }
    return std::nullopt;
}

// Gives one of three results: a loaded archive, Refused when an unreadable file could be
// overwritten by a later save, or an empty Recovery for a new player. The order matters: the cloud
// copy goes first because it replaces the main file, and the main file must be out of the way
// before the backup or a kept copy is written under its name.
ArchiveFiles::Recovery ArchiveFiles::LoadWithRecovery() {
    Log::Info("加载玩家存档！+");
    const auto loaded = [](GoodCopy&& copy) { return Recovery{Outcome::Loaded, std::move(copy.archive)}; };
    if (storage_ == nullptr) {
        Log::Error("ArchiveFiles: no storage; starting a new player");
        return {};
    }
    // Without the right key every copy would fail and be moved aside: touch nothing at all. No
    // save can write without a key either, so the new player lives in memory only.
    if (!cipher_.HasValidKey()) {
        Log::Error("ArchiveFiles: no usable archive key; no archive file is read, moved or written this run, "
                   "and the new player it starts cannot be saved");
        return {};
    }
    std::vector<std::string> keptAside;
    std::vector<std::string> stuck;  // unreadable copies that could not be moved aside

    if (storage_->Exists(kCloudFile)) {
        // A cloud file that got stuck does not end the start here; a main file or backup that
        // reads still wins.
        if (std::optional<GoodCopy> cloud = UseCloudCopy(keptAside, stuck)) return loaded(std::move(*cloud));
    } else {
        Log::Info("未发现云存档，使用本地存档.");
    }

    if (storage_->Exists(kMainFile)) {
        if (std::optional<GoodCopy> main = ReadCopy(kMainFile)) return loaded(std::move(*main));
    }
    Log::Info("玩家本地存档加载失败！");
    // Asked again because the failure above covers both a missing file and an unreadable one, and
    // only the latter has to be moved.
    if (storage_->Exists(kMainFile)) {
        std::optional<std::string> aside = MoveAside(kMainFile);
        if (!aside) {
            // Whatever this run loaded, its first save would write over the file.
            Log::Error("ArchiveFiles: the main file " + PathOf(kMainFile) +
                       " can be neither read nor moved aside; the start stops so that no save writes over it");
            return {Outcome::Refused, {}};
        }
        keptAside.push_back(*aside);
        Log::Warning("ArchiveFiles: the main file is unreadable; kept aside as " + PathOf(*aside));
    }

    if (storage_->Exists(kBackupFile)) {
        Log::Info("尝试迁移备份存档！");
        if (std::optional<GoodCopy> backup = ReadCopy(kBackupFile)) {
            // The backup itself stays in place. If the write fails, the archive is still used from
            // memory.
            if (!storage_->WriteText(kMainFile, backup->stored)) {
                Log::Error("ArchiveFiles: the backup could not be copied over the main file; using it for this run");
            }
            Log::Info("备份存档读取成功！");
            return loaded(std::move(*backup));
        }
        Log::Error("备份存档读取失败！");
        if (std::optional<std::string> aside = MoveAside(kBackupFile)) {
            keptAside.push_back(*aside);
            Log::Warning("ArchiveFiles: the backup is unreadable; kept aside as " + PathOf(*aside));
        } else {
            stuck.emplace_back(kBackupFile);
        }
    }

    // Reached only when cloud, main file and backup gave nothing. It comes before the kept copies,
    // so with a stuck file none of them is tried or written to the main file.
    if (!stuck.empty()) {
        Log::Error("ArchiveFiles: " + PathList(stuck) +
                   " can be neither read nor moved aside; the start stops so that no new player is saved over it");
        return {Outcome::Refused, {}};
    }
    std::vector<std::string> tried;
    if (std::optional<GoodCopy> kept = RestoreKeptCopy(keptAside, tried)) return loaded(std::move(*kept));

    // Both lists empty means nothing was found to read, as on a first start. Otherwise a new
    // player begins although files exist, and the warning lists where they are.
    if (keptAside.empty() && tried.empty()) {
        Log::Info("ArchiveFiles: no archive file found; starting a new player");
    } else {
        keptAside.insert(keptAside.end(), tried.begin(), tried.end());
        Log::Warning("ArchiveFiles: no readable archive; starting a new player. The unreadable files were kept "
                     "aside, not deleted: " + PathList(keptAside));
    }
    return {};
}

// An empty function turns the check off.
void ArchiveFiles::SetCopyCheck(CopyCheck check) { check_ = std::move(check); }

// LoadWithRecovery logs only the opening "+" line; the closing one is left to the caller.
void ArchiveFiles::LogLoadDone() { Log::Info("加载玩家存档！-"); }

bool ArchiveFiles::SaveMain(const nlohmann::json& archive) { return SaveTo(kMainFile, archive); }

bool ArchiveFiles::SaveBackup(const nlohmann::json& archive) { return SaveTo(kBackupFile, archive); }

bool ArchiveFiles::SaveTo(std::string_view name, const nlohmann::json& archive) {
    // Only an object can be read back, so anything else counts as empty content.
    if (!archive.is_object()) return SaveText(name, std::string());
    std::string text;
    try {
        // dump throws when a string is not valid UTF-8. That becomes a false return, and the
        // stored file is left untouched because nothing has been written yet.
        text = archive.dump();
    } catch (const nlohmann::json::exception&) {
        Log::Info("保存存档到本地+！" + PathOf(name));
        Log::Error("本地存档文件保存错误！the archive holds text that is not valid UTF-8");
        Log::Info("保存存档到本地-！");
        return false;
    }
    return SaveText(name, std::move(text));
}

// Takes the text by value, so the wipe at the end clears this function's own copy; SaveTo moves
// its string in to avoid leaving a second one.
bool ArchiveFiles::SaveText(std::string_view name, std::string text) {
    Log::Info("保存存档到本地+！" + PathOf(name));
    bool saved = false;
    // StringIsValid is true for the texts that count as empty.
    if (core::Utility1::StringIsValid(text)) {
        Log::Error("存档内容为空错误！");
    } else if (storage_ == nullptr) {
        Log::Error("本地存档文件保存错误！no storage");
    } else {
        // Encryption finishes before storage is touched, so a missing key or a cipher error leaves
        // the earlier save as it was.
        const CipherResult encrypted = cipher_.Encrypt(text);
        if (!encrypted.ok) {
            Log::Error("本地存档文件保存错误！" + encrypted.error);
        } else if (!storage_->WriteText(name, encrypted.text)) {
            Log::Error("本地存档文件保存错误！cannot write " + PathOf(name));
        } else {
            saved = true;
        }
    }
    // Each branch above falls through to this point, so the text is wiped whether or not the save
    // worked.
    Wipe(text);
    Log::Info("保存存档到本地-！");
    return saved;
}

}  // namespace archive

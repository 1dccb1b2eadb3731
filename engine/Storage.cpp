/*
 * The file operations turn the caller's name into a plain file name through Resolve, then work on
 * that one entry of the folder with POSIX calls. Whole-file writes meet in WritePlain, which fills
 * a temporary file, flushes it and renames it over the target, so a reader sees either the old
 * bytes or the new ones. Reads meet in ReadPlain. Failures come back as false, nullopt or an error
 * text. The object's only state is the folder path, so nothing is cached between calls.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Names come from game code or save data, so make them safe to print (NUL, control bytes).
std::string Printable(std::string_view name) {
    std::string out;
    for (const char c : name) {
        // Without the cast a signed char holding 0xc3 would compare below 0x20, and the bytes of a
        // UTF-8 name would be escaped. A newline becomes \x0a, so a name cannot start a log line
        // of its own.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quoted(std::string_view name) { return "'" + Printable(name) + "'"; }

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// write may take fewer bytes than offered: of 10 bytes with 4 taken, the next call offers the last
// 6. On false, errno still holds the reason and some bytes may already be in the file. Empty input
// succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a crash; a failure here does not undo the write.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(std::string folder) : folder_(std::move(folder)) {}

std::string Storage::DefaultFolder(std::string_view app) {
    // Only the path is built here; no folder is made. `app` has to be relative, because joining an
    // absolute path drops everything to its left.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return (fs::path(xdg) / app).string();
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        Log::Warning("Storage: HOME is not set; using .local/share under the current folder");
        return (fs::path(".local") / "share" / app).string();
    }
    return (fs::path(home) / ".local" / "share" / app).string();
}

const std::string& Storage::Folder() const { return folder_; }

bool Storage::ValidName(std::string_view name, std::string* plain) {
    // Just one slash goes: "/save.dat" becomes "save.dat", while "//save.dat" still has one left
    // and is refused below.
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 keeps the NUL in the searched set; a view made without it would end before the
    // NUL. A NUL inside a name would cut the path short where it is passed on as a C string.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    if (plain != nullptr) plain->assign(name);
    return true;
}

std::string Storage::TempName(std::string_view plain) {
    // The process id keeps two writers of one folder from sharing a temporary file.
    std::string temp = ".";
    // "save.dat" in process 412 becomes ".save.dat.412.tmp". RemoveStaleTemps recognises the files
    // by this leading dot and ending, so the two must change together.
    temp += plain;
    temp += "." + std::to_string(::getpid()) + ".tmp";
    return temp;
}

std::optional<std::string> Storage::Resolve(std::string_view name, std::string_view operation) const {
    std::string plain;
    if (!ValidName(name, &plain)) {
        Log::Warning("Storage: refused file name " + Quoted(name) + " for " + std::string(operation));
        return std::nullopt;
    }
    return plain;
}

// `plain` must hold no slash and not be "..": an absolute name would replace folder_ in the join,
// and ".." would leave it. With an empty folder_ the result is the bare name, relative to the
// current folder.
std::string Storage::PathOf(const std::string& plain) const { return (fs::path(folder_) / plain).string(); }

bool Storage::EnsureFolder(std::string_view name, std::string_view operation) const {
    if (folder_.empty()) return true;  // the current folder
    std::error_code ec;
    // The return value is false for a folder that already exists, so success is judged by ec and
    // by what the path is afterwards.
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        Log::Error("Storage: cannot " + std::string(operation) + " " + Quoted(name) + ": folder " + folder_ +
                   " is unusable" + (ec ? " (" + ec.message() + ")" : std::string()));
        return false;
    }
    return true;
}

bool Storage::Exists(std::string_view name) const {
    const auto plain = Resolve(name, "exists");
    if (!plain) return false;
    struct stat st {};
    // stat follows links, so a link to a regular file counts here, although List leaves it out.
    return ::stat(PathOf(*plain).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

StorageRead Storage::ReadPlain(const std::string& plain) const {
    StorageRead result;
    const std::string path = PathOf(plain);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since building the message may change errno.
        const int err = errno;
        // A missing file is an ordinary answer, so it is reported in the result but not logged.
        if (err == ENOENT || err == ENOTDIR) {
            result.error = "missing file " + Quoted(plain);
        } else {
            result.error = "cannot open " + Quoted(plain) + ": " + ErrnoText(err);
            Log::Warning("Storage: " + result.error);
        }
        return result;
    }
    struct stat st {};
    // Asked of the open descriptor, so the answer concerns the very file about to be read, even if
    // the name is replaced meanwhile. A folder opens read-only without an error and is turned away
    // here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.error = Quoted(plain) + " is not a regular file";
        Log::Warning("Storage: " + result.error);
        return result;
    }
    std::string data;
    // The size is only a hint for the buffer. The loop reads on to the end of the file, so one
    // that grows or shrinks meanwhile is still read as far as it goes.
    if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            result.error = "cannot read " + Quoted(plain) + ": " + ErrnoText(err);
            Log::Warning("Storage: " + result.error);
            return result;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.ok = true;
    // Handed over only after the end was reached, so a failed read leaves result.data empty rather
    // than half filled.
    result.data = std::move(data);
    return result;
}

StorageRead Storage::ReadText(std::string_view name) const {
    const auto plain = Resolve(name, "read");
    if (!plain) return StorageRead{false, {}, "refused file name " + Quoted(name)};
    return ReadPlain(*plain);
}

StorageRead Storage::ReadBytes(std::string_view name) const { return ReadText(name); }

bool Storage::WritePlain(const std::string& plain, std::string_view bytes, std::string_view operation) {
    if (!EnsureFolder(plain, operation)) return false;
    const std::string target = PathOf(plain);
    const std::string temp = PathOf(TempName(plain));
    // Gives false so that a failing step can log and leave in one statement. The error number is
    // passed in because a clean-up call such as unlink may overwrite errno.
    const auto fail = [&](const std::string& what, int err) {
        Log::Error("Storage: cannot " + std::string(operation) + " " + Quoted(plain) + " in " + folder_ + ": " + what +
                   " (" + ErrnoText(err) + ")");
        return false;
    };

    // O_NOFOLLOW: a planted link must not redirect the write outside the folder. The file is
    // the owner's alone (fchmod covers a leftover temporary file of an earlier process).
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail("cannot create temporary file", errno);
    // The chain stops at its first failure, so errno belongs to the step that failed. The flush
    // has to come before the rename; otherwise a crash could leave the final name on data that
    // never reached the disk.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    // close can still report a write error. When an earlier step has failed, its own code is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail("write failed", err);
    }
    // The temporary file lies in the same folder because rename cannot cross file systems. A link
    // standing at the target is itself replaced, not followed.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace file", err);
    }
    SyncFolder(folder_);
    return true;
}

bool Storage::WriteText(std::string_view name, std::string_view text) {
    const auto plain = Resolve(name, "write");
    return plain && WritePlain(*plain, text, "write");
}

bool Storage::WriteBytes(std::string_view name, std::string_view bytes) { return WriteText(name, bytes); }

bool Storage::Copy(std::string_view src, std::string_view dst, bool overwrite) {
    const auto from = Resolve(src, "copy");
    const auto to = Resolve(dst, "copy");
    if (!from || !to) return false;
    if (!overwrite) {
        struct stat st {};
        // lstat also counts a folder or a dangling link as taken. The refusal is not logged.
        if (::lstat(PathOf(*to).c_str(), &st) == 0) return false;
    }
    // The source is held whole in memory before the write begins, so copying a file onto itself
    // with overwrite simply writes the same bytes again.
    StorageRead read = ReadPlain(*from);
    if (!read.ok) {
        Log::Warning("Storage: cannot copy " + Quoted(*from) + " to " + Quoted(*to) + ": " + read.error);
        return false;
    }
    return WritePlain(*to, read.data, "copy to");
}

bool Storage::Move(std::string_view src, std::string_view dst) {
    const auto from = Resolve(src, "move");
    const auto to = Resolve(dst, "move");
    if (!from || !to) return false;
    const std::string fromPath = PathOf(*from);
    const std::string toPath = PathOf(*to);
    struct stat st {};
    if (::lstat(fromPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The test for an existing target and the rename are one step in the kernel. With a separate
    // test, another process could create the target in between and lose its file.
    if (::renameat2(AT_FDCWD, fromPath.c_str(), AT_FDCWD, toPath.c_str(), RENAME_NOREPLACE) != 0) {
        int err = errno;
        if (err == EEXIST) return false;
        // A file system without the no-replace rename: a hard link refuses an existing target too.
        if (err != EINVAL && err != ENOSYS) {
            Log::Error("Storage: cannot move " + Quoted(*from) + " to " + Quoted(*to) + " in " + folder_ + " (" +
                       ErrnoText(err) + ")");
            return false;
        }
        // The file carries both names until the unlink below, so a stop in between leaves it
        // reachable twice rather than not at all.
        if (::link(fromPath.c_str(), toPath.c_str()) != 0) {
            err = errno;
            if (err != EEXIST) {
                Log::Error("Storage: cannot move " + Quoted(*from) + " to " + Quoted(*to) + " in " + folder_ + " (" +
                           ErrnoText(err) + ")");
            }
            return false;
        }
        ::unlink(fromPath.c_str());
    }
    SyncFolder(folder_);
    return true;
}

bool Storage::Remove(std::string_view name) {
    const auto plain = Resolve(name, "remove");
    if (!plain) return false;
    const std::string path = PathOf(*plain);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;  // already absent
    // The lstat above describes a link itself, so a link to a folder passes this test and only the
    // link is removed.
    if (S_ISDIR(st.st_mode)) {
        Log::Warning("Storage: cannot remove " + Quoted(*plain) + ": it is a folder");
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        const int err = errno;
        // Another process may have removed the file since the lstat; that counts as already
        // absent.
        if (err == ENOENT) return false;
        Log::Error("Storage: cannot remove " + Quoted(*plain) + " in " + folder_ + " (" + ErrnoText(err) + ")");
        return false;
    }
    return true;
}

bool Storage::AppendLine(std::string_view name, std::string_view line) {
    const auto plain = Resolve(name, "append");
    if (!plain || !EnsureFolder(*plain, "append to")) return false;
    std::string text(line);
    text += '\n';
    // Lines go straight into the file, with no temporary copy, so a failed append may leave part
    // of the new line behind. O_APPEND places each write at the current end.
    const int fd = ::open(PathOf(*plain).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Log::Error("Storage: cannot append to " + Quoted(*plain) + " in " + folder_ + " (" + ErrnoText(errno) + ")");
        return false;
    }
    // One write call so lines from other writers never interleave mid-line.
    bool ok = WriteAll(fd, text);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) Log::Error("Storage: cannot append to " + Quoted(*plain) + " in " + folder_ + " (" + ErrnoText(err) + ")");
    return ok;
}

std::optional<std::string> Storage::FullPath(std::string_view name) const {
    const auto plain = Resolve(name, "path");
    if (!plain) return std::nullopt;
    return PathOf(*plain);
}

std::vector<std::string> Storage::List() const {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec and ends the loop at once. An error from one entry's status is
    // overwritten by the increment, so an entry that vanishes meanwhile is skipped and the listing
    // goes on.
    for (fs::directory_iterator it(folder_.empty() ? "." : folder_, ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status: a link is not one of our files, whatever it points at.
        if (it->symlink_status(ec).type() == fs::file_type::regular) names.push_back(it->path().filename().string());
    }
    // Directories are read in no particular order. Temporary files are in the result too, and
    // RemoveStaleTemps depends on that.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::int64_t> Storage::ModifiedTime(std::string_view name) const {
    const auto plain = Resolve(name, "stat");
    if (!plain) return std::nullopt;
    struct stat st {};
    if (::stat(PathOf(*plain).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Widened before multiplying: 2 seconds and 5 nanoseconds give 2000000005.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

int Storage::RemoveStaleTemps() {
    const std::string own = "." + std::to_string(::getpid()) + ".tmp";
    int removed = 0;
    for (const std::string& name : List()) {
        // No process id is required, so ".cache.tmp" counts as a temporary file too; lasting files
        // need names of another form.
        const bool temp = name.size() > 5 && name.front() == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0;
        // This process may still be writing its own. The dot at the start of `own` matters:
        // ".save.412.tmp" does not end in ".12.tmp", so process 12 does not take it for its own.
        const bool ours = name.size() > own.size() && name.compare(name.size() - own.size(), own.size(), own) == 0;
        if (temp && !ours && ::unlink(PathOf(name).c_str()) == 0) ++removed;
    }
    if (removed > 0) Log::Info("Storage: removed " + std::to_string(removed) + " unfinished temporary file(s) in " + folder_);
    return removed;
}

}  // namespace engine

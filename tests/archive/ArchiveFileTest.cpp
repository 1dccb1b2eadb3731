// The archive file's cipher and the start-up read with recovery over a temporary folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/CryptographyUtility.h"
#include "src/archive/ArchiveFiles.h"
#include "tests/support/EngineFixture.h"

namespace {

using archive::ArchiveCipher;
using archive::ArchiveFiles;
using engine::LogLevel;

// Both keys are 32 characters long, the only length the tests expect to work; 31 and 33 characters
// are used below as unusable keys. The second key holds the same characters in reverse order, so
// it is well-formed but wrong, which separates a failed decryption from a rejected key.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";
const std::string kOtherKey = "vutsrqponmlkjihgfedcba9876543210";

// Reads past the storage layer, so the checks do not depend on the code that wrote the file.
// Binary mode keeps the bytes as they are. A missing file gives an empty string instead of an
// error, so a comparison with real content still fails in the test.
std::string ReadDisk(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns bare names in a set, so a comparison does not depend on the order in which the folder is
// listed and catches an extra file as well as a missing one. Folders are listed too, which the
// tests that block a name with a folder rely on.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// --- cipher ---------------------------------------------------------------------------------

TEST(ArchiveCipherTest, RoundTripKeepsEveryByte) {
    const ArchiveCipher cipher(kKey);
    // The sizes 15, 16 and 17 sit around the 16-byte AES block, where padding errors show. The
    // string with a NUL inside needs its explicit length of 10, because construction from the
    // literal alone would stop at the NUL.
    const std::vector<std::string> plains = {
        "", "a", std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'),
        "{\"Datas/bin_archive_role\":[{\"Name\":\"玩家\"}]}", std::string("nul\0inside", 10), std::string(1000, 'q')};
    for (const std::string& plain : plains) {
        SCOPED_TRACE("plain size " + std::to_string(plain.size()));
        // Worked sizes for the length check below: an empty text becomes one padded block of 16
        // bytes, and 4 * ((16 + 2) / 3) is 24 characters. A text of 16 bytes gets a full extra
        // block, so 32 bytes become 4 * (34 / 3) = 44 characters.
        const archive::CipherResult enc = cipher.Encrypt(plain);
        ASSERT_TRUE(enc.ok) << enc.error;
        // PKCS#7 always adds padding, so the ciphertext is the next whole block.
        EXPECT_EQ(enc.text.size(), 4 * (((plain.size() / 16 + 1) * 16 + 2) / 3));
        // The 1000-byte text matters here: it encrypts to 1008 bytes or 1344 characters, far
        // beyond the 64 columns at which some Base64 writers break the line.
        EXPECT_EQ(enc.text.find_first_of("\r\n"), std::string::npos);
        const archive::CipherResult dec = cipher.Decrypt(enc.text);
        ASSERT_TRUE(dec.ok) << dec.error;
        EXPECT_EQ(dec.text, plain);
    }
}

// Computed once with: printf %s '<plain>' | openssl enc -aes-256-ecb -K <hex of the key> -nosalt -base64 -A
TEST(ArchiveCipherTest, MatchesOpensslKnownAnswers) {
    struct Vector {
        std::string plain;
        std::string base64;
    };
    // Fixed answers catch what the round trip cannot: a change of mode, padding or key handling
    // made alike in both directions. They are possible because ECB uses no initialisation vector,
    // so one key and one text give one result. The first text fills one block, the second has 39
    // bytes and fills three.
    const std::vector<Vector> vectors = {
        {"hello", "h3rqZGDa3JwIzrImJFTaaA=="},
        {"{\"Datas/bin_archive_role\":[{\"ID\":\"1\"}]}",
         "CR82PVf9+bkLUo0BseKb0BI3g+EMqK79l05f+mb4HL9IccOUJPr9tSZYqw/a3oGS"},
    };
    const ArchiveCipher cipher(kKey);
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(cipher.Encrypt(v.plain).text, v.base64);
        const archive::CipherResult dec = cipher.Decrypt(v.base64);
        ASSERT_TRUE(dec.ok) << dec.error;
        EXPECT_EQ(dec.text, v.plain);
    }
}

// Accepts one spelling per byte sequence, which is why re-encoding an accepted input must give the
// same text back. The decoder itself rejects a line break; ignoring whitespace is left to Decrypt,
// as a later test shows.
TEST(ArchiveCipherTest, Base64DecodingIsStrict) {
    struct Case {
        std::string text;
        bool ok;
        std::string bytes;
    };
    // For the unused bits: "f" is 01100110, which splits into 011001 (Z) and 10 followed by four
    // zero bits (g). An "h" there sets the lowest of those four bits, so "Zh==" would be a second
    // spelling of "f" and is refused. "+/+/" covers the two symbols of the alphabet that are
    // neither letters nor digits.
    const std::vector<Case> cases = {
        {"", true, ""},         {"Zg==", true, "f"},    {"Zm8=", true, "fo"},  {"Zm9v", true, "foo"},
        {"+/+/", true, "\xfb\xff\xbf"},
        {"Zg=", false, ""},     // length not a multiple of 4
        {"Zm9", false, ""},     // length
        {"Z===", false, ""},    // three padding characters
        {"Zg=A", false, ""},    // padding inside
        {"=Zg=", false, ""},    // padding at the start
        {"Zm9v\n", false, ""},  // line break
        {"Zm 9", false, ""},    // space
        {"Zm9-", false, ""},    // URL-safe alphabet
        {"Zh==", false, ""},    // unused bits set: not canonical
        {"Zm9=", false, ""},    // unused bits set with one pad
        {std::string("Zm\0v", 4), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input '" + c.text + "'");
        std::string error;
        const std::optional<std::string> out = ArchiveCipher::DecodeBase64(c.text, &error);
        EXPECT_EQ(out.has_value(), c.ok) << error;
        // The check before this one does not stop the test, so the result must be tested again
        // before it is dereferenced.
        if (c.ok && out) {
            EXPECT_EQ(*out, c.bytes);
            EXPECT_EQ(ArchiveCipher::EncodeBase64(*out), c.text);
        }
        // A refusal has to come with a reason, because callers pass this text on.
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
}

// Each case must end in a failed result with a reason, without an exception, without partial text
// and without a log line.
TEST(ArchiveCipherTest, DamagedInputOrWrongKeyFailsCleanly) {
    const std::string plain = "{\"secret\":\"player data\",\"gold\":\"12345\"}";
    const ArchiveCipher cipher(kKey);
    const std::string good = cipher.Encrypt(plain).text;
    const std::string bytes = *ArchiveCipher::DecodeBase64(good);
    // The cases below cut at fixed offsets and rely on this size: the plain text has 39 bytes, so
    // padding brings it to three blocks. Changing the text can make those offsets mean something
    // else.
    ASSERT_EQ(bytes.size(), 48u);

    struct Case {
        std::string name;
        std::string key;
        std::string input;
    };
    // The damage is caught at different stages. Dropping four characters leaves 45 bytes and the
    // short case 47, neither a whole number of blocks. Keeping 32 bytes leaves whole blocks, so
    // only the padding can show the loss; the same goes for the wrong key and the flipped byte.
    // Random bytes pass a padding check about once in 256 times, so after changing a key or the
    // text, confirm that these cases still fail.
    const std::vector<Case> cases = {
        {"wrong key", kOtherKey, good},
        {"truncated Base64", kKey, good.substr(0, good.size() - 4)},
        {"last block cut off", kKey, ArchiveCipher::EncodeBase64(bytes.substr(0, 32))},
        {"one byte short", kKey, ArchiveCipher::EncodeBase64(bytes.substr(0, 47))},
        {"flipped last byte", kKey, ArchiveCipher::EncodeBase64(bytes.substr(0, 47) + static_cast<char>(bytes[47] ^ 1))},
        {"bad Base64", kKey, "!!!!" + good.substr(4)},
        {"empty", kKey, ""},
        {"short key", kKey.substr(0, 31), good},
        {"long key", kKey + "x", good},
    };
    // Starts before the loop so that it sees the calls of all cases; the count at the end expects
    // the cipher to stay silent and leave logging to its caller.
    engine::LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        archive::CipherResult result;
        // The result is declared outside the macro so that the checks after it can see what was
        // assigned inside.
        EXPECT_NO_THROW(result = ArchiveCipher(c.key).Decrypt(c.input));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.text.empty());
        EXPECT_FALSE(result.error.empty());
        // Error texts end up in logs, so they may hold neither plain text nor key.
        EXPECT_EQ(result.error.find("player data"), std::string::npos);
        // Needs a non-empty key in every case: searching for an empty string finds it at position
        // 0, and the check would fail for the wrong reason.
        EXPECT_EQ(result.error.find(c.key), std::string::npos);
    }
    EXPECT_FALSE(ArchiveCipher("short").Encrypt(plain).ok);
    EXPECT_EQ(capture.CountAtLeast(LogLevel::Debug), 0) << capture.Dump();
}

// Adds nothing of its own; it gives the tests that need a running engine a suite name apart from
// the ones that work on a bare folder.
class ArchiveSettingTest : public testsupport::EngineFixture {};

TEST_F(ArchiveSettingTest, KeyAndStorageComeFromTheEngine) {
    MakeEngine();
    // The key has to be loaded before the ArchiveFiles object is built, because the default
    // constructor takes its key and storage from the engine and already reports a bad key.
    Eng().GetSettings().LoadJson({{"archiveKey", kKey}});
    ArchiveFiles files;
    ASSERT_TRUE(files.SaveMain({{"who", "engine"}}));
    const std::string stored = ReadDisk(data_.Path() / "bin_local");
    // The expected text is compact JSON without spaces, which is how the archive is written before
    // encryption.
    EXPECT_EQ(ArchiveCipher(kKey).Decrypt(stored).text, "{\"who\":\"engine\"}");

    Eng().GetSettings().LoadJson({{"archiveKey", "too short"}});
    // Drops earlier lines, so the error found next must come from the constructor below.
    log_.Clear();
    ArchiveFiles noKey;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"archiveKey\" is missing or not 32 characters"));
    // The bad key's own value must stay out of the log. The check searches for the words of that
    // value, so the error message must not use the same words for its explanation.
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "too short"));
    EXPECT_FALSE(noKey.SaveMain({{"who", "other"}}));
    // A refused save must leave the earlier archive byte for byte in place.
    EXPECT_EQ(ReadDisk(data_.Path() / "bin_local"), stored);
}

// Keeps one reference across a change of the key setting, so the shared object has to notice the
// new key by itself, without being fetched or built again.
TEST_F(ArchiveSettingTest, TheKeptCipherFollowsTheKeySettingAndFailsAsAResult) {
    MakeEngine();
    archive::CryptographyUtility& crypto = archive::CryptographyUtility::Instance();
    EXPECT_EQ(&crypto, &archive::CryptographyUtility::Instance());
    Eng().GetSettings().LoadJson({{"archiveKey", kKey}});
    const archive::CipherResult sealed = crypto.Encrypt1ByOffset00("{\"who\":\"player\"}");
    ASSERT_TRUE(sealed.ok);
    EXPECT_EQ(sealed.text, ArchiveCipher(kKey).Encrypt("{\"who\":\"player\"}").text);
    EXPECT_EQ(crypto.Decrypt1ByOffset0(sealed.text).text, "{\"who\":\"player\"}");

    // Another key: the same text no longer opens, and nothing throws.
    Eng().GetSettings().LoadJson({{"archiveKey", kOtherKey}});
    const archive::CipherResult wrongKey = crypto.Decrypt1ByOffset0(sealed.text);
    EXPECT_FALSE(wrongKey.ok);
    EXPECT_EQ(wrongKey.text, "");
    // The other key is still set and well-formed, so these failures come from the input alone.
    // "QUJD" is valid Base64 but gives three bytes, less than one cipher block, so it passes
    // decoding and fails after it.
    for (const char* damaged : {"not base64!", "QUJD", ""}) {
        SCOPED_TRACE(damaged);
        const archive::CipherResult r = crypto.Decrypt1ByOffset0(damaged);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
}

// --- files and recovery ---------------------------------------------------------------------

enum class Copy { Absent, Good, Bad };

// One row of the recovery matrix: the state of the three copies before the load, then everything
// expected after it.
struct RecoveryCase {
    std::string name;
    Copy cloud, main, backup;
    std::string loads;                // "who" of the loaded archive; empty: new player
    // The complete content of the folder; a file that is not named here fails the row.
    std::set<std::string> filesAfter;
    std::string mainAfter;            // "who" in bin_local afterwards; empty: no readable main
    // Level and a fragment of the line. A fragment is enough, so rows can leave out the path that
    // follows a message.
    std::vector<std::pair<LogLevel, std::string>> logs;
    // Fragments that must not appear at Info, Warning or Error; they carry no level because each
    // is looked for at all three.
    std::vector<std::string> absentLogs;
};

class ArchiveRecoveryTest : public ::testing::Test {
protected:
    // Must stay declared before storage_, which takes its path: members are initialised in the
    // order of declaration.
    testsupport::TempDir dir_;
    engine::Storage storage_{dir_.Path().string()};
    ArchiveCipher cipher_{kKey};

    // Two calls with the same name give the same text, since the cipher has no random part, and
    // that lets tests compare whole files with a fresh call. The JSON is joined by hand, so the
    // name must not contain quotes or backslashes.
    std::string Good(const std::string& who) const { return cipher_.Encrypt("{\"who\":\"" + who + "\"}").text; }
};

// Runs the start-up read over combinations of cloud, main and backup copies. The rows fix the
// order of preference: a readable cloud copy wins, then the main file, then the backup. A backup
// that is used is also written as the main file and stays where it was.
TEST_F(ArchiveRecoveryTest, RecoveryMatrix) {
    using L = LogLevel;
    const std::string newPlayer = "no readable archive; starting a new player";
    const std::string dir = dir_.Path().string();
    // Two kinds of leftovers must be told apart. An unreadable copy that was tried moves to
    // ".bad", while a main file replaced by a cloud copy becomes ".prev" even if it was damaged.
    // So in "good cloud, damaged rest" there is no ".bad" file, and the damaged backup stays under
    // its own name. The closing warning lists the moved files in the order cloud, main, backup.
    const std::vector<RecoveryCase> cases = {
        {"first start", Copy::Absent, Copy::Absent, Copy::Absent, "", {}, "",
         {{L::Info, "加载玩家存档！+"}, {L::Info, "未发现云存档，使用本地存档."}, {L::Info, "玩家本地存档加载失败！"},
          {L::Info, "no archive file found; starting a new player"}},
         {"尝试迁移备份存档！", "kept aside"}},
        {"main only", Copy::Absent, Copy::Good, Copy::Absent, "main", {"bin_local"}, "main",
         {{L::Info, "从本地文件中读取存档 +！"}, {L::Info, "从本地文件中读取存档 -！"}},
         {"玩家本地存档加载失败！"}},
        {"main and backup", Copy::Absent, Copy::Good, Copy::Good, "main", {"bin_local", "bin_local_bk"}, "main",
         {}, {"尝试迁移备份存档！"}},
        {"backup only", Copy::Absent, Copy::Absent, Copy::Good, "backup", {"bin_local", "bin_local_bk"}, "backup",
         {{L::Info, "玩家本地存档加载失败！"}, {L::Info, "尝试迁移备份存档！"}, {L::Info, "备份存档读取成功！"}},
         {"kept aside"}},
        {"bad main, good backup", Copy::Absent, Copy::Bad, Copy::Good, "backup",
         {"bin_local", "bin_local.bad", "bin_local_bk"}, "backup",
         {{L::Error, "本地存档数据解析错误！file="}, {L::Info, "玩家本地存档加载失败！"},
          {L::Warning, "the main file is unreadable; kept aside as"}, {L::Info, "备份存档读取成功！"}},
         {}},
        {"bad main, no backup", Copy::Absent, Copy::Bad, Copy::Absent, "", {"bin_local.bad"}, "",
         {{L::Warning, newPlayer + ". The unreadable files were kept aside, not deleted: " + dir + "/bin_local.bad"}}, {}},
        {"bad backup only", Copy::Absent, Copy::Absent, Copy::Bad, "", {"bin_local_bk.bad"}, "",
         {{L::Error, "本地存档文件解密错误！"}, {L::Error, "备份存档读取失败！"}}, {}},
        {"both bad", Copy::Absent, Copy::Bad, Copy::Bad, "", {"bin_local.bad", "bin_local_bk.bad"}, "",
         {{L::Error, "备份存档读取失败！"},
          {L::Warning, newPlayer + ". The unreadable files were kept aside, not deleted: " + dir + "/bin_local.bad, " +
                           dir + "/bin_local_bk.bad"}},
         {}},
        {"good cloud over everything", Copy::Good, Copy::Good, Copy::Good, "cloud",
         {"bin_local", "bin_local.prev", "bin_local_bk"}, "cloud", {{L::Info, "发现云存档！"}, {L::Info, "移除云存档！"}},
         {"未发现云存档"}},
        {"good cloud, damaged rest", Copy::Good, Copy::Bad, Copy::Bad, "cloud",
         {"bin_local", "bin_local.prev", "bin_local_bk"}, "cloud", {{L::Info, "移除云存档！"}}, {"kept aside"}},
        {"good cloud, no main", Copy::Good, Copy::Absent, Copy::Absent, "cloud", {"bin_local"}, "cloud", {}, {}},
        {"bad cloud keeps the main file", Copy::Bad, Copy::Good, Copy::Absent, "main",
         {"bin_local", "bin_local_cloud.bad"}, "main",
         {{L::Info, "发现云存档！"}, {L::Error, "本地存档文件解密错误！"},
          {L::Warning, "the cloud copy is unreadable; kept aside as"}},
         {"移除云存档！", "玩家本地存档加载失败！"}},
        {"bad cloud and main, good backup", Copy::Bad, Copy::Bad, Copy::Good, "backup",
         {"bin_local", "bin_local.bad", "bin_local_bk", "bin_local_cloud.bad"}, "backup",
         {{L::Info, "备份存档读取成功！"}}, {}},
        {"bad cloud alone", Copy::Bad, Copy::Absent, Copy::Absent, "", {"bin_local_cloud.bad"}, "",
         {{L::Warning, "kept aside, not deleted: " + dir + "/bin_local_cloud.bad"}}, {}},
        {"all bad", Copy::Bad, Copy::Bad, Copy::Bad, "",
         {"bin_local.bad", "bin_local_bk.bad", "bin_local_cloud.bad"}, "",
         {{L::Warning, "not deleted: " + dir + "/bin_local_cloud.bad, " + dir + "/bin_local.bad, " + dir +
                           "/bin_local_bk.bad"}},
         {}},
    };

    // Each copy fails in its own way: wrong key, not JSON, truncated.
    const std::string badCloud = ArchiveCipher(kOtherKey).Encrypt("{\"who\":\"cloud\"}").text;
    // Encrypted with the right key but cut off inside the JSON, so decryption succeeds and the
    // parser is what fails. That is why the rows expect the parse message for a bad main file.
    const std::string badMain = cipher_.Encrypt("{\"who\":").text;
    const std::string goodBackup = Good("backup");
    // The good text has 44 characters for 32 bytes; without the last four it decodes to 30 bytes,
    // which is no whole number of blocks, so this copy fails in decryption.
    const std::string badBackup = goodBackup.substr(0, goodBackup.size() - 4);

    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers of the previous row would change this one: an old ".bad" file makes the next
        // one take another name, and kept copies are themselves tried when nothing else reads.
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) std::filesystem::remove(e.path());
        // A failed ASSERT inside a lambda only leaves the lambda, so a failed write is reported
        // but the row still runs on. The lambda must return nothing for the macro to compile.
        const auto put = [&](Copy copy, const char* name, const std::string& good, const std::string& bad) {
            if (copy != Copy::Absent) {
                ASSERT_TRUE(storage_.WriteText(name, copy == Copy::Good ? good : bad));
            }
        };
        put(c.cloud, ArchiveFiles::kCloudFile, Good("cloud"), badCloud);
        put(c.main, ArchiveFiles::kMainFile, Good("main"), badMain);
        put(c.backup, ArchiveFiles::kBackupFile, goodBackup, badBackup);

        // A new capture for each row, started before the object is built, so that a line from one
        // row cannot satisfy another.
        engine::LogCapture capture;
        ArchiveFiles files(storage_, cipher_);
        const ArchiveFiles::Recovery loaded = files.LoadWithRecovery();
        if (c.loads.empty()) {
            EXPECT_EQ(loaded.outcome, ArchiveFiles::Outcome::NewPlayer);
        } else {
            // Stops the test here, because the archive means nothing unless the outcome is Loaded.
            ASSERT_EQ(loaded.outcome, ArchiveFiles::Outcome::Loaded);
            EXPECT_EQ(loaded.archive.value("who", ""), c.loads);
        }
        EXPECT_EQ(FilesIn(dir_.Path()), c.filesAfter);
        // The main file a cloud copy replaced is kept as it was, good or damaged.
        if (c.filesAfter.count("bin_local.prev")) {
            EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local.prev"), c.main == Copy::Good ? Good("main") : badMain);
        }
        if (!c.mainAfter.empty()) {
            // Reads the main file back through the cipher, which shows that a promoted backup or
            // cloud copy is usable and not merely present under the right name. The capture is
            // still running, so whatever this read logs counts in the checks below.
            const std::optional<nlohmann::json> main = files.ReadArchive(ArchiveFiles::kMainFile);
            ASSERT_TRUE(main.has_value());
            EXPECT_EQ(main->value("who", ""), c.mainAfter);
        }
        // A file moved aside keeps its bytes.
        if (c.filesAfter.count("bin_local.bad")) {
            EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local.bad"), badMain);
        }
        if (c.filesAfter.count("bin_local_bk.bad")) {
            EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local_bk.bad"), badBackup);
        }
        if (c.filesAfter.count("bin_local_cloud.bad")) {
            EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local_cloud.bad"), badCloud);
        }
        for (const auto& [level, text] : c.logs) {
            EXPECT_TRUE(capture.Contains(level, text)) << text << "\n" << capture.Dump();
        }
        for (const std::string& text : c.absentLogs) {
            for (const LogLevel level : {L::Info, L::Warning, L::Error}) {
                EXPECT_FALSE(capture.Contains(level, text)) << text;
            }
        }
        EXPECT_TRUE(capture.Contains(L::Info, "加载玩家存档！+"));
        // The plain archive never reaches the log.
        EXPECT_EQ(capture.Dump().find("\"who\""), std::string::npos);
    }
}

// Takes a main file through the three stages at which it can be refused: empty, not decryptable,
// and decrypted but not an object. The array is valid JSON and still gets the parse message.
TEST_F(ArchiveRecoveryTest, EmptyOrUnreadableMainFileIsReported) {
    struct Case {
        std::string name;
        std::string content;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"empty file", "", "本地存档数据为空错误！file=" + dir_.Path().string() + "/bin_local"},
        {"not Base64", "this is not an archive", "本地存档文件解密错误！"},
        {"JSON array", cipher_.Encrypt("[1,2]").text, "本地存档数据解析错误！file=" + dir_.Path().string() + "/bin_local"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) std::filesystem::remove(e.path());
        ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, c.content));
        engine::LogCapture capture;
        ArchiveFiles files(storage_, cipher_);
        EXPECT_EQ(files.LoadWithRecovery().outcome, ArchiveFiles::Outcome::NewPlayer);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << capture.Dump();
        // An empty file is treated as damaged and not as absent, so it is moved aside like the
        // others.
        EXPECT_EQ(FilesIn(dir_.Path()), std::set<std::string>{"bin_local.bad"});
    }
}

TEST_F(ArchiveRecoveryTest, CloudCopyThatCannotReplaceMainIsUsedAndKept) {
    // A folder in the main file's place makes the write fail.
    std::filesystem::create_directory(dir_.Path() / "bin_local");
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kCloudFile, Good("cloud")));
    engine::LogCapture capture;
    ArchiveFiles files(storage_, cipher_);
    const ArchiveFiles::Recovery loaded = files.LoadWithRecovery();
    // The failed write does not cost the player the archive: the cloud copy is still what gets
    // loaded.
    ASSERT_EQ(loaded.outcome, ArchiveFiles::Outcome::Loaded);
    EXPECT_EQ(loaded.archive.value("who", ""), "cloud");
    // "bin_local" is the folder that blocks the write. The cloud copy gets the ending ".kept" and
    // not ".bad", because it could be read; it is now the only file with this state, so it must
    // not be removed.
    EXPECT_EQ(FilesIn(dir_.Path()), (std::set<std::string>{"bin_local", "bin_local_cloud.kept"}));
    EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local_cloud.kept"), Good("cloud"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the cloud copy could not replace the main file"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "移除云存档！"));
}

// Damages the main file twice with a save in between. The second kept file must take the next free
// name, ".bad2", and not replace the first.
TEST_F(ArchiveRecoveryTest, KeptFilesSurviveLaterSavesAndFailures) {
    ArchiveFiles files(storage_, cipher_);
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, "first damage"));
    EXPECT_EQ(files.LoadWithRecovery().outcome, ArchiveFiles::Outcome::NewPlayer);
    ASSERT_TRUE(files.SaveMain({{"who", "new player"}}));
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, "second damage"));
    // At this point "bin_local.bad" also exists and cannot be read either, so there is nothing to
    // restore. Without its blank, "second damage" has 12 characters and is valid Base64, but the 9
    // bytes it gives are no whole block.
    EXPECT_EQ(files.LoadWithRecovery().outcome, ArchiveFiles::Outcome::NewPlayer);
    ASSERT_TRUE(files.SaveMain({{"who", "newer player"}}));

    EXPECT_EQ(FilesIn(dir_.Path()), (std::set<std::string>{"bin_local", "bin_local.bad", "bin_local.bad2"}));
    EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local.bad"), "first damage");
    EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local.bad2"), "second damage");
    EXPECT_EQ(files.ReadArchive(ArchiveFiles::kMainFile)->value("who", ""), "newer player");
}

TEST_F(ArchiveRecoveryTest, SavesWriteBase64AndRefuseEmptyContent) {
    ArchiveFiles files(storage_, cipher_);
    engine::LogCapture capture;
    // The inner braces build an array with one object in it. The non-ASCII name shows that UTF-8
    // text survives the way through JSON, cipher and file.
    const nlohmann::json archive = {{"Datas/bin_archive_role", nlohmann::json::array({{{"Name", "玩家"}}})}};
    ASSERT_TRUE(files.SaveMain(archive));
    ASSERT_TRUE(files.SaveBackup({{"who", "backup"}}));
    const std::string mainPath = dir_.Path().string() + "/bin_local";
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "保存存档到本地+！" + mainPath));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "保存存档到本地-！"));

    const std::string stored = ReadDisk(mainPath);
    EXPECT_EQ(stored, cipher_.Encrypt(archive.dump()).text);  // one line, nothing around it
    EXPECT_EQ(*files.ReadArchive(ArchiveFiles::kMainFile), archive);
    EXPECT_EQ(files.ReadArchive(ArchiveFiles::kBackupFile)->value("who", ""), "backup");
    // ReadDecrypted stops before parsing, so it is compared with the exact JSON text; ReadArchive
    // is compared with the parsed value.
    EXPECT_EQ(*files.ReadDecrypted(ArchiveFiles::kMainFile), archive.dump());

    // Empty content leaves the file byte for byte as it was.
    const std::vector<nlohmann::json> empties = {nlohmann::json(), nlohmann::json(0), nlohmann::json("null"),
                                                 nlohmann::json::array()};
    // A null, the number 0, the string "null" and an empty array all count as empty content. The
    // capture is cleared for each, so the error must be logged again every time.
    for (const nlohmann::json& empty : empties) {
        SCOPED_TRACE(empty.dump());
        capture.Clear();
        EXPECT_FALSE(files.SaveMain(empty));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "存档内容为空错误！"));
        EXPECT_EQ(ReadDisk(mainPath), stored);
    }
    // Text that is not UTF-8 cannot be written as JSON: refused, not thrown.
    capture.Clear();
    // The JSON library throws when it has to write invalid UTF-8. The save must turn that into a
    // false return and its own log line, different from the one for empty content, before the file
    // is touched.
    EXPECT_FALSE(files.SaveMain({{"bad", std::string("\xff\xfe")}}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "本地存档文件保存错误！"));
    EXPECT_EQ(ReadDisk(mainPath), stored);
    EXPECT_EQ(capture.Dump().find("玩家"), std::string::npos);
}

// What `openssl enc -base64` writes (64 columns, final line break) and what an editor leaves
// behind reads as the same archive; anything else than ASCII whitespace still fails.
TEST_F(ArchiveRecoveryTest, WhitespaceInTheBase64TextIsIgnored) {
    // The JSON has 130 bytes, which become 144 after padding and 192 Base64 characters. At 64
    // columns that makes three lines, so there are breaks inside the text and not only at its end.
    const std::string plain = "{\"who\":\"" + std::string(120, 'w') + "\"}";
    const std::string one = cipher_.Encrypt(plain).text;
    ASSERT_GT(one.size(), 128u);
    std::string wrapped;
    // The final piece also gets a line break, even when it is a full 64 characters.
    for (std::size_t i = 0; i < one.size(); i += 64) wrapped += one.substr(i, 64) + "\n";
    struct Case {
        std::string name;
        std::string stored;
        bool reads;
    };
    // Only-whitespace content is empty once the blanks are gone, and so fails. The NUL is built
    // with a count because a literal "\\0" would append nothing. The last case is a no-break space
    // in UTF-8, two bytes that are not ASCII whitespace.
    const std::vector<Case> cases = {
        {"trailing line feed", one + "\n", true},
        {"trailing CRLF", one + "\r\n", true},
        {"wrapped at 64 columns", wrapped, true},
        {"blanks, tabs and form feeds around and inside", " \t" + one.substr(0, 10) + "\v\f " + one.substr(10) + "\t\r\n", true},
        {"only whitespace", " \n\r\n\t", false},
        {"a NUL byte inside", one.substr(0, 8) + std::string(1, '\0') + one.substr(8), false},
        {"a non-ASCII blank inside", one.substr(0, 8) + "\xc2\xa0" + one.substr(8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) std::filesystem::remove(e.path());
        ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, c.stored));
        // Tests the cipher directly and then the whole load with the same text, so that a
        // difference between the two shows.
        const archive::CipherResult dec = cipher_.Decrypt(c.stored);
        EXPECT_EQ(dec.ok, c.reads) << dec.error;
        if (c.reads) {
            EXPECT_EQ(dec.text, plain);
        }
        ArchiveFiles files(storage_, cipher_);
        const ArchiveFiles::Recovery loaded = files.LoadWithRecovery();
        EXPECT_EQ(loaded.outcome, c.reads ? ArchiveFiles::Outcome::Loaded : ArchiveFiles::Outcome::NewPlayer);
        EXPECT_EQ(FilesIn(dir_.Path()), std::set<std::string>{c.reads ? "bin_local" : "bin_local.bad"});
    }
}

// With an unusable key every copy would fail: nothing may be read, moved or written, and the
// new player cannot be saved over anything.
TEST_F(ArchiveRecoveryTest, NoUsableKeyTouchesNoFile) {
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, Good("main")));
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kBackupFile, Good("backup")));
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kCloudFile, Good("cloud")));
    // A kept copy that would open with the right key. It must stay untouched too, so the key check
    // has to come before the search for kept copies.
    ASSERT_TRUE(storage_.WriteText("/bin_local.bad", Good("kept")));
    const std::set<std::string> before = FilesIn(dir_.Path());
    // Covers no key at all, one character too few and one too many. Building the cipher with such
    // a key must not throw; the load is what reports it.
    for (const std::string& key : {std::string(), kKey.substr(0, 31), kKey + "x"}) {
        SCOPED_TRACE("key of " + std::to_string(key.size()) + " bytes");
        engine::LogCapture capture;
        ArchiveFiles files(storage_, ArchiveCipher(key));
        const ArchiveFiles::Recovery result = files.LoadWithRecovery();
        EXPECT_EQ(result.outcome, ArchiveFiles::Outcome::NewPlayer);
        EXPECT_TRUE(result.archive.is_null());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "no usable archive key")) << capture.Dump();
        // The new player lives in memory only: if saving worked here, it would replace an archive
        // that is perfectly readable with the right key.
        EXPECT_FALSE(files.SaveMain({{"who", "new player"}}));
        EXPECT_FALSE(files.SaveBackup({{"who", "new player"}}));
        EXPECT_EQ(FilesIn(dir_.Path()), before);
        EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local"), Good("main"));
        EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local_cloud"), Good("cloud"));
    }
}

// A run with a wrong but well-formed key moves every copy aside and saves a new player with that
// key; the next run with the right key finds the player again in the newest kept copy.
TEST_F(ArchiveRecoveryTest, AWrongKeyRunLosesNoPlayer) {
    // Sets the file times by hand, because files written right after each other may carry the same
    // time. The names start with a slash, and name + 1 skips it: joining a path with an absolute
    // one would drop the temporary folder.
    const auto age = [&](const char* name, int secondsAgo) {
        std::filesystem::last_write_time(dir_.Path() / (name + 1),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kBackupFile, Good("level start")));
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, Good("player")));
    // The main file is made 300 seconds newer than the backup. These ages have to survive the move
    // to ".bad", since the later run picks "player" over "level start" by them.
    age(ArchiveFiles::kBackupFile, 600);
    age(ArchiveFiles::kMainFile, 300);

    ArchiveFiles wrong(storage_, ArchiveCipher(kOtherKey));
    EXPECT_EQ(wrong.LoadWithRecovery().outcome, ArchiveFiles::Outcome::NewPlayer);
    // Leaves a main file that only the other key opens, so the run with the right key starts with
    // an unreadable main file and no backup.
    ASSERT_TRUE(wrong.SaveMain({{"who", "stranger"}}));
    EXPECT_EQ(FilesIn(dir_.Path()), (std::set<std::string>{"bin_local", "bin_local.bad", "bin_local_bk.bad"}));

    engine::LogCapture capture;
    ArchiveFiles right(storage_, cipher_);
    const ArchiveFiles::Recovery result = right.LoadWithRecovery();
    ASSERT_EQ(result.outcome, ArchiveFiles::Outcome::Loaded) << capture.Dump();
    EXPECT_EQ(result.archive.value("who", ""), "player");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "restored the kept copy " + dir_.Path().string() +
                                                        "/bin_local.bad as the main file"))
        << capture.Dump();
    // The restored copy is the main file again; the kept files stay, the stranger's file is kept too.
    EXPECT_EQ(right.ReadArchive(ArchiveFiles::kMainFile)->value("who", ""), "player");
    // The restored copy is copied and not moved, so "bin_local.bad" is still there. That name
    // being taken, the stranger's file goes to "bin_local.bad2".
    EXPECT_EQ(FilesIn(dir_.Path()),
              (std::set<std::string>{"bin_local", "bin_local.bad", "bin_local.bad2", "bin_local_bk.bad"}));
    EXPECT_EQ(ArchiveCipher(kOtherKey).Decrypt(ReadDisk(dir_.Path() / "bin_local.bad2")).text, "{\"who\":\"stranger\"}");
}

TEST_F(ArchiveRecoveryTest, KeptCopiesAreTriedNewestFirstAndMustPassTheCheck) {
    struct Kept {
        const char* name;
        std::string stored;
        int secondsAgo;
    };
    // From newest to oldest among the kept names, the first fails the check, the second fails
    // decryption and the third is the one to load; "older" would pass as well but comes too late.
    // The last two rows are the newest files of all and readable, so they would win if their names
    // counted as kept copies.
    const std::vector<Kept> kept = {
        {"/bin_local_cloud.kept", cipher_.Encrypt("{\"who\":\"hollow\"}").text, 10},  // newest, fails the check
        {"/bin_local.bad2", ArchiveCipher(kOtherKey).Encrypt("{\"who\":\"other key\"}").text, 20},
        {"/bin_local_bk.bad", cipher_.Encrypt("{\"who\":\"good\",\"role\":1}").text, 30},
        {"/bin_local.bad", cipher_.Encrypt("{\"who\":\"older\",\"role\":1}").text, 40},
        {"/bin_local.badly", cipher_.Encrypt("{\"who\":\"not a kept name\",\"role\":1}").text, 1},
        {"/bin_local.prev", cipher_.Encrypt("{\"who\":\"before a cloud copy\",\"role\":1}").text, 2},
    };
    for (const Kept& k : kept) {
        ASSERT_TRUE(storage_.WriteText(k.name, k.stored));
        std::filesystem::last_write_time(dir_.Path() / (k.name + 1), std::filesystem::file_time_type::clock::now() -
                                                                           std::chrono::seconds(k.secondsAgo));
    }
    engine::LogCapture capture;
    ArchiveFiles files(storage_, cipher_);
    // The check returns an empty text to accept an archive, or the reason for refusing it, which
    // then appears in the log line.
    files.SetCopyCheck([](const nlohmann::json& a) { return a.contains("role") ? "" : "no role"; });
    const ArchiveFiles::Recovery result = files.LoadWithRecovery();
    ASSERT_EQ(result.outcome, ArchiveFiles::Outcome::Loaded);
    EXPECT_EQ(result.archive.value("who", ""), "good");
    // Six files were written, but only four have names that count.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "trying 4 copies kept aside earlier, newest first")) << capture.Dump();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/bin_local_cloud.kept is no usable archive: no role"));
    // The restored main file is a byte-for-byte copy of the kept one, not a newly encrypted
    // archive.
    EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local"), kept[2].stored);
    for (const Kept& k : kept) EXPECT_EQ(ReadDisk(dir_.Path() / (k.name + 1)), k.stored) << k.name;

    // When none reads, a new player starts and the warning names every kept file by its path.
    std::filesystem::remove(dir_.Path() / "bin_local");
    // Removes the two kept copies that would pass. The ".badly" and ".prev" files stay and would
    // also pass, so a new player here shows again that they are not considered.
    std::filesystem::remove(dir_.Path() / "bin_local_bk.bad");
    std::filesystem::remove(dir_.Path() / "bin_local.bad");
    capture.Clear();
    EXPECT_EQ(files.LoadWithRecovery().outcome, ArchiveFiles::Outcome::NewPlayer);
    const std::string dir = dir_.Path().string();
    // The list follows the same order as the attempts, newest first.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not deleted: " + dir + "/bin_local_cloud.kept, " + dir +
                                                        "/bin_local.bad2"))
        << capture.Dump();
}

// A new player is never saved over a copy that could not be read nor be moved aside.
TEST_F(ArchiveRecoveryTest, AnUnreadableCopyThatCannotBeMovedAsideStopsTheStart) {
    // One way in which an unreadable copy cannot be put aside, with the outcome that must follow.
    struct Case {
        std::string name;
        std::vector<const char*> damaged;  // unreadable copies
        const char* blocked;               // its ".bad" name is taken by a folder
        bool goodMain;
        ArchiveFiles::Outcome outcome;
        std::string error;
    };
    using O = ArchiveFiles::Outcome;
    const std::string main = dir_.Path().string() + "/bin_local";
    // The start is refused whenever going on would put a new main file at risk of replacing the
    // stuck copy. A good backup does not help a stuck main file, since using the backup means
    // writing over that file. A stuck cloud copy next to a good main file is harmless, so that row
    // loads and only logs the failed move.
    const std::vector<Case> cases = {
        {"main", {ArchiveFiles::kMainFile}, "bin_local.bad", false, O::Refused,
         "the main file " + main + " can be neither read nor moved aside; the start stops"},
        {"main, with a good backup", {ArchiveFiles::kMainFile}, "bin_local.bad", false, O::Refused, "the start stops"},
        {"backup", {ArchiveFiles::kBackupFile}, "bin_local_bk.bad", false, O::Refused,
         main + "_bk can be neither read nor moved aside; the start stops so that no new player is saved over it"},
        {"cloud, no main", {ArchiveFiles::kCloudFile}, "bin_local_cloud.bad", false, O::Refused, main + "_cloud can"},
        {"cloud, good main", {ArchiveFiles::kCloudFile}, "bin_local_cloud.bad", true, O::Loaded,
         "could not move " + main + "_cloud aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The blocking folder from the previous row is not empty, so the whole tree is removed;
        // the next line creates the temporary folder again together with the new obstacle.
        std::filesystem::remove_all(dir_.Path());
        // A file under the ".bad" name would only push the copy on to ".bad2"; a folder there is
        // expected to make the move fail. The subfolder keeps it from being empty.
        std::filesystem::create_directories(dir_.Path() / c.blocked / "in the way");
        if (c.goodMain) {
            ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, Good("main")));
        }
        // Tied to the text of the row's name, so renaming that row means changing this line too.
        if (c.name == "main, with a good backup") {
            ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kBackupFile, Good("backup")));
        }
        for (const char* name : c.damaged) ASSERT_TRUE(storage_.WriteText(name, "damaged " + std::string(name)));
        const std::set<std::string> before = FilesIn(dir_.Path());

        engine::LogCapture capture;
        ArchiveFiles files(storage_, cipher_);
        EXPECT_EQ(files.LoadWithRecovery().outcome, c.outcome) << capture.Dump();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << capture.Dump();
        // Files were found, only not readable; a message that none exist would be misleading.
        EXPECT_FALSE(capture.Contains(LogLevel::Info, "no archive file found"));
        // A refused start must leave the folder exactly as it was, including the good backup in
        // the second row.
        EXPECT_EQ(FilesIn(dir_.Path()), before);
        for (const char* name : c.damaged) EXPECT_EQ(ReadDisk(dir_.Path() / (name + 1)), "damaged " + std::string(name));
    }
}

// A cloud copy can decrypt and parse and still be useless. If the check refuses it, it is handled
// like an unreadable one: moved to ".bad", with the main file loaded instead.
TEST_F(ArchiveRecoveryTest, ACloudCopyThatFailsTheCheckLeavesTheMainFile) {
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, Good("main")));
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kCloudFile, Good("hollow")));
    engine::LogCapture capture;
    ArchiveFiles files(storage_, cipher_);
    files.SetCopyCheck([](const nlohmann::json& a) { return a.value("who", "") == "hollow" ? "holds nothing" : ""; });
    const ArchiveFiles::Recovery result = files.LoadWithRecovery();
    ASSERT_EQ(result.outcome, ArchiveFiles::Outcome::Loaded);
    EXPECT_EQ(result.archive.value("who", ""), "main");
    EXPECT_EQ(FilesIn(dir_.Path()), (std::set<std::string>{"bin_local", "bin_local_cloud.bad"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/bin_local_cloud is no usable archive: holds nothing"));

    // The next good cloud copy replaces the main file, which becomes the previous one; a later
    // cloud copy replaces that previous one in turn.
    for (const std::string who : {"cloud 1", "cloud 2"}) {
        // Taken before each load: in the first round it is the original main file, in the second
        // it is "cloud 1". So after the second round ".prev" holds "cloud 1", and the original
        // main file is gone.
        const std::string mainBefore = ReadDisk(dir_.Path() / "bin_local");
        ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kCloudFile, Good(who)));
        EXPECT_EQ(files.LoadWithRecovery().archive.value("who", ""), who);
        EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local.prev"), mainBefore);
        EXPECT_EQ(ReadDisk(dir_.Path() / "bin_local"), Good(who));
    }
}

TEST_F(ArchiveRecoveryTest, ArchiveFilesAreTheOwnersAlone) {
    ::umask(022);
    // With the mask set above, files get 0644 by default, so finding 0600 at the end means the
    // archive code restricts them itself.
    ArchiveFiles files(storage_, cipher_);
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kMainFile, Good("main")));
    // Set by hand so that the main file surely starts out readable by others. The cloud copy then
    // turns it into ".prev", which must lose those rights even though its content is not written
    // again.
    std::filesystem::permissions(dir_.Path() / "bin_local", std::filesystem::perms(0644));
    ASSERT_TRUE(storage_.WriteText(ArchiveFiles::kCloudFile, Good("cloud")));
    ASSERT_TRUE(files.LoadWithRecovery().outcome == ArchiveFiles::Outcome::Loaded);
    ASSERT_TRUE(files.SaveBackup({{"who", "backup"}}));
    ASSERT_TRUE(files.SaveMain({{"who", "main again"}}));  // over a file that was 0644
    // The three names stand for three ways a file comes about: saved over an existing main file,
    // saved new as a backup, and put aside as the previous main file.
    for (const char* name : {"bin_local", "bin_local_bk", "bin_local.prev"}) {
        SCOPED_TRACE(name);
        struct stat st {};
        ASSERT_EQ(::stat((dir_.Path() / name).c_str(), &st), 0);
        // The mask cuts off the file type bits, leaving the permissions: read and write for the
        // owner, nothing for group and others.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

}  // namespace

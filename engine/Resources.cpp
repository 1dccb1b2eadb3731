/*
 * Turns a folder tree into per-kind name indexes and serves assets from them on demand. Scan walks
 * the root, classifies each file by suffix and fills the indexes; LoadAny then looks a name up,
 * reads the file once through Read and keeps the result, a null one included, in the cache. Cache,
 * index and refused-file tables are arrays addressed by the kind's slot, so a kind is
 * range-checked before it is used as one. Dropped assets pass from the cache to the graveyard and
 * are freed by UnloadUnused. Scan has to succeed before a name can resolve.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/Prototypes.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Several suffixes share a kind, so two files may claim the same kind and name; Scan settles such
// clashes.
struct Suffix {
    std::string_view text;
    AssetKind kind;
};

// Longest first, so the first match is the longest one.
constexpr Suffix kSuffixes[] = {
    {".controller.json", AssetKind::Controller},
    {".prefab.json", AssetKind::Template},
    {".sprite.json", AssetKind::Picture},
    {".scene.json", AssetKind::Scene},
    {".atlas.json", AssetKind::Atlas},
    {".bytes", AssetKind::Text},
    {".json", AssetKind::Text},
    {".txt", AssetKind::Text},
    {".xml", AssetKind::Text},
    {".png", AssetKind::Picture},
};

// Unload walks this list, so a kind left out of it would keep its cached assets after an Unload.
constexpr AssetKind kAllKinds[] = {AssetKind::Text,       AssetKind::Template, AssetKind::Scene,
                                   AssetKind::Controller, AssetKind::Atlas,    AssetKind::Picture};

// A prototype made from a template must not outlive the asset it was made from.
void LetGo(const Resources& owner, const Asset* asset) {
    // The null check matters because failed loads sit in the cache as null. The downcast is sound
    // because Read builds the Template kind only as a Template.
    if (asset && asset->Kind() == AssetKind::Template) Prototypes::Forget(owner, static_cast<const Template&>(*asset));
}

// Names can come from host data: keep control bytes out of log lines.
std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "'";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable. A newline (0x0a)
        // becomes the four characters \x0a: the high nibble 0 and the low nibble 10 each pick a
        // digit from kHex.
        if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        } else {
            out += c;
        }
    }
    out += '\'';
    return out;
}

std::string Describe(AssetKind kind, std::string_view name, const fs::path& file) {
    return std::string(AssetKindName(kind)) + " " + Quote(name) + " (" + file.string() + ")";
}

// Reads at most maxBytes; false when the file cannot be opened or read.
bool ReadFile(const fs::path& file, std::string& out, std::size_t maxBytes = SIZE_MAX) {
    // Binary mode keeps line endings as stored, which TextAsset promises and the PNG signature
    // check relies on.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.clear();
    if (maxBytes == SIZE_MAX) {
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        out.resize(maxBytes);
        in.read(out.data(), static_cast<std::streamsize>(maxBytes));
        // A file shorter than maxBytes leaves fewer bytes rather than failing, so callers that
        // need a fixed length must check the size.
        out.resize(static_cast<std::size_t>(in.gcount()));
    }
    // Tests bad() rather than fail(), because reading past the end of a short file sets the fail
    // bit without any I/O error.
    return !in.bad();
}

// A non-negative integer that fits an int; `error` names the field otherwise.
bool ReadInt(const nlohmann::json& object, const char* key, int& out, std::string& error) {
    // Leaves `out` untouched on failure. Zero is accepted, while a number written as 32.0 is
    // refused because JSON parsing stores it as floating point.
    const auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("missing \"") + key + "\"";
        return false;
    }
    bool ok = false;
    // The unsigned case comes first because is_number_integer() is also true for unsigned values;
    // read as signed, a value above the 64-bit signed range would wrap before the range check.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        ok = v <= static_cast<std::uint64_t>(INT_MAX);
        if (ok) out = static_cast<int>(v);
    } else if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        ok = v >= 0 && v <= INT_MAX;
        if (ok) out = static_cast<int>(v);
    }
    if (!ok) error = std::string("\"") + key + "\" must be a non-negative integer";
    return ok;
}

// The caller guarantees at + 4 bytes. Bytes 00 00 02 80 give 2 * 256 + 128 = 640.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended where char
    // is signed and overwrite the higher bits.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length test must come first: the sizes are unsigned, so subtracting a longer suffix
    // would wrap around.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text: return "text";
        case AssetKind::Template: return "template";
        case AssetKind::Scene: return "scene";
        case AssetKind::Controller: return "controller";
        case AssetKind::Atlas: return "atlas";
        case AssetKind::Picture: return "picture";
    }
    // Reached only by a value outside the enum, so a log line still gets a valid string.
    return "text";
}

// ---- assets ----

Asset::Asset(std::string name, AssetKind kind, std::string path)
    : name_(std::move(name)), kind_(kind), path_(std::move(path)) {}

Asset::~Asset() = default;

// The kind comes from the class's own kKind, which keeps Kind() in step with the static_cast in
// Load<T>.
TextAsset::TextAsset(std::string name, std::string path, std::string content)
    : Asset(std::move(name), kKind, std::move(path)), content_(std::move(content)) {}

JsonAsset::JsonAsset(std::string name, AssetKind kind, std::string path, nlohmann::json json)
    : Asset(std::move(name), kind, std::move(path)), json_(std::move(json)) {}

Template::Template(std::string name, std::string path, nlohmann::json json)
    : JsonAsset(std::move(name), kKind, std::move(path), std::move(json)) {}

SceneAsset::SceneAsset(std::string name, std::string path, nlohmann::json json)
    : JsonAsset(std::move(name), kKind, std::move(path), std::move(json)) {}

ControllerAsset::ControllerAsset(std::string name, std::string path, nlohmann::json json)
    : JsonAsset(std::move(name), kKind, std::move(path), std::move(json)) {}

Picture::Picture(std::string name, std::string path, int width, int height, nlohmann::json json)
    : JsonAsset(std::move(name), kKind, std::move(path), std::move(json)), width_(width), height_(height) {}

SpriteAtlas::SpriteAtlas(std::string name, std::string path, nlohmann::json json)
    : JsonAsset(std::move(name), kKind, std::move(path), std::move(json)) {}

// Stops at the first malformed entry with `error` naming its index; the half-built atlas is freed
// on return. A repeated sprite name is tolerated with a warning instead.
std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string name, std::string path, nlohmann::json json,
                                                   std::string& error) {
    if (!json.is_object()) {
        error = "expected a JSON object";
        return nullptr;
    }
    // Uses new directly because the constructor is private and std::make_unique could not call it.
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas(std::move(name), std::move(path), std::move(json)));
    // `json` has been moved from by now, so the rest reads the document through the atlas that
    // owns it.
    const nlohmann::json& doc = atlas->Json();

    // The texture is optional, and an absent one leaves the name empty; present with another type,
    // it rejects the whole atlas.
    if (const auto texture = doc.find("texture"); texture != doc.end()) {
        if (!texture->is_string()) {
            error = "\"texture\" must be a string";
            return nullptr;
        }
        atlas->texture_ = texture->get<std::string>();
    }
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) {
        error = "\"sprites\" must be an array";
        return nullptr;
    }
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const nlohmann::json& s = (*sprites)[i];
        const std::string where = "sprite " + std::to_string(i) + ": ";
        if (!s.is_object()) {
            error = where + "expected an object";
            return nullptr;
        }
        const auto nameIt = s.find("name");
        // The order of the tests matters: get_ref throws when the value is not a string, so the
        // type is checked before it is called.
        if (nameIt == s.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty()) {
            error = where + "\"name\" must be a non-empty string";
            return nullptr;
        }
        SpriteRect rect;
        rect.name = nameIt->get<std::string>();
        std::string fieldError;
        if (!ReadInt(s, "x", rect.x, fieldError) || !ReadInt(s, "y", rect.y, fieldError) ||
            !ReadInt(s, "width", rect.width, fieldError) || !ReadInt(s, "height", rect.height, fieldError)) {
            error = where + fieldError;
            return nullptr;
        }
        // Checked before either container changes, so index_ and sprites_ stay in step. Sprites a,
        // b, a leave two entries, with a at 0 and b at 1.
        if (atlas->index_.count(rect.name) != 0) {
            Log::Warning("Resources: atlas " + Quote(atlas->Name()) + " has sprite " + Quote(rect.name) +
                         " twice; keeping the first");
            continue;
        }
        // The size before the push is the position the rectangle is about to take. The name is
        // copied here first because the next line moves the rectangle away.
        atlas->index_.emplace(rect.name, atlas->sprites_.size());
        atlas->sprites_.push_back(std::move(rect));
    }
    return atlas;
}

const SpriteRect* SpriteAtlas::Find(std::string_view spriteName) const {
    const auto it = index_.find(spriteName);
    // index_ stores positions, not pointers, since sprites_ may reallocate while FromJson fills
    // it. After that nothing changes the vector, so the returned pointer lasts as long as the
    // atlas.
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& s : sprites_) names.push_back(s.name);
    return names;
}

// ---- Resources ----

Resources::Resources(std::string root) : root_(std::move(root)) {}
Resources::~Resources() = default;
Resources::Resources(Resources&&) noexcept = default;
Resources& Resources::operator=(Resources&&) noexcept = default;

// Purely textual, with no file system access. "Levels/L1" passes; "Levels//L1", "Levels/" and
// "../L1" fail on an empty or dotted segment, while "a..b" is an ordinary segment and passes.
bool Resources::ValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // A backslash is a path separator on Windows and would slip past the split on '/'. A NUL would
    // cut the path short in system calls that take C strings.
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        const std::string_view segment = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// "ui/hero.sprite.json" gives picture "ui/hero"; were ".json" tried first, it would be text
// "ui/hero.sprite". The name is not validated here: a file called just ".json" yields an empty
// name, which Scan then refuses. The outputs are unchanged when nothing matches.
bool Resources::ClassifyPath(std::string_view relativePath, std::string& name, AssetKind& kind) {
    for (const Suffix& s : kSuffixes) {
        if (EndsWith(relativePath, s.text)) {
            name.assign(relativePath.substr(0, relativePath.size() - s.text.size()));
            kind = s.kind;
            return true;
        }
    }
    return false;
}

// A kind cast from host data must not index past the per-kind tables.
bool Resources::KnownKind(AssetKind kind) {
    // One comparison covers both ends, because a negative value converted to size_t becomes huge.
    if (Slot(kind) < kAssetKindCount) return true;
    Log::Warning("Resources: unknown asset kind " + std::to_string(Slot(kind)));
    return false;
}

bool Resources::CheckName(std::string_view name, const char* what) const {
    if (ValidName(name)) return true;
    Log::Warning(std::string("Resources: invalid resource name ") + Quote(name) + " (" + what + ")");
    return false;
}

bool Resources::InsideRoot(const fs::path& file) const {
    // Empty until a Scan accepts the root, so nothing counts as inside before that or after a
    // failed one.
    if (canonicalRoot_.empty()) return false;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return false;
    auto f = resolved.begin();
    // Compares whole path components, not characters, so with root /data/res the file
    // /data/res2/a.txt is outside. A path that runs out before the root does is outside as well.
    for (auto r = canonicalRoot_.begin(); r != canonicalRoot_.end(); ++r, ++f) {
        if (f == resolved.end() || *r != *f) return false;
    }
    return f != resolved.end();  // strictly below the root, never the root itself
}

// The old state is dropped before the root is checked, so a failed scan leaves nothing to find
// instead of stale entries.
bool Resources::Scan() {
    for (auto& cache : cache_) {
        for (auto& [name, asset] : cache) {
            // Must precede the move below, which leaves the cache's pointer null and would hide
            // the template from LetGo.
            LetGo(*this, asset.get());
            if (asset) graveyard_.push_back(std::move(asset));
        }
        cache.clear();
    }
    for (auto& index : index_) index.clear();
    for (auto& outside : outside_) outside.clear();
    canonicalRoot_.clear();

    if (root_.empty()) {
        Log::Error("Resources: no resource root given");
        return false;
    }
    // Without a trailing separator, so relative paths come out clean.
    fs::path rootPath = fs::path(root_).lexically_normal();
    // "assets/" has no filename part and becomes "assets". A bare "/" has no relative path and is
    // left as it is.
    if (!rootPath.has_filename() && rootPath.has_relative_path()) rootPath = rootPath.parent_path();

    std::error_code ec;
    fs::path canonical = fs::canonical(rootPath, ec);
    // When canonical() fails, the directory test is skipped and `ec` keeps the reason. A root that
    // is a plain file sets no error, so the message then ends without one.
    if (ec || !fs::is_directory(canonical, ec)) {
        Log::Error("Resources: resource root '" + root_ + "' is not a readable folder" +
                   (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    canonicalRoot_ = std::move(canonical);

    struct Found {
        std::string relative;
        std::string name;
        AssetKind kind;
        fs::path file;
    };
    std::vector<Found> found;
    bool ok = true;

    // Directory symlinks are not followed: the tree cannot loop or reach outside through them.
    fs::recursive_directory_iterator it(rootPath, fs::directory_options::skip_permission_denied, ec);
    // An error while walking ends the loop, but files found so far are still indexed below and
    // Scan returns false.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileEc;
        // This test follows symlinks, so a link to a file elsewhere gets through and has to be
        // caught by InsideRoot.
        if (!it->is_regular_file(fileEc)) continue;
        const fs::path& file = it->path();
        std::string relative = file.lexically_relative(rootPath).generic_string();
        Found entry{std::move(relative), {}, AssetKind::Text, file};
        if (!ClassifyPath(entry.relative, entry.name, entry.kind)) continue;
        if (!ValidName(entry.name)) {
            Log::Warning("Resources: ignoring " + Quote(entry.relative) + ": not a usable resource name");
            continue;
        }
        if (!InsideRoot(file)) {
            Log::Warning("Resources: ignoring " + Quote(entry.relative) + ": it resolves outside the resource root");
            // Remembered only so that LoadAny can tell a refused file from a missing one in its
            // log.
            outside_[Slot(entry.kind)].emplace(entry.name, file);
            continue;
        }
        found.push_back(std::move(entry));
    }
    if (ec) {
        Log::Error("Resources: cannot list resource root '" + root_ + "': " + ec.message());
        ok = false;
    }

    // Sorted, so which of two clashing files wins does not depend on directory order.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.relative < b.relative; });
    for (Found& entry : found) {
        NameMap& index = index_[Slot(entry.kind)];
        // emplace never overwrites, so on a clash `at` is the earlier file. "hero.png" and
        // "hero.sprite.json" are both picture "hero"; the .png sorts first and wins, and Scan
        // returns false.
        const auto [at, inserted] = index.emplace(entry.name, entry.file);
        if (!inserted) {
            Log::Error("Resources: duplicate " + std::string(AssetKindName(entry.kind)) + " " + Quote(entry.name) +
                       ": '" + at->second.string() + "' and '" + entry.file.string() + "'; keeping the first");
            ok = false;
        }
    }
    return ok;
}

// Logs the cause of each read or parse failure and returns null, which LoadAny caches. It does no
// name or root check itself; LoadAny does both before calling.
std::unique_ptr<Asset> Resources::Read(const std::string& name, AssetKind kind, const fs::path& file) const {
    const std::string path = file.string();
    // Pictures come in two formats under one kind, so the suffix decides between reading a binary
    // header and parsing JSON.
    const bool png = kind == AssetKind::Picture && !EndsWith(path, ".sprite.json");

    std::string bytes;
    // Only the header of a picture is needed.
    if (!ReadFile(file, bytes, png ? 24 : SIZE_MAX)) {
        Log::Error("Resources: cannot read " + Describe(kind, name, file));
        return nullptr;
    }
    // Returned before any parsing, so a plain .json file loads as text even when its content is
    // not valid JSON.
    if (kind == AssetKind::Text) return std::make_unique<TextAsset>(name, path, std::move(bytes));

    if (png) {
        static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // The size test comes first because the fixed offsets below rely on it: 8 signature bytes,
        // a 4-byte length, the chunk type at 12, width at 16 and height at 20.
        const bool isPng = bytes.size() >= 24 && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin(),
                                                            [](unsigned char a, char b) {
                                                                // Where char is signed, the stored 0x89 reads as
                                                                // -119 and would never equal 137 without the cast.
                                                                return a == static_cast<unsigned char>(b);
                                                            }) &&
                           bytes.compare(12, 4, "IHDR") == 0;
        if (!isPng) {
            Log::Error("Resources: cannot read " + Describe(kind, name, file) + ": not a PNG file");
            return nullptr;
        }
        const std::uint32_t width = BigEndian32(bytes, 16);
        const std::uint32_t height = BigEndian32(bytes, 20);
        // The upper limit is tested while the values are still unsigned, so the casts to int below
        // cannot change them.
        if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) {
            Log::Error("Resources: cannot read " + Describe(kind, name, file) + ": bad PNG size");
            return nullptr;
        }
        return std::make_unique<Picture>(name, path, static_cast<int>(width), static_cast<int>(height));
    }

    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Resources: cannot parse " + Describe(kind, name, file) + ": " + e.what());
        return nullptr;
    }
    // Valid JSON may also be an array or a bare number; refusing those here means every JSON asset
    // built below holds an object.
    if (!json.is_object()) {
        Log::Error("Resources: cannot load " + Describe(kind, name, file) + ": expected a JSON object");
        return nullptr;
    }

    switch (kind) {
        case AssetKind::Template: return std::make_unique<Template>(name, path, std::move(json));
        case AssetKind::Scene: return std::make_unique<SceneAsset>(name, path, std::move(json));
        case AssetKind::Controller: return std::make_unique<ControllerAsset>(name, path, std::move(json));
        case AssetKind::Atlas: {
            std::string error;
            auto atlas = SpriteAtlas::FromJson(name, path, std::move(json), error);
            if (!atlas) Log::Error("Resources: cannot load " + Describe(kind, name, file) + ": " + error);
            return atlas;
        }
        case AssetKind::Picture: {
            int width = 0;
            int height = 0;
            std::string error;
            // Both fields are read before the document is moved into the Picture.
            if (!ReadInt(json, "width", width, error) || !ReadInt(json, "height", height, error)) {
                Log::Error("Resources: cannot load " + Describe(kind, name, file) + ": " + error);
                return nullptr;
            }
            return std::make_unique<Picture>(name, path, width, height, std::move(json));
        }
        case AssetKind::Text: break;
    }
    return nullptr;
}

const Asset* Resources::LoadAny(std::string_view name, AssetKind kind) {
    if (!KnownKind(kind) || !CheckName(name, AssetKindName(kind))) return nullptr;

    CacheMap& cache = cache_[Slot(kind)];
    // A cached null is returned here too, so a file that failed to load is neither read nor logged
    // again until Unload or a rescan.
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second.get();

    const NameMap& index = index_[Slot(kind)];
    const auto entry = index.find(name);
    // Misses are not cached, so each lookup of an unknown name logs again.
    if (entry == index.end()) {
        const NameMap& outside = outside_[Slot(kind)];
        if (outside.find(name) != outside.end()) {
            Log::Warning("Resources: refusing " + std::string(AssetKindName(kind)) + " " + Quote(name) +
                         ": its file resolves outside the resource root");
        } else {
            Log::Debug("Resources: no " + std::string(AssetKindName(kind)) + " " + Quote(name));
        }
        return nullptr;
    }
    // Checked again at read time: the file may have been swapped for a symlink since the scan.
    if (!InsideRoot(entry->second)) {
        Log::Warning("Resources: refusing " + Describe(kind, name, entry->second) +
                     ": it resolves outside the resource root");
        return nullptr;
    }

    std::unique_ptr<Asset> asset = Read(entry->first, kind, entry->second);
    // Taken before the move empties `asset`. The object itself stays put on the heap, so the
    // pointer remains good as the map grows and when the asset later moves to the graveyard.
    const Asset* result = asset.get();
    cache.emplace(entry->first, std::move(asset));
    return result;
}

// Answers from the index alone: true does not promise that the file will parse, and files refused
// by the scan count as absent.
bool Resources::Exists(std::string_view name, AssetKind kind) const {
    if (!KnownKind(kind) || !CheckName(name, AssetKindName(kind))) return false;
    const NameMap& index = index_[Slot(kind)];
    return index.find(name) != index.end();
}

// The index is left alone, so the next Load rereads the same path without a new Scan.
void Resources::Unload(std::string_view name) {
    if (!CheckName(name, "unload")) return;
    for (const AssetKind kind : kAllKinds) {
        CacheMap& cache = cache_[Slot(kind)];
        const auto it = cache.find(name);
        if (it == cache.end()) continue;
        LetGo(*this, it->second.get());
        // A recorded failure has nothing to keep alive, but its entry is still erased, which lets
        // a repaired file be tried again.
        if (it->second) graveyard_.push_back(std::move(it->second));
        cache.erase(it);
    }
}

void Resources::UnloadUnused() {
    // A prototype asked for again after the unload would otherwise keep a freed key.
    for (const auto& asset : graveyard_) LetGo(*this, asset.get());
    graveyard_.clear();
}

std::vector<std::string> Resources::List(AssetKind kind, std::string_view folderPrefix) const {
    if (!KnownKind(kind)) return {};
    std::string folder(folderPrefix);
    // Removes one slash only: "Levels/" becomes "Levels", while "Levels//" and "/" still fail the
    // name check and give an empty list.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (!folderPrefix.empty()) {
        if (!CheckName(folder, "folder")) return {};
        // The slash goes back on so that "Levels" matches "Levels/L1" but not "Levels2/L1".
        folder += '/';
    }
    std::vector<std::string> names;
    const NameMap& index = index_[Slot(kind)];
    // Names sharing a prefix are adjacent in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. With no folder the prefix is empty and every name
    // of the kind matches.
    for (auto it = index.lower_bound(folder); it != index.end() && it->first.starts_with(folder); ++it)
        names.push_back(it->first);
    return names;
}

}  // namespace engine

#pragma once
// Everything the game loads by name from its resource folder.
//
// A name is the file's path relative to the root, "/"-separated, without its kind suffix, and
// case-sensitive: "Levels/L1.prefab.json" is the template "Levels/L1". Names may come from host
// data or table cells, so every name is checked before it touches the file system, and no file
// that resolves outside the root (through a symlink) is ever read.
//
// Lifetime: an asset is read on its first Load and cached; every later Load returns the same
// pointer. Unload() only moves cached assets to a graveyard, so pointers handed out earlier in the
// frame stay valid; UnloadUnused() (between frames) or destruction frees them.
//
// Main thread only.

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

/// What a resource file holds, given by its suffix.
enum class AssetKind { Text, Template, Scene, Controller, Atlas, Picture };

/// Number of asset kinds, for per-kind tables.
inline constexpr std::size_t kAssetKindCount = 6;

/// The kind's name as written in log lines ("text", "template", ...).
const char* AssetKindName(AssetKind kind);

/// A loaded resource: its name, kind and the file it came from.
class Asset {
public:
    virtual ~Asset();
    /// Assets are shared by pointer, never copied.
    Asset(const Asset&) = delete;
    /// Assets are shared by pointer, never copied.
    Asset& operator=(const Asset&) = delete;

    /// The resource name ("Levels/L1").
    const std::string& Name() const { return name_; }
    /// The kind it was loaded as.
    AssetKind Kind() const { return kind_; }
    /// The file it was read from (root joined with the relative path).
    const std::string& Path() const { return path_; }

protected:
    Asset(std::string name, AssetKind kind, std::string path);

private:
    std::string name_;
    AssetKind kind_;
    std::string path_;
};

/// A text file (.json, .txt, .xml, .bytes) exactly as stored: no newline or encoding conversion.
class TextAsset : public Asset {
public:
    /// The kind Resources::Load<TextAsset> looks for.
    static constexpr AssetKind kKind = AssetKind::Text;

    /// Wraps file content read elsewhere.
    TextAsset(std::string name, std::string path, std::string content);

    /// The file content as text.
    const std::string& Text() const { return content_; }
    /// The same content as raw bytes (may hold NULs).
    const std::string& Bytes() const { return content_; }

private:
    std::string content_;
};

/// Base of the kinds stored as a JSON object (template, scene, controller, atlas, picture).
class JsonAsset : public Asset {
public:
    /// The parsed document (null for a picture read from a .png).
    const nlohmann::json& Json() const { return json_; }

protected:
    JsonAsset(std::string name, AssetKind kind, std::string path, nlohmann::json json);

private:
    nlohmann::json json_;
};

struct TemplatePlan;

/// An object tree (.prefab.json) that the template reader instantiates.
class Template : public JsonAsset {
public:
    /// The kind Resources::Load<Template> looks for.
    static constexpr AssetKind kKind = AssetKind::Template;
    /// Wraps a parsed document.
    Template(std::string name, std::string path, nlohmann::json json);

    // Read from the JSON without instantiating (defined with the template reader). A root that
    // is itself an instance and does not set the value reads through to its template; a
    // missing or faulty value gives the default.

    /// The local position an instance's root gets ((0, 0, 0) by default).
    Vec3 RootPosition() const;
    /// The local rotation an instance's root gets (identity by default).
    Quat RootRotation() const;
    /// The local scale an instance's root gets ((1, 1, 1) by default).
    Vec3 RootScale() const;

    /// The document with its component types and fields found once, made on the first build
    /// (defined with the template reader).
    const TemplatePlan& Plan() const;

private:
    mutable std::shared_ptr<const TemplatePlan> plan_;
};

/// A scene description (.scene.json).
class SceneAsset : public JsonAsset {
public:
    /// The kind Resources::Load<SceneAsset> looks for.
    static constexpr AssetKind kKind = AssetKind::Scene;
    /// Wraps a parsed document.
    SceneAsset(std::string name, std::string path, nlohmann::json json);
};

/// An animator controller (.controller.json).
class ControllerAsset : public JsonAsset {
public:
    /// The kind Resources::Load<ControllerAsset> looks for.
    static constexpr AssetKind kKind = AssetKind::Controller;
    /// Wraps a parsed document.
    ControllerAsset(std::string name, std::string path, nlohmann::json json);
};

/// One named rectangle of an atlas texture, in pixels.
struct SpriteRect {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Named sprite rectangles on one texture (.atlas.json):
/// {"texture": "name", "sprites": [{"name": "...", "x": 0, "y": 0, "width": 32, "height": 32}]}.
class SpriteAtlas : public JsonAsset {
public:
    /// Also reachable as SpriteAtlas::SpriteRect.
    using SpriteRect = engine::SpriteRect;
    /// The kind Resources::Load<SpriteAtlas> looks for.
    static constexpr AssetKind kKind = AssetKind::Atlas;

    /// Builds an atlas from a parsed document; nullptr and `error` set when it is malformed.
    static std::unique_ptr<SpriteAtlas> FromJson(std::string name, std::string path, nlohmann::json json,
                                                 std::string& error);

    /// The texture's name ("" when the file names none).
    const std::string& Texture() const { return texture_; }
    /// The sprite of that name, or nullptr.
    const SpriteRect* Find(std::string_view spriteName) const;
    /// True when the atlas has a sprite of that name.
    bool Has(std::string_view spriteName) const { return Find(spriteName) != nullptr; }
    /// Sprite names in file order.
    std::vector<std::string> SpriteNames() const;
    /// All sprites in file order.
    const std::vector<SpriteRect>& Sprites() const { return sprites_; }

private:
    SpriteAtlas(std::string name, std::string path, nlohmann::json json);

    std::string texture_;
    std::vector<SpriteRect> sprites_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

/// A picture's size: from a .png header (not decoded) or a .sprite.json {"width", "height"}.
class Picture : public JsonAsset {
public:
    /// The kind Resources::Load<Picture> looks for.
    static constexpr AssetKind kKind = AssetKind::Picture;

    /// A picture of known size; `json` is the .sprite.json document, null for a .png.
    Picture(std::string name, std::string path, int width, int height, nlohmann::json json = nullptr);

    /// Width in pixels.
    int Width() const { return width_; }
    /// Height in pixels.
    int Height() const { return height_; }

private:
    int width_;
    int height_;
};

/// Indexes the resource folder and loads assets by name, caching them.
class Resources {
public:
    /// Serves files under `root`; call Scan() before loading.
    explicit Resources(std::string root);
    /// Frees every asset, the graveyard included.
    ~Resources();
    /// Not copyable: it owns the assets it hands out.
    Resources(const Resources&) = delete;
    /// Not copyable: it owns the assets it hands out.
    Resources& operator=(const Resources&) = delete;
    /// Moving keeps every handed-out pointer valid.
    Resources(Resources&&) noexcept;
    /// Moving keeps every handed-out pointer valid.
    Resources& operator=(Resources&&) noexcept;

    /// Indexes every file under the root (directory symlinks are not followed). False, with an
    /// error logged, when the root is unusable or two files share a kind and a name (the first
    /// in sorted path order is kept). A rescan moves cached assets to the graveyard.
    bool Scan();

    /// The cached asset of that name and T's kind, read on first use; nullptr when missing,
    /// of another kind, unreadable or the name is unsafe.
    template <class T>
    const T* Load(std::string_view name) {
        static_assert(std::is_base_of_v<Asset, T>, "Load<T> needs an asset class with a kKind");
        // Each kind is built as exactly one class, so the cast is exact.
        return static_cast<const T*>(LoadAny(name, T::kKind));
    }

    /// Like Load, with the kind given at run time.
    const Asset* LoadAny(std::string_view name, AssetKind kind);

    /// True when a file of that name and kind is indexed.
    bool Exists(std::string_view name, AssetKind kind) const;

    /// Drops cached assets of that name (all kinds); a later Load reads the file again.
    /// Pointers handed out before stay valid until UnloadUnused() or destruction.
    void Unload(std::string_view name);

    /// Frees the assets dropped by Unload() or a rescan; call when no old pointer is held.
    void UnloadUnused();

    /// Sorted names of that kind, optionally only those under a folder ("Levels" or "Levels/").
    std::vector<std::string> List(AssetKind kind, std::string_view folderPrefix = "") const;

    /// The root as given.
    const std::string& Root() const { return root_; }

    /// True when a name is safe to look up: non-empty segments, no "." or "..", not absolute,
    /// no backslash or NUL.
    static bool ValidName(std::string_view name);

    /// Splits a root-relative "/"-separated file path into name and kind by its longest known
    /// suffix; false for files that are not resources.
    static bool ClassifyPath(std::string_view relativePath, std::string& name, AssetKind& kind);

private:
    using NameMap = std::map<std::string, std::filesystem::path, std::less<>>;
    // A null asset records a failed load, so a broken file logs once until it is unloaded.
    using CacheMap = std::map<std::string, std::unique_ptr<Asset>, std::less<>>;

    static std::size_t Slot(AssetKind kind) { return static_cast<std::size_t>(kind); }
    static bool KnownKind(AssetKind kind);
    bool CheckName(std::string_view name, const char* what) const;
    bool InsideRoot(const std::filesystem::path& file) const;
    std::unique_ptr<Asset> Read(const std::string& name, AssetKind kind, const std::filesystem::path& file) const;

    std::string root_;
    std::filesystem::path canonicalRoot_;
    std::array<NameMap, kAssetKindCount> index_;
    std::array<NameMap, kAssetKindCount> outside_;  // files refused at scan for escaping the root
    std::array<CacheMap, kAssetKindCount> cache_;
    std::vector<std::unique_ptr<Asset>> graveyard_;
};

}  // namespace engine

#pragma once
// Writes and reads one object as a small versioned binary file:
//   3 header bytes (the subclass's GetHeader), 1 version byte, then the body written by the
//   serialize callback registered for that version.
// Old files stay readable by keeping the deserialize callbacks of old versions registered;
// new files are written with the highest registered serialize version.
//
// Reading stops on a header that is not this format's (the error is logged): a foreign file is
// never read as if it were ours.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/BinaryStream.h"

namespace core {

/// Versioned binary form of `T`; a subclass gives the header and registers the callbacks.
template <class T>
class VersionedSerializer {
public:
    /// Writes the body of `data`; false on failure.
    using SerializeCallback = std::function<bool(BinaryStream& stream, const T& data)>;
    /// Reads the body into `data`; false on failure (the stream says why).
    using DeserializeCallback = std::function<bool(BinaryStream& stream, T& data)>;
    /// Looks one key up in the body without reading all of it; false when absent.
    using TryGetValueCallback = std::function<bool(BinaryStream& stream, std::string_view key, std::any& value)>;

    virtual ~VersionedSerializer() = default;

    /// Registers the writer of `version`; an empty callback logs "Serialize callback is invalid.".
    void RegisterSerializeCallback(std::uint8_t version, SerializeCallback callback) {
        if (!callback) {
            engine::Log::Error("Serialize callback is invalid.");
            return;
        }
        m_SerializeCallbacks[version] = std::move(callback);
        if (version > m_LatestSerializeCallbackVersion) m_LatestSerializeCallbackVersion = version;
    }
    /// Registers the reader of `version`; an empty callback logs "Deserialize callback is invalid.".
    void RegisterDeserializeCallback(std::uint8_t version, DeserializeCallback callback) {
        if (!callback) {
            engine::Log::Error("Deserialize callback is invalid.");
            return;
        }
        m_DeserializeCallbacks[version] = std::move(callback);
    }
    /// Registers the key lookup of `version`; an empty callback logs "Try get value callback is invalid.".
    void RegisterTryGetValueCallback(std::uint8_t version, TryGetValueCallback callback) {
        if (!callback) {
            engine::Log::Error("Try get value callback is invalid.");
            return;
        }
        m_TryGetValueCallbacks[version] = std::move(callback);
    }

    /// Writes `data` with the latest registered version; false when nothing is registered.
    bool Serialize(BinaryStream& stream, const T& data) {
        if (m_SerializeCallbacks.empty()) {
            engine::Log::Error("No serialize callback registered.");
            return false;
        }
        return Serialize(stream, data, m_LatestSerializeCallbackVersion);
    }
    /// Writes `data` as `version`; false when that version has no writer.
    bool Serialize(BinaryStream& stream, const T& data, std::uint8_t version) {
        const std::array<std::uint8_t, 3> header = GetHeader();
        for (std::uint8_t b : header) stream.WriteByte(b);
        stream.WriteByte(version);
        const auto found = m_SerializeCallbacks.find(version);
        if (found == m_SerializeCallbacks.end()) {
            engine::Log::Error(engine::Format("Serialize callback '{0}' is not exist.", static_cast<int>(version)));
            return false;
        }
        return found->second(stream, data);
    }

    /// Reads header, version and body into `data`; false on a foreign header, an unknown
    /// version or a damaged body (the stream says why).
    bool Deserialize(BinaryStream& stream, T& data) {
        std::uint8_t version = 0;
        if (!ReadHeader(stream, version)) return false;
        const auto found = m_DeserializeCallbacks.find(version);
        if (found == m_DeserializeCallbacks.end()) {
            engine::Log::Error(engine::Format("Deserialize callback '{0}' is not exist.", static_cast<int>(version)));
            return stream.Fail("unknown version");
        }
        return found->second(stream, data);
    }

    /// Looks `key` up through the lookup of the stream's version; false when the header is
    /// foreign, that version has no lookup, or the key is absent.
    bool TryGetValue(BinaryStream& stream, std::string_view key, std::any& value) {
        std::uint8_t version = 0;
        if (!ReadHeader(stream, version)) return false;
        const auto found = m_TryGetValueCallbacks.find(version);
        if (found == m_TryGetValueCallbacks.end()) return false;
        return found->second(stream, key, value);
    }

    /// The highest version with a registered writer (0 while none is).
    std::uint8_t LatestSerializeCallbackVersion() const { return m_LatestSerializeCallbackVersion; }

protected:
    /// The three bytes every file of this format starts with.
    virtual std::array<std::uint8_t, 3> GetHeader() const = 0;

private:
    // Header bytes in the log as Latin-1 characters, so any byte gives valid UTF-8.
    static std::string HeaderChar(std::uint8_t b) {
        if (b < 0x80) return std::string(1, static_cast<char>(b));
        std::string out;
        out += static_cast<char>(0xC0 | (b >> 6));
        out += static_cast<char>(0x80 | (b & 0x3F));
        return out;
    }

    bool ReadHeader(BinaryStream& stream, std::uint8_t& version) {
        const std::array<std::uint8_t, 3> expected = GetHeader();
        std::array<std::uint8_t, 3> read{};
        for (std::uint8_t& b : read)
            if (!stream.ReadByte(b)) return false;
        if (read != expected) {
            engine::Log::Error(engine::Format("Header is invalid, need '{0}{1}{2}', current '{3}{4}{5}'.",
                                              HeaderChar(expected[0]), HeaderChar(expected[1]),
                                              HeaderChar(expected[2]), HeaderChar(read[0]), HeaderChar(read[1]),
                                              HeaderChar(read[2])));
            return stream.Fail("header is invalid");
        }
        return stream.ReadByte(version);
    }

    std::map<std::uint8_t, SerializeCallback> m_SerializeCallbacks;
    std::map<std::uint8_t, DeserializeCallback> m_DeserializeCallbacks;
    std::map<std::uint8_t, TryGetValueCallback> m_TryGetValueCallbacks;
    std::uint8_t m_LatestSerializeCallbackVersion = 0;
};

}  // namespace core

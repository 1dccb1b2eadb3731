#pragma once
// A byte buffer read and written like a binary file: single bytes, 7-bit encoded integers
// and length-prefixed UTF-8 strings.
//
// Reading never trusts a stored length or count: each is checked against the bytes that
// remain, so a damaged or hostile file fails cleanly instead of allocating or overrunning.
// The first failure is kept in Error() and every later read fails too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// Bytes with a read position, for the versioned settings file and similar formats.
class BinaryStream {
public:
    /// An empty stream, to write into.
    BinaryStream() = default;
    /// A stream over `bytes`, read from the start.
    explicit BinaryStream(std::string bytes);

    /// Everything written or given so far.
    const std::string& Bytes() const { return bytes_; }
    /// The read position.
    std::size_t Position() const { return position_; }
    /// Bytes not yet read.
    std::size_t Remaining() const { return bytes_.size() - position_; }

    /// Appends one byte.
    void WriteByte(std::uint8_t value);
    /// Appends raw bytes.
    void WriteBytes(std::string_view bytes);
    /// Appends an integer 7 bits a byte, low bits first, the high bit set on all but the last byte.
    void Write7BitEncodedInt(std::uint32_t value);
    /// Appends the byte length as a 7-bit encoded integer, then the bytes.
    void WriteString(std::string_view text);

    /// Reads one byte; false at the end of the data.
    bool ReadByte(std::uint8_t& value);
    /// Reads a 7-bit encoded 32-bit integer; false when cut short or longer than five bytes.
    bool Read7BitEncodedInt(std::uint32_t& value);
    /// Reads a length-prefixed string; false when the length exceeds the bytes that remain.
    bool ReadString(std::string& text);
    /// Reads a count of items that take at least `minBytesEach` bytes each; false when that
    /// many items cannot fit in the bytes that remain.
    bool ReadCount(std::uint32_t& count, std::size_t minBytesEach);

    /// Marks the stream failed with `reason` (the first reason is kept); gives false.
    bool Fail(std::string_view reason);
    /// True after a failed read.
    bool Failed() const { return !error_.empty(); }
    /// Why the first failed read failed; empty while none did.
    const std::string& Error() const { return error_; }

private:
    std::string bytes_;
    std::size_t position_ = 0;
    std::string error_;
};

}  // namespace core

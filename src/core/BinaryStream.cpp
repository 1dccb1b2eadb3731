/*
 * Encodes into and decodes from one byte string. Writes append at the end while reads advance
 * `position_`, so neither disturbs the other. The larger reads are built on `ReadByte`, which
 * refuses to run once `Fail` has stored a reason; a caller may therefore do several reads and
 * check the outcome once.
 */
#include "src/core/BinaryStream.h"

#include <utility>

namespace core {

namespace {

constexpr int kMaxIntBytes = 5;  // 32 bits at 7 bits a byte

}  // namespace

BinaryStream::BinaryStream(std::string bytes) : bytes_(std::move(bytes)) {}

void BinaryStream::WriteByte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

void BinaryStream::WriteBytes(std::string_view bytes) { bytes_.append(bytes); }

// 300 is written as 0xAC 0x02: the low seven bits (0x2C) with the high bit set, then 300 >> 7 = 2.
// Zero still takes one byte.
void BinaryStream::Write7BitEncodedInt(std::uint32_t value) {
    while (value >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(value));
}

void BinaryStream::WriteString(std::string_view text) {
    Write7BitEncodedInt(static_cast<std::uint32_t>(text.size()));
    WriteBytes(text);
}

bool BinaryStream::ReadByte(std::uint8_t& value) {
    if (Failed()) return false;
    if (Remaining() < 1) return Fail("unexpected end of data");
    value = static_cast<std::uint8_t>(bytes_[position_++]);
    return true;
}

bool BinaryStream::Read7BitEncodedInt(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < kMaxIntBytes; ++i) {
        std::uint8_t b = 0;
        if (!ReadByte(b)) return false;
        // The fifth byte holds only the top 4 bits of a 32-bit value.
        if (i == kMaxIntBytes - 1 && b > 0x0F) return Fail("malformed 7-bit encoded integer");
        // Puts each group back in its place: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return true;
    }
    return Fail("malformed 7-bit encoded integer");
}

bool BinaryStream::ReadString(std::string& text) {
    std::uint32_t length = 0;
    if (!Read7BitEncodedInt(length)) return false;
    // Has to precede the copy, which would otherwise be silently cut short and leave `position_`
    // past the end.
    if (length > Remaining()) return Fail("string length " + std::to_string(length) + " exceeds the remaining data");
    text.assign(bytes_, position_, length);
    position_ += length;
    return true;
}

bool BinaryStream::ReadCount(std::uint32_t& count, std::size_t minBytesEach) {
    if (!Read7BitEncodedInt(count)) return false;
    // Dividing avoids the overflow a product could have: with 10 bytes left and 4 each, 10 / 4 =
    // 2, so a count of 3 fails. A minimum of 0 skips the check.
    if (minBytesEach > 0 && count > Remaining() / minBytesEach)
        return Fail("count " + std::to_string(count) + " exceeds the remaining data");
    return true;
}

bool BinaryStream::Fail(std::string_view reason) {
    // An empty reason gets a stock text, because `Failed` only tests whether `error_` is empty.
    if (error_.empty()) error_ = reason.empty() ? std::string("read failed") : std::string(reason);
    return false;
}

}  // namespace core

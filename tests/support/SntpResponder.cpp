/*
 * Turns scripted replies into SNTP packets and serves them until destruction. The fixed-reply
 * constructor delegates to the callback one, whose callback runs on the server's thread for each
 * datagram.
 */
#include "tests/support/SntpResponder.h"

#include <optional>
#include <utility>

namespace testsupport {

SntpResponder::SntpResponder(SntpReply reply) : SntpResponder([reply] { return reply; }) {}

SntpResponder::SntpResponder(std::function<SntpReply()> reply) {
    server_.Start(
        [reply = std::move(reply)](const std::vector<std::uint8_t>&) -> std::optional<std::vector<std::uint8_t>> {
            const SntpReply r = reply();
            if (r.silent) return std::nullopt;
            return Bytes(r);
        },
        false);
}

std::vector<std::uint8_t> SntpResponder::Bytes(const SntpReply& reply) {
    std::vector<std::uint8_t> bytes(48, 0);
    // Mode 4 gives 24 | 4 = 28 (0x1C); the mask keeps a larger mode out of the version bits.
    bytes[0] = static_cast<std::uint8_t>((3 << 3) | (reply.mode & 0x07));  // version 3
    for (int i = 0; i < 4; ++i) {
        // Network byte order: 0x01020304 is stored as 01 02 03 04.
        bytes[40 + i] = static_cast<std::uint8_t>(reply.seconds >> (24 - 8 * i));
        bytes[44 + i] = static_cast<std::uint8_t>(reply.fraction >> (24 - 8 * i));
    }
    // Resizing comes last so the writes above have all 48 bytes; a size above 48 pads with zeros.
    bytes.resize(reply.size);
    return bytes;
}

}  // namespace testsupport

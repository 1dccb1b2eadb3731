/*
 * Wraps the loopback server with one fixed answer sent once; when it should stay silent, the
 * serving thread never starts, so Received stays empty.
 */
#include "tests/support/LoopbackUdpResponder.h"

#include <utility>

namespace testsupport {

LoopbackUdpResponder::LoopbackUdpResponder(std::vector<std::uint8_t> answer, bool answers) {
    if (!answers) return;
    server_.Start([answer = std::move(answer)](const std::vector<std::uint8_t>&) { return std::optional(answer); },
                  true);
}

}  // namespace testsupport

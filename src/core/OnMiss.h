#pragma once
// What a lookup does when the key has no record. Every lookup of the game answers a miss with
// null; the caller says whether the miss is worth a log line (the lookup's own message and the
// key) or is expected and stays quiet.

namespace core {

/// The caller's choice for a lookup that finds nothing.
enum class OnMiss {
    /// The miss is a fault worth a line: the lookup logs its message and the key.
    Log,
    /// The miss is expected (a probe): nothing is logged.
    Quiet,
};

}  // namespace core

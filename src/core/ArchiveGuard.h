#pragma once
// The facade's one check before an operation touches the player archive. Before the first load
// (and in tests that build no archive) there is none; the operation then logs one line naming
// itself and what it needed, and does nothing.

#include <string_view>

#include "engine/Log.h"

namespace core {

class GameHelper;

/// The part of the player archive an operation needs.
enum class ArchivePart { Player, Role, Lottery, Vip, MonthCard };

/// True when the facade's archive, and the part named, are loaded. Otherwise false and one line
/// "<caller>: no <part> archive is loaded" followed by `consequence` (", 63002 is not granted")
/// at `level`.
bool ArchiveLoaded(const GameHelper& helper, std::string_view caller, ArchivePart part = ArchivePart::Player,
                   engine::LogLevel level = engine::LogLevel::Warning, std::string_view consequence = {});

}  // namespace core

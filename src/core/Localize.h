#pragma once
// The game's text of a key, as records and panels show it.

#include <string>

namespace core {

/// The text of `key` through the game's text lookup; an empty key gives the empty text.
std::string Localize(const std::string& key);

/// Until the front end installs its own text table, the game's texts come from the
/// framework's loaded dictionaries.
void InstallDictionaryTextLookup();

}  // namespace core

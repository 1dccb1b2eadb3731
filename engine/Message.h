#pragma once
// Send-message: calling a named operation on every component of an object that registered it.
//
// Rules: components are visited in order, enabled or not; an object inactive in the hierarchy
// gets nothing; no receiver is fine unless `requireReceiver`, which logs an error.

#include <string_view>

#include "engine/TypeRegistry.h"

namespace engine {

class GameObject;

/// Calls operation `name` on every component of `object` that registered it. Returns the
/// number of receivers.
int SendMessage(GameObject* object, std::string_view name, const MessageArg& arg = {}, bool requireReceiver = false);

}  // namespace engine

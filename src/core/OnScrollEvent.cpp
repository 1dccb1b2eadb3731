/*
 * Registers the component and exposes its scroll handler as an operation named OnScroll.
 */
#include "src/core/OnScrollEvent.h"

#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(OnScrollEvent, "core.OnScrollEvent") {
    // OnScroll is overloaded, so the cast is needed to select the version taking a float.
    t.Operation("OnScroll", static_cast<void (OnScrollEvent::*)(float)>(&OnScrollEvent::OnScroll));
}

}  // namespace core

#pragma once
// A page's reference field to a component whose class another subsystem owns: a dialog that
// the page's template places, driven through the owning subsystem's narrow interface. Reading,
// copying and comparing such a reference needs the class, so the owning subsystem instantiates
// them once (LS_HELD_REFERENCE_DEFINE in one of its sources, where the class is known) and
// the holder's registration names them (LS_HELD_REFERENCE, through the owner's header) without
// including the class. Included only by the sources that register types.

#include <string>

#include "engine/Handle.h"
#include "engine/TypeBuilder.h"

#define LS_HELD_REFERENCE_ITEMS_(Kind, T)                                                                      \
    Kind template bool engine::ReadValue<engine::Handle<T>>(const nlohmann::json&, engine::Handle<T>&,          \
                                                            engine::TemplateReadContext&, std::string&);       \
    Kind template void engine::CopyValue<engine::Handle<T>>(const engine::Handle<T>&, engine::Handle<T>&,       \
                                                            const engine::CloneMap&);                          \
    Kind template bool engine::EqualValue<engine::Handle<T>>(const engine::Handle<T>&, const engine::Handle<T>&, \
                                                             const engine::CloneMap&)

/// Declares, for a holder's registration, the reference reading that T's subsystem instantiates.
#define LS_HELD_REFERENCE(T) LS_HELD_REFERENCE_ITEMS_(extern, T)
/// Instantiates the reference reading of T, in a source of T's own subsystem that includes T.
#define LS_HELD_REFERENCE_DEFINE(T) LS_HELD_REFERENCE_ITEMS_(, T)

/*
 * Exposes a decal's texture and size by name and counts its bakes.
 */
#include "engine/Decal.h"

#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(Decal, "engine.Decal") {
    t.Field("texture", &Decal::texture);
    t.Field("size", &Decal::size);
}

void Decal::Bake() { ++bakeCount_; }

}  // namespace engine

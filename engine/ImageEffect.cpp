/*
 * Registers the effect's two fields by name under the type name "engine.ImageEffect".
 */
#include "engine/ImageEffect.h"

#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(ImageEffect, "engine.ImageEffect") {
    t.Field("kind", &ImageEffect::kind);
    t.Field("intensity", &ImageEffect::intensity);
}

}  // namespace engine

#include "engine/Renderer.h"

#include "engine/TypeBuilder.h"

namespace engine {

LS_REGISTER_COMPONENT(Renderer, "engine.Renderer") { t.Field("material", &Renderer::material); }

}  // namespace engine

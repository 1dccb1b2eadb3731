/*
 * Tells file paths from resource names by the prefix of `source` and looks names up in the current
 * engine's resources, a lookup that pixel-perfect sizing relies on too.
 */
#include "engine/ui/Texture.h"

#include "engine/Engine.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Texture, "engine.ui.Texture") { t.Field("source", &Texture::source); }

bool Texture::IsFilePath() const {
    return source.starts_with('/') || source.starts_with("./") || source.starts_with("../");
}

const Picture* Texture::GetPicture() const {
    Engine* e = Engine::Current();
    if (source.empty() || IsFilePath() || !e) return nullptr;
    return e->GetResources().Load<Picture>(source);
}

bool Texture::MakePixelPerfect() {
    const Picture* p = GetPicture();
    // Without a picture, width and height keep their old values.
    if (!p) return false;
    width = static_cast<float>(p->Width());
    height = static_cast<float>(p->Height());
    return true;
}

}  // namespace engine::ui

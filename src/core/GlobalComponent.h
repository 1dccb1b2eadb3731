#pragma once
// Keeps the object that carries it alive across scene loads, once: the first instance
// survives, every later copy's object is destroyed when it is created.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace core {

/// Marks the first carrier object persistent and destroys later copies.
class GlobalComponent : public engine::Behaviour {
    LS_COMPONENT(GlobalComponent, engine::Behaviour)
public:
    /// The first instance while its object lives, else null.
    static GlobalComponent* Instance();

protected:
    void Awake() override;

private:
    static engine::Handle<GlobalComponent> m_Instance;
};

}  // namespace core

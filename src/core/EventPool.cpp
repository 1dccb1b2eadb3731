#include "src/core/EventPool.h"

namespace core {

// The game's only pool: compiled once here.
template class EventPool<GlobalEventArgs>;

}  // namespace core

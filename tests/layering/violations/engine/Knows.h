// A file of the checker's own test: an engine header that reaches into the game.
#include "engine/Object.h"
#include "src/core/GameHelper.h"

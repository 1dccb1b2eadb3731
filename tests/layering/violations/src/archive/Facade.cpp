// A file of the checker's own test: a record that includes one of the facade's headers.
#include "src/core/GameHelperGrant.h"
#include "src/core/PlatformHooks.h"

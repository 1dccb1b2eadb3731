// A file of the checker's own test: a table that includes the facade (its hooks and the text
// lookup are fine).
#include "src/core/FacadeHooks.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"

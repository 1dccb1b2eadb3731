// A file of the checker's own test: a table that includes the front end.
#include "src/data/LevelData.h"
#include "src/frontend/EntryUIController.h"

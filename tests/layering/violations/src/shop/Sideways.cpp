// A file of the checker's own test: a shop dialog that includes a front-end panel.
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelCharInfo.h"

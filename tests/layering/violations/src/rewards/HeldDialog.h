// A file of the checker's own test: a rewards page that includes a front-end dialog (the front
// end's interface for the dialogs other pages hold is fine).
#include "src/frontend/MenuHeldDialogs.h"
#include "src/frontend/MercDialogs.h"

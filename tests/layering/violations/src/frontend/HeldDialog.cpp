// A file of the checker's own test: a front-end page that includes a shop dialog (the shop's
// interface for the dialogs other pages hold is fine).
#include "src/shop/BuyCoinDialog.h"
#include "src/shop/ShopHeldDialogs.h"

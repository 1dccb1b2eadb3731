// A file of the checker's own test: the panel stack holds the panels and the dialogs, so it may
// include them.
#include "src/rewards/PanelDaily.h"
#include "src/rewards/RebateDialog.h"
#include "src/shop/PanelShop.h"

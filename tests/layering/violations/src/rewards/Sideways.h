// A file of the checker's own test: a rewards page that includes a shop panel.
#include "src/shop/PanelShop.h"
#include "src/shop/WeaponQuality.h"

// A file of the checker's own test: a front-end page that includes a rewards panel (a rewards
// utility is fine).
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/PanelDaily.h"

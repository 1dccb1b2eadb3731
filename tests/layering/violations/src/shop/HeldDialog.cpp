// A file of the checker's own test: a shop dialog that includes a rewards dialog (the rewards'
// interface for the dialogs other pages hold is fine).
#include "src/rewards/RewardDialog.h"
#include "src/rewards/RewardHeldDialogs.h"

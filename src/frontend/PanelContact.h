#pragma once
// The contact page lives with the options page.

#include "src/frontend/PanelOption.h"

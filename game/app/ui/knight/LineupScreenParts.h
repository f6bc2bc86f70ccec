#pragma once

// The quality pictures and colours the lineup windows share (`LineupParts`) are declared with the lineup's
// public header.

#include "app/ui/knight/Knight.h"

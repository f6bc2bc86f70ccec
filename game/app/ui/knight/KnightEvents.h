#pragma once

// The lineup's notices are declared with the lineup's public header.

#include "app/ui/knight/Knight.h"

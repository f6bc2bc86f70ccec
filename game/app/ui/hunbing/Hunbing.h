#pragma once

// Soul weapons (their rules, messages and the soul-weapon windows): this header is what the rest of the
// client may use of them. Their display stage, which the pavilion below shows too, comes with the pavilion's
// public header.

#include "app/ui/shenjiangge/Shenjiangge.h"

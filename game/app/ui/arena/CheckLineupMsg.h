#pragma once

#include "app/ui/arena/Arena.h"

namespace CheckLineupMsg {
// The module load: registers the reply handler; the pool joins the account change.
void onModuleLoad();
}  // namespace CheckLineupMsg

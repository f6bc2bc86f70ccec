#pragma once

#include "app/ui/enccenter/Enccenter.h"

#include <string>

// The reward centre's requests; each waits for its reply. The list request is the player's own: its reply
// opens the window.
void SendCS_EncCenterGetEnc(const std::string& guid);
void SendCS_EncCenterGetAll();

namespace EncCenterMsg {
// The module load: the handlers, and the pool joins the account switch.
void onModuleLoad();
}  // namespace EncCenterMsg

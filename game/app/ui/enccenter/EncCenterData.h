#pragma once

// The reward centre's pool: the records the server keeps for the player until they are claimed, newest
// first, whether the player asked for the list, and whether top button 6 shows. It lives for the run;
// another account's login empties it.

#include "app/public/EncCenterPacket.h"
#include "app/ui/enccenter/EncCenterMsg.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace EncCenterData {

using List = std::vector<pkt::EncCenterOneItem>;

// The list, newest first: an asked-for list opens `UI_EncCenter`, an unasked one only redraws the button.
void parseAllData(const List& list);
// New rewards wait on the server: red point and top button 6, without asking for the list.
void parseEncStatus();
// The claimed record's position goes to the window; an id not in the list is logged and changes nothing.
void getRewardSuc(const std::string& guid);
void removeData(std::size_t position);
// The window collects the rewards before the list empties.
void getAllRewrdSuc();
// The pool's own list.
List& getData();
void showRedPoint();
void setInitiative(bool asked);
bool initiative();
bool isShowIcon();
void clearData();
void reset();

}  // namespace EncCenterData

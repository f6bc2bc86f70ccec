#pragma once

#include <string>

// The guild core's messages: the base record, the member list and their pushes, the guild list and search,
// the event log. Everything lands in the guild state (LegionActor).
namespace LegionMsg {

void getLegionBaseInfo();
void getMemberList();
// The next page of five guilds (ranks 1, 6, 11, ...).
void getLegionList();
void searchLegion(const std::string& name);
// The next page of the event log; nothing once no older entries remain.
void getLegionEvent();

// The module load: the handlers; the guild state joins the main scene's exit.
void onModuleLoad();

}  // namespace LegionMsg

#pragma once

#include "app/ui/wanfa/SortType.h"

#include <cstdint>

// The message module `wanfamsg`: the one handler of every ranking reply (`SC_GetSortData`, routed by its
// sort type to the feature that asked) and the star tower's messages, whose content it keeps in the star
// tower record (SjzdRecord.h) and announces to the star tower windows by events.
namespace WanFaMsg {

inline constexpr const char* kModule = "app/ui/wanfa/wanfamsg";

// Registers the handlers; a later registration of the same reply ids would replace them.
void onModuleLoad();

// A feature's ranking request: `CS_GetSortData` with the sort type, awaiting `SC_GetSortData` (the waiting
// layer shows until it comes) unless `awaitReply` is false.
void requestSortData(SortType type, bool awaitReply = true);

}  // namespace WanFaMsg

// The star tower's requests.
// The next step of a three-star sweep; the floor results come as battle-win messages, nothing is awaited.
void SendThreeStar();
// An extreme challenge at the position; the coming battle is played and closed as one.
void SendCS_Sjzd_Jxtz(std::uint16_t atkpos);
void SendCS_Sjzd_JxtzBuyTimes();

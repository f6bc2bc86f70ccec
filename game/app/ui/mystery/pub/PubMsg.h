#pragma once

// The pub's messages (`app/ui/mystery/pub/PubMsg`): info, rankings, deal and turn, each awaiting its reply.

#include <cstdint>

namespace PubMsg {

void sendOpenPubEvent();
// The high ranking, then the normal one.
void sendSMJGSort();
void sendPubDealCard();
void sendPubOpenCard(std::uint32_t pos);

void onModuleLoad();

}  // namespace PubMsg

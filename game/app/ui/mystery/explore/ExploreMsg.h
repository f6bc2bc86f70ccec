#pragma once

// The explore game's messages (`app/ui/mystery/ExploreMsg`): seven requests, each awaiting its reply, and the
// five handlers.

#include <cstdint>

namespace ExploreMsg {

// The record alone.
void sendExploreInfoEvent();
// The record, then the normal ranking.
void sendOpenExploreEvent();
void sendExploreRandomEvent(int times);
void sendFixStepEvent(int step);
void sendExploreOpenShopEvent();
void sendExploreBuyGoodsEvent(int pos, int times);
void sendExploreGetRewardEvent(int id);

void onModuleLoad();

}  // namespace ExploreMsg

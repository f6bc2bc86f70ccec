#pragma once

// The explore game's messages (`app/ui/mystery/ExploreMsg`): six requests, each awaiting its reply, and the
// five handlers.

#include <cstdint>

namespace ExploreMsg {

void sendOpenExploreEvent();
void sendExploreRandomEvent(int times);
void sendFixStepEvent(int step);
void sendExploreOpenShopEvent();
void sendExploreBuyGoodsEvent(int pos, int times);
void sendExploreGetRewardEvent(int id);

void onModuleLoad();

}  // namespace ExploreMsg

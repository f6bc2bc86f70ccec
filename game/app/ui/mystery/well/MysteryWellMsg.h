#pragma once

// The crystal well's messages (`app/ui/mystery/well/MysteryWellMsg`): every request awaits its reply; the
// handlers patch the pool, show the refusal tips and open the visiting windows.

#include <cstdint>
#include <string>

namespace MysteryWellMsg {

void sendOpenYhzjEvent();
// The normal ranking, then the high one.
void sendYhzjSort();
void sendYhzjPlant(int slot);
void sendYhzjGain(int slot);
// Payment 0 coupons, 1 cultivation score.
void sendYhzjUnlock(int slot, int payment);
void sendYhzjOpenWater();
void sendYhzjGoWater(const std::string& playerId);
void sendYhzjDoWater(const std::string& ownerId, int slot);
void sendYhzjGoSteal();
void sendYhzjDoSteal(const std::string& ownerId, int slot, bool fromLog);
void sendYhzjLog();
void sendYhzjLogSteal(const std::string& playerId);
void sendYhzjBuy(std::int32_t itemId, std::int32_t count);

// The tip of a refused watering, invasion or steal; "" for a code without one.
std::string waterTip(int code);
std::string goStealTip(int code);
std::string stealTip(int code);

void onModuleLoad();

}  // namespace MysteryWellMsg

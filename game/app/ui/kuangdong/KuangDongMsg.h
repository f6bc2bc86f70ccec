#pragma once

// The mine's and the glaze cave's requests (`app/ui/kuangdong/KuangDongMsg`): global functions, each awaiting
// its reply unless said otherwise; the handlers register when the module loads, with the weekly re-fetch.

#include <cstdint>
#include <optional>
#include "app/ui/kuangdong/Kuangdong.h"

void reqSMKDDigg(std::uint8_t pos);
void reqSMKDTimes();
void reqSMKDDOPenBox(std::uint8_t pos);
void reqSMKDNextLayer(std::uint8_t pos);
// The fight awaits nothing (the battle plays from the server's battle reply); the count refresh after it
// does.
void reqSMKDFight(std::uint8_t pos);
void reqBuyKuangDongTimes(int buyType, std::uint32_t count);
void reqSmkdHighRank();
void reqSmkdMiddleRank();
void reqSmkdDroopRank();
// Without a position the entry only fetches the cave's state (the player is already inside).
void reqLiuLiEnter(std::optional<std::uint8_t> pos = std::nullopt);
void reqLiuLiExit(std::uint8_t pos);
void reqLiuLiGiveUp();
void reqLiuLiDigg(std::uint8_t pos);
void reqLiuLiRefreshCount();
void reqLiuLiOpenBox(std::uint8_t pos);
void reqLiuLiBattle(std::uint8_t pos);
void reqLiuLiBuyCount(int buyType, std::uint32_t count);

namespace KuangDongMsg {
inline constexpr const char* kModule = "app/ui/kuangdong/KuangDongMsg";
// The text of the next-layer refusal and of an exhausted entry.
inline constexpr const char* kTopLayer = "已达最高层";
// True when the server time falls on a Monday in the server's zone.
bool isMonday();
}  // namespace KuangDongMsg

#pragma once

// The night fair's messages (`app/ui/NightMarket/NightFairMsg`): the state, a purchase and a cooking, each
// awaiting its reply, and the handlers of those replies and of the buffs the server pushes.

#include <cstdint>

void send_CS_NightFairMain();
void send_CS_NightFairBuy(int fairType, int position, std::uint32_t count);
void send_CS_NightFairMix(std::uint32_t recipe, std::uint32_t count);

namespace NightFairMsg {
inline constexpr const char* kModule = "app/ui/NightMarket/NightFairMsg";
inline constexpr const char* kNoMoney = "钱不够";
inline constexpr const char* kNoGoods = "没有这个商品";
inline constexpr const char* kBadRecipe = "合成配置条目错误";
inline constexpr const char* kTooFew = "数量不足";
}  // namespace NightFairMsg

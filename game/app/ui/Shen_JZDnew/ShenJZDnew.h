#pragma once

// The god-address tower. This header is what the rest of the client may use of it.

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <optional>
#include <string>

// The tower's bonus outcomes of a reward entry (`baoji`); anything else, 0 and 1 included, is no bonus.
namespace g_SjzdBaoJi {
inline constexpr std::uint8_t BaoJi = 2;
inline constexpr std::uint8_t DaBaoJi = 3;
inline constexpr std::uint8_t XinYun = 4;
}  // namespace g_SjzdBaoJi

// Requests the tower's layers (`CS_Sjzd_GetAllLayerInfo`, awaiting the reply, which opens the tower window).
void Msg_getAllInfo();

namespace ShenJZD {
bool checkShowRedPoint();
// The last tower battle's end; empty before one.
const std::optional<pkt::SC_Sjzd_BattleEnd>& getBattleInfo();
// The title of the current stage's win condition; empty without its row.
std::string winTypeTitle();
// The most stars reached; nothing before the layers arrive.
std::optional<std::int64_t> maxStars();
}  // namespace ShenJZD

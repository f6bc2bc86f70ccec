#pragma once

#include "app/global/EventIds.h"
#include "app/global/HookBag.h"

// The god-address tower. This header is what the rest of the client may use of it.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The tower's bonus outcomes of a reward entry (`baoji`); anything else, 0 and 1 included, is no bonus.
namespace g_SjzdBaoJi {
inline constexpr std::uint8_t BaoJi = 2;
inline constexpr std::uint8_t DaBaoJi = 3;
inline constexpr std::uint8_t XinYun = 4;
}  // namespace g_SjzdBaoJi

// The tower's ranking reply, which the mode hub's rankings receive.
HG_EVT(SJZD_ROLERANKMSG_NEW, 30460);
HG_EVENT(SJZD_ROLERANKMSG_NEW, (pkt::SC_GetSortData, reply));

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

// The secret offer both towers share, which the star tower's record keeps: the mode hub fills these when it
// loads; until then they log that they are not filled (and hold no offer).
struct Ports : hookbag::PortSet {
    // The offer as the record holds it; nothing without a record.
    HG_PORT(sharedSecret, std::optional<pkt::SjzdSecret>());
    // Stores the offer, starting a record when none is held.
    HG_PORT(keepSharedSecret, void(const pkt::SjzdSecret& secret));
};
Ports& ports();
}  // namespace ShenJZD

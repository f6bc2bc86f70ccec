#pragma once

#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/wubao/
// The glaze-ball lottery's draw messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_WuBaoChouJiang, ClientToServer, 913, (std::uint8_t, etype));
HG_MESSAGE(SC_WuBaoChouJiang, ServerToClient, 914, (std::uint8_t, errorcode),
           (std::vector<Onepos>, rewardlist));
HG_MESSAGE(CS_FiveBaoLiuLISort, ClientToServer, 915, (std::uint8_t, utype));
HG_SCHEMA(FiveBaoLiuLISort, (std::string, name), (std::string, playerid), (std::uint32_t, icon),
          (std::uint32_t, color), (std::uint32_t, gsid), (std::uint8_t, gsname), (std::uint32_t, jifensorce),
          (std::uint32_t, avatarbox));
HG_MESSAGE(SC_FiveBaoLiuLISort, ServerToClient, 916, (std::uint8_t, utype),
           (std::vector<FiveBaoLiuLISort>, FiveBaoLiuLISortList));
HG_MESSAGE(CS_OpenWuBaoBaoXiang, ClientToServer, 917);
HG_MESSAGE(SC_OpenWuBaoBaoXiang, ServerToClient, 918, (std::uint8_t, errorcode), (OneReward, reward));

using GlazeBallPacketSchemas =
    SchemaList<CS_WuBaoChouJiang, SC_WuBaoChouJiang, CS_FiveBaoLiuLISort, FiveBaoLiuLISort,
               SC_FiveBaoLiuLISort, CS_OpenWuBaoBaoXiang, SC_OpenWuBaoBaoXiang>;

}  // namespace pkt

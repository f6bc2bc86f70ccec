#pragma once

#include "app/public/Message.h"
#include "app/public/PYPacket.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/wujiangchengzhang/
// The hero growth's soul-stone and talent messages: the hero-growth windows, the devserver's answers and the
// table units include this header, so a new one rebuilds only them. On the wire and in the catalogue they
// stay in the module `PYPacket`.
namespace pkt {

HG_MESSAGE(CS_PY_UpStar, ClientToServer, 523, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(CS_PY_UpHunge, ClientToServer, 525, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(CS_PY_RandomHunge, ClientToServer, 527, (std::string, partner),
           (std::vector<std::uint8_t>, lockpos));
HG_MESSAGE(CS_TalentUpgrade, ClientToServer, 529, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(SC_TalentUpgradeRet, ServerToClient, 530, (std::uint8_t, err), (std::string, partner),
           (std::uint8_t, pos));
HG_MESSAGE(CS_TalentReset, ClientToServer, 531, (std::string, partner));
HG_MESSAGE(SC_TalentResetRet, ServerToClient, 532, (std::uint8_t, err), (std::string, partner),
           (std::vector<CostItem>, itemlist), (std::uint32_t, unbind));
HG_MESSAGE(CS_TalentResetConfirm, ClientToServer, 533, (std::string, partner));
HG_MESSAGE(SC_TalentResetOk, ServerToClient, 534, (std::uint8_t, err));

using HeroTalentPacketSchemas =
    SchemaList<CS_PY_UpStar, CS_PY_UpHunge, CS_PY_RandomHunge, CS_TalentUpgrade, SC_TalentUpgradeRet,
               CS_TalentReset, SC_TalentResetRet, CS_TalentResetConfirm, SC_TalentResetOk>;

}  // namespace pkt

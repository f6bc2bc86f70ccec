#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Soul-grid and promotion-talent messages of hero growth. Loaded with the core, before every other
// schema module.
namespace pkt {

HG_MESSAGE(CS_PY_UpStar, ClientToServer, 523, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(SC_PY_UpStar, ServerToClient, 524, (std::uint8_t, err), (std::string, partner),
           (std::uint8_t, pos));
HG_MESSAGE(CS_PY_UpHunge, ClientToServer, 525, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(SC_PY_UpHunge, ServerToClient, 526, (std::uint8_t, err), (std::string, partner),
           (std::uint8_t, pos));
HG_MESSAGE(CS_PY_RandomHunge, ClientToServer, 527, (std::string, partner),
           (std::vector<std::uint8_t>, lockpos));
HG_MESSAGE(SC_PY_RandomHunge, ServerToClient, 528, (std::uint8_t, err), (std::string, partner),
           (std::vector<std::uint8_t>, modifypos), (std::vector<std::uint8_t>, modifytype));
HG_MESSAGE(CS_TalentUpgrade, ClientToServer, 529, (std::string, partner), (std::uint8_t, pos));
HG_MESSAGE(SC_TalentUpgradeRet, ServerToClient, 530, (std::uint8_t, err), (std::string, partner),
           (std::uint8_t, pos));
HG_MESSAGE(CS_TalentReset, ClientToServer, 531, (std::string, partner));
HG_SCHEMA(CostItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_TalentResetRet, ServerToClient, 532, (std::uint8_t, err), (std::string, partner),
           (std::vector<CostItem>, itemlist), (std::uint32_t, unbind));
HG_MESSAGE(CS_TalentResetConfirm, ClientToServer, 533, (std::string, partner));
HG_MESSAGE(SC_TalentResetOk, ServerToClient, 534, (std::uint8_t, err));

// Every schema of the module, in declaration order.
using PYPacketSchemas =
    SchemaList<CS_PY_UpStar, SC_PY_UpStar, CS_PY_UpHunge, SC_PY_UpHunge, CS_PY_RandomHunge, SC_PY_RandomHunge,
               CS_TalentUpgrade, SC_TalentUpgradeRet, CS_TalentReset, CostItem, SC_TalentResetRet,
               CS_TalentResetConfirm, SC_TalentResetOk>;

}  // namespace pkt

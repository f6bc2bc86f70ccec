#pragma once

#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Soul-grid and promotion-talent messages of hero growth. Loaded with the core, before every other
// schema module.
namespace pkt {

HG_SCHEMA(CS_PY_UpStar, (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(SC_PY_UpStar, (std::uint8_t, err), (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(CS_PY_UpHunge, (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(SC_PY_UpHunge, (std::uint8_t, err), (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(CS_PY_RandomHunge, (std::string, partner), (std::vector<std::uint8_t>, lockpos));
HG_SCHEMA(SC_PY_RandomHunge, (std::uint8_t, err), (std::string, partner),
          (std::vector<std::uint8_t>, modifypos), (std::vector<std::uint8_t>, modifytype));
HG_SCHEMA(CS_TalentUpgrade, (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(SC_TalentUpgradeRet, (std::uint8_t, err), (std::string, partner), (std::uint8_t, pos));
HG_SCHEMA(CS_TalentReset, (std::string, partner));
HG_SCHEMA(CostItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_TalentResetRet, (std::uint8_t, err), (std::string, partner), (std::vector<CostItem>, itemlist),
          (std::uint32_t, unbind));
HG_SCHEMA(CS_TalentResetConfirm, (std::string, partner));
HG_SCHEMA(SC_TalentResetOk, (std::uint8_t, err));

// Every schema of the module, in declaration order.
using PYPacketSchemas =
    SchemaList<CS_PY_UpStar, SC_PY_UpStar, CS_PY_UpHunge, SC_PY_UpHunge, CS_PY_RandomHunge, SC_PY_RandomHunge,
               CS_TalentUpgrade, SC_TalentUpgradeRet, CS_TalentReset, CostItem, SC_TalentResetRet,
               CS_TalentResetConfirm, SC_TalentResetOk>;

}  // namespace pkt

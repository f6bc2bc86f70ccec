#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the first pages of the line-draw tower, the all-server recharge welfare, the GM shop and
// unlimited resources, which the login asks for too; the night fair's mix, which the bag sends too; the
// heart method's main answer, which that feature's shared event carries; and the sensitive-word check.
namespace pkt {

// Line-draw tower.
HG_MESSAGE(CS_DrawLineMain, ClientToServer, 973);
HG_SCHEMA(Coordinate, (std::uint8_t, x), (std::uint8_t, y));
HG_MESSAGE(SC_DrawLineMainRet, ServerToClient, 974, (std::uint8_t, openflag),
           (std::vector<Coordinate>, point), (std::uint32_t, endtime), (std::vector<std::uint8_t>, rewardid));

// Night fair.
HG_MESSAGE(CS_NightFairMix, ClientToServer, 983, (std::uint32_t, mixdefineid), (std::uint32_t, num));
HG_MESSAGE(SC_NightFairMixRet, ServerToClient, 984, (std::uint8_t, retcode),
           (std::vector<OneReward>, Rewards));

// Sensitive-word check.
HG_MESSAGE(CS_SensittiveWord, ClientToServer, 995, (std::string, msg));

// Heart method.
HG_SCHEMA(HeartsystemOnetype, (std::uint8_t, tp), (std::uint8_t, state), (std::uint32_t, endtime));
HG_SCHEMA(HearSystype, (std::uint16_t, onetypeid), (std::uint8_t, useing), (std::uint8_t, row));
HG_MESSAGE(SC_HeartSystemMainRet, ServerToClient, 998, (std::string, defineid), (std::uint32_t, uplevel),
           (std::uint32_t, breachlevel), (std::uint32_t, attrendtime), (std::vector<HearSystype>, threeattr),
           (std::vector<HeartsystemOnetype>, buytype));

// All-server recharge welfare.
HG_MESSAGE(CS_AllChargeWelfareMain, ClientToServer, 1011);

// GM shop.
HG_MESSAGE(CS_GMStoreMain, ClientToServer, 1015);
HG_MESSAGE(SC_GMStoreMain, ServerToClient, 1016, (std::uint8_t, errorcode));

// Unlimited resources.
HG_MESSAGE(CS_InfiniteUnbindMain, ClientToServer, 1017);
HG_MESSAGE(SC_InfiniteUnbindMain, ServerToClient, 1018, (bool, state));

// Every schema of the module, in declaration order.
using CommonPacketNightFairSchemas =
    SchemaList<CS_DrawLineMain, Coordinate, SC_DrawLineMainRet, CS_NightFairMix, SC_NightFairMixRet,
               CS_SensittiveWord, HeartsystemOnetype, HearSystype, SC_HeartSystemMainRet,
               CS_AllChargeWelfareMain, CS_GMStoreMain, SC_GMStoreMain, CS_InfiniteUnbindMain,
               SC_InfiniteUnbindMain>;

}  // namespace pkt

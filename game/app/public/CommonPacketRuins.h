#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the ancient ruins' records, which that feature's shared header and the battle result
// name; and the first pages of the mysterious mine, the one-diamond share lottery and the cumulative spend,
// which the login asks for too.
namespace pkt {

// Ancient ruins.
HG_SCHEMA(VoidBattleFieldPartner, (std::string, GUID), (std::string, Name), (std::uint32_t, DefineID),
          (std::uint32_t, Quality), (std::uint32_t, TPLevel), (double, MaxHP), (double, CurHP),
          (bool, MainPartner), (std::uint8_t, jinjiang));
HG_SCHEMA(VoidBattleFieldTarget, (std::string, PlayerID), (std::string, Name), (std::uint32_t, Level),
          (double, BattleVar), (std::uint32_t, Job), (std::uint32_t, Color), (std::uint32_t, Icon),
          (std::uint32_t, Model), (std::uint32_t, Skin), (std::uint8_t, Passed),
          (std::vector<VoidBattleFieldPartner>, FightList), (std::uint32_t, Ygb), (std::uint32_t, wing));
HG_SCHEMA(VoidBattleFieldAwardItem, (std::uint8_t, itemtype), (std::uint32_t, id), (std::uint32_t, num));

// Mysterious mine and its glaze cave.
HG_SCHEMA(SC_Gezi, (std::uint8_t, GeziType), (std::uint8_t, GeziImg), (std::uint8_t, GeziState));
HG_MESSAGE(CS_SMMine, ClientToServer, 725);
HG_MESSAGE(SC_SMMine, ServerToClient, 726, (std::uint32_t, errorcode), (std::uint32_t, DiggLastNum),
           (std::uint32_t, DiggSec), (std::uint32_t, DiggBuyCount), (std::uint32_t, AttackLastNum),
           (std::uint32_t, AttackSec), (std::uint32_t, AttackBuyCount), (std::uint32_t, CurrLayer),
           (std::vector<SC_Gezi>, MapData), (std::uint32_t, LiuliState));

// One-diamond share lottery.
HG_SCHEMA(SC_PddGoods, (std::uint32_t, DefineId), (std::uint32_t, DefineParts), (std::uint32_t, NowParts),
          (std::string, PlayerName));
HG_MESSAGE(CS_PddMain, ClientToServer, 755);
HG_MESSAGE(SC_PddMain, ServerToClient, 756, (std::uint32_t, errorcode), (std::uint32_t, EndTime),
           (std::uint32_t, EncEndTime), (std::uint32_t, PddState), (std::vector<SC_PddGoods>, AllGoods));

// Cumulative spend.
HG_MESSAGE(C2S_Openflag, ClientToServer, 776);
HG_MESSAGE(S2C_CalSpendOpen, ServerToClient, 777, (std::uint8_t, state));

// Every schema of the module, in declaration order.
using CommonPacketRuinsSchemas =
    SchemaList<VoidBattleFieldPartner, VoidBattleFieldTarget, VoidBattleFieldAwardItem, SC_Gezi, CS_SMMine,
               SC_SMMine, SC_PddGoods, CS_PddMain, SC_PddMain, C2S_Openflag, S2C_CalSpendOpen>;

}  // namespace pkt

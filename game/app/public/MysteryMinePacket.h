/*
 * Defines two parallel sets of mine messages, SMMine with ids 727 to 738 and Liuli with 739 to
 * 754, both with digging, opening boxes, battles, count refreshes and buying counts. An action on
 * a cell sends a one-byte Pos, and its answer returns an errorcode, the same Pos and one SC_Gezi,
 * so the client can replace that cell alone. The whole Liuli map travels only in the answer to
 * entering.
 */
#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/kuangdong/
// The mysterious mine's and its glaze floor's messages: its windows, the devserver's answers and the table
// units include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in
// the common module (`CommonPacket`).
namespace pkt {

HG_MESSAGE(CS_SMMineDigg, ClientToServer, 727, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineDigg, ServerToClient, 728, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_RefreshCount, ClientToServer, 729);
// The Digg and Attack counters always travel together, and there is no errorcode to check before
// using them.
HG_MESSAGE(SC_RefreshCount, ServerToClient, 730, (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
           (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec));
HG_MESSAGE(CS_SMMineOpenBox, ClientToServer, 731, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineOpenBox, ServerToClient, 732, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_SMMineNextLayer, ClientToServer, 733, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineNextLayer, ServerToClient, 734, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
// BuyType selects what is bought, yet the answer returns both bought totals, so the client can
// overwrite both without remembering which type it asked for.
HG_MESSAGE(CS_SMMineBuyCount, ClientToServer, 735, (std::uint8_t, BuyType), (std::uint32_t, BuyCount));
HG_MESSAGE(SC_SMMineBuyCount, ServerToClient, 736, (std::uint32_t, errorcode), (std::uint32_t, DiggBuyCount),
           (std::uint32_t, AttackBuyCount));
HG_MESSAGE(CS_SMMineBattle, ClientToServer, 737, (std::uint8_t, Pos));
HG_MESSAGE(SC_SMMineBattle, ServerToClient, 738, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_LiuliEnter, ClientToServer, 739, (std::uint8_t, Pos));
// Joins the values of the Liuli refresh answer and the buy answer with CurrLayer and the complete
// MapData, so one message is enough to fill the floor. Later cell answers carry a single Block and
// rely on this map being there already.
HG_MESSAGE(SC_LiuliEnter, ServerToClient, 740, (std::uint32_t, errorcode), (std::uint32_t, DiggLastNum),
           (std::uint32_t, DiggSec), (std::uint32_t, DiggBuyCount), (std::uint32_t, AttackLastNum),
           (std::uint32_t, AttackSec), (std::uint32_t, AttackBuyCount), (std::uint32_t, CurrLayer),
           (std::vector<SC_Gezi>, MapData));
// Also the give-up request, sent under CS_LiulGiveUp: the schema of that name is never used.
HG_SCHEMA(CS_LiuliExit, (std::uint8_t, Pos));
// Two ids share one payload type and one direction, so the type alone does not settle the id and a
// sender has to name the route. The extra request also shifts the numbering: up to here a request
// is odd and its answer is the next number, as in 739 and 740, while from 744 on requests are
// even, as in 744 and 745.
HG_ROUTES(CS_LiuliExit, (ClientToServer, CS_LiuliExit, 741), (ClientToServer, CS_LiulGiveUp, 742));
// Answers 741 only; giving up, 742, is answered by SC_LiulGiveUp at 754, which has the LiuliState
// but no Rewards.
HG_MESSAGE(SC_LiuliExit, ServerToClient, 743, (std::uint32_t, errorcode), (std::uint32_t, LiuliState),
           (std::vector<OneReward>, Rewards));
HG_MESSAGE(CS_LiuliDigg, ClientToServer, 744, (std::uint8_t, Pos));
HG_MESSAGE(SC_LiuliDigg, ServerToClient, 745, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_LiuliRefreshCount, ClientToServer, 746);
HG_MESSAGE(SC_LiuliRefreshCount, ServerToClient, 747, (std::uint32_t, DiggLastNum), (std::uint32_t, DiggSec),
           (std::uint32_t, AttackLastNum), (std::uint32_t, AttackSec));
HG_MESSAGE(CS_LiuliOpenBox, ClientToServer, 748, (std::uint8_t, Pos));
HG_MESSAGE(SC_LiuliOpenBox, ServerToClient, 749, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block));
HG_MESSAGE(CS_LiuliBattle, ClientToServer, 750, (std::uint8_t, Pos));
// Unlike SC_SMMineBattle it also carries Rewards, so the two battle answers cannot share a handler
// that is written for one type.
HG_MESSAGE(SC_LiuliBattle, ServerToClient, 751, (std::uint32_t, errorcode), (std::uint8_t, Pos),
           (SC_Gezi, Block), (std::vector<OneReward>, Rewards));
HG_MESSAGE(CS_LiuliBuyCount, ClientToServer, 752, (std::uint8_t, BuyType), (std::uint32_t, BuyCount));
HG_MESSAGE(SC_LiuliBuyCount, ServerToClient, 753, (std::uint32_t, errorcode), (std::uint32_t, DiggBuyCount),
           (std::uint32_t, AttackBuyCount));
HG_MESSAGE(SC_LiulGiveUp, ServerToClient, 754, (std::uint32_t, errorcode), (std::uint32_t, LiuliState));

using MysteryMinePacketSchemas =
    SchemaList<CS_SMMineDigg, SC_SMMineDigg, CS_RefreshCount, SC_RefreshCount, CS_SMMineOpenBox,
               SC_SMMineOpenBox, CS_SMMineNextLayer, SC_SMMineNextLayer, CS_SMMineBuyCount, SC_SMMineBuyCount,
               CS_SMMineBattle, SC_SMMineBattle, CS_LiuliEnter, SC_LiuliEnter, CS_LiuliExit, SC_LiuliExit,
               CS_LiuliDigg, SC_LiuliDigg, CS_LiuliRefreshCount, SC_LiuliRefreshCount, CS_LiuliOpenBox,
               SC_LiuliOpenBox, CS_LiuliBattle, SC_LiuliBattle, CS_LiuliBuyCount, SC_LiuliBuyCount,
               SC_LiulGiveUp>;

}  // namespace pkt

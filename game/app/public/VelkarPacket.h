/*
 * Pairs the client's requests with the server's answers for the pass's main state, level purchase,
 * rewards, senior purchase, tasks and shop, within ids 941 to 960. SC_VelkarTask is the one answer
 * without an errorcode. The level travels as an 8-bit lv in the main, purchase and task reward
 * answers, so it can reach 255 at most.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/velkaris/
// The academy pass's messages: its windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// common module (`CommonPacket`).
namespace pkt {

// Academy pass.
HG_MESSAGE(CS_VelkarMain, ClientToServer, 941);
HG_MESSAGE(SC_VelkarMain, ServerToClient, 942, (std::uint8_t, errorcode), (std::uint32_t, starttime),
           (std::uint32_t, endtime), (std::uint32_t, encendtime), (std::uint8_t, collegeindex),
           (std::uint32_t, exp), (std::uint8_t, senior), (std::uint8_t, lv),
           (std::vector<std::uint16_t>, seniorreward), (std::vector<std::uint16_t>, ptreward));
HG_MESSAGE(CS_VelkarBuyLv, ClientToServer, 945, (std::uint8_t, buytype), (std::uint8_t, buylv));
HG_MESSAGE(SC_VelkarBuyLv, ServerToClient, 946, (std::uint8_t, errorcode), (std::uint8_t, lv));
// Has no fields, so the client cannot pick a level, and the answer reports only an errorcode, not
// what was granted.
HG_MESSAGE(CS_VelkarLvReward, ClientToServer, 947);
HG_MESSAGE(SC_VelkarLvReward, ServerToClient, 948, (std::uint8_t, errorcode));
HG_MESSAGE(CS_BuySenior, ClientToServer, 949, (std::uint8_t, id));
// Carries an errorcode in spite of the OK in its name, so its arrival alone does not mean success.
// It echoes one id, while SC_BuySenior brings the whole list.
HG_MESSAGE(SC_BuySeniorOK, ServerToClient, 950, (std::uint8_t, errorcode), (std::uint8_t, id));
HG_SCHEMA(seniorlist, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, endtime));
HG_MESSAGE(SC_BuySenior, ServerToClient, 951, (std::uint8_t, errorcode),
           (std::vector<seniorlist>, seniorlist));
HG_MESSAGE(CS_VelkarTask, ClientToServer, 952);
HG_SCHEMA(VelkarTask, (std::uint32_t, taskid), (std::uint32_t, taskindex), (std::uint8_t, taskstate));
// VelkarTask has no field for its period, so a task's place in one of these three lists is the
// only sign of it. Keep the lists apart when storing them.
HG_MESSAGE(SC_VelkarTask, ServerToClient, 953, (std::vector<VelkarTask>, daytask),
           (std::vector<VelkarTask>, weektask), (std::vector<VelkarTask>, montask));
HG_MESSAGE(CS_VelkarTaskReward, ClientToServer, 954, (std::uint8_t, taskid), (std::uint8_t, tasktype));
// Echoes taskid and tasktype, so the answer can be matched without remembering the request, and
// brings exp and lv as SC_VelkarMain does.
HG_MESSAGE(SC_VelkarTaskReward, ServerToClient, 955, (std::uint8_t, errorcode), (std::uint32_t, exp),
           (std::uint8_t, lv), (std::uint8_t, taskid), (std::uint8_t, tasktype));
HG_MESSAGE(CS_VelkarShop, ClientToServer, 956);
HG_SCHEMA(velkargoodslist, (std::uint8_t, isbuy), (std::uint8_t, defineid));
HG_MESSAGE(CS_VelkarShopUp, ClientToServer, 957);
// upcount travels together with the goods, so the list and its count can be replaced in one step.
HG_MESSAGE(SC_VelkarShop, ServerToClient, 958, (std::vector<velkargoodslist>, velkarshoplist),
           (std::uint8_t, upcount), (std::uint8_t, errorcode));
HG_MESSAGE(CS_VelkarShopBuy, ClientToServer, 959, (std::uint32_t, id), (std::uint8_t, defineid));
// Leaves out the request's id, so defineid is what ties the answer to an entry of velkarshoplist.
HG_MESSAGE(SC_VelkarShopBuy, ServerToClient, 960, (std::uint8_t, errorcode), (std::uint8_t, defineid));

using VelkarPacketSchemas =
    SchemaList<CS_VelkarMain, SC_VelkarMain, CS_VelkarBuyLv, SC_VelkarBuyLv, CS_VelkarLvReward,
               SC_VelkarLvReward, CS_BuySenior, SC_BuySeniorOK, seniorlist, SC_BuySenior, CS_VelkarTask,
               VelkarTask, SC_VelkarTask, CS_VelkarTaskReward, SC_VelkarTaskReward, CS_VelkarShop,
               velkargoodslist, CS_VelkarShopUp, SC_VelkarShop, CS_VelkarShopBuy, SC_VelkarShopBuy>;

}  // namespace pkt

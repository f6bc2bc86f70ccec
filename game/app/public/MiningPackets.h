/*
 * Defines the payloads of the mine investment page and ties them to ids 1672 to 1682. The records
 * without a route exist only as parts of the info answer, and they come first because its fields
 * use them by type. The want, start and end exchanges name their target by investType, Id and
 * subid and repeat all three in the answer, so an answer can be applied without remembering which
 * request caused it.
 */
#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/activity/
// The mine investment page.
namespace pkt {

HG_SCHEMA(investItem, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid));
// The same four values come back in SC_InvestWantRet after its retCode, so a client can append an
// accepted wish to wantInvest without asking for the full info again.
HG_SCHEMA(wantItems, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid),
          (std::uint32_t, wantTime));
// One Id with several subids: Id 3 with subid {1, 2} covers what would take two investItem
// records. It holds no investType, so the reader must take the kind from the list that contains
// it, sortInvst or longInvst.
HG_SCHEMA(investItems, (std::uint32_t, Id), (std::vector<std::uint32_t>, subid));
// SC_InvestStartRet repeats these five fields, which is enough to build a new investRecord entry
// from the start answer alone.
HG_SCHEMA(investData, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid),
          (std::uint32_t, investTime), (std::vector<double>, rate));
HG_SCHEMA(investgoodData, (std::uint32_t, price), (std::uint32_t, GoodId), (std::uint32_t, GoodType),
          (std::uint32_t, GoodNum));
// Every investment message travels under the C2S_ or S2C_ id of the same rest of the name.
HG_SCHEMA(CS_InvestInfo);
HG_ROUTES(CS_InvestInfo, (ClientToServer, C2S_InvestInfo, 1672));
// The lists can be empty, but goodRecord is a single value and is present even when there is
// nothing to report.
HG_SCHEMA(SC_InvestInfoRet, (std::vector<investItem>, canInvest), (std::vector<investItems>, sortInvst),
          (std::vector<investItems>, longInvst), (std::vector<investData>, investRecord),
          (std::vector<wantItems>, wantInvest), (investgoodData, goodRecord), (std::uint8_t, isNotOpenAct));
HG_ROUTES(SC_InvestInfoRet, (ServerToClient, S2C_InvestInfoRet, 1673));
HG_SCHEMA(CS_InvestWant, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid));
HG_ROUTES(CS_InvestWant, (ClientToServer, C2S_InvestWant, 1674));
HG_SCHEMA(SC_InvestWantRet, (std::uint8_t, retCode), (std::uint8_t, investType), (std::uint32_t, Id),
          (std::uint32_t, subid), (std::uint32_t, wantTime));
HG_ROUTES(SC_InvestWantRet, (ServerToClient, S2C_InvestWantRet, 1675));
HG_SCHEMA(CS_InvestStart, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid));
HG_ROUTES(CS_InvestStart, (ClientToServer, C2S_InvestStart, 1676));
HG_SCHEMA(SC_InvestStartRet, (std::uint8_t, retCode), (std::uint8_t, investType), (std::uint32_t, Id),
          (std::uint32_t, subid), (std::uint32_t, investTime), (std::vector<double>, rate),
          (std::uint8_t, isNotOpenAct));
HG_ROUTES(SC_InvestStartRet, (ServerToClient, S2C_InvestStartRet, 1677));
// Only a one-byte rateStage is sent besides the target; the rates themselves stay out of the
// request.
HG_SCHEMA(CS_InvestEnd, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid),
          (std::uint8_t, rateStage));
HG_ROUTES(CS_InvestEnd, (ClientToServer, C2S_InvestEnd, 1678));
HG_SCHEMA(SC_InvestEndRet, (std::uint8_t, retCode), (std::uint8_t, investType), (std::uint32_t, Id),
          (std::uint32_t, subid), (std::uint32_t, price), (std::uint32_t, GoodId), (std::uint32_t, GoodType),
          (std::uint32_t, GoodNum));
HG_ROUTES(SC_InvestEndRet, (ServerToClient, S2C_InvestEndRet, 1679));
HG_SCHEMA(CS_InvestBuyGoods, (std::uint8_t, buytype));
HG_ROUTES(CS_InvestBuyGoods, (ClientToServer, C2S_InvestBuyGoods, 1680));
HG_SCHEMA(SC_InvestBuyGoodsRet, (std::uint8_t, retCode), (std::uint32_t, GoodId), (std::uint32_t, GoodType),
          (std::uint32_t, GoodNum));
HG_ROUTES(SC_InvestBuyGoodsRet, (ServerToClient, S2C_InvestBuyGoodsRet, 1681));
// It has no retCode and no CS_ counterpart among these schemas, so a handler must be ready for it
// without a pending request.
HG_SCHEMA(SC_InvestChargeSuc, (std::uint8_t, investType), (std::uint32_t, Id), (std::uint32_t, subid));
HG_ROUTES(SC_InvestChargeSuc, (ServerToClient, S2C_InvestChargeSuc, 1682));

// Every schema of the module, in declaration order.
using MiningPacketsSchemas =
    SchemaList<investItem, wantItems, investItems, investData, investgoodData, CS_InvestInfo,
               SC_InvestInfoRet, CS_InvestWant, SC_InvestWantRet, CS_InvestStart, SC_InvestStartRet,
               CS_InvestEnd, SC_InvestEndRet, CS_InvestBuyGoods, SC_InvestBuyGoodsRet, SC_InvestChargeSuc>;

}  // namespace pkt

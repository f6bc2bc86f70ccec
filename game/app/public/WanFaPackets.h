#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Game modes: the forbidden-land tower's messages that several windows share and the training lands'
// records. A message of one feature alone lives in that feature's header (WorldBossPacket.h, JinDiPacket.h,
// LayerTowerPacket.h, RedPacketPacket.h, GrouponPacket.h, LevelPackagePacket.h, MidasPacket.h,
// TimeGiftPacket.h, WelfarePacket.h, OldTowerPacket.h, OldTowerHubPacket.h).
namespace pkt {

// Forbidden-land tower: star tower and layered tower.
HG_SCHEMA(SjzdAttr, (std::string, attrtype), (std::uint32_t, var));
HG_MESSAGE(CS_OpenSjzd, ClientToServer, 1220);
HG_MESSAGE(SC_SjzdBattleEnd, ServerToClient, 1222);
HG_SCHEMA(ChoosePropItem, (std::uint32_t, defineid), (std::uint32_t, consume));
HG_MESSAGE(SC_ChooseProp, ServerToClient, 1224, (std::vector<ChoosePropItem>, attrlist));
HG_SCHEMA(SjzdSecret, (std::uint32_t, price), (std::uint32_t, priceoff), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num), (std::uint8_t, buyalready));
HG_SCHEMA(SjzdJxtz, (std::uint16_t, hadpos), (std::uint16_t, hadatk), (std::uint16_t, buyatk));
HG_MESSAGE(SC_OpenSjzd, ServerToClient, 1225, (std::uint32_t, currlevel), (std::uint32_t, totalstar),
           (std::uint32_t, todaylevel), (std::uint32_t, todaystar), (std::uint32_t, leftstar),
           (std::vector<SjzdAttr>, attrlist), (std::uint8_t, freetimes), (std::uint8_t, unfreetimes),
           (std::uint8_t, done), (std::vector<std::uint8_t>, starnum), (std::uint8_t, fanbei),
           (SjzdSecret, secret), (std::uint32_t, resetmoney), (std::uint8_t, property),
           (std::vector<SjzdJxtz>, jxtz), (std::uint16_t, MaxStarLevel));
HG_SCHEMA(FightEndEnc, (std::uint8_t, fanbei), (std::uint32_t, enctype), (std::uint32_t, num),
          (std::uint8_t, baoji));
HG_SCHEMA(SjzdLayerInfo, (std::uint16_t, star));
HG_SCHEMA(SjzdBoxAward, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_Sjzd_BattleEnd, ServerToClient, 1240, (std::uint32_t, sumstar), (std::uint16_t, curlevel),
           (std::uint8_t, maxlayer), (std::uint8_t, maxlevel), (std::vector<FightEndEnc>, enclist),
           (std::vector<SjzdBoxAward>, totalaward), (std::uint8_t, curlayer), (bool, firstdownlayer),
           (std::uint16_t, score), (std::uint32_t, maxstar), (bool, success));
HG_MESSAGE(SC_SjzdSendBattWin, ServerToClient, 1253, (std::uint32_t, curstar), (std::uint32_t, maxstar),
           (std::uint32_t, leftstar), (std::uint32_t, curlevel), (std::vector<std::uint8_t>, starnum),
           (std::vector<FightEndEnc>, enclist), (std::uint8_t, randpos), (std::string, randattrname),
           (std::uint32_t, randattrvar));
// Sent by the server, although its name is that of a request.
HG_MESSAGE(CS_SjzdEnd, ServerToClient, 1256, (std::uint32_t, level), (SjzdSecret, secret));

// Forbidden-land training.
HG_SCHEMA(LandRecord, (std::string, guid), (std::uint8_t, xltype), (std::uint8_t, timetype));
HG_SCHEMA(LandInfo, (std::uint8_t, landid), (std::uint8_t, open), (std::uint8_t, gain),
          (std::int32_t, lefttime), (std::uint8_t, bd), (LandRecord, record), (std::uint8_t, skilllevel),
          (std::uint8_t, times));

// Every schema of the module, in declaration order.
using WanFaPacketsSchemas =
    SchemaList<SjzdAttr, CS_OpenSjzd, SC_SjzdBattleEnd, ChoosePropItem, SC_ChooseProp, SjzdSecret, SjzdJxtz,
               SC_OpenSjzd, FightEndEnc, SjzdLayerInfo, SjzdBoxAward, SC_Sjzd_BattleEnd, SC_SjzdSendBattWin,
               CS_SjzdEnd, LandRecord, LandInfo>;

}  // namespace pkt

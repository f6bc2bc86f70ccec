#pragma once

#include "app/public/Message.h"
#include "app/public/SchemaList.h"
#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: game/app/ui/Shen_JZDnew/
// The layered tower's messages: the layered tower's windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// game-mode module (`WanFaPackets`).
namespace pkt {

HG_MESSAGE(CS_Sjzd_GetAllLayerInfo, ClientToServer, 1226);
HG_MESSAGE(SC_Sjzd_GetAllLayerInfo, ServerToClient, 1227, (std::vector<SjzdLayerInfo>, info),
           (std::uint32_t, maxstar), (std::uint8_t, maxlayer), (std::uint8_t, maxlevel),
           (std::uint8_t, freetimes), (std::uint8_t, unfreetimes), (std::uint8_t, awardindex),
           (std::uint8_t, curlayer), (SjzdSecret, secret));
HG_MESSAGE(CS_Sjzd_GetLayerDetailInfo, ClientToServer, 1228, (std::uint8_t, layer));
HG_SCHEMA(SjzdLevelInfo, (std::uint16_t, star));
HG_MESSAGE(SC_Sjzd_GetLayerDetailInfo, ServerToClient, 1229, (std::vector<SjzdLevelInfo>, info),
           (std::uint16_t, score), (std::vector<SjzdAttr>, attrlist), (std::vector<SjzdLevelInfo>, everinfo),
           (std::uint32_t, sumstar));
HG_MESSAGE(CS_Sjzd_ChooseProp, ClientToServer, 1230, (std::uint8_t, id), (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_ChooseProp, ServerToClient, 1231, (std::vector<SjzdAttr>, attrlist),
           (std::uint16_t, score), (bool, auto_));
HG_MESSAGE(CS_Sjzd_GetChoosePropInfo, ClientToServer, 1232, (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_GetChoosePropInfo, ServerToClient, 1233, (std::vector<ChoosePropItem>, attrlist));
HG_MESSAGE(CS_Sjzd_GiveUp, ClientToServer, 1234);
HG_MESSAGE(CS_Sjzd_BuyBoxAward, ClientToServer, 1235, (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_BuyBoxAward, ServerToClient, 1236, (std::vector<SjzdBoxAward>, award), (bool, auto_));
HG_MESSAGE(CS_Sjzd_CancelBoxAward, ClientToServer, 1237, (std::uint8_t, layer));
HG_MESSAGE(SC_Sjzd_BoxAwardInfo, ServerToClient, 1238, (std::uint8_t, count), (std::uint8_t, type),
           (std::uint8_t, id));
HG_MESSAGE(CS_Sjzd_Battle, ClientToServer, 1239, (std::uint8_t, id));
// Not CS_Sjzd_SanXingShaoDang of WanFaPackets.h: two messages whose names differ in one letter.
HG_MESSAGE(CS_Sjzd_SanXingSaoDang, ClientToServer, 1241, (bool, auto_), (std::uint8_t, count));
HG_MESSAGE(CS_Sjzd_EnterLayer, ClientToServer, 1242, (std::uint8_t, layer));
HG_MESSAGE(CS_Sjzd_BuyCount, ClientToServer, 1243);
HG_MESSAGE(SC_Sjzd_BuyCount, ServerToClient, 1244, (std::uint8_t, freetimes), (std::uint8_t, unfreetimes));
// rate is a decimal number as text, "0.8" (DecimalText.h).
HG_MESSAGE(SC_Sjzd_ZheKou, ServerToClient, 1247, (std::string, rate));

using LayerTowerPacketSchemas =
    SchemaList<CS_Sjzd_GetAllLayerInfo, SC_Sjzd_GetAllLayerInfo, CS_Sjzd_GetLayerDetailInfo, SjzdLevelInfo,
               SC_Sjzd_GetLayerDetailInfo, CS_Sjzd_ChooseProp, SC_Sjzd_ChooseProp, CS_Sjzd_GetChoosePropInfo,
               SC_Sjzd_GetChoosePropInfo, CS_Sjzd_GiveUp, CS_Sjzd_BuyBoxAward, SC_Sjzd_BuyBoxAward,
               CS_Sjzd_CancelBoxAward, SC_Sjzd_BoxAwardInfo, CS_Sjzd_Battle, CS_Sjzd_SanXingSaoDang,
               CS_Sjzd_EnterLayer, CS_Sjzd_BuyCount, SC_Sjzd_BuyCount, SC_Sjzd_ZheKou>;

}  // namespace pkt

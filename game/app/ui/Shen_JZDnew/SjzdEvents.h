#pragma once

// The layered tower's notices; each carries the reply it follows. SJZD_FIGHTENDOVER, sent by the tower's
// win and lose windows when they close, carries nothing and goes as the bare id.

#include "app/global/EventPayload.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"

HG_EVENT(SJZD_GETALLINFO, (pkt::SC_Sjzd_GetAllLayerInfo, reply));
HG_EVENT(SJZD_GETONEBYONE, (pkt::SC_Sjzd_GetLayerDetailInfo, reply));
// A swept stage's record, before it replaces the stored one.
HG_EVENT(SJZD_SXSDMSG, (pkt::SC_Sjzd_BattleEnd, reply));
HG_EVENT(SJZD_BOXEVENT, (pkt::SC_Sjzd_BoxAwardInfo, reply));
HG_EVENT(SJZD_BOXINFONMATION, (pkt::SC_Sjzd_BuyBoxAward, reply));
HG_EVENT(SJZD_AUTO_BOXINFONMATION, (pkt::SC_Sjzd_BuyBoxAward, reply));
HG_EVENT(SJZD_SHUXINGSELECT, (pkt::SC_Sjzd_GetChoosePropInfo, reply));
HG_EVENT(SJZD_REFBUFFER, (pkt::SC_Sjzd_ChooseProp, reply));
HG_EVENT(SJZD_AUTO_REFBUFFER, (pkt::SC_Sjzd_ChooseProp, reply));
HG_EVENT(SJZD_BUYSJZDCS, (pkt::SC_Sjzd_BuyCount, reply));
HG_EVENT(SJZD_ZHEKOU_ACTIVITY, (pkt::SC_Sjzd_ZheKou, reply));

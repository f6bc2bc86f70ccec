#pragma once

// The layered tower's notices; each carries the reply it follows. SJZD_FIGHTENDOVER, sent by the tower's
// win and lose windows when they close, carries nothing and goes as the bare id.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"

HG_EVT(SJZD_GETALLINFO, 30455);
HG_EVENT(SJZD_GETALLINFO, (pkt::SC_Sjzd_GetAllLayerInfo, reply));
HG_EVT(SJZD_GETONEBYONE, 30457);
HG_EVENT(SJZD_GETONEBYONE, (pkt::SC_Sjzd_GetLayerDetailInfo, reply));
// A swept stage's record, before it replaces the stored one.
HG_EVT(SJZD_SXSDMSG, 30464);
HG_EVENT(SJZD_SXSDMSG, (pkt::SC_Sjzd_BattleEnd, reply));
HG_EVT(SJZD_BOXEVENT, 30449);
HG_EVENT(SJZD_BOXEVENT, (pkt::SC_Sjzd_BoxAwardInfo, reply));
HG_EVT(SJZD_BOXINFONMATION, 30450);
HG_EVENT(SJZD_BOXINFONMATION, (pkt::SC_Sjzd_BuyBoxAward, reply));
HG_EVT(SJZD_AUTO_BOXINFONMATION, 30446);
HG_EVENT(SJZD_AUTO_BOXINFONMATION, (pkt::SC_Sjzd_BuyBoxAward, reply));
HG_EVT(SJZD_SHUXINGSELECT, 30463);
HG_EVENT(SJZD_SHUXINGSELECT, (pkt::SC_Sjzd_GetChoosePropInfo, reply));
HG_EVT(SJZD_REFBUFFER, 30459);
HG_EVENT(SJZD_REFBUFFER, (pkt::SC_Sjzd_ChooseProp, reply));
HG_EVT(SJZD_AUTO_REFBUFFER, 30447);
HG_EVENT(SJZD_AUTO_REFBUFFER, (pkt::SC_Sjzd_ChooseProp, reply));
HG_EVT(SJZD_BUYSJZDCS, 30451);
HG_EVENT(SJZD_BUYSJZDCS, (pkt::SC_Sjzd_BuyCount, reply));
HG_EVT(SJZD_ZHEKOU_ACTIVITY, 30467);
HG_EVENT(SJZD_ZHEKOU_ACTIVITY, (pkt::SC_Sjzd_ZheKou, reply));

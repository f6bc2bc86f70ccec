#pragma once

// The training lands' reply handlers; the module's load registers them and joins the pool to the main scene's
// exit. The requests are functions of `JinDiData`.

#include "app/public/JinDiPacket.h"

namespace JinDiMsg {
void onOpenJdxl(const pkt::SC_OpenJdxl& reply);
void onOpenJdxlLand(const pkt::SC_OpenJdxlLand& reply);
void onZhenYaBaoDao(const pkt::SC_ZhenYaBaoDao& reply);
void onGainJinDi(const pkt::SC_GainJinDi& reply);
void onOpenFriendList(const pkt::SC_OpenFriendList& reply);
void onXiuLianPartnerList(const pkt::SC_XiuLianPartnerList& reply);
void onShowAllEnc(const pkt::SC_JdxlShowAllEnc& reply);
void onGetAllEnc(const pkt::SC_JdxlGetAllEnc& reply);
void onSaveRecord(const pkt::SC_JdxlSaveReocrd& reply);
void onOneKeyStart(const pkt::SC_JdxlYiJiXiuLian& reply);
void onJdsdTime(const pkt::SC_JdsdTime& reply);
void onSkillUpgrade(const pkt::SC_JdxlSkillUpgrade& reply);
}  // namespace JinDiMsg

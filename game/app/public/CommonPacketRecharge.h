#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the recharge goods and the store restore, the voucher list, the text-id notice, the
// combat-power change and avatar frames, which several features name.
namespace pkt {

// Recharge confirmations.
HG_MESSAGE(CS_AppStoreRestore, ClientToServer, 101);
HG_SCHEMA(ChargeGoods, (std::string, goods), (std::uint32_t, worth_money), (std::uint32_t, worth_plat),
          (std::uint32_t, worth_game), (std::string, cl_name), (std::string, cl_price),
          (std::uint32_t, cl_icon), (std::string, service), (std::string, first_desc),
          (std::uint8_t, first_charge), (std::vector<OneReward>, goodslist), (std::uint8_t, idmark),
          (std::uint8_t, display));

// Vouchers.
HG_SCHEMA(OneDJQ, (std::uint32_t, defineid), (std::string, name), (std::uint32_t, worthmoney),
          (std::uint32_t, getdjq), (std::uint8_t, first));
HG_MESSAGE(CS_DJQListQuest, ClientToServer, 677);
HG_MESSAGE(SC_DJQList, ServerToClient, 678, (std::uint8_t, djqopen), (std::uint16_t, djqdiscount),
           (std::uint16_t, djqfirstdiscount), (std::vector<OneDJQ>, djqlist));

// The text-id notice. The module declares this layout twice with the same fields; one declaration serves
// both.
HG_MESSAGE(SC_StringTalk, ServerToClient, 695, (std::uint32_t, stringid), (std::string, playername),
           (std::string, targetname), (std::uint32_t, playercolor), (std::uint32_t, targetcolor));

// Combat-power change.
HG_MESSAGE(CS_ZdlChange, ClientToServer, 700);
HG_MESSAGE(S2C_ChangeAvatarBox, ServerToClient, 702, (std::uint32_t, ID), (std::uint32_t, Ret));

// Every schema of the module, in declaration order.
using CommonPacketRechargeSchemas = SchemaList<CS_AppStoreRestore, ChargeGoods, OneDJQ, CS_DJQListQuest,
                                               SC_DJQList, SC_StringTalk, CS_ZdlChange, S2C_ChangeAvatarBox>;

}  // namespace pkt

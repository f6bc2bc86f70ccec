#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: recharge confirmations, the voucher list, the text-id notice, the combat-power change,
// avatar frames and the invitation code.
namespace pkt {

// Recharge confirmations.
HG_MESSAGE(CS_AppStoreRestore, ClientToServer, 101);
HG_MESSAGE(SC_AppStoreRestore, ServerToClient, 670, (std::uint32_t, yueka50), (std::uint32_t, yueka25));
HG_SCHEMA(ChargeGoods, (std::string, goods), (std::uint32_t, worth_money), (std::uint32_t, worth_plat),
          (std::uint32_t, worth_game), (std::string, cl_name), (std::string, cl_price),
          (std::uint32_t, cl_icon), (std::string, service), (std::string, first_desc),
          (std::uint8_t, first_charge), (std::vector<OneReward>, goodslist), (std::uint8_t, idmark),
          (std::uint8_t, display));
HG_MESSAGE(SC_ChargeOk, ServerToClient, 671, (std::string, productname), (std::uint32_t, money),
           (std::string, orderno), (ChargeGoods, goods));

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

// Avatar frames.
HG_MESSAGE(C2S_ChangeAvatarBox, ClientToServer, 701, (std::uint32_t, ID));
HG_MESSAGE(S2C_ChangeAvatarBox, ServerToClient, 702, (std::uint32_t, ID), (std::uint32_t, Ret));

// Invitation code.
HG_MESSAGE(SC_SendCodeAndKey, ServerToClient, 711, (std::string, msg), (std::vector<std::string>, http),
           (std::string, officialhttp), (std::string, code), (std::string, key), (std::uint32_t, icon),
           (std::string, encdesc), (std::vector<OneReward>, enclist));

// Every schema of the module, in declaration order.
using CommonPacketRechargeSchemas =
    SchemaList<CS_AppStoreRestore, SC_AppStoreRestore, ChargeGoods, SC_ChargeOk, OneDJQ, CS_DJQListQuest,
               SC_DJQList, SC_StringTalk, CS_ZdlChange, C2S_ChangeAvatarBox, S2C_ChangeAvatarBox,
               SC_SendCodeAndKey>;

}  // namespace pkt

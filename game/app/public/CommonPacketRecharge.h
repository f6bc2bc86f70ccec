#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: recharge confirmations, vouchers, the mystery-realm games, the text-id notice, avatar
// frames, the weekend roulette, the lucky draw and the invitation code.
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
HG_MESSAGE(SC_ChargeOk_DJQ, ServerToClient, 672, (std::string, productname), (std::uint32_t, money),
           (std::string, orderno));
HG_MESSAGE(CS_GetDJQLog, ClientToServer, 673);
HG_SCHEMA(OneDJQLog, (std::int32_t, djq), (std::uint32_t, ostime));
HG_MESSAGE(SC_GetDJQLogRet, ServerToClient, 674, (std::vector<OneDJQLog>, list));
HG_MESSAGE(CS_GetDJQEnc, ClientToServer, 675);
HG_MESSAGE(SC_GetDJQEncRet, ServerToClient, 676, (std::uint32_t, djq));
HG_SCHEMA(OneDJQ, (std::uint32_t, defineid), (std::string, name), (std::uint32_t, worthmoney),
          (std::uint32_t, getdjq), (std::uint8_t, first));
HG_MESSAGE(CS_DJQListQuest, ClientToServer, 677);
HG_MESSAGE(SC_DJQList, ServerToClient, 678, (std::uint8_t, djqopen), (std::uint16_t, djqdiscount),
           (std::uint16_t, djqfirstdiscount), (std::vector<OneDJQ>, djqlist));

// Mystery realm.
HG_MESSAGE(CS_HSDB_Random, ClientToServer, 679, (std::uint8_t, tp), (std::uint8_t, times));
HG_MESSAGE(SC_HSDB_Random, ServerToClient, 680, (std::uint32_t, normalunbind), (std::uint32_t, highunbind),
           (std::vector<std::uint32_t>, retlist));
HG_MESSAGE(CS_HSDB_OpenDlg, ClientToServer, 681);
HG_MESSAGE(SC_HSDB_OpenDlg, ServerToClient, 682, (std::int32_t, endtime), (std::int32_t, encendtime),
           (std::uint32_t, score), (std::uint8_t, normalsortno), (std::uint8_t, highsortno),
           (std::uint32_t, normalunbind), (std::uint32_t, highunbind), (std::uint32_t, normaltimes),
           (std::uint32_t, hightimes), (std::uint8_t, freetimesnormal), (std::uint8_t, freetimeshigh),
           (std::uint8_t, getenc));
HG_MESSAGE(CS_WanFaSortData, ClientToServer, 683, (std::uint8_t, sorttype));
HG_MESSAGE(CS_VTMZ_GetEnc, ClientToServer, 684, (std::uint8_t, wftype), (std::uint8_t, sorttype));
HG_MESSAGE(SC_VTMZ_GetEnc, ServerToClient, 685);
HG_MESSAGE(CS_XDTM_RanomStep, ClientToServer, 686, (std::uint8_t, times));
HG_SCHEMA(XDTMEvent, (std::uint8_t, eventtype), (std::uint32_t, talkid), (std::int32_t, step),
          (std::vector<OneReward>, enclist));
HG_MESSAGE(SC_XDTM_RanomStep, ServerToClient, 687, (std::vector<XDTMEvent>, retlist));
HG_MESSAGE(CS_XDTM_OpenShop, ClientToServer, 688);
HG_SCHEMA(XDTMShopItem, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num),
          (std::uint8_t, priceoff), (std::uint32_t, price), (std::uint8_t, buytimes),
          (std::uint8_t, buyalreay), (std::uint8_t, no));
HG_MESSAGE(SC_XDTM_OpenShop, ServerToClient, 689, (std::vector<XDTMShopItem>, itemlist));
HG_MESSAGE(CS_XDTM_BuyGoods, ClientToServer, 690, (std::uint8_t, pos), (std::uint8_t, times));
HG_MESSAGE(SC_XDTM_BuyGoods, ServerToClient, 691, (std::uint8_t, pos), (std::uint8_t, times));
HG_MESSAGE(CS_XDTM_FixStep, ClientToServer, 692, (std::uint8_t, step));
HG_MESSAGE(CS_XDTM_OpenDlg, ClientToServer, 693);
HG_MESSAGE(SC_XDTM_OpenDlg, ServerToClient, 694, (std::int32_t, endtime), (std::int32_t, encendtime),
           (std::int32_t, times), (std::int32_t, freetimes), (std::uint8_t, step), (std::uint32_t, round),
           (std::uint32_t, score), (std::uint8_t, normalsortno), (std::uint8_t, highsortno),
           (std::uint8_t, getenc), (std::vector<std::uint8_t>, getenclist), (std::uint8_t, shop));
// The module declares this layout twice with the same fields; one declaration serves both.
HG_MESSAGE(SC_StringTalk, ServerToClient, 695, (std::uint32_t, stringid), (std::string, playername),
           (std::string, targetname), (std::uint32_t, playercolor), (std::uint32_t, targetcolor));
HG_MESSAGE(CS_XDTM_RoundEnc, ClientToServer, 696, (std::uint8_t, id));
HG_MESSAGE(SC_XDTM_RoundEnc, ServerToClient, 697, (std::uint8_t, id));
HG_MESSAGE(CS_HSDB_GetRecord, ClientToServer, 698, (std::uint8_t, tp));
HG_SCHEMA(HSDBRecord, (std::string, name), (std::uint8_t, color), (std::uint32_t, time),
          (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_HSDB_GetRecord, ServerToClient, 699, (std::uint8_t, tp), (std::vector<HSDBRecord>, recordlist));

// Combat-power change.
HG_MESSAGE(CS_ZdlChange, ClientToServer, 700);

// Avatar frames.
HG_MESSAGE(C2S_ChangeAvatarBox, ClientToServer, 701, (std::uint32_t, ID));
HG_MESSAGE(S2C_ChangeAvatarBox, ServerToClient, 702, (std::uint32_t, ID), (std::uint32_t, Ret));

// Weekend sign-in roulette.
HG_MESSAGE(SC_WeekendSign, ServerToClient, 703, (std::uint32_t, charge),
           (std::vector<std::uint32_t>, signlist));
HG_MESSAGE(CS_WeekendSign, ClientToServer, 704, (std::uint32_t, no));
HG_MESSAGE(SC_WeekendSignRet, ServerToClient, 705, (std::uint32_t, encno));
HG_MESSAGE(CS_WeekendRecord, ClientToServer, 706, (std::uint8_t, tp));
HG_SCHEMA(WeekendSignRecord, (std::string, name), (std::uint8_t, color), (std::uint32_t, time),
          (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_WeekendRecord, ServerToClient, 707, (std::uint8_t, tp),
           (std::vector<WeekendSignRecord>, recordlist));

// Lucky draw.
HG_MESSAGE(CS_LuckyDraw, ClientToServer, 708, (std::uint8_t, count), (std::uint32_t, avtid));
HG_MESSAGE(SC_LuckyDrawRet, ServerToClient, 709, (std::uint8_t, err), (std::uint8_t, count),
           (std::uint32_t, avtid), (std::vector<std::uint16_t>, enclist));
HG_MESSAGE(SC_LuckyDrawNotify, ServerToClient, 710, (std::string, playername), (std::uint32_t, color),
           (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));

// Invitation code.
HG_MESSAGE(SC_SendCodeAndKey, ServerToClient, 711, (std::string, msg), (std::vector<std::string>, http),
           (std::string, officialhttp), (std::string, code), (std::string, key), (std::uint32_t, icon),
           (std::string, encdesc), (std::vector<OneReward>, enclist));

// Every schema of the module, in declaration order.
using CommonPacketRechargeSchemas =
    SchemaList<CS_AppStoreRestore, SC_AppStoreRestore, ChargeGoods, SC_ChargeOk, SC_ChargeOk_DJQ,
               CS_GetDJQLog, OneDJQLog, SC_GetDJQLogRet, CS_GetDJQEnc, SC_GetDJQEncRet, OneDJQ,
               CS_DJQListQuest, SC_DJQList, CS_HSDB_Random, SC_HSDB_Random, CS_HSDB_OpenDlg, SC_HSDB_OpenDlg,
               CS_WanFaSortData, CS_VTMZ_GetEnc, SC_VTMZ_GetEnc, CS_XDTM_RanomStep, XDTMEvent,
               SC_XDTM_RanomStep, CS_XDTM_OpenShop, XDTMShopItem, SC_XDTM_OpenShop, CS_XDTM_BuyGoods,
               SC_XDTM_BuyGoods, CS_XDTM_FixStep, CS_XDTM_OpenDlg, SC_XDTM_OpenDlg, SC_StringTalk,
               CS_XDTM_RoundEnc, SC_XDTM_RoundEnc, CS_HSDB_GetRecord, HSDBRecord, SC_HSDB_GetRecord,
               CS_ZdlChange, C2S_ChangeAvatarBox, S2C_ChangeAvatarBox, SC_WeekendSign, CS_WeekendSign,
               SC_WeekendSignRet, CS_WeekendRecord, WeekendSignRecord, SC_WeekendRecord, CS_LuckyDraw,
               SC_LuckyDrawRet, SC_LuckyDrawNotify, SC_SendCodeAndKey>;

}  // namespace pkt

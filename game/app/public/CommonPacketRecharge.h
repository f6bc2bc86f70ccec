#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// Common module: recharge confirmations, vouchers, the mystery-realm games, the text-id notice, avatar
// frames, the weekend roulette, the lucky draw and the invitation code.
namespace pkt {

// Recharge confirmations.
HG_SCHEMA(CS_AppStoreRestore);
HG_SCHEMA(SC_AppStoreRestore, (std::uint32_t, yueka50), (std::uint32_t, yueka25));
HG_SCHEMA(ChargeGoods, (std::string, goods), (std::uint32_t, worth_money), (std::uint32_t, worth_plat),
          (std::uint32_t, worth_game), (std::string, cl_name), (std::string, cl_price),
          (std::uint32_t, cl_icon), (std::string, service), (std::string, first_desc),
          (std::uint8_t, first_charge), (std::vector<OneReward>, goodslist), (std::uint8_t, idmark),
          (std::uint8_t, display));
HG_SCHEMA(SC_ChargeOk, (std::string, productname), (std::uint32_t, money), (std::string, orderno),
          (ChargeGoods, goods));

// Vouchers.
HG_SCHEMA(SC_ChargeOk_DJQ, (std::string, productname), (std::uint32_t, money), (std::string, orderno));
HG_SCHEMA(CS_GetDJQLog);
HG_SCHEMA(OneDJQLog, (std::int32_t, djq), (std::uint32_t, ostime));
HG_SCHEMA(SC_GetDJQLogRet, (std::vector<OneDJQLog>, list));
HG_SCHEMA(CS_GetDJQEnc);
HG_SCHEMA(SC_GetDJQEncRet, (std::uint32_t, djq));
HG_SCHEMA(OneDJQ, (std::uint32_t, defineid), (std::string, name), (std::uint32_t, worthmoney),
          (std::uint32_t, getdjq), (std::uint8_t, first));
HG_SCHEMA(CS_DJQListQuest);
HG_SCHEMA(SC_DJQList, (std::uint8_t, djqopen), (std::uint16_t, djqdiscount),
          (std::uint16_t, djqfirstdiscount), (std::vector<OneDJQ>, djqlist));

// Mystery realm.
HG_SCHEMA(CS_HSDB_Random, (std::uint8_t, tp), (std::uint8_t, times));
HG_SCHEMA(SC_HSDB_Random, (std::uint32_t, normalunbind), (std::uint32_t, highunbind),
          (std::vector<std::uint32_t>, retlist));
HG_SCHEMA(CS_HSDB_OpenDlg);
HG_SCHEMA(SC_HSDB_OpenDlg, (std::int32_t, endtime), (std::int32_t, encendtime), (std::uint32_t, score),
          (std::uint8_t, normalsortno), (std::uint8_t, highsortno), (std::uint32_t, normalunbind),
          (std::uint32_t, highunbind), (std::uint32_t, normaltimes), (std::uint32_t, hightimes),
          (std::uint8_t, freetimesnormal), (std::uint8_t, freetimeshigh), (std::uint8_t, getenc));
HG_SCHEMA(CS_WanFaSortData, (std::uint8_t, sorttype));
HG_SCHEMA(CS_VTMZ_GetEnc, (std::uint8_t, wftype), (std::uint8_t, sorttype));
HG_SCHEMA(SC_VTMZ_GetEnc);
HG_SCHEMA(CS_XDTM_RanomStep, (std::uint8_t, times));
HG_SCHEMA(XDTMEvent, (std::uint8_t, eventtype), (std::uint32_t, talkid), (std::int32_t, step),
          (std::vector<OneReward>, enclist));
HG_SCHEMA(SC_XDTM_RanomStep, (std::vector<XDTMEvent>, retlist));
HG_SCHEMA(CS_XDTM_OpenShop);
HG_SCHEMA(XDTMShopItem, (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num),
          (std::uint8_t, priceoff), (std::uint32_t, price), (std::uint8_t, buytimes),
          (std::uint8_t, buyalreay), (std::uint8_t, no));
HG_SCHEMA(SC_XDTM_OpenShop, (std::vector<XDTMShopItem>, itemlist));
HG_SCHEMA(CS_XDTM_BuyGoods, (std::uint8_t, pos), (std::uint8_t, times));
HG_SCHEMA(SC_XDTM_BuyGoods, (std::uint8_t, pos), (std::uint8_t, times));
HG_SCHEMA(CS_XDTM_FixStep, (std::uint8_t, step));
HG_SCHEMA(CS_XDTM_OpenDlg);
HG_SCHEMA(SC_XDTM_OpenDlg, (std::int32_t, endtime), (std::int32_t, encendtime), (std::int32_t, times),
          (std::int32_t, freetimes), (std::uint8_t, step), (std::uint32_t, round), (std::uint32_t, score),
          (std::uint8_t, normalsortno), (std::uint8_t, highsortno), (std::uint8_t, getenc),
          (std::vector<std::uint8_t>, getenclist), (std::uint8_t, shop));
// The module declares this layout twice with the same fields; one declaration serves both.
HG_SCHEMA(SC_StringTalk, (std::uint32_t, stringid), (std::string, playername), (std::string, targetname),
          (std::uint32_t, playercolor), (std::uint32_t, targetcolor));
HG_SCHEMA(CS_XDTM_RoundEnc, (std::uint8_t, id));
HG_SCHEMA(SC_XDTM_RoundEnc, (std::uint8_t, id));
HG_SCHEMA(CS_HSDB_GetRecord, (std::uint8_t, tp));
HG_SCHEMA(HSDBRecord, (std::string, name), (std::uint8_t, color), (std::uint32_t, time),
          (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_HSDB_GetRecord, (std::uint8_t, tp), (std::vector<HSDBRecord>, recordlist));

// Combat-power change.
HG_SCHEMA(CS_ZdlChange);

// Avatar frames.
HG_SCHEMA(C2S_ChangeAvatarBox, (std::uint32_t, ID));
HG_SCHEMA(S2C_ChangeAvatarBox, (std::uint32_t, ID), (std::uint32_t, Ret));

// Weekend sign-in roulette.
HG_SCHEMA(SC_WeekendSign, (std::uint32_t, charge), (std::vector<std::uint32_t>, signlist));
HG_SCHEMA(CS_WeekendSign, (std::uint32_t, no));
HG_SCHEMA(SC_WeekendSignRet, (std::uint32_t, encno));
HG_SCHEMA(CS_WeekendRecord, (std::uint8_t, tp));
HG_SCHEMA(WeekendSignRecord, (std::string, name), (std::uint8_t, color), (std::uint32_t, time),
          (std::uint32_t, enctype), (std::uint32_t, id), (std::uint32_t, num));
HG_SCHEMA(SC_WeekendRecord, (std::uint8_t, tp), (std::vector<WeekendSignRecord>, recordlist));

// Lucky draw.
HG_SCHEMA(CS_LuckyDraw, (std::uint8_t, count), (std::uint32_t, avtid));
HG_SCHEMA(SC_LuckyDrawRet, (std::uint8_t, err), (std::uint8_t, count), (std::uint32_t, avtid),
          (std::vector<std::uint16_t>, enclist));
HG_SCHEMA(SC_LuckyDrawNotify, (std::string, playername), (std::uint32_t, color), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num));

// Invitation code.
HG_SCHEMA(SC_SendCodeAndKey, (std::string, msg), (std::vector<std::string>, http),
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

/*
 * Connects the client's bag with the server. One half is the handlers that registerHandlers binds
 * to incoming messages, the other is the send functions that windows call. List and deletion
 * messages go straight into InventoryData, the shared store of what the player owns, while
 * development and compose replies become events for the windows. Handlers that change a record
 * write it before they send an event or refresh a red point, so listeners see the new state. The
 * senders leave the local bag untouched: they pack a request, and the change arrives later with a
 * reply or a fresh list.
 */
#include "app/ui/bag/InventoryMsg.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TopBarFields.h"
#include "app/network/NetInit.h"
#include "app/public/BagPacket.h"
#include "app/public/BagSalePacket.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/ItemUse.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/base/Log.h"
#include "engine/net/ListInTurn.h"

namespace {

using gamedata::loader;

// The main hero's level at which RecvSC_PartnerUpgrade calls promotionReached. It is compared for
// equality, so 29 and 31 do not trigger it.
constexpr std::int64_t kPromotionLevel = 30;

// Called by the hero list, soul-weapon list, deletion and sale handlers after the store has
// changed, so that the refresh works on the new contents.
void recycleRedPoint() {
    BagServices::get().recycleRedPoint();
}

// Takes the stack list complete, unlike the handlers of unique items below. msg.operate is handed
// on unread; its meaning is left to the store.
void onInventoryList(const pkt::SC_InventoryList& msg) {
    InventoryData::get().onRecvDataList(msg.operate, msg.items);
}

// The unique lists are read in turn from their frames (a full bag is stored as it is decoded).
template <class Item>
using InTurn = engine::net::ListInTurn<Item>;

// items is a reader over the received frames rather than a container. ItemList wraps it so that
// the store can pull the heroes one after another, and the recycle red point is refreshed once the
// list has been taken in.
void onPartnerList(const pkt::SC_InventoryPartnerList& msg, InTurn<pkt::InventoryPartner>& items) {
    InventoryData::get().onRecvPartnerList(msg.operate, bag::ItemList(items));
    recycleRedPoint();
}

// Equipment is pulled from its frames in the same way as heroes, but no recycle refresh follows
// here, nor after the fabao, wing and soul-tool lists.
void onEquipmentList(const pkt::SC_InventoryEquipmentList& msg, InTurn<pkt::InventoryEquipment>& items) {
    InventoryData::get().onRecvEquipmentList(msg.operate, bag::ItemList(items));
}

void onFabaoList(const pkt::SC_InventoryFabaoList& msg, InTurn<pkt::InventoryFabao>& items) {
    InventoryData::get().onRecvFabaoList(msg.operate, bag::ItemList(items));
}

void onWingList(const pkt::SC_InventoryWingList& msg, InTurn<pkt::InventoryWing>& items) {
    InventoryData::get().onRecvWingList(msg.operate, bag::ItemList(items));
}

// Like the hero list, this one is followed by the recycle refresh, and the order matters: the
// refresh has to find the new list already stored.
void onRecvSoulwpList(const pkt::SC_InventorySoulWpList& msg, InTurn<pkt::InventorySoulWp>& items) {
    InventoryData::get().onRecvSoulwpList(msg.operate, bag::ItemList(items));
    recycleRedPoint();
}

void onSoultoolList(const pkt::SC_InventorySoulToolList& msg, InTurn<pkt::InventorySoulTool>& items) {
    InventoryData::get().onRecvSoultoolList(msg.operate, bag::ItemList(items));
}

// Removes a single record, found by bag type and uuid, before the refresh, so that the red point
// is worked out without it.
void onItemDel(const pkt::SC_InvertoryItemDel& msg) {
    InventoryData::get().onRecvItemDel(msg.bagtype, msg.itemuuid);
    recycleRedPoint();
}

// Writes the new level and exp into the stored hero first, then tells the windows, then updates
// what depends on the hero: the player's own level if it is the main hero, and the lineup position
// it stands in. A uuid the store does not know ends the handler with no event and no report.
void RecvSC_PartnerUpgrade(const pkt::SC_PartnerUpgrade& msg) {
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(msg.uuid);
    if (!hero) {
        return;
    }
    // Has to be read before the next line overwrites the level, or the comparison would find no
    // change.
    const bool levelChanged = hero->data.level != msg.level;
    hero->data.level = static_cast<std::uint8_t>(msg.level);
    hero->data.curexp = msg.exp;
    EventManager::sendEvent(evt::RECV_UPGRADEOK{hero});
    BagServices::Hooks& services = BagServices::get();
    // The main hero is the one in lineup position 1. It may be absent, in which case the player
    // level stays as it is.
    const bag::HeroPtr mainHero =
        InventoryData::get().GetHeroDataWithUUID(services.lineupUuid(1, FormationPosType::partner));
    // The comparison is by defineid, not uuid, so what counts is that both records are the same
    // kind of hero.
    if (mainHero && mainHero->data.defineid == hero->data.defineid) {
        // The player's level and exp mirror the main hero's, and they are set before UPDATE_PRO
        // tells the top bar to redraw those two fields.
        services.setPlayerLevelExp(msg.level, msg.exp);
        EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::LEVEL, TopBarField::EXP}});
        // These red points are refreshed for a new level alone; a reply that just adds exp, say
        // level 12 to level 12, skips them.
        if (levelChanged) {
            services.isFormationShowRedPoint();
            services.wanFaRedPoint();
        }
        // Stands outside the levelChanged test, so a reply that leaves the main hero at 30 and
        // adds exp calls this too.
        if (msg.level == kPromotionLevel) {
            services.promotionReached();
        }
    }
    // Finds the lineup position that holds the upgraded hero and syncs its runtime copy. The
    // search stops at the first match, and a hero outside the lineup matches none, so nothing is
    // synced.
    for (int p = 1; p <= kLineupPositions; ++p) {
        if (services.lineupUuid(p, FormationPosType::partner) == msg.uuid) {
            FormationRuntimeMgr::get().syncitem(p, FormationPosType::partner, hero);
            break;
        }
    }
    services.reportUpgrade(msg.level);
}

// Follows the pattern of the upgrade reply: find the hero, store the new tplevel, then send the
// event with the updated record. An unknown uuid is dropped silently.
void RecvSC_PartnerTupo(const pkt::SC_PartnerTupo& msg) {
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(msg.uuid);
    if (!hero) {
        return;
    }
    hero->data.tplevel = static_cast<std::uint8_t>(msg.level);
    EventManager::sendEvent(evt::RECV_TUPOOK{hero});
}

// Stores nothing: the rolled result travels in the event together with the hero it belongs to. The
// hero is looked up without a check, so listeners can receive an empty pointer for an unknown
// uuid.
void RecvSC_PartnerPeiyangRandom(const pkt::SC_PartnerPeiyangRandom& msg) {
    EventManager::sendEvent(evt::RECV_PEIYANGOK{InventoryData::get().GetHeroDataWithUUID(msg.uuid), msg});
}

void RecvSC_PartnerTianming(const pkt::SC_PartnerTianming& msg) {
    EventManager::sendEvent(
        evt::RECV_TIANMINGRESULT{InventoryData::get().GetHeroDataWithUUID(msg.uuid), msg});
}

// Passes on just the hero, since the reply's uuid is the one field used here. As with the random
// reply, the pointer may be empty.
void RecvSC_PartnerPeiyangMakesure(const pkt::SC_PartnerPeiyangMakesure& msg) {
    EventManager::sendEvent(evt::RECV_PEIYANGCONFIRM{InventoryData::get().GetHeroDataWithUUID(msg.uuid)});
}

// Announces a finished fragment compose. The kind is read from the first fragment that composes
// into msg.defineid, and it decides between the hero result window and the common award window.
// COMPOSE_SUCCESS goes out for any kind once fragments are known; without them the handler stops
// before it shows anything.
void RecvSC_InventoryItemSPCompose(const pkt::SC_InventoryItemSPCompose& msg) {
    const auto* fragments = gamedata::GetSpCompose(msg.defineid);
    if (fragments == nullptr || fragments->empty()) {
        return;
    }
    const auto* first = loader().row<gamedata::CommodityRow>(fragments->front());
    // A missing commodity row gives an empty kind, which matches no branch below, so
    // COMPOSE_SUCCESS is then the sole event.
    const std::string kind = first != nullptr ? first->pos : std::string();
    std::optional<int> rewardType;
    std::optional<std::int64_t> target;
    if (kind == "partnersp") {
        // The window is opened before the event is sent, so that it can be there to take the
        // result.
        openWindow(eUI::UI_ZhaoJiangResult);
        EventManager::sendEvent(evt::RECV_ZHAOJIANGRESULT{static_cast<std::int64_t>(msg.defineid), 1});
    } else if (kind == "fabaosp" || kind == "equipmentsp" || kind == "soulwpsp") {
        // One lookup serves three kinds because fabao, equipment and soul weapons share the
        // EquipmentBaseRow table. With "soulwpsp", for example, the first two comparisons fail and
        // the reward type becomes soulwp.
        rewardType = kind == "fabaosp"       ? RewardType::fabao
                     : kind == "equipmentsp" ? RewardType::equip
                                             : RewardType::soulwp;
        if (const auto* row =
                loader().requireRow<gamedata::EquipmentBaseRow>(msg.defineid, "fragment compose")) {
            target = row->defineid;
        }
    } else if (kind == "wingsp") {
        rewardType = RewardType::wing;
        if (const auto* row = loader().requireRow<bag::WingsRow>(msg.defineid, "fragment compose")) {
            target = row->defineid;
        }
    }
    EventManager::sendEvent(EVT::COMPOSE_SUCCESS);
    // Both values are needed: rewardType is set by the kind alone, while target stays empty if the
    // config row was not found, and then no award window opens.
    if (rewardType && target) {
        const std::vector<RewardEntry> rewards = {
            CommonAwardTips::make(*rewardType, static_cast<int>(*target), msg.count)};
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        std::string typeId;
        // The wing test keeps a wing from taking its typeId from an equipment row that happens to
        // have the same number. For "wingsp" the condition fails even if such a row exists, and
        // the wing table is asked instead.
        if (const auto* row = loader().row<gamedata::EquipmentBaseRow>(*target);
            row != nullptr && kind != "wingsp") {
            typeId = row->typeId;
        } else if (const auto* wing = loader().row<bag::WingsRow>(*target); wing != nullptr) {
            typeId = wing->typeId;
        }
        EventManager::sendEvent(evt::UPDATE_FRAGECOMPOSE{static_cast<std::int64_t>(msg.defineid), typeId});
    } else if (kind == "partnersp") {
        // Heroes have no typeId to report, so the event carries the fixed word "partner", or an
        // empty string if the hero's row is missing.
        const auto* hero = loader().row<gamedata::PartnerBaseRow>(msg.defineid);
        EventManager::sendEvent(
            evt::UPDATE_FRAGECOMPOSE{static_cast<std::int64_t>(msg.defineid),
                                     hero != nullptr ? std::string("partner") : std::string()});
    }
}

// This reply and the similar ones below are passed on whole as events. The handlers keep no state,
// so the windows that listen decide what to redraw.
void RecvSC_EquipQianghuaRet(const pkt::SC_EquipQianghuaRet& msg) {
    EventManager::sendEvent(evt::EQUIPMENTDEV_QH_SUC{msg});
}

// Forwards the uuid alone, so a listener has to fetch the item itself.
void RecvSc_FabaoHuaHunRet(const pkt::SC_FabaoHuaHunRet& msg) {
    EventManager::sendEvent(evt::EQUIP_HUAHUN{msg.uuid});
}

void RecvSC_EquipUpStarRet(const pkt::SC_EquipUpStarRet& msg) {
    EventManager::sendEvent(evt::EQUIP_UPSATRT_RET{msg});
}

void RecvSc_ItemDJCompose(const pkt::SC_CommodityCompose& msg) {
    EventManager::sendEvent(evt::ITEMS_COMPOSE{msg});
}

void RecSc_EquipJewelImprove(const pkt::S2C_EquipJewelImprove& msg) {
    EventManager::sendEvent(evt::EQUIPJEWEL_IMPROVE{msg});
}

void RecSc_PartnerFengShen(const pkt::SC_PartnerFengShen& msg) {
    EventManager::sendEvent(evt::KNIGHT_FENGSHEN_SUCCESS{msg});
}

// Answers the reset request by error code. Code 0 is the success path; codes 1 to 5 show a tip and
// leave the windows as they are, with 4 and 5 sharing one text, and other codes are ignored.
void RecSc_PartnerFengShenCZ(const pkt::SC_FengShenInit& msg) {
    switch (msg.errorcode) {
        case 0: {
            // The reset window is closed before the award window opens, and the success event
            // comes last, when both have been dealt with.
            BagServices::get().closeUI(static_cast<int>(eUI::UI_WJJingShengReset));
            std::vector<RewardEntry> rewards;
            for (const pkt::OneInvReward& item : msg.itemlist) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(item.type),
                                                        static_cast<int>(item.defineid), item.count));
            }
            openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
            EventManager::sendEvent(EVT::KNIGHT_FENGSHEN_SUCCESS_CZ);
            break;
        }
        case 1:
            BagServices::showTips("有魂灵养成不可重置");
            break;
        case 2:
            BagServices::showTips("钻石不足 ");
            break;
        case 3:
            BagServices::showTips("英雄品质错误");
            break;
        case 4:
        case 5:
            BagServices::showTips("配置错误");
            break;
        default:
            break;
    }
}

// Answers both the single and the batch gem compose, since both senders await this message. The
// first event carries the reply, the second is a plain signal.
void SC_WingGemComound_Func(const pkt::SC_WingGemCompound& msg) {
    EventManager::sendEvent(evt::WINGBAOSHI_COMPOOSE_OK{msg});
    EventManager::sendEvent(EVT::WINGINLAY_OK);
}

void RecvSC_SoulToolQiangHuaRet(const pkt::SC_SoulToolQiangHua& msg) {
    EventManager::sendEvent(evt::HQ_SOULTOOL_QIANGHUA_SUC{msg});
}

// The sell reply: every sale worth more than one coin removes what was sold. A sale worth 0 or 1 is the
// server's refusal and changes nothing.
void Recv_SC_SoldItems(const pkt::SC_SoldItems& msg) {
    if (msg.ret <= 1) {
        return;
    }
    // Soul-weapon fragments name the coins earned, so a ret of 120 shows "获得银币120"; other types
    // get the general sold text.
    BagServices::showTips(msg.soldtype == ItemShowType::soulwpsp ? "获得银币" + std::to_string(msg.ret)
                                                                 : "出售成功");
    // Removes what the reply lists, not what the client asked for. This has to precede the red
    // point and the two events, whose listeners may read the bag again.
    InventoryData::get().onRecvItemDelBatch(msg.soldtype, msg.soldlist);
    recycleRedPoint();
    EventManager::sendEvent(EVT::UPDATE_SELECTCOLOR);
    EventManager::sendEvent(evt::EQUIP_SELL_RESULT{static_cast<std::int64_t>(msg.soldtype)});
}

}  // namespace

namespace InventoryMsg {

// Binds the handlers of this module. No message id is passed, so a handler's parameter type is
// what ties it to its packet; changing that type changes which message it receives.
void registerHandlers() {
    // What the player owns, and what leaves the bag, goes whole however long.
    using ScriptPacketManager::Lists;
    ScriptPacketManager::RegistScriptPacket(onInventoryList, Lists::Whole);
    // The InTurn form is for handlers with a second parameter, the reader of the list's items.
    ScriptPacketManager::RegistScriptPacketInTurn(onPartnerList);
    ScriptPacketManager::RegistScriptPacketInTurn(onEquipmentList);
    ScriptPacketManager::RegistScriptPacketInTurn(onFabaoList);
    ScriptPacketManager::RegistScriptPacketInTurn(onWingList);
    ScriptPacketManager::RegistScriptPacketInTurn(onRecvSoulwpList);
    ScriptPacketManager::RegistScriptPacketInTurn(onSoultoolList);
    ScriptPacketManager::RegistScriptPacket(onItemDel, Lists::Whole);
    ScriptPacketManager::RegistScriptPacket(RecvSC_PartnerUpgrade);
    ScriptPacketManager::RegistScriptPacket(RecvSC_PartnerTupo);
    ScriptPacketManager::RegistScriptPacket(RecvSC_PartnerPeiyangRandom);
    ScriptPacketManager::RegistScriptPacket(RecvSC_PartnerTianming);
    ScriptPacketManager::RegistScriptPacket(RecvSC_PartnerPeiyangMakesure);
    ScriptPacketManager::RegistScriptPacket(RecvSC_InventoryItemSPCompose);
    // Defined in ItemUse but bound here with the rest; it takes the reply that
    // sendC2S_InventoryUseItem awaits.
    ScriptPacketManager::RegistScriptPacket(ItemUse::RecvSC_InventoryUseItemRet);
    ScriptPacketManager::RegistScriptPacket(RecvSC_EquipQianghuaRet);
    ScriptPacketManager::RegistScriptPacket(RecvSc_FabaoHuaHunRet);
    ScriptPacketManager::RegistScriptPacket(RecvSC_EquipUpStarRet);
    ScriptPacketManager::RegistScriptPacket(RecvSc_ItemDJCompose);
    ScriptPacketManager::RegistScriptPacket(RecSc_EquipJewelImprove);
    ScriptPacketManager::RegistScriptPacket(RecSc_PartnerFengShen);
    ScriptPacketManager::RegistScriptPacket(RecSc_PartnerFengShenCZ);
    ScriptPacketManager::RegistScriptPacket(SC_WingGemComound_Func);
    ScriptPacketManager::RegistScriptPacket(RecvSC_SoulToolQiangHuaRet);
    ScriptPacketManager::RegistScriptPacket(Recv_SC_SoldItems);
}

}  // namespace InventoryMsg

// selectpos and usecount are sent as given, and batch becomes a flag of 1 or 0. The awaits
// argument names the reply that belongs to the request, here and in the senders below.
void sendC2S_InventoryUseItem(std::int64_t defineid, std::int64_t selectpos, std::int64_t usecount,
                              bool batch) {
    SendGamePacket(pkt::CS_InventoryUseItem{.defineid = static_cast<std::uint32_t>(defineid),
                                            .selectpos = static_cast<std::uint32_t>(selectpos),
                                            .usecount = static_cast<std::uint32_t>(usecount),
                                            .useflag = static_cast<std::uint8_t>(batch ? 1 : 0)},
                   awaits<pkt::SC_InventoryUseItemRet>);
}

void sendMsg_EquipQianghua(const std::string& uuid, std::int64_t times) {
    SendGamePacket(pkt::CS_EquipQianghua{.uuid = uuid, .times = static_cast<std::uint32_t>(times)},
                   awaits<pkt::SC_EquipQianghuaRet>);
}

// The message has four fixed stone fields, while callers pass a list of any length. Missing places
// are filled with 0 and entries after the fourth are not sent: {5, 9} goes out as 5, 9, 0, 0.
void sendMsg_EquipJinglian(const std::string& uuid, const std::vector<std::int64_t>& stones) {
    pkt::CS_EquipJinglian msg;
    msg.uuid = uuid;
    // The bounds test comes before the element access, so a short or empty list is not read past
    // its end.
    const auto stone = [&](std::size_t i) {
        return static_cast<std::uint16_t>(i < stones.size() ? stones[i] : 0);
    };
    msg.jls1 = stone(0);
    msg.jls2 = stone(1);
    msg.jls3 = stone(2);
    msg.jls4 = stone(3);
    SendGamePacket(msg, awaits<pkt::SC_InventoryEquipmentList>);
}

// payType is narrowed to 8 bits, so it has to lie between 0 and 255.
void sendMsg_EquipShengXing(const std::string& uuid, std::int64_t payType) {
    SendGamePacket(pkt::CS_EquipUpStar{.uuid = uuid, .usetype = static_cast<std::uint8_t>(payType)},
                   awaits<pkt::SC_EquipUpStarRet>);
}

void sendMsg_EquipJewelImprove(const std::string& uuid, std::int64_t times) {
    SendGamePacket(pkt::C2S_EquipJewelImprove{.uuid = uuid, .times = static_cast<std::uint32_t>(times)},
                   awaits<pkt::S2C_EquipJewelImprove>);
}

// Awaits an equipment list rather than a reply of its own, so the outcome arrives through
// onEquipmentList and is stored there.
void sendMsg_EquipDuanJin(const std::string& uuid) {
    SendGamePacket(pkt::CS_EquipDuanJin{uuid}, awaits<pkt::SC_InventoryEquipmentList>);
}

// materials are the uuids to be used up. As with the next three fabao senders, the result comes
// back as a fabao list, so no separate success handler exists here.
void sendMsg_FabaoQianghua(const std::string& uuid, const std::vector<std::string>& materials) {
    SendGamePacket(pkt::CS_FabaoQianghua{uuid, materials}, awaits<pkt::SC_InventoryFabaoList>);
}

void sendMsg_FabaoJinglian(const std::string& uuid) {
    SendGamePacket(pkt::CS_FabaoJinglian{uuid}, awaits<pkt::SC_InventoryFabaoList>);
}

void sendMsg_FabaoFuling(const std::string& uuid) {
    SendGamePacket(pkt::CS_FabaoFuLing{uuid}, awaits<pkt::SC_InventoryFabaoList>);
}

void sendMsg_FabaoDuanCai(const std::string& uuid) {
    SendGamePacket(pkt::CS_FaBaoDuanCai{uuid}, awaits<pkt::SC_InventoryFabaoList>);
}

void sendMsg_FabaoHuaHun(const std::string& uuid) {
    SendGamePacket(pkt::CS_FabaoHuaHun{uuid}, awaits<pkt::SC_FabaoHuaHunRet>);
}

void sendMsg_PartnerUpgrade(const std::string& uuid, const std::vector<std::string>& materials) {
    SendGamePacket(pkt::CS_PartnerUpgrade{uuid, materials}, awaits<pkt::SC_PartnerUpgrade>);
}

void sendMsg_PartnerTupo(const std::string& uuid) {
    SendGamePacket(pkt::CS_PartnerTupo{uuid}, awaits<pkt::SC_PartnerTupo>);
}

// Sent without an awaited reply, as is the next request.
void sendMsg_PartnerAddJXItem(const std::string& uuid, std::int64_t place) {
    SendGamePacket(pkt::CS_PartnerAddJXItem{uuid, static_cast<std::uint32_t>(place)});
}

void sendMsg_PartnerJuexing(const std::string& uuid) {
    SendGamePacket(pkt::CS_PartnerJuexing{uuid});
}

void sendMsg_PartnerFengShen(const std::string& uuid) {
    SendGamePacket(pkt::CS_PartnerFengShen{uuid}, awaits<pkt::SC_PartnerFengShen>);
}

void sendMsg_PartnerFengShenCZ(const std::string& uuid) {
    SendGamePacket(pkt::CS_FengShenInit{uuid}, awaits<pkt::SC_FengShenInit>);
}

// The first of two steps: this asks for a random result, and sendMsg_PartnerPeiyangMakesure
// confirms it.
void sendMsg_PartnerPeiyangRandom(const std::string& uuid, std::int64_t pytype, std::int64_t pytimes) {
    SendGamePacket(pkt::CS_PartnerPeiyangRandom{uuid, static_cast<std::uint8_t>(pytype),
                                                static_cast<std::uint32_t>(pytimes)},
                   awaits<pkt::SC_PartnerPeiyangRandom>);
}

void sendMsg_PartnerPeiyangMakesure(const std::string& uuid) {
    SendGamePacket(pkt::CS_PartnerPeiyangMakesure{uuid}, awaits<pkt::SC_PartnerPeiyangMakesure>);
}

// count is already text here and goes into the message unchanged, unlike the numeric counts of the
// other senders.
void sendMsg_PartnerTianming(const std::string& uuid, const std::string& count) {
    SendGamePacket(pkt::CS_PartnerTianming{uuid, count}, awaits<pkt::SC_PartnerTianming>);
}

// The target keeps 32 bits but the count gets 8, so a caller must split or limit amounts above
// 255; 256 would be sent as 0.
void sendMsg_ItemSPCompose(std::int64_t target, std::int64_t count) {
    SendGamePacket(
        pkt::CS_InventoryItemSPCompose{static_cast<std::uint32_t>(target), static_cast<std::uint8_t>(count)},
        awaits<pkt::SC_InventoryItemSPCompose>);
}

// Narrower than the fragment compose: the recipe has to fit 16 bits and the count 8.
void sendMsg_ItemDJCompose(std::int64_t recipe, std::int64_t count) {
    SendGamePacket(
        pkt::CS_CommodityCompose{static_cast<std::uint16_t>(recipe), static_cast<std::uint8_t>(count)},
        awaits<pkt::SC_CommodityCompose>);
}

// Both values keep 32 bits. registerHandlers binds no handler for this reply.
void sendMsg_NightFairMix(std::int64_t recipe, std::int64_t count) {
    SendGamePacket(
        pkt::CS_NightFairMix{static_cast<std::uint32_t>(recipe), static_cast<std::uint32_t>(count)},
        awaits<pkt::SC_NightFairMixRet>);
}

// Sends several gem kinds in one request. An empty list is not filtered out and would go out as a
// request with no entries.
void reqWingGemComound(const std::vector<WingGemEntry>& entries) {
    pkt::CS_WingGemCompound msg;
    for (const WingGemEntry& entry : entries) {
        msg.info.push_back(
            {static_cast<std::uint32_t>(entry.defineid), static_cast<std::uint32_t>(entry.count)});
    }
    SendGamePacket(msg, awaits<pkt::SC_WingGemCompound>);
}

// Uses a different request with exactly one entry, yet awaits the same reply as reqWingGemComound,
// so SC_WingGemComound_Func serves both.
void reqWingGemBatchCOmound(const WingGemEntry& entry) {
    pkt::CS_WingGemCompoundMore msg;
    msg.info.push_back({static_cast<std::uint32_t>(entry.defineid), static_cast<std::uint32_t>(entry.count)});
    SendGamePacket(msg, awaits<pkt::SC_WingGemCompound>);
}

void sendMsg_SouToolQianghua(const std::string& uuid, const std::vector<std::string>& materials) {
    SendGamePacket(pkt::CS_SoulToolQiangHua{uuid, materials});
}

// Nothing is taken from the bag here. Items leave it in Recv_SC_SoldItems, after the server has
// answered with the list it accepted.
void sendCS_SoldItems(std::int64_t soldType, const std::vector<SoldEntry>& entries) {
    pkt::CS_SoldItems msg;
    msg.soldtype = static_cast<std::uint8_t>(soldType);
    for (const SoldEntry& entry : entries) {
        msg.soldlist.push_back({entry.id, static_cast<std::uint32_t>(entry.num)});
    }
    SendGamePacket(msg, awaits<pkt::SC_SoldItems>);
}

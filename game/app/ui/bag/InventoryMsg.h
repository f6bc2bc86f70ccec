#pragma once

// The message module of the client inventory (`InventoryMsg`): the handlers of the inventory list messages,
// the deletion message and the development and compose replies, and the send functions with which the
// development and compose windows ask the server. Senders check nothing: the calling windows check costs
// and conditions first.

#include <cstdint>
#include <string>
#include <vector>

namespace pkt {
struct WingGemCompound;
}  // namespace pkt

namespace InventoryMsg {

// Registers every handler of this module (once, when the module loads; a later registration replaces).
void registerHandlers();

}  // namespace InventoryMsg

void sendC2S_InventoryUseItem(std::int64_t defineid, std::int64_t selectpos = 0, std::int64_t usecount = 1,
                              bool batch = false);
void sendMsg_EquipQianghua(const std::string& uuid, std::int64_t times = 1);
// The counts of the four refining stones; a missing count sends 0.
void sendMsg_EquipJinglian(const std::string& uuid, const std::vector<std::int64_t>& stones);
void sendMsg_EquipShengXing(const std::string& uuid, std::int64_t payType);
void sendMsg_EquipJewelImprove(const std::string& uuid, std::int64_t times);
void sendMsg_EquipDuanJin(const std::string& uuid);
void sendMsg_FabaoQianghua(const std::string& uuid, const std::vector<std::string>& materials);
void sendMsg_FabaoJinglian(const std::string& uuid);
void sendMsg_FabaoFuling(const std::string& uuid);
void sendMsg_FabaoDuanCai(const std::string& uuid);
void sendMsg_FabaoHuaHun(const std::string& uuid);
void sendMsg_PartnerUpgrade(const std::string& uuid, const std::vector<std::string>& materials);
void sendMsg_PartnerTupo(const std::string& uuid);
void sendMsg_PartnerAddJXItem(const std::string& uuid, std::int64_t place);
void sendMsg_PartnerJuexing(const std::string& uuid);
void sendMsg_PartnerFengShen(const std::string& uuid);
void sendMsg_PartnerFengShenCZ(const std::string& uuid);
void sendMsg_PartnerPeiyangRandom(const std::string& uuid, std::int64_t pytype, std::int64_t pytimes);
void sendMsg_PartnerPeiyangMakesure(const std::string& uuid);
void sendMsg_PartnerTianming(const std::string& uuid, const std::string& count);
void sendMsg_ItemSPCompose(std::int64_t target, std::int64_t count = 1);
void sendMsg_ItemDJCompose(std::int64_t recipe, std::int64_t count);
// The night fair's mix of a recipe (waits for SC_NightFairMixRet).
void sendMsg_NightFairMix(std::int64_t recipe, std::int64_t count);
struct WingGemEntry {
    std::int64_t defineid = 0;
    std::int64_t count = 0;
};
void reqWingGemComound(const std::vector<WingGemEntry>& entries);
void reqWingGemBatchCOmound(const WingGemEntry& entry);
void sendMsg_SouToolQianghua(const std::string& uuid, const std::vector<std::string>& materials);
// The sell request of the sell windows (and the soul-weapon forge's automatic fragment sale).
struct SoldEntry {
    std::string id;
    std::int64_t num = 1;
};
void sendCS_SoldItems(std::int64_t soldType, const std::vector<SoldEntry>& entries);
// The awakening-item decompose request.

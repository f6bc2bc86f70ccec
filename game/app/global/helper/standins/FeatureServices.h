// stand-in: several later features
#pragma once

// Minimal stand-ins for the services of later feature subsystems that the helper library's checks and
// openers call (dungeons, hero growth, store, social, hidden and soul weapons, recharge promotions, academy
// pass, training lands), under the names those subsystems own. Each holds only the state and
// requests the helper library needs; the real modules replace them.

#include "app/public/DupPacket.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Pending recharge-activated offers: privileges, heart method, first recharge, academy badges.
struct TeQuanOffer {
    std::int64_t price = 0;  // `price` of the offer's config row
    int state = 0;           // 0: chosen, awaiting payment
    std::int64_t endtime = 0;
};
struct FirstRechargeGear {
    std::int64_t money = 0;
    int state = 0;
};
struct SeniorBadgeOffer {
    std::int64_t price = 0;
    int state = 0;
};
namespace ShouChongState {
inline constexpr int SelNoBuy = 1;
}
struct OfferPools {
    std::vector<TeQuanOffer> tequan;
    std::vector<FirstRechargeGear> firstRecharge;
    std::vector<SeniorBadgeOffer> senior;
    int zzjihuo = 0;  // heart method: awaiting a recharge of 30
    int hgjihuo = 0;  // awaiting a recharge of 50

    static OfferPools& get();
    void reset() { *this = OfferPools(); }
};

// The item store's list (subsystem 13 loads it from `SC_StoreItem`): `buytimes` is how many purchases
// remain, negative for no limit; `total` the purchases the day allows.
struct StoreItem {
    std::int64_t id = 0;
    std::int64_t defineid = 0;
    std::int64_t price = 0;
    std::int64_t type = 0;
    std::int64_t total = 0;
    std::int64_t buytimes = 0;
};
struct StoreData {
    std::vector<StoreItem> item;
    double priceoff = 1;
    // `itemByDefineid`: the record of an item definition; null when the store does not sell it.
    const StoreItem* itemByDefineid(std::int64_t defineid) const;
};
class ShopMgr {
  public:
    static ShopMgr& get();
    StoreData storedata;
    void clear() { storedata = StoreData(); }

  private:
    ShopMgr() = default;
};
// `CSStoreBuyGoods`: buys count of the store item, awaiting `SC_StoreBuyOk` (whose handler is the store's).
void CSStoreBuyGoods(std::int64_t storeItemId, std::int64_t count);

// Requests of feature message modules.
// `SendOpenMarket`: the currency shop of that type, remembering the page.
void SendOpenMarket(int shopType, int page = 1);
std::optional<int> pendingShopPage();
namespace ChatDataPool {
// Creates the chat window and hides it at once, so that it exists to receive messages.
void init();
// The private-chat partner.
void setChatPrivateName(const std::string& name);
const std::string& getChatPrivateName();
}  // namespace ChatDataPool
// Asks whether chat is open (`CS_OpenChat`, awaiting `SC_OpenChatRet`).
void sendChatIsOpen();
namespace JinDiData {
// Asks to open a training land (`CS_OpenJdxlLand`), viewed for the player by default.
void openLandByIdx(std::uint32_t landId);
// Asks for a player's training lands (`CS_OpenJdxl`, awaiting `SC_OpenJdxl`, whose reply opens them).
void seeJinDiByUID(const std::string& playerId, bool asFriend);
// What the lands would tell the mode hub: a conquered land idle, a land finished, a land skill raisable.
struct RedState {
    bool landIdle = false;
    bool landFinished = false;
    bool skillRaisable = false;
};
RedState& redState();
// False below function 20's open level; otherwise posts or withdraws quick entry `JDXL` statuses 1 to 3 and
// is true when a land is idle or a skill can be raised.
bool checkShowRedPoint();
}  // namespace JinDiData

// Soul weapons and hidden weapons.
namespace HunBingDataPool {
// Soul-weapon id -> the item id of its fragment.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId);
}  // namespace HunBingDataPool

// The server list of the login road: `userFindServerAreaExist` of `LoginMgr`.
struct ServerListEntry {
    int serverid = 0;
    std::string name;
};
namespace ServerList {
void setServers(std::vector<ServerListEntry> servers);
const ServerListEntry* userFindServerAreaExist(int serverId);
}  // namespace ServerList

// Every stand-in above back to its start.
void resetFeatureServices();

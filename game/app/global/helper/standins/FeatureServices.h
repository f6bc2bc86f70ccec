#pragma once

// Minimal stand-ins for the services of later feature subsystems that the helper library's checks and
// openers call (dungeons, hero growth, store, social, hidden and soul weapons, recharge promotions, academy
// pass, training lands, feature jumps), under the names those subsystems own. Each holds only the state and
// requests the helper library needs; the real modules replace them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Dungeon progress.
class ChapterDataPool {
  public:
    struct ChapterInfo {
        std::int64_t DefineID = 0;
        bool Tale = false;
        std::int64_t TotalPassCount = 0;
    };
    static ChapterDataPool& get();

    // The player's chapters of a dungeon type, in order.
    std::map<std::int64_t, std::vector<ChapterInfo>> chapters;
    std::map<std::int64_t, std::int64_t> latestChapter;
    std::map<std::int64_t, std::int64_t> latestCheckpoint;

    // 1-based position among the type's chapters that are not side tales; a chapter not in the list is a
    // ScriptError.
    int getChpaterIdx(std::int64_t dupType, std::int64_t chapterId) const;
    // For DT_General the index counts non-tale chapters only.
    const ChapterInfo* getChpaterInfoByIndex(std::int64_t dupType, int index) const;
    std::int64_t getLatestChapterId(std::int64_t dupType) const;
    std::int64_t getLatestCheckpointId(std::int64_t dupType) const;

    void clear() { *this = ChapterDataPool(); }

  private:
    ChapterDataPool() = default;
};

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

// The item store's list and the purchase record of the quantity dialog.
struct StoreItem {
    std::int64_t defineid = 0;
    std::int64_t price = 0;
    std::int64_t type = 0;
    std::int64_t buytimes = 0;
};
struct StoreData {
    std::vector<StoreItem> item;
    double priceoff = 1;
};
class ShopMgr {
  public:
    static ShopMgr& get();
    StoreData storedata;
    void clear() { storedata = StoreData(); }

  private:
    ShopMgr() = default;
};

struct Cost {
    std::int64_t type = 0;
    std::int64_t id = 0;
    std::int64_t count = 0;
};
struct PurchaseRecord {
    std::int64_t rewardType = 0;
    std::int64_t defineId = 0;
    std::vector<Cost> costList;
    std::int64_t buyTimes = -1;
    std::optional<std::string> name;
    std::int64_t num = 1;
    bool showRefreshTips = false;
    bool showZheKou = false;
    double zheKou = 1;
    std::int64_t buyCount = 1;
    std::int64_t tipsTextId = 110108;
};
namespace ShopPurchaseUI {
PurchaseRecord makeData(std::int64_t rewardType, std::int64_t defineId, std::vector<Cost> costList,
                        std::optional<std::int64_t> buyTimes, std::optional<std::string> name,
                        std::optional<std::int64_t> num, bool showRefreshTips, std::optional<double> zheKou);
}

// Requests of feature message modules.
// `SendOpenMarket`: the currency shop of that type, remembering the page.
void SendOpenMarket(int shopType, int page = 1);
std::optional<int> pendingShopPage();
namespace ChatDataPool {
// The private-chat partner.
void setChatPrivateName(const std::string& name);
const std::string& getChatPrivateName();
}  // namespace ChatDataPool
// Asks whether chat is open (`CS_OpenChat`, awaiting `SC_OpenChatRet`).
void sendChatIsOpen();
namespace JinDiData {
// Asks to open a training land (`CS_OpenJdxlLand`), viewed for the player by default.
void openLandByIdx(std::uint32_t landId);
}  // namespace JinDiData

// Soul weapons and hidden weapons.
namespace HunBingDataPool {
// Soul-weapon id -> the item id of its fragment.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId);
}  // namespace HunBingDataPool
namespace BoxEquip_Service {
std::string getBoxIconFullPathByDefineid(std::int64_t id);
std::string getBoxEquipNameByDefineid(std::int64_t id);
std::int64_t getBoxEquipQualityByDefineid(std::int64_t id);
}  // namespace BoxEquip_Service

// Feature jumps; jump 33 opens the equipment development window on a page for an equipment.
namespace TransitionManager {
void jump_(int index, const std::string& uuid, int page);
}  // namespace TransitionManager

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

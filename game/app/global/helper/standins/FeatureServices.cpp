/*
 * Backs several unrelated features with small in-memory stores and thin request senders. The
 * pending shop page, the private-chat partner and the server list share one FeatureState behind
 * state(), while offers, store items and the training-land flags sit in singletons of their own.
 * Senders pack their arguments into a packet and name the reply type they await.
 */
#include "app/global/helper/standins/FeatureServices.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/ChapterDataPool.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

struct FeatureState {
    std::optional<int> shopPage;
    std::string chatPrivateName;
    std::vector<ServerListEntry> servers;
};

// Built at the first call, so the accessor also works while other static objects are still being
// constructed.
FeatureState& state() {
    static FeatureState value;
    return value;
}

}  // namespace

OfferPools& OfferPools::get() {
    static OfferPools instance;
    return instance;
}

ShopMgr& ShopMgr::get() {
    static ShopMgr instance;
    return instance;
}

// Scans in list order, so the first of two records with the same defineid wins. The pointer leads
// into `item` and must not be kept across a change of that vector, such as ShopMgr::clear().
const StoreItem* StoreData::itemByDefineid(std::int64_t defineid) const {
    for (const StoreItem& entry : item) {
        if (entry.defineid == defineid) {
            return &entry;
        }
    }
    return nullptr;
}

// The casts keep only the low 32 bits, so both arguments must lie between 0 and 4294967295.
void CSStoreBuyGoods(std::int64_t storeItemId, std::int64_t count) {
    SendGamePacket(
        pkt::CS_StoreBuyGoods{static_cast<std::uint32_t>(storeItemId), static_cast<std::uint32_t>(count)},
        awaits<pkt::SC_StoreBuyOk>);
}

void SendOpenMarket(int shopType, int page) {
    // The request carries only the shop type, so the page is kept on this side for
    // pendingShopPage().
    state().shopPage = page;
    pkt::CS_OpenMarket request;
    request.shoptype = static_cast<std::uint8_t>(shopType);
    SendGamePacket(request, awaits<pkt::SC_OpenMarket>);
}

// Reading does not clear the page: it stays until the next SendOpenMarket() or a reset, and is
// empty before the first request.
std::optional<int> pendingShopPage() {
    return state().shopPage;
}

namespace ChatDataPool {
void init() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    scene->showUI(eUI::UI_CHAT);
    scene->hideUI(eUI::UI_CHAT);
}
void setChatPrivateName(const std::string& name) {
    state().chatPrivateName = name;
}
const std::string& getChatPrivateName() {
    return state().chatPrivateName;
}
}  // namespace ChatDataPool

void sendChatIsOpen() {
    SendGamePacket(pkt::CS_OpenChat{}, awaits<pkt::SC_OpenChatRet>);
}

namespace JinDiData {
void openLandByIdx(std::uint32_t landId) {
    pkt::CS_OpenJdxlLand request;
    request.targetid = PlayerData::get().getPalyerId();
    request.landid = landId;
    SendGamePacket(request, awaits<pkt::SC_OpenJdxlLand>);
}
void seeJinDiByUID(const std::string& playerId, bool /*asFriend*/) {
    SendGamePacket(pkt::CS_OpenJdxl{playerId}, awaits<pkt::SC_OpenJdxl>);
}
}  // namespace JinDiData

namespace HunBingDataPool {
// For example, 14001 gives 53003, while an id outside the table, such as 14005, gives nullopt.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId) {
    static const std::map<std::int64_t, std::int64_t> table{
        {14001, 53003}, {14002, 53004}, {14003, 53005}, {14004, 53006}};
    const auto found = table.find(soulWeaponId);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}
}  // namespace HunBingDataPool

namespace ServerList {
void setServers(std::vector<ServerListEntry> servers) {
    state().servers = std::move(servers);
}
// The pointer leads into the stored list, so it is valid only until setServers() or
// resetFeatureServices() replaces that list.
const ServerListEntry* userFindServerAreaExist(int serverId) {
    for (const ServerListEntry& entry : state().servers) {
        if (entry.serverid == serverId) {
            return &entry;
        }
    }
    return nullptr;
}
}  // namespace ServerList

void resetFeatureServices() {
    ChapterDataPool::get().reset();
    OfferPools::get().reset();
    ShopMgr::get().clear();
    // Assigning a fresh value forgets the shop page, the chat partner and the servers in one step,
    // including fields added later.
    state() = FeatureState();
}

// The mode hub's red checks of the training lands.
namespace JinDiData {

RedState& redState() {
    static RedState state;
    return state;
}

// Status n stands for shown[n - 1]. With only landFinished set, status 2 is posted, statuses 1 and
// 3 are withdrawn and the result is false, because a finished land does not count towards the
// return value.
bool checkShowRedPoint() {
    constexpr std::int64_t kLandsFunction = 20;
    if (PlayerData::get().getLevel() < GlobalFun::getOpenLevel(kLandsFunction)) {
        return false;
    }
    const RedState& state = redState();
    const bool shown[] = {state.landIdle, state.landFinished, state.skillRaisable};
    for (int status = 1; status <= 3; ++status) {
        if (shown[status - 1]) {
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
                int{FenZhengquickEntry::JDXL}, status, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                    // The click comes later than the level check above, so the function's opening
                    // is tested again at that moment.
                    if (GlobalFun::funcIsOpen(kLandsFunction, true)) {
                        seeJinDiByUID(PlayerData::get().guid, false);
                    }
                })});
        } else {
            EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::JDXL}, status});
        }
    }
    return state.landIdle || state.skillRaisable;
}

}  // namespace JinDiData

HG_REGISTER_POOL("FeatureServices", [] { resetFeatureServices(); });

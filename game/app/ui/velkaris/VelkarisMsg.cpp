/*
 * Carries the academy pass's traffic with the server: requests go out, and each reply lands in a
 * handler that passes the result to the pool, to a tip or to the payment. Two values outlive a
 * single request in one shared state: whether the next main data should open the window, and which
 * badge is being bought. A badge purchase runs through several handlers: the request notes the
 * badge, the confirmation starts the payment, and either the offers' push or later main data ends
 * it. onModuleLoad connects the handlers to their replies, and reset drops both values.
 */
#include "app/ui/velkaris/VelkarisMsg.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/VelkarPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisEvents.h"

#include "engine/base/Log.h"

#include <limits>

namespace {

// Both fields are written when a request is sent and read when a reply arrives. An empty
// pendingBadge means that no badge purchase is being followed.
struct VelkarisMsgState {
    bool openWindow = false;
    std::optional<std::int64_t> pendingBadge;
};

// The state is created on first use, so callers don't depend on the order in which static objects
// are initialised.
VelkarisMsgState& msgState() {
    static VelkarisMsgState state;
    return state;
}

void closePassWindows() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    for (const WindowId id :
         {eUI::UI_VELKARIS_MAINUI, eUI::UI_VELKARIS_BUYLEVELUI, eUI::UI_VELKARIS_BUYMONEYUI,
          eUI::UI_VELKARIS_TASKUI, eUI::UI_VELKARIS_SHOPUI, eUI::UI_VELKARIS_ACTIVITYUI}) {
        scene->closeUI(id);
    }
}

void SC_SC_VelkarOpen_Func(const pkt::SC_VelkarOpen& reply) {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    pool.setActivityIsOpen(reply);
    if (reply.isopen == 0) {
        // The windows close before the main data is emptied, because the main screen draws from
        // the pool and would otherwise stay open with nothing behind it.
        closePassWindows();
        pool.setMainBaseData(std::nullopt);
    }
}

void SC_VelkarMain_Func(const pkt::SC_VelkarMain& reply) {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    // A failed reply leaves both the open request and the pending badge in place, so the next
    // successful reply still acts on them.
    if (reply.errorcode == 0) {
        pool.setMainBaseData(reply);
        pool.changeActivityIsOpen(1);
        VelkarisMsgState& state = msgState();
        if (state.openWindow) {
            // Cleared as it is used, so one request opens the window once and later refreshes
            // don't bring it back.
            state.openWindow = false;
            openWindow(eUI::UI_VELKARIS_MAINUI);
        }
        // The purchase counts as done when senior equals the noted id. With badge 2 pending, a
        // reply whose senior is 1 shows no tip and the wait goes on.
        if (state.pendingBadge && reply.senior == *state.pendingBadge) {
            VelkarisDataPool::tip(VelkarisDataPool::kBadgeBoughtTip);
            state.pendingBadge.reset();
        }
    }
    pool.showMainRedPoint();
}

void SC_VelkarBuy_Func(const pkt::SC_VelkarBuyLv& reply) {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    if (reply.errorcode == 0) {
        // The experience comes from the level's table row, not from the reply. A level above 0
        // without a row is logged and gives 0; level 0 without a row gives 0 silently.
        const VlkLvRow* row = VelkarisTables::level(reply.lv);
        if (row == nullptr && reply.lv > 0) {
            engine::log::error("academy pass: vlklv has no level {}; the experience is set to 0", reply.lv);
        }
        pool.updateExpAndLv(row != nullptr ? static_cast<std::uint32_t>(row->exp) : 0, reply.lv);
        VelkarisDataPool::tip("购买成功！");
        sendVelkarTask();
    } else {
        VelkarisDataPool::tip("购买失败！");
        // The purchase window waits for an answer either way.
        EventManager::sendEvent(EVT::VELKARIS_BUYLEVEL_FAILED);
    }
    pool.showMainRedPoint();
}

void SC_VelkarLvReward_Func(const pkt::SC_VelkarLvReward& reply) {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    if (reply.errorcode == 0) {
        pool.recvGetRewardSucc();
    } else {
        VelkarisDataPool::tip("领取失败！");
    }
    pool.showMainRedPoint();
}

void SC_CS_VelkarTaskReward(const pkt::SC_VelkarTaskReward& reply) {
    // A failure ends here without a tip, and neither the pool nor the red point is touched.
    if (reply.errorcode != 0) {
        return;
    }
    VelkarisDataPool& pool = VelkarisDataPool::get();
    pool.updateExpAndLv(reply.exp, reply.lv);
    pool.updateTaskData(reply.taskid, reply.tasktype, 2);
    pool.showMainRedPoint();
}

void SC_BuySeniorOK_Func(const pkt::SC_BuySeniorOK& reply) {
    VelkarisMsgState& state = msgState();
    // Payment starts only if the confirmed id is the one noted by sendCS_BuySenior and is 1 or 2.
    // If badge 2 was asked for and 1 is confirmed, the note is dropped and nothing is paid. On
    // success the note stays, because the payment has only been started.
    if (reply.errorcode != 0 || !state.pendingBadge || reply.id != *state.pendingBadge ||
        (reply.id != 1 && reply.id != 2)) {
        state.pendingBadge.reset();
        return;
    }
    CommonServices::shop().payChargeGoods(reply.id == 1 ? VelkarisMsg::kBadgeGoods1
                                                        : VelkarisMsg::kBadgeGoods2);
}

void SC_BuySenior_Func(const pkt::SC_BuySenior& reply) {
    VelkarisMsgState& state = msgState();
    if (reply.errorcode != 0) {
        state.pendingBadge.reset();
        return;
    }
    VelkarisDataPool& pool = VelkarisDataPool::get();
    // The offers' push has shown the success tip: the main-data reply that follows shows none.
    if (pool.updateSeniorData(reply.seniorlist)) {
        state.pendingBadge.reset();
    }
    pool.showMainRedPoint();
}

// Handles the reply to both sendCS_VelkarShop and sendCS_VelkarShopUp, so a failure of either
// shows the same tip.
void SC_VelkarShop_Func(const pkt::SC_VelkarShop& reply) {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    if (reply.errorcode == 0) {
        pool.recvShopData(reply);
    } else {
        VelkarisDataPool::tip("刷新失败！");
    }
    pool.setVelkarisShopRedPoint();
}

void SC_VelkarShopBuy_Func(const pkt::SC_VelkarShopBuy& reply) {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    if (reply.errorcode == 0) {
        pool.buyShopItemSucc(reply.defineid);
    } else {
        VelkarisDataPool::tip("购买失败！");
    }
    pool.setVelkarisShopRedPoint();
}

// Checks the range before the cast, so a value that doesn't fit is sent as 0 instead of wrapping
// round. For std::uint8_t, 255 passes, while 256 and -1 are logged and become 0. The limit is
// compared as std::int64_t, so T's maximum must fit in that type.
template <class T>
T velkarisNarrow(std::int64_t value, const char* field) {
    if (value < 0 || value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        engine::log::error("academy pass: {} {} does not fit its field; 0 is sent", field, value);
        return 0;
    }
    return static_cast<T>(value);
}

}  // namespace

void sendSC_VelkarOpen() {
    SendGamePacket(pkt::CS_VelkarOpen{}, awaits<pkt::SC_VelkarOpen>);
}

// The flag is set before sending, so it is in place when the reply comes. Each call overwrites it,
// and the latest call decides.
void sendVelkarMain(bool openWindow) {
    msgState().openWindow = openWindow;
    SendGamePacket(pkt::CS_VelkarMain{}, awaits<pkt::SC_VelkarMain>);
}

void sendVelkarTask() {
    SendGamePacket(pkt::CS_VelkarTask{}, awaits<pkt::SC_VelkarTask>);
}

void sendVelkarBuy(std::int64_t buytype, std::int64_t buylv) {
    SendGamePacket(pkt::CS_VelkarBuyLv{velkarisNarrow<std::uint8_t>(buytype, "buytype"),
                                       velkarisNarrow<std::uint8_t>(buylv, "buylv")},
                   awaits<pkt::SC_VelkarBuyLv>);
}

void sendCS_VelkarLvReward() {
    SendGamePacket(pkt::CS_VelkarLvReward{}, awaits<pkt::SC_VelkarLvReward>);
}

void sendCS_CS_VelkarTaskReward(std::int64_t taskid, std::int64_t tasktype) {
    SendGamePacket(pkt::CS_VelkarTaskReward{velkarisNarrow<std::uint8_t>(taskid, "taskid"),
                                            velkarisNarrow<std::uint8_t>(tasktype, "tasktype")},
                   awaits<pkt::SC_VelkarTaskReward>);
}

// The id is noted before sending because SC_BuySeniorOK_Func compares the confirmed id with it.
// Another call replaces the badge noted earlier.
void sendCS_BuySenior(std::int64_t id) {
    msgState().pendingBadge = id;
    SendGamePacket(pkt::CS_BuySenior{velkarisNarrow<std::uint8_t>(id, "badge")}, awaits<pkt::SC_BuySeniorOK>);
}

void sendCS_VelkarShop() {
    SendGamePacket(pkt::CS_VelkarShop{}, awaits<pkt::SC_VelkarShop>);
}

void sendCS_VelkarShopUp() {
    SendGamePacket(pkt::CS_VelkarShopUp{}, awaits<pkt::SC_VelkarShop>);
}

// The packet takes the goods id first and the shop row second, the reverse of this function's
// parameters. Both are integers, so a swap would compile.
void sendCS_VelkarShopBuy(std::int64_t defineid, std::int64_t id) {
    SendGamePacket(pkt::CS_VelkarShopBuy{velkarisNarrow<std::uint32_t>(id, "goods id"),
                                         velkarisNarrow<std::uint8_t>(defineid, "shop row")},
                   awaits<pkt::SC_VelkarShopBuy>);
}

namespace VelkarisMsg {

std::optional<std::int64_t> pendingBadge() {
    return msgState().pendingBadge;
}

bool openWindowRequested() {
    return msgState().openWindow;
}

// Only the handlers are passed, so the reply type comes from each one's parameter. Changing that
// parameter changes which reply the handler receives.
void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(SC_SC_VelkarOpen_Func);
    RegistScriptPacket(SC_VelkarMain_Func);
    RegistScriptPacket([](const pkt::SC_VelkarTask& reply) {
        VelkarisDataPool& pool = VelkarisDataPool::get();
        pool.setTaskBaseData(reply);
        pool.showMainRedPoint();
    });
    RegistScriptPacket(SC_VelkarBuy_Func);
    RegistScriptPacket(SC_VelkarLvReward_Func);
    RegistScriptPacket(SC_CS_VelkarTaskReward);
    RegistScriptPacket(SC_BuySeniorOK_Func);
    RegistScriptPacket(SC_BuySenior_Func);
    RegistScriptPacket(SC_VelkarShop_Func);
    RegistScriptPacket(SC_VelkarShopBuy_Func);
}

// Assigning a fresh state clears the open request and the pending badge together, and covers
// fields added to the struct later.
void reset() {
    msgState() = VelkarisMsgState();
}

}  // namespace VelkarisMsg

HG_REGISTER_POOL("VelkarisMsg", [] { VelkarisMsg::reset(); });

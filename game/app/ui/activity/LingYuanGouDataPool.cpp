/*
 * Keeps the server's list of zero-price gifts and their end time, and turns both into the state of
 * top button 25, the red mark and the gift window. A push replaces the list through initData; in
 * it 1 means buyable and 0 means bought. A purchase goes out through send_CS_BuyZeroReward, which
 * notes the gift so that purchaseAnswered can mark it bought and announce the rewards. The loader
 * at the end ties these steps to the packets, to entering the main scene and to leaving it.
 */
#include "app/ui/activity/LingYuanGouDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/ZeroGiftPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"

#include "engine/base/Log.h"

namespace {

void zeroBuyTip(const char* text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

LingYuanGouDataPool& LingYuanGouDataPool::get() {
    static LingYuanGouDataPool pool;
    return pool;
}

// After a reset there is no list and the end time is 0, so isOpen is false.
HG_REGISTER_POOL("LingYuanGouDataPool", [] { LingYuanGouDataPool::get().reset(); });

// A push also ends the wait for a purchase reply. lastPurchase stays, so a reply that comes later
// still finds its gift.
void LingYuanGouDataPool::initData(const std::vector<std::uint8_t>& list, std::uint32_t end) {
    canbuylist = list;
    endtime = end;
    purchasing = false;
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{25, isOpen()});
    updateRedPoint();
}

void LingYuanGouDataPool::updateRedPoint() const {
    RedPoint::sendRedPoint(getOpenLevel() < 5, eUI::UI_LingYuanGou);
}

void LingYuanGouDataPool::checkIsShow() const {
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{25, isOpen()});
}

// Gaps do not lower the level: {0, 1, 0, 1} gives 4, as gift 3 is the highest bought. An empty
// list gives 1.
int LingYuanGouDataPool::getOpenLevel() const {
    if (!canbuylist) {
        return 4;
    }
    int highest = 0;
    for (int gift = 1; gift <= kGifts && static_cast<std::size_t>(gift) <= canbuylist->size(); ++gift) {
        if ((*canbuylist)[static_cast<std::size_t>(gift - 1)] == 0) {
            highest = gift;
        }
    }
    return highest + 1;
}

// The end time is unsigned, so it is widened to a signed type before the subtraction.
bool LingYuanGouDataPool::isOpen() const {
    return static_cast<std::int64_t>(endtime) - GlobalFun::getServerTime() > 0;
}

bool LingYuanGouDataPool::getTypeIsOpen(int gift) const {
    return canbuylist && gift >= 1 && static_cast<std::size_t>(gift) <= canbuylist->size() &&
           (*canbuylist)[static_cast<std::size_t>(gift - 1)] == 1;
}

void LingYuanGouDataPool::purchaseAnswered(const pkt::SC_BuyZeroRewardRet& msg) {
    purchasing = false;
    switch (msg.errorcode) {
        case 0:
            // The list is changed before the event goes out, because the window repaints its pages
            // from this pool.
            if (lastPurchase && canbuylist && static_cast<std::size_t>(*lastPurchase) <= canbuylist->size()) {
                (*canbuylist)[static_cast<std::size_t>(*lastPurchase - 1)] = 0;
                EventManager::sendEvent(evt::UPDATE_ZEROBUY_SHOW{*lastPurchase, msg.enclist});
                updateRedPoint();
            }
            break;
        case 1:
            zeroBuyTip("VIP等级不够, VIP1可购买该礼包");
            break;
        case 2:
            openWindow(eUI::UI_CHARGE);
            break;
        case 4:
            zeroBuyTip("不在活动范围内");
            break;
        default:
            engine::log::info("zero-price gifts: the purchase of gift {} was refused ({})",
                              lastPurchase.value_or(0), msg.errorcode);
            break;
    }
}

// If gift 2 could be asked for while gift 1 is pending, the reply for 1 would mark 2 as bought.
bool send_CS_BuyZeroReward(int gift) {
    LingYuanGouDataPool& pool = LingYuanGouDataPool::get();
    if (pool.purchasing) {
        return false;
    }
    pool.lastPurchase = gift;
    pool.purchasing = true;
    SendGamePacket(pkt::CS_BuyZeroReward{static_cast<std::uint8_t>(gift)});
    return true;
}

namespace {

void loadLingYuanGouPool() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_OpenZeroRewardUI& msg) {
        LingYuanGouDataPool::get().initData(msg.canbuylist, msg.endtime);
    });
    RegistScriptPacket(
        [](const pkt::SC_BuyZeroRewardRet& msg) { LingYuanGouDataPool::get().purchaseAnswered(msg); });
    EnterMainCall::replace("LingYuanGouDataPool.checkIsShow",
                           [] { LingYuanGouDataPool::get().checkIsShow(); });
    EnterMainCall::replace("LingYuanGouDataPool.updateRedPoint",
                           [] { LingYuanGouDataPool::get().updateRedPoint(); });
    // A purchase whose reply the lost connection took does not block the next one.
    MainSceneExit::keepForReconnect("LingYuanGouDataPool", [] { LingYuanGouDataPool::get().reset(); });
    // Only the flag is cleared here; the list and the end time stay.
    MainSceneExit::join(MainSceneExit::Step::ActivityPages, "LingYuanGouPurchase",
                        [] { LingYuanGouDataPool::get().purchasing = false; });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/LingYuanGouDataPool", loadLingYuanGouPool);

/*
 * Keeps the goods, the purchase records and the server's state in one pool, and sends the requests
 * around them. initData builds the goods from the config table; replies then fill in nowparts and
 * playerName by defineid, so records that arrive before it match nothing. A successful SC_PddMain
 * reply stores the state and, when the function is open, requests the goods' details. A purchase
 * passes checkBuy first, and its reply triggers another details request, whose result is announced
 * as INDIANA_UPDATE_INFO.
 */
#include "app/ui/oneDiamondIndiana/IndianaDataPool.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/NetInit.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/oneDiamondIndiana/OneDiamondIndianaEvents.h"
#include "app/ui/oneDiamondIndiana/OneDiamondIndianaWindowIds.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>

namespace indiana {

std::string sharePercent(std::int64_t bought, std::int64_t total) {
    if (total <= 0) {
        return "0%";
    }
    // Hundredths of a per cent, truncated: 2 of 3000 is 6.66 hundredths, so 0.06.
    const std::int64_t hundredths = bought * 10000 / total;
    std::string text = std::to_string(hundredths / 100);
    // The fraction is padded to two digits so that 6 becomes "06" and not "6", then trailing zeros
    // go. 1 of 8 is 1250 hundredths: 12 and "50", so 12.5%. 1 of 4 has no fraction and gives 25%.
    if (const std::int64_t fraction = hundredths % 100; fraction != 0) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(fraction));
        std::string tail = digits;
        while (!tail.empty() && tail.back() == '0') {
            tail.pop_back();
        }
        text += "." + tail;
    }
    return text + "%";
}

std::int64_t shareCost(const gamedata::IndianaRow& row, std::int64_t count) {
    if (row.price.empty() || row.parts <= 0) {
        return 0;
    }
    // The price of one share is truncated before multiplying: a price of 1000 over 300 parts is 3
    // a share, so two shares cost 6.
    return row.price.front().Count / row.parts * count;
}

// An empty playerName selects the text saying that nobody won. Item and player names are both
// escaped before entering the markup; a good without a row or goods yields an empty item name.
std::string resultMarkup(const Good& good) {
    constexpr int kSize = 21;
    const std::string item =
        good.row == nullptr || good.row->goods.empty()
            ? std::string()
            : GlobalFun::getRewardUiInfo(good.row->goods.front().RewardType, good.row->goods.front().DefineID)
                  .name;
    const std::string name = SafeMarkup::escape(item);
    if (good.playerName.empty()) {
        return GlobalFun::makeRichTextFontData("非常遗憾，本次商品【", kSize, "FFA500") +
               GlobalFun::makeRichTextFontData(name, kSize, "FF0000") +
               GlobalFun::makeRichTextFontData("】没有玩家中奖", kSize, "FFA500");
    }
    return GlobalFun::makeRichTextFontData("恭喜Vashtor【", kSize, "FFA500") +
           GlobalFun::makeRichTextFontData(SafeMarkup::escape(good.playerName), kSize, "FF0000") +
           GlobalFun::makeRichTextFontData("】挥金如土获得了本次商品", kSize, "FFA500") +
           GlobalFun::makeRichTextFontData(name, kSize, "FF0000");
}

// The order matters: sold out wins over every other result, and the price test must precede
// shareCost and front(). Goods start with nowparts 0, so they read as sold out until the first
// details reply.
BuyCheck checkBuy(const Good& good, std::int64_t count) {
    if (good.nowparts <= 0) {
        return BuyCheck::SoldOut;
    }
    if (good.row == nullptr || good.row->price.empty()) {
        return BuyCheck::NoPrice;
    }
    const double cost = static_cast<double>(shareCost(*good.row, count));
    // The type of the first price entry picks the balance: unbind is paid from getUnbind,
    // everything else from getBind.
    if (good.row->price.front().RewardType == static_cast<std::int64_t>(RewardType::unbind)) {
        return PlayerData::get().getUnbind() < cost ? BuyCheck::ShortOfCoupons : BuyCheck::Ok;
    }
    return PlayerData::get().getBind() < cost ? BuyCheck::ShortOfCoins : BuyCheck::Ok;
}

}  // namespace indiana

IndianaDataPool& IndianaDataPool::get() {
    static IndianaDataPool instance;
    return instance;
}

void IndianaDataPool::initData() {
    // Goods are built only once, so a repeated call keeps the nowparts and names already received.
    if (!indianaInfo.empty()) {
        return;
    }
    for (const auto& [key, row] : gamedata::loader().table<gamedata::IndianaRow>().rows()) {
        // Stores a plain pointer to the row, which stays owned by the table, so the table must
        // outlive the goods held here.
        indianaInfo[row->tabno].push_back({row.get(), 0, ""});
    }
}

// Searches every tab. The pointer leads into a tab's vector and is valid only while that vector is
// unchanged; null means an unknown id.
indiana::Good* IndianaDataPool::find(std::int64_t defineid) {
    for (auto& [tab, goods] : indianaInfo) {
        for (indiana::Good& good : goods) {
            if (good.row->defineid == defineid) {
                return &good;
            }
        }
    }
    return nullptr;
}

const indiana::Good* IndianaDataPool::good(std::int64_t defineid) const {
    // find changes nothing itself, and the result is handed out as const again.
    return const_cast<IndianaDataPool*>(this)->find(defineid);
}

void IndianaDataPool::updateData(const std::vector<pkt::SC_PddGoods>& records) {
    // Goods the reply does not mention keep their earlier values.
    for (const pkt::SC_PddGoods& record : records) {
        if (indiana::Good* found = find(record.DefineId)) {
            found->nowparts = record.NowParts;
            found->playerName = record.PlayerName;
        }
    }
}

void IndianaDataPool::updateBuyData(const std::vector<pkt::SC_PddBuyData>& records) {
    // The reply replaces the records as a whole, so old ones are cleared even if the new list is
    // empty.
    buyInfo.clear();
    for (const pkt::SC_PddBuyData& record : records) {
        const indiana::Good* found = find(record.DefineId);
        // Each record shows the first goods entry, so one without a known good or without goods is
        // left out.
        if (found == nullptr || found->row->goods.empty()) {
            continue;
        }
        buyInfo.push_back({found->row->goods.front(), record.BuyCount, found->row->parts, record.DefineId});
    }
}

void IndianaDataPool::initServerData(const pkt::SC_PddMain& message) {
    serverIndianaInfo = message;
    if (GlobalFun::funcIsOpen(indiana::kFunction)) {
        reqUpdateIndianaData();
    }
}

// The top button needs an open function, a stored state and a PddState other than 4. The red point
// is on for state 3 only.
void IndianaDataPool::showRedPoint() const {
    bool visible = GlobalFun::funcIsOpen(indiana::kFunction);
    bool red = false;
    if (!serverIndianaInfo) {
        visible = false;
    } else if (serverIndianaInfo->PddState == 4) {
        visible = false;
    } else if (serverIndianaInfo->PddState == 3) {
        red = true;
    }
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{indiana::kTopButton, visible});
    RedPoint::sendRedPoint(red, eUI::UI_IndianaMainUI);
}

void reqInitIndianaData() {
    SendGamePacket(pkt::CS_PddMain{}, awaits<pkt::SC_PddMain>);
}

void reqUpdateIndianaData() {
    SendGamePacket(pkt::CS_PddGetInfo{}, awaits<pkt::SC_PddGetInfo>);
}

void reqIndianaBuy(std::int64_t count, std::int64_t defineid) {
    SendGamePacket(pkt::CS_PddBuy{static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(defineid)},
                   awaits<pkt::SC_PddBuy>);
}

void reqIndianaBuyRecord() {
    SendGamePacket(pkt::CS_PddGetBuyData{}, awaits<pkt::SC_PddGetBuyData>);
}

void sendBuyMessage(const indiana::Good& good, std::int64_t count) {
    switch (indiana::checkBuy(good, count)) {
        case indiana::BuyCheck::SoldOut:
            GlobalFun::showErroTips("Vashtor，该道具已售罄");
            return;
        case indiana::BuyCheck::ShortOfCoupons:
            openWindow(eUI::UI_ShopGoldNotEnough);
            return;
        case indiana::BuyCheck::ShortOfCoins:
            GlobalFun::showErroTips("英雄, 您的银币不足!");
            return;
        case indiana::BuyCheck::NoPrice:
            engine::log::error("one-diamond draw: good {} has no price",
                               good.row != nullptr ? good.row->defineid : 0);
            return;
        case indiana::BuyCheck::Ok:
            // Ok implies a row, so no null test is needed here.
            reqIndianaBuy(count, good.row->defineid);
            return;
    }
}

namespace {

void onIndianaModuleLoad() {
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_PddMain& message) {
        IndianaDataPool& pool = IndianaDataPool::get();
        if (message.errorcode == 0) {
            pool.initServerData(message);
        } else {
            pool.clearServerData();
        }
        // Runs after both branches, so a failed reply updates the button and red point too.
        pool.showRedPoint();
    });
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_PddGetInfo& message) {
        if (message.errorcode == 0) {
            IndianaDataPool::get().updateData(message.AllGoods);
            EventManager::sendEvent(EVT::INDIANA_UPDATE_INFO);
        }
    });
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_PddBuy& message) {
        if (message.errorcode == 0) {
            // Reports the count from the reply, not the one that was requested.
            GlobalFun::showErroTips("Vashtor，恭喜成功购买" + std::to_string(message.RealBuyCount) + "份");
        } else {
            GlobalFun::showErroTips("Vashtor, 购买商品失败!");
        }
        // Sent after a failed purchase too, so the shown goods catch up with the server either
        // way.
        reqUpdateIndianaData();
    });
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_PddGetBuyData& message) {
        if (message.errorcode != 0) {
            return;
        }
        IndianaDataPool::get().updateBuyData(message.AllGoods);
        // Tests the filtered records, not the reply: if every entry was left out, the tip appears
        // instead of an empty window.
        if (IndianaDataPool::get().records().empty()) {
            GlobalFun::showErroTips("Vashtor, 暂无购买记录!");
            return;
        }
        openWindow(eUI::UI_IndianaRecordUI);
    });
    EnterMainCall::replace("reqInitIndianaData", [] { reqInitIndianaData(); });
    MainSceneExit::keepForReconnect("IndianaDataPool", [] { IndianaDataPool::get().reset(); });
}

HG_REGISTER_MODULE("app/ui/oneDiamondIndiana/IndianaDataPool", onIndianaModuleLoad);

}  // namespace

HG_REGISTER_POOL("IndianaDataPool", [] { IndianaDataPool::get().reset(); });

#pragma once

#include "game/msgs/MsgsFixture.h"

#include "app/public/StoreVipPacket.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "config/Config.h"

#include <nlohmann/json.hpp>

#include <string>

// A connected client in the main scene with the store and payment handlers loaded, on the desktop build.
class StoreTest : public MsgsTest {
  protected:
    void SetUp() override {
        Config::reset();
        MsgsTest::SetUp();
        chargeMsg::clearPending();
        SdkMgr::clearDesktopPayments();
        StoreUI::setIsZhaoJiang(false);
    }
    void TearDown() override {
        chargeMsg::clearPending();
        StoreUI::setIsZhaoJiang(false);
        MsgsTest::TearDown();
    }
    ShopMgr& shop() { return ShopMgr::get(); }

    // The last order text sent under the login id, as JSON (null when none was sent).
    nlohmann::json lastOrderText() {
        const auto sent =
            client_.lastSent<pkt::CS_PacketJsonMessage>(packetId(EScriptPacketType::EPacket_CS_Login));
        return sent ? nlohmann::json::parse(sent->jsonstr) : nlohmann::json();
    }
    static pkt::ChargeGoods goods(std::string product, std::uint32_t price = 6, std::uint8_t idmark = 0) {
        pkt::ChargeGoods one;
        one.goods = std::move(product);
        one.worth_money = price;
        one.cl_name = "钻石";
        one.first_desc = "desc";
        one.idmark = idmark;
        one.service = "ubind";
        one.display = 1;
        return one;
    }
    static pkt::SC_ApplyMkOrderReq answer(std::string order, std::vector<std::string> args = {"extra"}) {
        pkt::SC_ApplyMkOrderReq reply;
        reply.order = std::move(order);
        reply.serial = "S-1";
        reply.args = std::move(args);
        return reply;
    }
};

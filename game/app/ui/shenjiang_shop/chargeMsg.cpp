#include "app/ui/shenjiang_shop/chargeMsg.h"

#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"

#include "config/Config.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

void QueryGoods() {
    engine::log::debug("recharge goods list: not built yet");
}

void reCharge(const pkt::ChargeGoods* goods) {
    if (goods == nullptr) {
        engine::log::error("reCharge: data is null");
        return;
    }
    if (!isDesktop(Config::get().platform)) {
        engine::log::error("reCharge: the payment road of this platform is not built; goods {} not paid",
                           goods->goods);
        return;
    }
    const nlohmann::json order{
        {"channelId", 0}, {"device", 1}, {"event", "createOrder"}, {"goods", goods->goods}};
    pkt::CS_PacketJsonMessage msg;
    msg.jsonstr = order.dump();
    SendGamePacket(msg);
}

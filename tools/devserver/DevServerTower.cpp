// The devserver's layered tower: the all-layer record, entering a layer (one attempt), the layer detail,
// buying an attempt and giving a run up.

#include "devserver/DevServerTower.h"

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr std::uint8_t kLayers = 10;

pkt::SC_Sjzd_GetAllLayerInfo allLayers(const TowerRole& role) {
    pkt::SC_Sjzd_GetAllLayerInfo reply;
    for (const std::uint16_t stars : role.layerStars) {
        reply.info.push_back({stars});
    }
    reply.maxstar = role.maxstar;
    reply.maxlayer = role.maxlayer;
    reply.maxlevel = role.maxlevel;
    reply.freetimes = role.freetimes;
    reply.unfreetimes = role.unfreetimes;
    reply.awardindex = role.awardindex;
    reply.curlayer = role.curlayer;
    reply.secret = role.secret;
    return reply;
}

// The run's stages reached: those cleared and, last, the one to fight next.
pkt::SC_Sjzd_GetLayerDetailInfo detail(TowerRole& role, std::uint8_t layer) {
    pkt::SC_Sjzd_GetLayerDetailInfo reply;
    if (layer != 0 && layer == role.curlayer) {
        for (const std::uint16_t stars : role.runStars) {
            reply.info.push_back({stars});
        }
        reply.info.push_back({0});
        reply.score = role.score;
        reply.attrlist = role.attrlist;
        std::uint32_t sum = 0;
        for (const std::uint16_t stars : role.runStars) {
            sum += stars;
        }
        reply.sumstar = sum;
    }
    for (const std::uint16_t stars : role.everStars[layer]) {
        reply.everinfo.push_back({stars});
    }
    return reply;
}

}  // namespace

namespace tower {

TowerRole& roleOf(DevServer& server, const std::string& guid) {
    return server.featureState<TowerServerState>().roles[guid];
}

bool pushDiscount(DevServer& server, const std::string& rate) {
    return server.push(packetId(PktType::SC_Sjzd_ZheKou), pkt::SC_Sjzd_ZheKou{rate});
}

bool pushBoxState(DevServer& server, std::uint8_t count, std::uint8_t type, std::uint8_t id) {
    return server.push(packetId(PktType::SC_Sjzd_BoxAwardInfo), pkt::SC_Sjzd_BoxAwardInfo{count, type, id});
}

}  // namespace tower

void DevServer::registerTowerBuiltIns() {
    builtIn<pkt::CS_Sjzd_GetAllLayerInfo>(
        packetId(PktType::CS_Sjzd_GetAllLayerInfo), [this](Session& s, const pkt::CS_Sjzd_GetAllLayerInfo&) {
            const Character* role = roleOf(s);
            TowerRole none;
            const TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            send(s, packetId(PktType::SC_Sjzd_GetAllLayerInfo), allLayers(held));
        });
    builtIn<pkt::CS_Sjzd_EnterLayer>(
        packetId(PktType::CS_Sjzd_EnterLayer), [this](Session& s, const pkt::CS_Sjzd_EnterLayer& request) {
            const Character* role = roleOf(s);
            TowerRole none;
            TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            const std::uint8_t open = std::min<std::uint8_t>(held.awardindex + 1, kLayers);
            // A refused entry (closed layer, no attempt, a run already going) answers the layer as it is.
            if (role != nullptr && held.curlayer == 0 && request.layer >= 1 && request.layer <= open &&
                held.freetimes > 0) {
                held.freetimes -= 1;
                held.curlayer = request.layer;
                held.runStars.clear();
                held.score = 0;
                held.attrlist.clear();
            }
            send(s, packetId(PktType::SC_Sjzd_GetLayerDetailInfo), detail(held, request.layer));
        });
    builtIn<pkt::CS_Sjzd_GetLayerDetailInfo>(
        packetId(PktType::CS_Sjzd_GetLayerDetailInfo),
        [this](Session& s, const pkt::CS_Sjzd_GetLayerDetailInfo& request) {
            const Character* role = roleOf(s);
            TowerRole none;
            TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
            send(s, packetId(PktType::SC_Sjzd_GetLayerDetailInfo), detail(held, request.layer));
        });
    builtIn<pkt::CS_Sjzd_BuyCount>(packetId(PktType::CS_Sjzd_BuyCount), [this](Session& s,
                                                                               const pkt::CS_Sjzd_BuyCount&) {
        const Character* role = roleOf(s);
        TowerRole none;
        TowerRole& held = role != nullptr ? tower::roleOf(*this, role->guid) : none;
        if (role != nullptr) {
            held.freetimes += 1;
            held.unfreetimes += 1;
        }
        send(s, packetId(PktType::SC_Sjzd_BuyCount), pkt::SC_Sjzd_BuyCount{held.freetimes, held.unfreetimes});
    });
    builtIn<pkt::CS_Sjzd_GiveUp>(packetId(PktType::CS_Sjzd_GiveUp),
                                 [this](Session& s, const pkt::CS_Sjzd_GiveUp&) {
                                     if (const Character* role = roleOf(s)) {
                                         TowerRole& held = tower::roleOf(*this, role->guid);
                                         held.curlayer = 0;
                                         held.runStars.clear();
                                     }
                                 });
}

}  // namespace devserver

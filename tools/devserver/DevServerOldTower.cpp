// The devserver's old tower: the open reply, a floor battle (won with the stars at stake), the extreme
// challenge (won when an attempt is left and the position is reached) and the purchase of attempts.

#include "devserver/DevServerOldTower.h"

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr std::uint32_t kFloors = 48;
constexpr int kFreeAttempts = 3;

pkt::SC_OpenSjzd openReply(const OldTowerRole& role) {
    pkt::SC_OpenSjzd reply;
    reply.currlevel = role.currlevel;
    reply.totalstar = role.totalstar;
    reply.todaylevel = role.todaylevel;
    reply.todaystar = role.todaystar;
    reply.freetimes = 1;
    reply.unfreetimes = 1;
    reply.done = role.currlevel <= kFloors ? 1 : 0;
    reply.fanbei = 1;
    reply.resetmoney = 50;
    reply.jxtz = {{role.hadpos, role.hadatk, role.buyatk}};
    return reply;
}

}  // namespace

namespace oldtower {

OldTowerRole& roleState(DevServer& server, const std::string& guid) {
    return server.featureState<OldTowerServerState>().roles[guid];
}

bool pushOpen(DevServer& server, const std::string& guid) {
    return server.push(packetId(PktType::SC_OpenSjzd), openReply(roleState(server, guid)));
}

}  // namespace oldtower

void DevServer::registerOldTowerBuiltIns() {
    builtIn<pkt::CS_OpenSjzd>(packetId(PktType::CS_OpenSjzd), [this](Session& s, const pkt::CS_OpenSjzd&) {
        const Character* role = roleOf(s);
        if (role == nullptr) {
            return;
        }
        send(s, packetId(PktType::SC_OpenSjzd), openReply(oldtower::roleState(*this, role->guid)));
    });
    builtIn<pkt::CS_SjzdBattle>(packetId(PktType::CS_SjzdBattle),
                                [this](Session& s, const pkt::CS_SjzdBattle& request) {
                                    send(s, packetId(PktType::SC_SjzdBattleEnd), pkt::SC_SjzdBattleEnd{});
                                    const Character* role = roleOf(s);
                                    if (role == nullptr || request.id < 1 || request.id > 3) {
                                        return;
                                    }
                                    OldTowerRole& tower = oldtower::roleState(*this, role->guid);
                                    tower.totalstar += request.id;
                                    tower.todaystar = std::max(tower.todaystar, tower.totalstar);
                                    tower.todaylevel = std::max(tower.todaylevel, tower.currlevel);
                                    ++tower.currlevel;
                                    pkt::SC_SjzdSendBattWin win;
                                    win.curstar = tower.totalstar;
                                    win.maxstar = tower.todaystar;
                                    win.leftstar = tower.totalstar;
                                    win.curlevel = tower.currlevel;
                                    win.starnum = {static_cast<std::uint8_t>(request.id)};
                                    send(s, packetId(PktType::SC_SjzdSendBattWin), win);
                                });
    builtIn<pkt::CS_Sjzd_Jxtz>(
        packetId(PktType::CS_Sjzd_Jxtz), [this](Session& s, const pkt::CS_Sjzd_Jxtz& r) {
            const Character* role = roleOf(s);
            pkt::SC_Sjzd_JxtzRet reply{1, r.atkpos, 0};
            if (role != nullptr) {
                OldTowerRole& tower = oldtower::roleState(*this, role->guid);
                const bool attemptLeft = kFreeAttempts + tower.buyatk - tower.hadatk > 0;
                // Positions are reached one by one: the next after the highest won at most.
                if (attemptLeft && r.atkpos >= 1 && r.atkpos <= tower.hadpos + 1) {
                    ++tower.hadatk;
                    reply.err = 0;
                    reply.win = r.atkpos > tower.hadpos ? 2 : 1;
                    tower.hadpos = std::max(tower.hadpos, r.atkpos);
                }
            }
            send(s, packetId(PktType::SC_Sjzd_JxtzRet), reply);
        });
    builtIn<pkt::CS_Sjzd_JxtzBuyTimes>(
        packetId(PktType::CS_Sjzd_JxtzBuyTimes), [this](Session& s, const pkt::CS_Sjzd_JxtzBuyTimes&) {
            const Character* role = roleOf(s);
            pkt::SC_Sjzd_JxtzBuyTimesRet reply{1, 0};
            if (role != nullptr) {
                OldTowerRole& tower = oldtower::roleState(*this, role->guid);
                if (tower.buyatk < featureState<OldTowerServerState>().buyLimit) {
                    ++tower.buyatk;
                    reply.err = 0;
                }
                reply.buyatk = static_cast<std::uint8_t>(tower.buyatk);
            }
            send(s, packetId(PktType::SC_Sjzd_JxtzBuyTimesRet), reply);
        });
}

}  // namespace devserver

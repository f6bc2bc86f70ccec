// The devserver's team dungeon: base info, room creation and closing, and reward-time purchases.

#include "devserver/DevServerTeamDup.h"

#include "devserver/DevServer.h"

#include "app/public/PacketEnum.h"

#include <string>

namespace devserver {
namespace {

constexpr std::uint8_t kRefused = 1;

pkt::SC_TeamDupMain baseInfoOf(const Character& role, const TeamDupRole& held, std::uint8_t day) {
    pkt::SC_TeamDupMain info;
    info.score = held.score;
    info.day = day;
    info.dupid = held.dupid;
    info.rwtimes = held.rwtimes;
    info.buytimes = held.buytimes;
    if (!held.room.empty()) {
        pkt::TeamDupMemberInfo captain;
        captain.playerId = role.guid;
        captain.name = role.name;
        captain.level = static_cast<std::uint8_t>(role.level);
        captain.score = held.score;
        info.team.push_back(captain);
        info.choose.assign(7, 0);
    }
    return info;
}

}  // namespace

namespace teamdup {

TeamDupRole& roleState(DevServer& server, const std::string& guid) {
    return server.featureState<TeamDupServerState>().roles[guid];
}

bool pushInvitation(DevServer& server, const pkt::SC_TeamDupInviteSys& invitation) {
    return server.push(packetId(PktType::SC_TeamDupInviteSys), invitation);
}

}  // namespace teamdup

void DevServer::registerTeamDupBuiltIns() {
    builtIn<pkt::CS_TeamDupMain>(
        packetId(PktType::CS_TeamDupMain), [this](Session& s, const pkt::CS_TeamDupMain&) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                send(s, packetId(PktType::SC_TeamDupMain), pkt::SC_TeamDupMain{});
                return;
            }
            TeamDupServerState& state = featureState<TeamDupServerState>();
            send(s, packetId(PktType::SC_TeamDupMain), baseInfoOf(*role, state.roles[role->guid], state.day));
        });
    builtIn<pkt::CS_TeamDupCreateTeam>(packetId(PktType::CS_TeamDupCreateTeam),
                                       [this](Session& s, const pkt::CS_TeamDupCreateTeam& request) {
                                           const Character* role = roleOf(s);
                                           pkt::SC_TeamDupCreateTeam reply;
                                           if (role == nullptr || request.dupid == 0) {
                                               reply.errorcode = kRefused;
                                               send(s, packetId(PktType::SC_TeamDupCreateTeam), reply);
                                               return;
                                           }
                                           TeamDupServerState& state = featureState<TeamDupServerState>();
                                           TeamDupRole& held = state.roles[role->guid];
                                           if (held.createWait > 0) {
                                               reply.errorcode = kRefused;
                                               reply.endtime = held.createWait;
                                           } else {
                                               held.room = "room-" + std::to_string(state.nextRoom++);
                                               held.roomDupid = request.dupid;
                                               reply.guid = held.room;
                                           }
                                           send(s, packetId(PktType::SC_TeamDupCreateTeam), reply);
                                       });
    builtIn<pkt::CS_TeamDupCloseTeam>(
        packetId(PktType::CS_TeamDupCloseTeam), [this](Session& s, const pkt::CS_TeamDupCloseTeam& request) {
            const Character* role = roleOf(s);
            pkt::SC_TeamDupCloseTeam reply;
            TeamDupRole* held =
                role != nullptr ? &featureState<TeamDupServerState>().roles[role->guid] : nullptr;
            if (held == nullptr || held->room.empty() || held->room != request.guid) {
                reply.errorcode = kRefused;
            } else {
                held->room.clear();
                held->roomDupid = 0;
            }
            send(s, packetId(PktType::SC_TeamDupCloseTeam), reply);
        });
    builtIn<pkt::CS_TeamDupBuyTimes>(
        packetId(PktType::CS_TeamDupBuyTimes), [this](Session& s, const pkt::CS_TeamDupBuyTimes& request) {
            const Character* role = roleOf(s);
            pkt::SC_TeamDupBuyTimes reply;
            if (role == nullptr || request.buytimes == 0) {
                reply.errorcode = kRefused;
            } else {
                TeamDupRole& held = featureState<TeamDupServerState>().roles[role->guid];
                held.buytimes += request.buytimes;
                held.rwtimes += request.buytimes;
            }
            send(s, packetId(PktType::SC_TeamDupBuyTimes), reply);
        });
    builtIn<pkt::CS_TeamDupOnlineFriendList>(packetId(PktType::CS_TeamDupOnlineFriendList),
                                             [this](Session& s, const pkt::CS_TeamDupOnlineFriendList&) {
                                                 send(s, packetId(PktType::SC_TeamDupOnlineFriendList),
                                                      pkt::SC_TeamDupOnlineFriendList{});
                                             });
}

}  // namespace devserver

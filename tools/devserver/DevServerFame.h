#pragma once

// The devserver's hall of fame, chat barrage and online check: the six power and six level stands, each
// role's worships today, barrage face and the check's answers, and the two rankings. One instance per server
// (`featureState<FameServerState>()`), made with its sample players on first use; roles keyed by guid.

#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/enum/RewardEnums.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

class DevServer;
struct Character;

struct FameRole {
    std::uint32_t worships = 0;
    std::uint8_t barrageIcon = 1;
    // The check's answers this role sent, oldest first.
    std::vector<bool> checkAnswers;
};
HG_DEVSERVER_FIELDS(FameRole, worships, barrageIcon, checkAnswers);

struct FameServerState {
    // Worships a role may make a day, and what each one pays.
    std::uint32_t dailyWorships = 5;
    pkt::HallOfFameRewardItem worshipReward{RewardType::bind, 0, 2000};
    std::vector<pkt::HallOfFamePlayerInfo> powerStands;
    std::vector<pkt::HallOfFamePlayerInfo> levelStands;
    std::vector<pkt::SortData> powerRanking;
    std::vector<pkt::SortData> levelRanking;
    // The online check's answers: the request's `needcheck` and `whitelist`, the answer's `checkinit`.
    bool needCheck = false;
    bool whitelist = false;
    bool checkInit = false;
    RoleEntries<FameRole> roles;
};
HG_DEVSERVER_STATE(FameServerState, "FameServerState", roles);

namespace fame {

FameServerState& state(DevServer& server);
FameRole& roleOf(DevServer& server, const std::string& guid);
// The sample stand `place` (from 1) of a page, as the server first holds it.
pkt::HallOfFamePlayerInfo samplePlayer(std::size_t place, bool power);
// Puts the role on a stand of the power page and/or the level page (at the front, the sixth dropped).
void standRole(DevServer& server, const Character& role, bool power, bool level);
// `count` sample ranking rows of each list.
void setRankings(DevServer& server, std::size_t power, std::size_t level);
// A barrage text of another player (`ret` 0) or, with `ret` 1, the player's own, to the newest game
// connection.
bool pushBarrage(DevServer& server, const std::string& text, std::uint8_t icon, std::uint8_t ret = 0,
                 std::uint8_t err = 0);

}  // namespace fame
}  // namespace devserver

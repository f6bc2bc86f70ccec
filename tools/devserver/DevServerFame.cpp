// The devserver's hall of fame (stands, worship, leave message, the two rankings), chat barrage (echo and
// face) and online check (request and answer).

#include "devserver/DevServerFame.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerFriends.h"

#include "app/public/ChatPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/FriendPacket.h"
#include "app/public/HallOfFamePacket.h"
#include "app/public/OnlineCheckPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/SortType.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace devserver {
namespace {

// Size of each stand page: add() fills both pages with this many samples, and standRole() cuts a
// page back to it after putting a role in front.
constexpr std::size_t kStands = 6;
// Rows in each ranking when the server is made; setRankings() can put other numbers in their
// place.
constexpr std::size_t kSampleRanking = 60;

// The sample rankings' players: no role plays them, so the server keeps their cards itself.
constexpr std::string_view kSamplePrefix = "rank-";

// Builds one ranking row from its place, counted from 1, so that level and power both fall as the
// place grows. Place 1 gets level 99 and power 1990000, place 60 gets level 40 and power 1400000.
// The level is an unsigned 100 minus the place, so a place must not go above 100.
pkt::SortData sampleRow(std::size_t place, bool power) {
    pkt::SortData row;
    row.name = (power ? "战神" : "勇者") + std::to_string(place);
    // The id starts with kSamplePrefix, which the ranking handler looks for, and also names the
    // list, so place 5 by power and place 5 by level are two different players.
    row.playerid = std::string(kSamplePrefix) + (power ? "power-" : "level-") + std::to_string(place);
    // Every third row has no faction, so the client gets rows with and without one.
    row.faction = place % 3 == 0 ? "" : "天下会";
    // The colour runs from 1 to 7 and never reaches 0: place 6 gives 7, place 7 gives 1.
    row.color = static_cast<std::uint8_t>(1 + place % 7);
    row.level = static_cast<std::uint32_t>(100 - place);
    row.power = 2000000.0 - 10000.0 * static_cast<double>(place);
    row.value = power ? row.power : row.level;
    row.icon = 1;
    return row;
}

// Turns a ranking row into the card form that friends::addPlayer() keeps; the row's power becomes
// `battlevar`. Fields not set here stay value-initialised.
pkt::SuggistOne cardOf(const pkt::SortData& row) {
    pkt::SuggistOne card{};
    card.name = row.name;
    card.playerid = row.playerid;
    card.level = row.level;
    card.battlevar = row.power;
    card.faction = row.faction;
    card.color = row.color;
    card.icon = row.icon;
    card.avatarbox = row.avatarbox;
    return card;
}

// Builds a stand from a role. Guid, name, job and level come from the role; power and colour are
// fixed numbers, so a stand says nothing about the role's real strength.
pkt::HallOfFamePlayerInfo standFor(const Character& role) {
    pkt::HallOfFamePlayerInfo info;
    info.PlayerID = role.guid;
    info.Name = role.name;
    info.Job = std::to_string(role.job);
    info.Level = role.level;
    info.Power = 12345;
    info.Color = 3;
    return info;
}

// Finds a player's stand on one page, null when they have none there. The result points into the
// vector, so it must not be kept past an insert or resize such as the ones in standRole().
pkt::HallOfFamePlayerInfo* standOf(std::vector<pkt::HallOfFamePlayerInfo>& stands, const std::string& guid) {
    const auto found =
        std::find_if(stands.begin(), stands.end(),
                     [&guid](const pkt::HallOfFamePlayerInfo& info) { return info.PlayerID == guid; });
    return found == stands.end() ? nullptr : &*found;
}

}  // namespace

namespace fame {

// Place 1 gets level 89, power 2900000 and 10 worships; place 6 gets level 84, power 2400000 and
// 60 worships. The id names the page, so the same place on the two pages is two players, and a
// worship of one leaves the other page unchanged.
pkt::HallOfFamePlayerInfo samplePlayer(std::size_t place, bool power) {
    pkt::HallOfFamePlayerInfo info;
    info.PlayerID = (power ? "fame-power-" : "fame-level-") + std::to_string(place);
    info.Name = (power ? "名将" : "宿将") + std::to_string(place);
    info.Job = "1";
    info.Level = static_cast<std::uint32_t>(90 - place);
    info.Power = 3000000.0 - 100000.0 * static_cast<double>(place);
    info.BeWorshipedTime = static_cast<std::uint32_t>(10 * place);
    // Only place 1 has no message, so each full sample page shows stands with and without one.
    info.Message = place == 1 ? "" : "留言" + std::to_string(place);
    info.FactionName = "天下会";
    info.Icon = 1;
    info.Color = static_cast<std::uint32_t>(1 + place % 7);
    info.Model = place == 2 ? 0 : 22161;
    return info;
}

FameServerState& state(DevServer& server) {
    return server.featureState<FameServerState>();
}

// Goes by guid alone and needs no session, so a test can read or set a role's entry directly.
FameRole& roleOf(DevServer& server, const std::string& guid) {
    return state(server).roles[guid];
}

void standRole(DevServer& server, const Character& role, bool power, bool level) {
    FameServerState& held = state(server);
    // The pairs hold pointers to the held vectors, so the changes below reach the server's state
    // and not a copy. A role already on a page is skipped and keeps its place there, which keeps
    // guids unique on a page, as standOf() expects.
    for (auto [wanted, stands] : {std::pair{power, &held.powerStands}, std::pair{level, &held.levelStands}}) {
        if (!wanted || standOf(*stands, role.guid) != nullptr) {
            continue;
        }
        // On a full page the insert makes seven stands, and the resize then drops the last one.
        stands->insert(stands->begin(), standFor(role));
        if (stands->size() > kStands) {
            stands->resize(kStands);
        }
    }
}

// Replaces both lists completely; a count of 0 leaves that list empty. The counts are bound by the
// same upper limit as the places in sampleRow().
void setRankings(DevServer& server, std::size_t power, std::size_t level) {
    FameServerState& held = state(server);
    held.powerRanking.clear();
    held.levelRanking.clear();
    for (std::size_t place = 1; place <= power; ++place) {
        held.powerRanking.push_back(sampleRow(place, true));
    }
    for (std::size_t place = 1; place <= level; ++place) {
        held.levelRanking.push_back(sampleRow(place, false));
    }
}

bool pushBarrage(DevServer& server, const std::string& text, std::uint8_t icon, std::uint8_t ret,
                 std::uint8_t err) {
    // The packet's fields run error, ret, icon, text, which is not the order of this function's
    // parameters.
    return server.push(packetId(PktType::SC_ChatBarrage), pkt::SC_ChatBarrage{err, ret, icon, text});
}

}  // namespace fame

namespace {

class FameFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

// Fills the sample stands and rankings, then registers the handlers. Handlers fetch the state
// again on each request and capture only `this`, which stays valid because the feature object
// lives as long as the server.
void FameFeature::add() {
    FameServerState& held = featureState<FameServerState>();
    // The samples are appended, so the stands must be empty here. The state's HG_DEVSERVER_STATE
    // line names only `roles`, not the stands or rankings.
    for (std::size_t place = 1; place <= kStands; ++place) {
        held.powerStands.push_back(fame::samplePlayer(place, true));
        held.levelStands.push_back(fame::samplePlayer(place, false));
    }
    fame::setRankings(*this, kSampleRanking, kSampleRanking);

    // ---- hall of fame ----
    builtIn<pkt::C2S_GetHallOfFameData>(
        packetId(PktType::C2S_GetHallOfFameData), [this](Session& s, const pkt::C2S_GetHallOfFameData&) {
            // Null when the session has no role; the pages are still sent then, with a worship
            // count of 0.
            const Character* role = roleOf(s);
            FameServerState& fame = featureState<FameServerState>();
            pkt::S2C_GetHallOfFameData reply;
            reply.AutoSend = false;
            reply.WorshipTime = role != nullptr ? fame.roles[role->guid].worships : 0;
            reply.PowerList = fame.powerStands;
            reply.LevelList = fame.levelStands;
            send(s, packetId(PktType::S2C_GetHallOfFameData), reply);
        });
    builtIn<pkt::C2S_HallOfFameWorship>(
        packetId(PktType::C2S_HallOfFameWorship),
        [this](Session& s, const pkt::C2S_HallOfFameWorship& request) {
            const Character* role = roleOf(s);
            FameServerState& fame = featureState<FameServerState>();
            pkt::S2C_HallOfFameWorship reply;
            reply.TargetID = request.TargetID;
            // The target is looked up on both pages, since standRole() can put one role on both.
            pkt::HallOfFamePlayerInfo* power = standOf(fame.powerStands, request.TargetID);
            pkt::HallOfFamePlayerInfo* level = standOf(fame.levelStands, request.TargetID);
            FameRole* worshipper = role != nullptr ? &fame.roles[role->guid] : nullptr;
            // Three things must hold: the sender has a role, the target is on at least one page,
            // and the sender has worships left. With dailyWorships at 5, counts 0 to 4 pass and a
            // count of 5 is refused. The null test must come first, as the last test reads through
            // the pointer.
            reply.Sucess = worshipper != nullptr && (power != nullptr || level != nullptr) &&
                           worshipper->worships < fame.dailyWorships;
            if (reply.Sucess) {
                worshipper->worships += 1;
                // A player on both pages must show the same total on each, so the higher of the
                // two counts is taken and both get that plus one. Counts of 30 and 12 both become
                // 31; a player on one page simply goes up by one.
                std::uint32_t count = 0;
                for (const pkt::HallOfFamePlayerInfo* record : {power, level}) {
                    if (record != nullptr) {
                        count = std::max(count, record->BeWorshipedTime);
                    }
                }
                for (pkt::HallOfFamePlayerInfo* record : {power, level}) {
                    if (record != nullptr) {
                        record->BeWorshipedTime = count + 1;
                    }
                }
                reply.Reward.push_back(fame.worshipReward);
                if (RoleState* owned = roleState(s)) {
                    const pkt::HallOfFameRewardItem& given = fame.worshipReward;
                    // The pay goes through the reward list alone; stamina spent and the separate
                    // coin amount are both 0.
                    grant(s, *owned, 0, {DungeonReward{given.RewardType, given.DefineID, given.Count}}, 0);
                }
            }
            send(s, packetId(PktType::S2C_HallOfFameWorship), reply);
        });
    builtIn<pkt::C2S_HallOfFameLeaveMessage>(
        packetId(PktType::C2S_HallOfFameLeaveMessage),
        [this](Session& s, const pkt::C2S_HallOfFameLeaveMessage& request) {
            const Character* role = roleOf(s);
            FameServerState& fame = featureState<FameServerState>();
            pkt::S2C_HallOfFameLeaveMessage reply;
            reply.Message = request.Message;
            // Only a player on a stand has a bubble to write in.
            for (auto* stands : {&fame.powerStands, &fame.levelStands}) {
                // Both pages are tried, so a role standing on both has its message changed on
                // both. One match is enough for success; without a match the reply still repeats
                // the text, with no success set.
                if (pkt::HallOfFamePlayerInfo* mine =
                        role != nullptr ? standOf(*stands, role->guid) : nullptr) {
                    mine->Message = request.Message;
                    reply.Sucess = true;
                }
            }
            send(s, packetId(PktType::S2C_HallOfFameLeaveMessage), reply);
        });
    for (const std::pair<SortType, bool>& list :
         {std::pair{SortType::Level, false}, std::pair{SortType::BattleVar, true}}) {
        // Copied out so that the handler captures a plain value; `list` refers to a temporary that
        // is gone once the loop ends.
        const bool power = list.second;
        answerSortData(toIndex(list.first), [this, power](Session& s, const pkt::CS_GetSortData& request) {
            FameServerState& fame = featureState<FameServerState>();
            pkt::SC_GetSortData reply;
            reply.index = request.index;
            reply.sortlist = power ? fame.powerRanking : fame.levelRanking;
            // A ranked player's card, asked for from the ranking, shows what the ranking shows of them.
            for (const pkt::SortData& row : reply.sortlist) {
                // Rows without the prefix are left alone, so a stored card is not overwritten for
                // other players. The cards go into the friends feature's known players, so after
                // the first ranking request these samples can also be suggested, befriended and
                // mailed.
                if (row.playerid.starts_with(kSamplePrefix)) {
                    friends::addPlayer(*this, cardOf(row));
                }
            }
            send(s, packetId(PktType::SC_GetSortData), reply);
        });
    }

    // ---- chat barrage ----
    builtIn<pkt::CS_ChatBarrage>(
        packetId(PktType::CS_ChatBarrage), [this](Session& s, const pkt::CS_ChatBarrage& request) {
            const Character* role = roleOf(s);
            // A sender without a role gets face 1, the same as FameRole's default.
            const std::uint8_t icon =
                role != nullptr ? featureState<FameServerState>().roles[role->guid].barrageIcon : 1;
            // The text goes to each game session that has a role, the sender's included. The
            // sender's copy carries ret 1 and the others 0, which is how a client tells its own
            // text.
            for (Session* other : sessions(Side::Game)) {
                if (other != nullptr && roleOf(*other) != nullptr) {
                    const std::uint8_t own = other == &s ? 1 : 0;
                    send(*other, packetId(PktType::SC_ChatBarrage),
                         pkt::SC_ChatBarrage{0, own, icon, request.msg});
                }
            }
        });
    builtIn<pkt::CS_ChatBarrageSetIcon>(
        packetId(PktType::CS_ChatBarrageSetIcon),
        [this](Session& s, const pkt::CS_ChatBarrageSetIcon& request) {
            const Character* role = roleOf(s);
            // Without a role there is nothing to store, so the request's own value goes back
            // unchanged.
            std::uint8_t kept = request.icon;
            if (role != nullptr) {
                FameRole& fame = featureState<FameServerState>().roles[role->guid];
                // A face outside 1 to 34 is not stored, and the reply then names the one still
                // held: with 3 held, a request for 40 is answered with 3.
                if (request.icon >= 1 && request.icon <= 34) {
                    fame.barrageIcon = request.icon;
                }
                kept = fame.barrageIcon;
            }
            send(s, packetId(PktType::SC_ChatBarrageSetIcon), pkt::SC_ChatBarrageSetIcon{kept});
        });

    // ---- online check ----
    builtIn<pkt::CS_OnlineCheckRequest>(
        packetId(PktType::CS_OnlineCheckRequest), [this](Session& s, const pkt::CS_OnlineCheckRequest&) {
            // The two flags are sent just as the state holds them, so a test decides through
            // fame::state() whether the client is asked to check.
            const FameServerState& fame = featureState<FameServerState>();
            send(s, packetId(PktType::SC_OnlineCheckRequestRet),
                 pkt::SC_OnlineCheckRequestRet{fame.needCheck, fame.whitelist});
        });
    builtIn<pkt::CS_OnlineCheckAnswer>(
        packetId(PktType::CS_OnlineCheckAnswer),
        [this](Session& s, const pkt::CS_OnlineCheckAnswer& request) {
            FameServerState& fame = featureState<FameServerState>();
            if (const Character* role = roleOf(s)) {
                // Answers are added in order of arrival and not judged; the reply depends on
                // `checkInit` alone, whatever the client sent.
                fame.roles[role->guid].checkAnswers.push_back(request.checkpass);
            }
            send(s, packetId(PktType::SC_OnlineCheckAnswerRet), pkt::SC_OnlineCheckAnswerRet{fame.checkInit});
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Fame, devserver::FameFeature);

// The devserver's challenge-dungeon rankings (team dungeon, tower, ruins), answered by sort type.

#include "devserver/DevServerChallengeRanks.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerRuins.h"

#include "app/public/PacketEnum.h"

#include <algorithm>
#include <string>
#include <utility>

namespace devserver {
namespace {

// Sets the length of a sample list and also its top score, as values are counted down from it.
constexpr int kSampleRivals = 5;

}  // namespace

namespace ranks {

ChallengeRanksState& state(DevServer& server) {
    return server.featureState<ChallengeRanksState>();
}

// Replaces the whole earlier list. An empty list counts as set too and is answered empty, because
// the answer goes by the presence of the key.
void setList(DevServer& server, SortType type, std::vector<pkt::SortData> list) {
    state(server).lists[toIndex(type)] = std::move(list);
}

// The numbers fall with the place, so the list is already in ranking order: place 1 has level 59,
// power 1000000 and value 5000, place 5 has level 55, power 200000 and value 1000. The type is
// part of the player id, so the rivals of two rankings never share one.
std::vector<pkt::SortData> sampleList(SortType type) {
    std::vector<pkt::SortData> list;
    for (int place = 1; place <= kSampleRivals; ++place) {
        pkt::SortData entry;
        entry.playerid = "rival-" + std::to_string(toIndex(type)) + "-" + std::to_string(place);
        entry.name = "对手" + std::to_string(place);
        entry.color = static_cast<std::uint8_t>(1 + place % 7);
        entry.level = static_cast<std::uint32_t>(60 - place);
        entry.icon = 1;
        entry.power = 1000000.0 / place;
        entry.value = 1000.0 * (kSampleRivals + 1 - place);
        entry.paramnum1 = static_cast<std::uint32_t>(kSampleRivals + 1 - place);
        entry.paramnum2 = 3;
        list.push_back(entry);
    }
    return list;
}

}  // namespace ranks

namespace {

class ChallengeRanksFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void ChallengeRanksFeature::add() {
    for (SortType type : {SortType::TeamDupScore, SortType::SJZD, SortType::VoidBattleField}) {
        // `type` is captured by value, since the loop variable is gone when a request arrives.
        answerSortData(toIndex(type), [this, type](Session& s, const pkt::CS_GetSortData& request) {
            pkt::SC_GetSortData reply;
            reply.index = request.index;
            const auto& lists = ranks::state(*this).lists;
            if (const auto set = lists.find(request.index); set != lists.end()) {
                reply.sortlist = set->second;
            } else if (type == SortType::VoidBattleField) {
                // Rows are built anew for each request, so a new highest score shows at once. The
                // key of the role map serves as both id and name.
                for (const auto& entry : std::as_const(ruins::state(*this).roles)) {
                    pkt::SortData row;
                    row.playerid = entry.first;
                    row.name = entry.first;
                    row.value = entry.second.state.HighestScore;
                    reply.sortlist.push_back(row);
                }
                // Highest score first; equal scores keep the order in which the roles were read.
                std::stable_sort(
                    reply.sortlist.begin(), reply.sortlist.end(),
                    [](const pkt::SortData& a, const pkt::SortData& b) { return a.value > b.value; });
            } else {
                reply.sortlist = ranks::sampleList(type);
            }
            send(s, packetId(PktType::SC_GetSortData), reply);
        });
    }
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(ChallengeRanks, devserver::ChallengeRanksFeature);

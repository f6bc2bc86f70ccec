/*
 * Answers the sea ship's requests from a set kept per role, with the opening count, the switch and
 * the rewards read from one fixture. An opening spends an item and lays out hidden entries; each
 * accepted pick then uncovers the first hidden entry under the chosen chest. Multiplier cards add
 * to a pending sum, which the next ordinary reward takes. A set stays laid out, even with its
 * entries all shown, until the role gives it up, and only then can another be opened.
 */
#include "devserver/DevServerSeaShip.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/SeaShipChestPacket.h"
#include "app/public/SeaShipPackets.h"
#include "app/ui/SeaShip/SeaShipTables.h"

#include "engine/base/Log.h"

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Serves both as the `flags` of a laid-out set and as the success code of the open reply.
constexpr std::uint32_t kShipLaidOut = 1;
constexpr std::uint32_t kShipNoItem = 2;

// `flags` 0 means that nothing is laid out. `xrate` is the multiplier still waiting for a reward,
// and `items` outlives the set.
struct ShipSet {
    std::uint32_t flags = 0;
    std::uint32_t xrate = 0;
    std::vector<pkt::SeaShipItem> tab;
    std::uint32_t items = 0;
};
HG_DEVSERVER_FIELDS(ShipSet, flags, xrate, tab, items);

struct ShipState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::map<std::string, ShipSet> sets;
};
HG_DEVSERVER_STATE(ShipState, "ShipState", sets);

ShipState& shipState(DevServer& server) {
    ShipState& state = server.featureState<ShipState>();
    if (!state.loaded) {
        // Set before the read, so a missing file is tried and logged once. The fixture then stays
        // an empty object, on which value() gives the defaults; on an array or a number it would
        // throw.
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/seaship.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the sea ship has no fixture {}/seaship.json",
                               server.fixturesFolder());
        }
    }
    return state;
}

ShipSet& shipOf(DevServer& server, const Character& role) {
    ShipState& state = shipState(server);
    const auto [found, made] = state.sets.try_emplace(role.guid);
    // Only a new entry takes the fixture's count; doing this on every call would give back spent
    // items.
    if (made) {
        found->second.items = state.fixture.value("items", 1u);
    }
    return found->second;
}

class SeaShipFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void SeaShipFeature::add() {
    builtIn<pkt::CS_SeaShipOpenSwitch>(
        packetId(PktType::CS_SeaShipOpenSwitch), [this](Session& s, const pkt::CS_SeaShipOpenSwitch&) {
            const bool open = shipState(*this).fixture.value("open", true);
            send(s, packetId(PktType::SC_SeaShipOpenSwitch), pkt::SC_SeaShipOpenSwitch{open});
        });
    builtIn<pkt::CS_SeaShipQueryInfo>(packetId(PktType::CS_SeaShipQueryInfo),
                                      [this](Session& s, const pkt::CS_SeaShipQueryInfo&) {
                                          pkt::SC_SeaShipQueryInfo record{};
                                          if (const Character* role = roleOf(s)) {
                                              const ShipSet& set = shipOf(*this, *role);
                                              record.flags = set.flags;
                                              record.xrate = set.xrate;
                                              record.tab = set.tab;
                                          } else {
                                              record.errorcode = 1;
                                          }
                                          send(s, packetId(PktType::SC_SeaShipQueryInfo), record);
                                      });
    builtIn<pkt::CS_SeaShipOpen>(packetId(PktType::CS_SeaShipOpen), [this](Session& s,
                                                                           const pkt::CS_SeaShipOpen&) {
        const Character* role = roleOf(s);
        if (role == nullptr) {
            return;
        }
        ShipSet& set = shipOf(*this, *role);
        // Checked before anything changes, so a second open neither spends an item nor reshuffles
        // chests already picked.
        if (set.flags != 0 || set.items == 0) {
            send(s, packetId(PktType::SC_SeaShipOpen), pkt::SC_SeaShipOpen{set.items == 0 ? kShipNoItem : 0});
            return;
        }
        --set.items;
        set.flags = kShipLaidOut;
        set.xrate = 0;
        set.tab.clear();
        for (const nlohmann::json& reward :
             shipState(*this).fixture.value("rewards", nlohmann::json::array())) {
            set.tab.push_back(
                {0, {reward.value("type", 4u), reward.value("id", 0u), reward.value("count", 1u)}, 0});
        }
        send(s, packetId(PktType::SC_SeaShipOpen), pkt::SC_SeaShipOpen{kShipLaidOut});
    });
    builtIn<pkt::CS_SeaShipGiveup>(
        packetId(PktType::CS_SeaShipGiveup), [this](Session& s, const pkt::CS_SeaShipGiveup&) {
            const Character* role = roleOf(s);
            const bool given = role != nullptr && shipOf(*this, *role).flags != 0;
            if (given) {
                // The new set is built before the assignment, so the remaining items are read from
                // the old one and carried over.
                shipOf(*this, *role) = ShipSet{0, 0, {}, shipOf(*this, *role).items};
            }
            send(s, packetId(PktType::SC_SeaShipGiveup), pkt::SC_SeaShipGiveup{given});
        });
    builtIn<pkt::CS_SeaShipSelectBox>(
        packetId(PktType::CS_SeaShipSelectBox), [this](Session& s, const pkt::CS_SeaShipSelectBox& pick) {
            const Character* role = roleOf(s);
            pkt::SC_SeaShipSelectBox reply{};
            reply.sel_idx = pick.sel_idx;
            if (role == nullptr) {
                reply.errorcode = 1;
                send(s, packetId(PktType::SC_SeaShipSelectBox), reply);
                return;
            }
            ShipSet& set = shipOf(*this, *role);
            // A chest number runs from 1 to 10. Zero must be refused because `sel_pos` 0 marks an
            // entry as still hidden.
            bool chestUsed = pick.sel_idx < 1 || pick.sel_idx > 10;
            // The table's size stands for "none hidden"; the loop replaces it once, with the
            // lowest hidden index.
            std::size_t hidden = set.tab.size();
            for (std::size_t i = 0; i < set.tab.size(); ++i) {
                chestUsed = chestUsed || set.tab[i].sel_pos == pick.sel_idx;
                if (set.tab[i].sel_pos == 0 && hidden == set.tab.size()) {
                    hidden = i;
                }
            }
            if (set.flags == 0 || chestUsed || hidden == set.tab.size()) {
                send(s, packetId(PktType::SC_SeaShipSelectBox), reply);
                return;
            }
            pkt::SeaShipItem& entry = set.tab[hidden];
            entry.sel_pos = pick.sel_idx;
            const std::uint32_t card =
                static_cast<std::uint32_t>(SeaShipRules::cardValue(entry.reward.defineid));
            // Cards worth 2 and 3 bring the pending sum to 5; the next entry that is no card is
            // stored and answered with 5, and the sum returns to 0.
            if (card != 0) {
                set.xrate += card;
            } else if (set.xrate > 0) {
                entry.xrate = set.xrate;
                reply.xrate = set.xrate;
                set.xrate = 0;
            }
            reply.ret = true;
            // The reply counts entries from 1, so index 0 goes out as 1.
            reply.tab_idx = static_cast<std::uint32_t>(hidden) + 1;
            send(s, packetId(PktType::SC_SeaShipSelectBox), reply);
        });
}

namespace seaShip {

void setItems(DevServer& server, std::uint32_t items) {
    ShipState& state = shipState(server);
    // The fixture is changed too, so a role whose set is made later starts with the same count.
    state.fixture["items"] = items;
    for (auto& [guid, set] : state.sets) {
        set.items = items;
    }
}

}  // namespace seaShip
}  // namespace devserver

HG_DEVSERVER_FEATURE(SeaShip, devserver::SeaShipFeature);

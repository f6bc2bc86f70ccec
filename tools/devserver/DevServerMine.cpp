/*
 * Plays two digging boards for each role, the mine and a cave entered from it, out of one JSON
 * fixture and a purchase price table. A handler finds the role's stored MineRole, passes the right
 * board to a shared helper for digging, taking or buying, and sends the reply the helper built.
 * The helpers are templates over the reply type, so both boards follow the same rules. Cave moves
 * also depend on `caveState`, which entering, leaving and giving up change. The price table is
 * loaded in start(), and purchases are refused while its bands are empty.
 */
#include "devserver/DevServerMine.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/MysteryMinePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/SortType.h"
#include "app/ui/kuangdong/KuangDongMap.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {
namespace {

constexpr std::uint32_t kMineRefused = 1;
// Answers a valid entry request from a role already on the fixture's `topLayer`, so it differs
// from a plain refusal.
constexpr std::uint32_t kMineTop = 2;
constexpr std::uint32_t kCaveInside = 1;
// Set by giving up the cave. No handler below moves a role out of this state, while a normal exit
// puts it back to 0.
constexpr std::uint32_t kCaveBarred = 2;
constexpr std::uint8_t kBuyDigs = 1;
constexpr std::uint8_t kBuyAttacks = 2;

// One band of the count price table: the counts bought after a purchase from `min` to `max` cost `price`
// diamonds each.
struct MineBand {
    std::uint32_t min = 0;
    std::uint32_t max = 0;
    std::uint32_t price = 0;
};
// The bands of one kind of count in table order; the last band's `max` is the day's cap.
using MineBands = std::vector<MineBand>;

// Any other letter, '.' included, gives rock. The kind alone does not say whether a cell is open;
// the caller sets that.
std::uint8_t mineKindOf(char letter) {
    switch (letter) {
        case 'M':
            return SMMineType::Formation;
        case 'S':
            return SMMineType::SilverBox;
        case 'G':
            return SMMineType::GoldBox;
        case 'E':
            return SMMineType::Entry;
        case 'L':
            return SMMineType::LiuliEntry;
        case 'X':
            return SMMineType::LiuliExit;
        default:
            return SMMineType::BaseRock;
    }
}

// One map: what shows and what each rock covers.
struct MineMapState {
    // Position p sits at index p - 1. Empty for a cave until it is entered.
    std::vector<pkt::SC_Gezi> cells;
    // Keyed by the same 1-based position that requests carry. A rock that covers nothing has no
    // entry.
    std::map<int, pkt::SC_Gezi> hidden;
    // Counts left to spend. The two `Bought` fields below add up purchases and decide the price of
    // the next one. All four live beside the cells, so replacing a whole map resets them too.
    std::uint32_t digs = 0;
    std::uint32_t attacks = 0;
    std::uint32_t diggBought = 0;
    std::uint32_t attackBought = 0;
};
HG_DEVSERVER_FIELDS(MineMapState, cells, hidden, digs, attacks, diggBought, attackBought);

// Builds the board only; the counts stay 0 until the caller sets them.
MineMapState mineMapOf(const nlohmann::json& fixture) {
    MineMapState map;
    for (char letter : fixture.value("cells", std::string())) {
        // Spaces may split the string into readable rows and take no position.
        if (letter == ' ') {
            continue;
        }
        const bool floor = letter == '.';
        // Floor is rock whose state is already 1, so it can be neither dug nor taken.
        map.cells.push_back({mineKindOf(letter), 1, static_cast<std::uint8_t>(floor ? 1 : 0)});
    }
    if (map.cells.size() != static_cast<std::size_t>(KuangDongMap::kCells)) {
        engine::log::error("devserver: a mine map of {} cells; 36 expected", map.cells.size());
        // Pads with standing rock or cuts the tail, so later code can rely on a full board: a
        // string of 30 letters gains 6 rocks, one of 40 loses its last 4.
        map.cells.resize(KuangDongMap::kCells, {SMMineType::BaseRock, 1, 0});
    }
    const nlohmann::json hidden = fixture.value("hidden", nlohmann::json::object());
    for (const auto& [pos, letter] : hidden.items()) {
        const std::string text = letter.is_string() ? letter.get<std::string>() : std::string();
        // Keys must be numbers, since std::stoi throws on other text. An empty or non-string value
        // falls back to 'R', plain rock.
        map.hidden[std::stoi(pos)] = {mineKindOf(text.empty() ? 'R' : text.front()), 1, 0};
    }
    return map;
}

// Fields left out of an entry become 0, and an empty list gives no rewards.
std::vector<pkt::OneReward> mineRewards(const nlohmann::json& list) {
    std::vector<pkt::OneReward> rewards;
    for (const nlohmann::json& entry : list) {
        rewards.push_back(
            {entry.value("RewardType", 0u), entry.value("defineid", 0u), entry.value("count", 0u)});
    }
    return rewards;
}

struct MineRole {
    std::uint32_t layer = 1;
    MineMapState mine;
    MineMapState cave;
    // 0 outside the cave, otherwise kCaveInside or kCaveBarred. It is also sent to the client in
    // the mine's state.
    std::uint32_t caveState = 0;
};
HG_DEVSERVER_FIELDS(MineRole, layer, mine, cave, caveState);

struct MineState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    RoleEntries<MineRole> roles;
};
// Names the roles alone; the fixture is read from its file on first use.
HG_DEVSERVER_STATE(MineState, "MineState", roles);

MineMapState mineLayer(const nlohmann::json& fixture, std::uint32_t layer) {
    const nlohmann::json layers = fixture.value("layers", nlohmann::json::array());
    if (layers.empty()) {
        // Without layers the board is built from an empty object, which logs the wrong cell count
        // and gives all rock.
        return mineMapOf(nlohmann::json::object());
    }
    // Layers count from 1 and repeat when the fixture has fewer maps than layers: with three maps,
    // layer 3 uses index 2 and layer 4 uses index 0 again.
    return mineMapOf(layers[(layer - 1) % layers.size()]);
}

MineRole* mineRoleOf(DevServer& server, const Character* character) {
    if (character == nullptr) {
        return nullptr;
    }
    MineState& state = server.featureState<MineState>();
    if (!state.loaded) {
        // Set before the read, so a missing file is reported once and the defaults below serve
        // from then on.
        state.loaded = true;
        if (const auto file = readJsonFile(server.fixturesFolder() + "/mine.json");
            file && file->is_object()) {
            state.fixture = *file;
        } else {
            engine::log::error("devserver: the mine has no fixture {}/mine.json", server.fixturesFolder());
        }
    }
    auto found = state.roles.find(character->guid);
    if (found == state.roles.end()) {
        MineRole role;
        role.layer = state.fixture.value("layer", 1u);
        role.mine = mineLayer(state.fixture, role.layer);
        // Must follow mineLayer, which returns a map with zero counts. The cave keeps its empty
        // default until it is entered.
        role.mine.digs = state.fixture.value("digs", 10u);
        role.mine.attacks = state.fixture.value("attacks", 10u);
        found = state.roles.emplace(character->guid, std::move(role)).first;
    }
    // Points at the stored entry, so handlers change the role's progress in place.
    return &found->second;
}

pkt::SC_SMMine mineState(const MineState& state, const MineRole& role) {
    const nlohmann::json& f = state.fixture;
    // Filled by position, so the order here must match the packet's fields. The cave's state
    // travels along with the mine's own values.
    return {f.value("closed", 0u),  role.mine.digs,    f.value("diggSec", 0u),
            role.mine.diggBought,   role.mine.attacks, f.value("attackSec", 0u),
            role.mine.attackBought, role.layer,        role.mine.cells,
            role.caveState};
}

pkt::SC_LiuliEnter caveState(const MineState& state, const MineRole& role, std::uint32_t code) {
    const nlohmann::json& f = state.fixture;
    // `code` comes first, and the board and counts follow even in a refusal. `layer` is the mine's
    // layer, as the cave has none of its own.
    return {code,
            role.cave.digs,
            f.value("diggSec", 0u),
            role.cave.diggBought,
            role.cave.attacks,
            f.value("attackSec", 0u),
            role.cave.attackBought,
            role.layer,
            role.cave.cells};
}

// The cell at pos when it is of that kind, still standing and not locked by a monster; else null.
pkt::SC_Gezi* mineTarget(MineMapState& map, int pos, std::uint8_t kind) {
    // A cave never entered has no cells yet.
    if (pos < 1 || static_cast<std::size_t>(pos) > map.cells.size() || pos > KuangDongMap::kCells) {
        // Null covers a position off the board as well as a cell that cannot be used, so callers
        // have a single refusal to handle.
        return nullptr;
    }
    pkt::SC_Gezi& cell = map.cells[static_cast<std::size_t>(pos - 1)];
    // A state other than 0 means the cell was already opened or taken, which stops a second take
    // of the same box or monster.
    if (cell.GeziType != kind || cell.GeziState != 0 || KuangDongMap::isLocked(map.cells, pos)) {
        return nullptr;
    }
    return &cell;
}

// A dig: the rock shows what it covered, or floor.
template <class Reply>
Reply mineDig(MineMapState& map, int pos) {
    pkt::SC_Gezi* cell = mineTarget(map, pos, SMMineType::BaseRock);
    // Tested before anything changes, so a refused dig costs no count.
    if (cell == nullptr || map.digs == 0) {
        return {kMineRefused, static_cast<std::uint8_t>(pos), {}};
    }
    --map.digs;
    // Position 7 with a hidden 'S' turns into a standing silver box that can then be opened; with
    // no entry for 7 it turns into floor.
    const auto covered = map.hidden.find(pos);
    *cell = covered != map.hidden.end() ? covered->second : pkt::SC_Gezi{SMMineType::BaseRock, 1, 1};
    return {0, static_cast<std::uint8_t>(pos), *cell};
}

// A box opened or a monster beaten: the cell turns to floor.
template <class Reply>
Reply mineTake(MineMapState& map, int pos, bool fight) {
    pkt::SC_Gezi* cell = mineTarget(map, pos, fight ? SMMineType::Formation : SMMineType::SilverBox);
    // One request serves both kinds of box, so gold is tried when no silver box stands there.
    if (!fight && cell == nullptr) {
        cell = mineTarget(map, pos, SMMineType::GoldBox);
    }
    // Only fights need and spend an attack; opening a box is free of both counts.
    if (cell == nullptr || (fight && map.attacks == 0)) {
        return Reply{kMineRefused, static_cast<std::uint8_t>(pos), {}};
    }
    if (fight) {
        --map.attacks;
    }
    // The kind stays and only the state changes, so the client still learns from the reply what
    // was taken.
    cell->GeziState = 1;
    return Reply{0, static_cast<std::uint8_t>(pos), *cell};
}

// The price of `count` more when `bought` were bought: every count at the band the total falls in; nothing
// when the total is past the last band.
std::optional<double> minePrice(const MineBands& bands, std::uint32_t bought, std::uint32_t count) {
    // Summed in 64 bits, so a huge `count` cannot wrap round into a cheap band.
    const std::uint64_t total = std::uint64_t{bought} + count;
    for (const MineBand& band : bands) {
        // With bands 1 to 5 at 10 and 6 to 10 at 20, buying 3 after 4 gives a total of 7 and costs
        // 3 * 20 = 60. A total of 11 fits no band and has no price. The product is taken as a
        // double, so it does not wrap either.
        if (band.min <= total && total <= band.max) {
            return static_cast<double>(band.price) * count;
        }
    }
    return std::nullopt;
}

// Reads one pair of columns from each row. A row with `min` 1, `max` 5 and a first cost entry
// whose `Count` is 20 becomes {1, 5, 20}. A row without the range becomes 0 to 0, which no
// purchase reaches, because a total is at least 1.
MineBands mineBands(const nlohmann::json& rows, const char* band, const char* cost) {
    MineBands bands;
    for (const auto& [key, row] : rows.items()) {
        const nlohmann::json range = row.value(band, nlohmann::json::object());
        const nlohmann::json costs = row.value(cost, nlohmann::json::array());
        bands.push_back({range.value("min", 0u), range.value("max", 0u),
                         costs.empty() ? 0u : costs.front().value("Count", 0u)});
    }
    // Items come in key order, and JSON keys are text, so "10" would stand before "2"; sorting by
    // `min` puts the bands in number order.
    std::sort(bands.begin(), bands.end(), [](const MineBand& a, const MineBand& b) { return a.min < b.min; });
    return bands;
}
template <class Refresh>
Refresh mineRefresh(const MineState& state, const MineMapState& map) {
    // The remaining counts come from the given board, while the seconds are fixture values shared
    // by mine and cave.
    return {map.digs, state.fixture.value("diggSec", 0u), map.attacks, state.fixture.value("attackSec", 0u)};
}

class MineFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;
    void addCave();

  private:
    // Counts bought in diamonds, refused past the day's cap or without the diamonds.
    template <class Reply>
    Reply buy(Session& s, MineMapState& map, std::uint8_t buyType, std::uint32_t count, bool cave);

    // Digs and attacks of the mine, then of the cave.
    MineBands digBands_;
    MineBands attackBands_;
    MineBands caveDigBands_;
    MineBands caveAttackBands_;
};

// Fills all four band lists from one table. Returns false when the table is missing, not an object
// or empty.
bool MineFeature::start() {
    const auto rows = readJsonFile(dataFolder() + "/mysteriousmineGoumai.json");
    if (!rows || !rows->is_object() || rows->empty()) {
        engine::log::error("devserver: the mine's purchases need {}/mysteriousmineGoumai.json", dataFolder());
        return false;
    }
    digBands_ = mineBands(*rows, "diggnumber", "diggcost");
    attackBands_ = mineBands(*rows, "atknumber", "atkcost");
    caveDigBands_ = mineBands(*rows, "Liulidiggnumber", "Liulidiggcost");
    caveAttackBands_ = mineBands(*rows, "Liuliatknumber", "Liuliatkcost");
    return true;
}

// `cave` picks the price bands and must match the board passed as `map`. The reply carries both
// bought totals whether the purchase succeeds or not.
template <class Reply>
Reply MineFeature::buy(Session& s, MineMapState& map, std::uint8_t buyType, std::uint32_t count, bool cave) {
    // Any type other than kBuyDigs counts as attacks here; the price check below then refuses
    // types that are neither.
    const bool digs = buyType == kBuyDigs;
    const MineBands& bands =
        cave ? (digs ? caveDigBands_ : caveAttackBands_) : (digs ? digBands_ : attackBands_);
    // A reference into the stored map, so the addition after payment reaches the role's total.
    std::uint32_t& bought = digs ? map.diggBought : map.attackBought;
    // A zero count or an unknown type gets no price and ends in the same refusal as a total past
    // the last band.
    const std::optional<double> price = (buyType == kBuyDigs || buyType == kBuyAttacks) && count > 0
                                            ? minePrice(bands, bought, count)
                                            : std::nullopt;
    // The price is tested before pay runs, and the counts grow only once payment succeeded, so a
    // refusal leaves the board as it was.
    if (!price || !charge::pay(*this, s, charge::kDiamonds, *price)) {
        engine::log::info("devserver: {} mine counts of kind {} refused ({} bought today)", count, buyType,
                          bought);
        return {kMineRefused, map.diggBought, map.attackBought};
    }
    // Raises the total that prices the next purchase, while the line below raises what can be
    // spent now.
    bought += count;
    (digs ? map.digs : map.attacks) += count;
    return {0, map.diggBought, map.attackBought};
}

}  // namespace

void MineFeature::add() {
    // Both helpers are captured by copy in the handlers, because these locals end with this call
    // while the handlers run later.
    const auto role = [this](Session& s) { return mineRoleOf(*this, roleOf(s)); };
    const auto state = [this]() -> MineState& { return featureState<MineState>(); };
    builtIn<pkt::CS_SMMine>(
        packetId(PktType::CS_SMMine), [this, role, state](Session& s, const pkt::CS_SMMine&) {
            MineRole* r = role(s);
            // Without a character the client still gets an answer, with the refusal in the field
            // that mineState fills from `closed`. Most other mine requests then send nothing.
            send(s, packetId(PktType::SC_SMMine), r ? mineState(state(), *r) : pkt::SC_SMMine{kMineRefused});
        });
    builtIn<pkt::CS_SMMineDigg>(
        packetId(PktType::CS_SMMineDigg), [this, role](Session& s, const pkt::CS_SMMineDigg& request) {
            if (MineRole* r = role(s)) {
                send(s, packetId(PktType::SC_SMMineDigg), mineDig<pkt::SC_SMMineDigg>(r->mine, request.Pos));
            }
        });
    builtIn<pkt::CS_RefreshCount>(packetId(PktType::CS_RefreshCount),
                                  [this, role, state](Session& s, const pkt::CS_RefreshCount&) {
                                      if (MineRole* r = role(s)) {
                                          send(s, packetId(PktType::SC_RefreshCount),
                                               mineRefresh<pkt::SC_RefreshCount>(state(), r->mine));
                                      }
                                  });
    builtIn<pkt::CS_SMMineOpenBox>(packetId(PktType::CS_SMMineOpenBox),
                                   [this, role](Session& s, const pkt::CS_SMMineOpenBox& request) {
                                       if (MineRole* r = role(s)) {
                                           send(s, packetId(PktType::SC_SMMineOpenBox),
                                                mineTake<pkt::SC_SMMineOpenBox>(r->mine, request.Pos, false));
                                       }
                                   });
    builtIn<pkt::CS_SMMineBattle>(packetId(PktType::CS_SMMineBattle),
                                  [this, role](Session& s, const pkt::CS_SMMineBattle& request) {
                                      if (MineRole* r = role(s)) {
                                          send(s, packetId(PktType::SC_SMMineBattle),
                                               mineTake<pkt::SC_SMMineBattle>(r->mine, request.Pos, true));
                                      }
                                  });
    builtIn<pkt::CS_SMMineNextLayer>(packetId(PktType::CS_SMMineNextLayer),
                                     [this, role, state](Session& s, const pkt::CS_SMMineNextLayer& request) {
                                         MineRole* r = role(s);
                                         if (r == nullptr) {
                                             return;
                                         }
                                         // Starts as a refusal, which stands unless an open,
                                         // unlocked entry is at the position.
                                         pkt::SC_SMMineNextLayer reply{kMineRefused, request.Pos, {}};
                                         if (mineTarget(r->mine, request.Pos, SMMineType::Entry) != nullptr) {
                                             // With `topLayer` 3, a role on layer 2 moves to 3,
                                             // and its next entry is answered with kMineTop.
                                             if (r->layer >= state().fixture.value("topLayer", 1u)) {
                                                 reply.errorcode = kMineTop;
                                             } else {
                                                 reply = {0, request.Pos, {SMMineType::Entry, 1, 1}};
                                                 // Copied first because the assignment below replaces
                                                 // the whole map. The four counts are put back
                                                 // afterwards, so a new layer neither refills digs
                                                 // and attacks nor resets the purchase price.
                                                 const MineMapState old = r->mine;
                                                 // Raised before mineLayer, which picks the board by
                                                 // the new number.
                                                 ++r->layer;
                                                 r->mine = mineLayer(state().fixture, r->layer);
                                                 r->mine.digs = old.digs;
                                                 r->mine.attacks = old.attacks;
                                                 r->mine.diggBought = old.diggBought;
                                                 r->mine.attackBought = old.attackBought;
                                             }
                                         }
                                         send(s, packetId(PktType::SC_SMMineNextLayer), reply);
                                     });
    builtIn<pkt::CS_SMMineBuyCount>(
        packetId(PktType::CS_SMMineBuyCount),
        [this, role](Session& s, const pkt::CS_SMMineBuyCount& request) {
            if (MineRole* r = role(s)) {
                send(s, packetId(PktType::SC_SMMineBuyCount),
                     buy<pkt::SC_SMMineBuyCount>(s, r->mine, request.BuyType, request.BuyCount, false));
            }
        });
    // The three rankings share one handler body, and the index in the request selects the list.
    for (SortType index : {SortType::SMKD_1, SortType::SMKD_2, SortType::SMKD_3}) {
        answerSortData(
            static_cast<std::int32_t>(index), [this, state](Session& s, const pkt::CS_GetSortData& request) {
                pkt::SC_GetSortData reply;
                reply.index = request.index;
                const nlohmann::json ranks = state().fixture.value("ranks", nlohmann::json::object());
                for (const nlohmann::json& entry :
                     ranks.value(std::to_string(request.index), nlohmann::json::array())) {
                    pkt::SortData row;
                    row.name = entry.value("name", std::string());
                    row.playerid = entry.value("playerid", std::string());
                    row.value = entry.value("value", 0.0);
                    row.color = entry.value("color", std::uint8_t{1});
                    row.level = entry.value("level", 1u);
                    row.icon = entry.value("icon", 0u);
                    row.avatarbox = entry.value("avatarbox", 0u);
                    reply.sortlist.push_back(row);
                }
                send(s, packetId(PktType::SC_GetSortData), reply);
            });
    }
    // Cave handlers are registered from here, so add() covers both boards.
    addCave();
}

void MineFeature::addCave() {
    const auto role = [this](Session& s) { return mineRoleOf(*this, roleOf(s)); };
    const auto state = [this]() -> MineState& { return featureState<MineState>(); };
    builtIn<pkt::CS_LiuliEnter>(
        packetId(PktType::CS_LiuliEnter), [this, role, state](Session& s, const pkt::CS_LiuliEnter& request) {
            MineRole* r = role(s);
            if (r == nullptr) {
                return;
            }
            // Entering again while inside resends the board as it stands, without looking at the
            // position, so progress and counts are kept.
            if (r->caveState == kCaveInside) {
                send(s, packetId(PktType::SC_LiuliEnter), caveState(state(), *r, 0));
                return;
            }
            // Checked against the mine's board, since the entrance is a cell there; it must be
            // uncovered and not locked.
            if (r->caveState == kCaveBarred ||
                mineTarget(r->mine, request.Pos, SMMineType::LiuliEntry) == nullptr) {
                send(s, packetId(PktType::SC_LiuliEnter), caveState(state(), *r, kMineRefused));
                return;
            }
            const nlohmann::json cave = state().fixture.value("cave", nlohmann::json::object());
            // Replaces the last visit entirely, bought totals included, so cave prices start again
            // at the first band. The counts are set after it because mineMapOf leaves them at 0.
            r->cave = mineMapOf(cave);
            r->cave.digs = cave.value("digs", 10u);
            r->cave.attacks = cave.value("attacks", 10u);
            r->caveState = kCaveInside;
            send(s, packetId(PktType::SC_LiuliEnter), caveState(state(), *r, 0));
        });
    builtIn<pkt::CS_LiuliDigg>(
        packetId(PktType::CS_LiuliDigg), [this, role](Session& s, const pkt::CS_LiuliDigg& request) {
            if (MineRole* r = role(s)) {
                // The cave's cells remain after leaving, so the state has to be tested before the
                // board is used.
                send(s, packetId(PktType::SC_LiuliDigg),
                     r->caveState == kCaveInside ? mineDig<pkt::SC_LiuliDigg>(r->cave, request.Pos)
                                                 : pkt::SC_LiuliDigg{kMineRefused, request.Pos, {}});
            }
        });
    builtIn<pkt::CS_LiuliRefreshCount>(packetId(PktType::CS_LiuliRefreshCount),
                                       [this, role, state](Session& s, const pkt::CS_LiuliRefreshCount&) {
                                           if (MineRole* r = role(s)) {
                                               // Answered in any cave state; before the first entry
                                               // the counts are 0.
                                               send(s, packetId(PktType::SC_LiuliRefreshCount),
                                                    mineRefresh<pkt::SC_LiuliRefreshCount>(state(), r->cave));
                                           }
                                       });
    builtIn<pkt::CS_LiuliOpenBox>(
        packetId(PktType::CS_LiuliOpenBox), [this, role](Session& s, const pkt::CS_LiuliOpenBox& request) {
            if (MineRole* r = role(s)) {
                send(s, packetId(PktType::SC_LiuliOpenBox),
                     r->caveState == kCaveInside ? mineTake<pkt::SC_LiuliOpenBox>(r->cave, request.Pos, false)
                                                 : pkt::SC_LiuliOpenBox{kMineRefused, request.Pos, {}});
            }
        });
    builtIn<pkt::CS_LiuliBattle>(
        packetId(PktType::CS_LiuliBattle),
        [this, role, state](Session& s, const pkt::CS_LiuliBattle& request) {
            MineRole* r = role(s);
            if (r == nullptr) {
                return;
            }
            // A cave left or never entered has no monster to beat.
            const auto taken = r->caveState == kCaveInside
                                   ? mineTake<pkt::SC_LiuliOpenBox>(r->cave, request.Pos, true)
                                   : pkt::SC_LiuliOpenBox{kMineRefused, request.Pos, {}};
            // The take is run with the box reply type for its code, position and cell, which are
            // then copied into the battle reply that also has room for rewards.
            pkt::SC_LiuliBattle reply{taken.errorcode, taken.Pos, taken.Block, {}};
            // Rewards are filled in and granted only for a won fight, so a refused one pays
            // nothing.
            if (reply.errorcode == 0) {
                reply.Rewards = mineRewards(state()
                                                .fixture.value("cave", nlohmann::json::object())
                                                .value("battleRewards", nlohmann::json::array()));
                if (RoleState* wallet = roleState(s)) {
                    grantShown(server(), s, *wallet, reply.Rewards);
                }
            }
            send(s, packetId(PktType::SC_LiuliBattle), reply);
        });
    builtIn<pkt::CS_LiuliBuyCount>(
        packetId(PktType::CS_LiuliBuyCount), [this, role](Session& s, const pkt::CS_LiuliBuyCount& request) {
            if (MineRole* r = role(s)) {
                // Outside the cave the request is turned down before buy is called, so no diamonds
                // are taken.
                send(s, packetId(PktType::SC_LiuliBuyCount),
                     r->caveState == kCaveInside
                         ? buy<pkt::SC_LiuliBuyCount>(s, r->cave, request.BuyType, request.BuyCount, true)
                         : pkt::SC_LiuliBuyCount{kMineRefused, r->cave.diggBought, r->cave.attackBought});
            }
        });
    builtIn<pkt::CS_LiuliExit>(
        packetId(PktType::CS_LiuliExit), [this, role, state](Session& s, const pkt::CS_LiuliExit&) {
            MineRole* r = role(s);
            if (r == nullptr || r->caveState != kCaveInside) {
                send(s, packetId(PktType::SC_LiuliExit), pkt::SC_LiuliExit{kMineRefused, 0, {}});
                return;
            }
            // Changed before the rewards are paid, so a second exit request finds the role outside
            // and is refused.
            r->caveState = 0;
            const pkt::SC_LiuliExit reply{0, 0,
                                          mineRewards(state()
                                                          .fixture.value("cave", nlohmann::json::object())
                                                          .value("exitRewards", nlohmann::json::array()))};
            if (RoleState* wallet = roleState(s)) {
                grantShown(server(), s, *wallet, reply.Rewards);
            }
            send(s, packetId(PktType::SC_LiuliExit), reply);
        });
    // Giving up arrives under its own packet id but is read with the exit request's type. It pays
    // no exit rewards and bars the role, where a normal exit leaves it free to enter again.
    builtIn<pkt::CS_LiuliExit>(
        packetId(PktType::CS_LiulGiveUp), [this, role](Session& s, const pkt::CS_LiuliExit&) {
            MineRole* r = role(s);
            if (r == nullptr || r->caveState != kCaveInside) {
                send(s, packetId(PktType::SC_LiulGiveUp), pkt::SC_LiulGiveUp{kMineRefused, 0});
                return;
            }
            r->caveState = kCaveBarred;
            send(s, packetId(PktType::SC_LiulGiveUp), pkt::SC_LiulGiveUp{0, kCaveBarred});
        });
}

namespace mine {

// Sets the counts of the mine only; the cave and the bought totals stay. Nothing is sent, so the
// client sees the values in its next reply that carries them. Returns false without a game session
// or a character.
bool setCounts(DevServer& server, std::uint32_t digs, std::uint32_t attacks) {
    Session* session = server.latestSession(Side::Game);
    MineRole* role = session != nullptr ? mineRoleOf(server, server.roleOf(*session)) : nullptr;
    if (role == nullptr) {
        return false;
    }
    role->mine.digs = digs;
    role->mine.attacks = attacks;
    return true;
}

}  // namespace mine
}  // namespace devserver

// Stands outside the namespace, hence the qualified name. The class is in an unnamed namespace, so
// it can be named only from this source.
HG_DEVSERVER_FEATURE(Mine, devserver::MineFeature);

/*
 * Holds the run's one copy of the lineup and applies changes to it. A full lineup message sets the
 * base; after it, single slot changes, battle-order swaps, blessing levels and outfits patch what
 * is there, until `clear` restores the start state. Positions and slots count from 1 while the
 * message lists count from 0, so most methods convert between the two. Blessings, outfits and soul
 * skills sit behind shared pointers that are never null once the constructor has run. The updating
 * flag is paired with a serial number, so that only the latest request can lower it through
 * `endUpdate`.
 */
#include "app/ui/knight/FormationTable.h"

#include "app/global/PoolRegistry.h"
#include "app/public/LineupPacket.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>

namespace {

// Guards each use of a caller's position as an array index. Index 0 exists in the array but is not
// a position.
bool validPosition(int position) {
    return position >= 1 && position <= FormationTable::kPositions;
}

// Battle positions have every slot kind, reinforcements the hero only.
bool positionHasSlot(int position, int slot) {
    if (!validPosition(position)) {
        return false;
    }
    if (position > FormationTable::kBattlePositions) {
        return slot == FormationPosType::partner;
    }
    return slot >= FormationPosType::partner && slot <= FormationPosType::last;
}

// `slots` returns a reference, so a bad position needs a map that outlives the call; a temporary
// would dangle.
const std::map<int, std::string> kNoSlots;

// Writes "" for each slot the position has, so a walk over the map meets empty slots too. A battle
// position gets the kinds from `partner` to `last`, a reinforcement `partner` alone.
std::map<int, std::string> emptySlots(int position) {
    std::map<int, std::string> slots;
    const int last =
        position > FormationTable::kBattlePositions ? FormationPosType::partner : FormationPosType::last;
    for (int slot = FormationPosType::partner; slot <= last; ++slot) {
        slots[slot] = "";
    }
    return slots;
}

}  // namespace

std::optional<int> formationPosTypeByName(std::string_view name) {
    // The keys view string literals, which live for the whole run, so the static map can hold them
    // without owning copies. The match is exact, including case.
    static const std::map<std::string_view, int> kKinds{
        {"partner", FormationPosType::partner},
        {"weapon", FormationPosType::weapon},
        {"body", FormationPosType::body},
        {"head", FormationPosType::head},
        {"gridle", FormationPosType::gridle},
        {"atkfabao", FormationPosType::atkfabao},
        {"deffabao", FormationPosType::deffabao},
        {"wing", FormationPosType::wing},
        {"anqi", FormationPosType::anqi},
        {"soulwp", FormationPosType::soulwp},
        {"soultool1", FormationPosType::soultool1},
        {"soultool2", FormationPosType::soultool1 + 1},
        {"soultool3", FormationPosType::soultool1 + 2},
        {"soultool4", FormationPosType::soultool1 + 3},
        {"soultool5", FormationPosType::soultool1 + 4},
        {"soultool6", FormationPosType::soultool1 + 5},
        {"soultool7", FormationPosType::soultool1 + 6},
        {"soultool8", FormationPosType::soultool1 + 7},
        {"soultool9", FormationPosType::soultool9},
    };
    const auto found = kKinds.find(name);
    return found == kKinds.end() ? std::nullopt : std::optional<int>(found->second);
}

FormationTable& FormationTable::get() {
    static FormationTable table;
    return table;
}

FormationTable::FormationTable() {
    // Creates the slot maps and the shared states, so that the accessors can dereference them
    // before any message has arrived.
    clear();
}

// Returns a copy, which stays as it is when the store changes, unlike the reference from `slots`.
std::string FormationTable::uuidAt(int position, int slot) const {
    if (!validPosition(position)) {
        return {};
    }
    const auto& slots = store_.positions[static_cast<std::size_t>(position)];
    const auto found = slots.find(slot);
    return found == slots.end() ? std::string() : found->second;
}

const std::map<int, std::string>& FormationTable::slots(int position) const {
    return validPosition(position) ? store_.positions[static_cast<std::size_t>(position)] : kNoSlots;
}

void FormationTable::applyFullLineup(const pkt::FormationPartnerPacket& msg) {
    store_.sgz = msg.sgz;
    buzhen_ = msg.buzhen;
    // Built as a new map and then put in place of the earlier one. Skills missing from the message
    // vanish that way, and a holder of the earlier pointer keeps an unchanged map. Blessings and
    // outfits below are replaced in the same manner.
    auto soulskills = std::make_shared<std::map<std::int64_t, std::int64_t>>();
    for (const pkt::FormationOneSoulSkill& skill : msg.soulskills) {
        (*soulskills)[skill.skillid] = skill.skilllevel;
    }
    store_.soulskills = soulskills;

    if (msg.partners.size() > kBattlePositions) {
        engine::log::error("full lineup with {} battle positions; the ones after {} are ignored",
                           msg.partners.size(), kBattlePositions);
    }
    for (std::size_t i = 0; i < msg.partners.size() && i < kBattlePositions; ++i) {
        const int position = static_cast<int>(i) + 1;
        // Starting from an all-empty map makes slots past the end of a short uuid list read ""
        // instead of keeping an earlier item.
        std::map<int, std::string> filled = emptySlots(position);
        const auto& uuids = msg.partners[i].uuidlist;
        for (std::size_t j = 0; j < uuids.size() && j < FormationPosType::last; ++j) {
            // List index j is slot j + 1, so the third uuid lands in slot 3. Uuids beyond the last
            // slot kind are dropped.
            filled[static_cast<int>(j) + 1] = uuids[j];
        }
        store_.positions[static_cast<std::size_t>(position)] = std::move(filled);
    }
    if (msg.backpartners.size() > kPositions - kBattlePositions) {
        engine::log::error("full lineup with {} reinforcements; the ones after {} are ignored",
                           msg.backpartners.size(), kPositions - kBattlePositions);
    }
    for (std::size_t j = 0; j < msg.backpartners.size() && j < kPositions - kBattlePositions; ++j) {
        // Reinforcements follow the battle line: j = 0 gives position 6 + 0 + 1 = 7 and j = 5
        // gives 12, the last one.
        const int position = kBattlePositions + static_cast<int>(j) + 1;
        store_.positions[static_cast<std::size_t>(position)][FormationPosType::partner] = msg.backpartners[j];
    }

    auto godspeed = std::make_shared<std::vector<GodOwned>>();
    for (const pkt::GodOne& god : msg.godspeed) {
        godspeed->push_back({god.defineid, god.level});
    }
    store_.godspeed = godspeed;

    auto dress = std::make_shared<DressState>();
    dress->useone = msg.usedress;
    for (const pkt::dressItem& item : msg.dresslist) {
        // The leading 1 is the `have` mark that `getHadDressIDList` tests. If an id comes twice,
        // the later item replaces the earlier.
        dress->hadlist[item.defineid] = {1, item.defineid, item.mtype, item.endtime};
    }
    // Each level list runs parallel to the outfit list; an outfit past the end of a list has no level of it.
    for (std::size_t i = 0; i < msg.dresslist.size() && i < msg.dresslevellist.size(); ++i) {
        dress->qianghua[msg.dresslist[i].defineid] = msg.dresslevellist[i];
    }
    for (std::size_t i = 0; i < msg.dresslist.size() && i < msg.dresstplevellist.size(); ++i) {
        dress->tupo[msg.dresslist[i].defineid] = msg.dresstplevellist[i];
    }
    store_.dress = dress;
    // Set once all parts are stored; only `clear` takes it back.
    hasFullLineup_ = true;
}

bool FormationTable::applyOneChange(int position, int slot, const std::string& uuid) {
    // Has to come before the write, because `operator[]` would create the missing slot: a weapon
    // sent for position 7 would then show up in that reinforcement's slot map.
    if (!positionHasSlot(position, slot)) {
        engine::log::error("lineup change for position {} slot {}, which the lineup does not have", position,
                           slot);
        return false;
    }
    store_.positions[static_cast<std::size_t>(position)][slot] = uuid;
    return true;
}

void FormationTable::swapBuzhen(int curpos, int targetpos) {
    const auto size = static_cast<int>(buzhen_.size());
    // With an empty battle order the size is 0, so any swap is refused. Otherwise entries 1 and 3,
    // for example, exchange vector elements 0 and 2.
    if (curpos < 1 || targetpos < 1 || curpos > size || targetpos > size) {
        engine::log::error("battle-order swap of {} and {} outside the order of {} entries", curpos,
                           targetpos, size);
        return;
    }
    std::swap(buzhen_[static_cast<std::size_t>(curpos) - 1],
              buzhen_[static_cast<std::size_t>(targetpos) - 1]);
}

void FormationTable::setGodLevel(std::int64_t defineid, std::int64_t level) {
    bool found = false;
    // Changes the shared list in place, so whoever else holds the pointer sees the new level too,
    // unlike the replacement in `applyFullLineup`.
    for (GodOwned& god : *store_.godspeed) {
        if (god.defineid == defineid) {
            god.level = level;
            found = true;
        }
    }
    if (!found) {
        store_.godspeed->push_back({defineid, level});
    }
}

void FormationTable::setWornDress(std::int64_t dressid) {
    store_.dress->useone = dressid;
}

void FormationTable::addDress(std::int64_t defineid, std::int64_t mtype, std::int64_t endtime) {
    store_.dress->hadlist[defineid] = {1, defineid, mtype, endtime};
}

// The pointer leads into the owned map. Adding other outfits leaves it valid, but a full lineup or
// `clear` replaces the whole outfit state, so it is for immediate use and not for keeping.
const OwnedDress* FormationTable::getDressHave(std::int64_t dressid) const {
    const auto& owned = store_.dress->hadlist;
    const auto found = owned.find(dressid);
    return found == owned.end() ? nullptr : &found->second;
}

std::uint64_t FormationTable::beginUpdate() {
    updating_ = true;
    return ++updateSerial_;
}

void FormationTable::endUpdate(std::uint64_t serial) {
    // If one request was given serial 5 and the next 6, ending 5 leaves the flag up and ending 6
    // lowers it.
    if (serial == updateSerial_) {
        updating_ = false;
    }
}

void FormationTable::setMainPartnerUID(const std::string& uuid) {
    // Needs no check, since position 1 and its hero slot are always part of the lineup.
    store_.positions[1][FormationPosType::partner] = uuid;
}

void FormationTable::clear() {
    for (int position = 1; position <= kPositions; ++position) {
        store_.positions[static_cast<std::size_t>(position)] = emptySlots(position);
    }
    store_.sgz = 0;
    buzhen_.clear();
    // New empty objects instead of null: `godspeed()`, `dress()` and the setters dereference these
    // pointers without a test. Holders of the earlier objects keep their contents.
    store_.godspeed = std::make_shared<std::vector<GodOwned>>();
    store_.dress = std::make_shared<DressState>();
    store_.soulskills = std::make_shared<std::map<std::int64_t, std::int64_t>>();
    hasFullLineup_ = false;
    updating_ = false;
    // Counting on here makes a pending `endUpdate` miss its serial, so it cannot lower a flag
    // raised after the clear.
    ++updateSerial_;
}

void clearFormationTable() {
    FormationTable::get().clear();
}

HG_REGISTER_POOL("FormationTable", [] { clearFormationTable(); });

#pragma once

#include "app/public/LineupPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/knight/Knight.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Slot kinds are `FormationPosType` of the item model: a kind's value is its place in the uuid list of the
// full lineup message.

// The slot kind an item's `pos` column names ("weapon", "soulwp", ...); nothing for any other text.
std::optional<int> formationPosTypeByName(std::string_view name);

// The lineup store: which hero stands in each of the twelve positions and which item each battle hero
// wears in each slot ("" for empty), with the lineup-wide values of the full lineup message. Positions 1 to
// 6 fight (1 is the main hero); 7 to 12 are reinforcements and hold a hero only. One store for the run;
// leaving the main scene clears it (`clearFormationTable`).
class FormationTable {
  public:
    static constexpr int kPositions = 12;
    static constexpr int kBattlePositions = 6;
    static constexpr int kFirstReinforcement = kBattlePositions + 1;

    static FormationTable& get();

    // Positions, constellation level, god blessings, outfits and soul skills, in the form the formation
    // runtime loads.
    const LineupStore& store() const { return store_; }
    const std::vector<std::uint32_t>& buzhen() const { return buzhen_; }
    std::int64_t sgz() const { return store_.sgz; }
    const std::vector<GodOwned>& godspeed() const { return *store_.godspeed; }
    const DressState& dress() const { return *store_.dress; }
    // The soul skills, god blessings and outfits exist from the first full lineup on.
    bool hasFullLineup() const { return hasFullLineup_; }

    // The uuid in a slot; "" for an empty slot, a slot the position does not have or a position out of range.
    std::string uuidAt(int position, int slot) const;
    // The position's slot map itself; an empty map for a position out of range.
    const std::map<int, std::string>& slots(int position) const;

    // The full lineup message, steps 1 to 3 and the outfit level maps (kept in the outfit state).
    void applyFullLineup(const pkt::FormationPartnerPacket& msg);
    // One changed slot; false, with a logged error, for a position or slot the lineup does not have.
    bool applyOneChange(int position, int slot, const std::string& uuid);
    // Exchanges two battle-order entries (1-based); entries out of range are logged and left alone.
    void swapBuzhen(int curpos, int targetpos);
    // The blessing takes the level, or is appended when the lineup has none of that id.
    void setGodLevel(std::int64_t defineid, std::int64_t level);
    void setWornDress(std::int64_t dressid);
    // Adds or replaces an owned outfit.
    void addDress(std::int64_t defineid, std::int64_t mtype, std::int64_t endtime);
    // The owned outfit of that id, or null.
    const OwnedDress* getDressHave(std::int64_t dressid) const;

    void setMainPartnerUID(const std::string& uuid);
    void setMainPartnerSGZLevel(std::int64_t level) { store_.sgz = level; }
    // Set while a lineup change request awaits its slot change; the lineup screen then leaves its own
    // recompute to the reply.
    void setIsUpdating(bool updating) {
        updating_ = updating;
        ++updateSerial_;
    }
    bool getIsUpdating() const { return updating_; }
    // Marks a request in flight and names it; `endUpdate` with that name clears the flag unless another
    // request (or a clear) came since.
    std::uint64_t beginUpdate();
    void endUpdate(std::uint64_t serial);

    // Every slot "", constellation 0, empty battle order, no update in flight; soul skills, blessings and
    // outfits are dropped until the next full lineup. A request of the account that leaves is never answered
    // into the next one, so its flag goes too.
    void clear();

  private:
    FormationTable();

    LineupStore store_;
    std::vector<std::uint32_t> buzhen_;
    bool hasFullLineup_ = false;
    bool updating_ = false;
    // Never reset, so that a wait of an earlier request cannot end a later one.
    std::uint64_t updateSerial_ = 0;
};

// `clearFormationTable`: the store back to its start state.
void clearFormationTable();

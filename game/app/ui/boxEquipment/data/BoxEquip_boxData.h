#pragma once

#include "app/public/AQPacket.h"
#include "app/public/config/HiddenWeaponTables.h"
#include "app/ui/boxEquipment/BoxEquipment.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The hidden weapons the player owns, by uuid, and the seven slots: 1 to 6 lend a share of the weapon to
// the hero of that lineup position, 7 fights in battle. Records go in and out as copies. The store is not
// cleared when the main scene is left: the next full list replaces it wholesale.
class BoxEquip_boxData {
  public:
    static constexpr int kSlotCount = 7;
    static constexpr int kBattleSlot = BoxEquipStore::kBattleSlot;
    using Slots = std::array<std::string, kSlotCount + 1>;  // [1..7]; [0] unused

    static BoxEquip_boxData& getInstance();

    void refleshSet(const std::vector<pkt::AQItem>& items);
    // False, with a logged error, when the uuid is stored already.
    bool addBoxEquip(const pkt::AQItem& item);
    // False, with a logged error, when the uuid is not stored.
    bool updateBoxEquip(const pkt::AQItem& item);
    bool removeBoxEquip(const std::string& uuid);
    const std::map<std::string, pkt::AQItem>& getAllBoxEquip() const { return items_; }
    std::optional<pkt::AQItem> getBoxEquipByUUID(const std::string& uuid) const;
    std::size_t count() const { return items_.size(); }

    // The slots as a full list gives them, one uuid or "" per slot in order; missing entries are empty.
    void setFormationData(const std::vector<std::string>& uselist);
    // Nothing before the first full list.
    const std::optional<Slots>& getFormationdata() const { return slots_; }
    // A placement: the uuid goes into the slot (1 to 7); slot 0 takes the uuid off wherever it stands.
    void onFormationUp(int slot, const std::string& uuid);
    bool isFormationBoxEquip(const std::string& uuid) const { return placed_.contains(uuid); }
    // False before the first full list.
    bool isFormationOn(int slot) const;
    // "" for an empty slot or before the first full list.
    std::string getUidByPos(int slot) const;
    std::optional<int> getPosByUid(const std::string& uuid) const;
    std::optional<pkt::AQItem> getOneBoxEquipByPos(int slot) const;
    // The type's row; null for a weapon not stored or a type without a row.
    const gamedata::AnqiBaseRow* getOneCfgByUUID(const std::string& uuid) const;
    static const gamedata::AnqiBaseRow* getOneCfgByDefineID(std::int64_t defineid);
    // The row of the weapon in the slot; null for an empty slot.
    const gamedata::AnqiBaseRow* getOneCfgByPos(int slot) const;
    // False when a weapon of the same type stands in a protection slot (1 to 6).
    bool checkHaveSameUpEquip(const std::string& uuid) const;
    // The slot is empty and some unplaced weapon could go in (a protection slot takes no second weapon of a
    // type already protecting).
    bool isCanUpByPos(int slot) const;

    // Back to the empty store without slots (another account).
    void reset();

  private:
    BoxEquip_boxData() = default;
    void rebuildPlaced();

    std::map<std::string, pkt::AQItem> items_;
    std::optional<Slots> slots_;
    std::set<std::string> placed_;
};

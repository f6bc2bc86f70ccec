#pragma once

// The client inventory's records: each is the list entry as the message carried it (a hero's narrower, see
// HeroData), linked to the config row of its definition. Fields a message does not carry (a fragment's
// colour, an equipment piece's slot) read through to that row. Records are shared, never copied: the
// inventory and the formation runtime hold the same object, and a list message replaces the object instead of
// changing it.

#include "app/public/AQPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/SoulToolTables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bag {

template <class Data, class Row>
struct ItemRecord {
    using DataType = Data;
    using RowType = Row;
    Data data;
    Row* row = nullptr;  // the shared config row of data.defineid; never null for a stored record
};

// A list a record keeps in one pointer, with no block while it is empty: most heroes have none of their
// development lists, and four empty vectors would be a third of a hero's record.
template <class T>
class PackedList {
  public:
    PackedList() = default;
    PackedList(const std::vector<T>& items) { assign(items); }
    PackedList(const PackedList& other) { assign(other.list()); }
    PackedList(PackedList&&) noexcept = default;
    PackedList& operator=(const PackedList& other) {
        if (this != &other) {
            assign(other.list());
        }
        return *this;
    }
    PackedList& operator=(PackedList&&) noexcept = default;
    PackedList& operator=(const std::vector<T>& items) {
        assign(items);
        return *this;
    }

    // The list as a vector (an empty one when there is none).
    const std::vector<T>& list() const { return items_ ? *items_ : none(); }
    operator const std::vector<T>&() const { return list(); }

    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t index) const { return (*items_)[index]; }
    T& operator[](std::size_t index) { return (*items_)[index]; }
    const T& front() const { return items_->front(); }
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }
    void push_back(const T& item) {
        if (!items_) {
            items_ = std::make_unique<std::vector<T>>();
        }
        items_->push_back(item);
    }

  private:
    static const std::vector<T>& none() {
        static const std::vector<T> nothing;
        return nothing;
    }
    void assign(const std::vector<T>& items) {
        if (items.empty()) {
            items_.reset();
        } else {
            items_ = std::make_unique<std::vector<T>>(items);
        }
    }

    std::unique_ptr<std::vector<T>> items_;
};

// A hero as the bag keeps it: the fields of the list entry the client reads, largest first so that they
// pack, and the development lists packed. Made from the entry as it came (pkt::InventoryPartner).
struct HeroData {
    HeroData() = default;
    HeroData(const pkt::InventoryPartner& item)
        : uuid(item.uuid),
          jxitems(item.jxitems),
          pylist(item.pylist),
          talentlist(item.talentlist),
          jjlist(item.jjlist),
          defineid(item.defineid),
          curexp(item.curexp),
          addatk(item.addatk),
          addphydef(item.addphydef),
          addmagicdef(item.addmagicdef),
          addhp(item.addhp),
          tmexp(item.tmexp),
          atkjx(item.atkjx),
          defjx(item.defjx),
          mdefjx(item.mdefjx),
          maxhpjx(item.maxhpjx),
          tmday(item.tmday),
          talenttitleid(item.talenttitleid),
          xinfalevel(item.xinfalevel),
          breachlevel(item.breachlevel),
          level(item.level),
          tplevel(item.tplevel),
          tmlevel(item.tmlevel),
          jxlevel(item.jxlevel),
          fslevel(item.fslevel),
          jinjiang(item.jinjiang),
          cacheAddatk(item.cacheAddatk),
          cacheAddphydef(item.cacheAddphydef),
          cacheAddmagicdef(item.cacheAddmagicdef),
          cacheAddhp(item.cacheAddhp) {}

    std::string uuid;
    PackedList<std::uint32_t> jxitems;
    PackedList<pkt::PYData> pylist;
    PackedList<pkt::TalentData> talentlist;
    PackedList<pkt::HunLingData> jjlist;
    std::uint32_t defineid = 0;
    std::uint32_t curexp = 0;
    std::uint32_t addatk = 0;
    std::uint32_t addphydef = 0;
    std::uint32_t addmagicdef = 0;
    std::uint32_t addhp = 0;
    std::uint32_t tmexp = 0;
    std::uint32_t atkjx = 0;
    std::uint32_t defjx = 0;
    std::uint32_t mdefjx = 0;
    std::uint32_t maxhpjx = 0;
    std::uint32_t tmday = 0;
    std::uint32_t talenttitleid = 0;
    std::uint16_t xinfalevel = 0;
    std::uint16_t breachlevel = 0;
    std::uint8_t level = 0;
    std::uint8_t tplevel = 0;
    std::uint8_t tmlevel = 0;
    std::uint8_t jxlevel = 0;
    std::uint8_t fslevel = 0;
    std::int8_t jinjiang = 0;
    std::int8_t cacheAddatk = 0;
    std::int8_t cacheAddphydef = 0;
    std::int8_t cacheAddmagicdef = 0;
    std::int8_t cacheAddhp = 0;
};

using HeroRecord = ItemRecord<HeroData, gamedata::PartnerBaseRow>;
using EquipRecord = ItemRecord<pkt::InventoryEquipment, gamedata::EquipmentBaseRow>;
using FabaoRecord = ItemRecord<pkt::InventoryFabao, gamedata::EquipmentBaseRow>;
using WingRecord = ItemRecord<pkt::InventoryWing, WingsRow>;
using SoulWpRecord = ItemRecord<pkt::InventorySoulWp, gamedata::EquipmentBaseRow>;
using SoulToolRecord = ItemRecord<pkt::InventorySoulTool, gamedata::HunqiBaseRow>;
using StackRecord = ItemRecord<pkt::InventoryItem, gamedata::CommodityRow>;

using HeroPtr = std::shared_ptr<HeroRecord>;
using EquipPtr = std::shared_ptr<EquipRecord>;
using FabaoPtr = std::shared_ptr<FabaoRecord>;
using WingPtr = std::shared_ptr<WingRecord>;
using SoulWpPtr = std::shared_ptr<SoulWpRecord>;
using SoulToolPtr = std::shared_ptr<SoulToolRecord>;
using StackPtr = std::shared_ptr<StackRecord>;

// Read-through fields.
inline std::int64_t colorOf(const StackRecord& record) {
    return record.row != nullptr ? record.row->color : 0;
}
inline std::int64_t colorOf(const HeroRecord& record) {
    return record.row != nullptr ? record.row->color : 0;
}
template <class Data>
std::int64_t colorOf(const ItemRecord<Data, gamedata::EquipmentBaseRow>& record) {
    return record.row != nullptr ? record.row->color : 0;
}
inline std::int64_t colorOf(const WingRecord& record) {
    return record.row != nullptr ? record.row->color : 0;
}
inline std::int64_t colorOf(const SoulToolRecord& record) {
    return record.row != nullptr ? record.row->quality_color : 0;
}

}  // namespace bag

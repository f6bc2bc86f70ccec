#pragma once

// The client inventory's records: each is the list entry exactly as the message carried it, linked to the
// config row of its definition. Fields a message does not carry (a fragment's colour, an equipment piece's
// slot) read through to that row. Records are shared, never copied: the inventory and the formation runtime
// hold the same object, and a list message replaces the object instead of changing it.

#include "app/public/AQPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/SoulToolTables.h"

#include <memory>
#include <string>

namespace bag {

template <class Data, class Row>
struct ItemRecord {
    using DataType = Data;
    using RowType = Row;
    Data data;
    Row* row = nullptr;  // the shared config row of data.defineid; never null for a stored record
};

using HeroRecord = ItemRecord<pkt::InventoryPartner, gamedata::PartnerBaseRow>;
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

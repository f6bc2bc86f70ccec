/*
 * Keeps the role's bag in memory: stacks by show type and definition id, and six lists of unique
 * records by uuid. A server message enters through an `onRecv` method, which links each record to
 * its config row, stores it and sends the events of its operate. What the stores noted as changed
 * then goes out as `INVENTORY_CHANGED` and back to the caller. The queries read the same lists
 * together with the lineup, costume and VIP state behind `BagServices`. Compose flags are cached
 * answers: `CheckBagCompose` sets them and `verifyCompose` reads them, so the first has to run
 * after the stacks change.
 */
#include "app/public/bagsystem/InventoryData.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/ConfigValue.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/SkillTables.h"
#include "app/public/config/TextTable.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace {

using gamedata::loader;

// The event of a development operate, with the values its list hands on.
template <class Event, class... Values>
void developed(const Values&... values) {
    // `Values` is deduced from the function pointer type the instance is assigned to, as in the
    // `kDevelopEvents` maps. The event is brace-built, so its fields must take the values in the
    // order of that pointer's parameters.
    EventManager::sendEvent(Event{values...});
}

// The names are compared with the `pos` of a commodity row, so an item whose `pos` is not listed
// here has no show type and is not stored. The array's size is written out: a new name needs the
// 21 raised as well.
constexpr std::array<std::pair<std::string_view, std::int64_t>, 21> kShowTypeNames = {{
    {"partner", ItemShowType::partner},
    {"partnersp", ItemShowType::partnersp},
    {"equipment", ItemShowType::equipment},
    {"equipmentsp", ItemShowType::equipmentsp},
    {"fabao", ItemShowType::fabao},
    {"fabaosp", ItemShowType::fabaosp},
    {"wing", ItemShowType::wing},
    {"wingsp", ItemShowType::wingsp},
    {"wingbaoshi", ItemShowType::wingbaoshi},
    {"nomalcom", ItemShowType::nomalcom},
    {"jxcom", ItemShowType::jxcom},
    {"goods", ItemShowType::goods},
    {"dress", ItemShowType::dress},
    {"aq", ItemShowType::aq},
    {"boxequip", ItemShowType::boxequip},
    {"boxequipsp", ItemShowType::boxequipsp},
    {"anqisp", ItemShowType::anqisp},
    {"shenhe", ItemShowType::shenhe},
    {"soulwp", ItemShowType::soulwp},
    {"soulwpsp", ItemShowType::soulwpsp},
    {"soultool", ItemShowType::soultool},
}};

// The stack lists a full stack list replaces; the other stack kinds keep what they hold.
constexpr std::array<std::int64_t, 8> kReplacedStackTypes = {
    ItemShowType::nomalcom, ItemShowType::jxcom,  ItemShowType::partnersp, ItemShowType::equipmentsp,
    ItemShowType::fabaosp,  ItemShowType::wingsp, ItemShowType::soulwpsp,  ItemShowType::shenhe};

// `initData` sets a flag to false for each of these. `CheckBagCompose` has no branch for wing
// fragments, so it leaves their flag as it is; `isWingComposeReady` works that answer out from the
// stacks at each call.
constexpr std::array<std::int64_t, 5> kComposeTypes = {ItemShowType::partnersp, ItemShowType::equipmentsp,
                                                       ItemShowType::fabaosp, ItemShowType::wingsp,
                                                       ItemShowType::soulwpsp};

// Function numbers that gate a feature: the first is asked of `funcIsOpen` before a treasure
// compose flag is shown, the second of `getOpenLevel` for the player level a constellation rise
// needs.
constexpr std::int64_t kTreasureComposeFunction = 10;
constexpr std::int64_t kConstellationFunction = 9;

// `stacks` returns a reference, so a show type that holds nothing yet needs an empty map that
// outlives the call. It also spares a const lookup from inserting an entry.
const std::map<std::int64_t, bag::StackPtr> kNoStacks;

// An unknown uuid, the empty one of an unfilled place included, gives null unless a record is
// stored under it. The caller gets its own shared pointer, so the record stays alive even when a
// later message replaces or erases the entry.
template <class Map>
auto findIn(const Map& list, const std::string& uuid) -> typename Map::mapped_type {
    const auto found = list.find(uuid);
    return found == list.end() ? nullptr : found->second;
}

// These two overloads let `changeOf` serve both kinds of store: a uuid passes as it is, a
// definition id becomes its decimal text, such as 305 to "305".
std::string keyText(const std::string& key) {
    return key;
}
std::string keyText(std::int64_t key) {
    return std::to_string(key);
}

// What the store changed since it was last asked, as the change of one list.
template <class Key, class Record>
InventoryChange changeOf(std::int64_t showType, const std::string& operate, KeyedStore<Key, Record>& store) {
    // The store counts from the last time it was asked, so a message may ask for a store's changes
    // once; a second call would find nothing left to report.
    const typename KeyedStore<Key, Record>::Changes changes = store.takeChanges();
    InventoryChange change;
    change.showType = showType;
    change.operate = operate;
    change.replacedAll = changes.replacedAll;
    for (const Key& key : changes.stored) {
        change.stored.push_back(keyText(key));
    }
    for (const Key& key : changes.removed) {
        change.removed.push_back(keyText(key));
    }
    return change;
}

// A list that a message left as it was reports nothing.
void addChange(InventoryChanges& changes, InventoryChange change) {
    // A full replacement is reported even when both key lists are empty: a list replaced by an
    // empty message has changed, and its views must hear of it.
    if (change.replacedAll || !change.stored.empty() || !change.removed.empty()) {
        changes.push_back(std::move(change));
    }
}

// Each change goes out as `INVENTORY_CHANGED`.
InventoryChanges announced(InventoryChanges changes) {
    // The changes are handed back after sending, so an `onRecv` method can announce and return
    // them in one step. A caller that gets changes from another `onRecv` method must not pass them
    // through here again, or each would go out twice.
    for (const InventoryChange& change : changes) {
        EventManager::sendEvent(evt::INVENTORY_CHANGED{change});
    }
    return changes;
}

// The unique list's message is handled; its window side answers before the changes go out.
void listHandled(std::int64_t showType) {
    EventManager::sendEvent(evt::INVENTORY_LIST_HANDLED{showType});
}

// The fragment lists whose compose flag CheckBagCompose keeps.
bool checksCompose(std::int64_t showType) {
    // These are the kinds `CheckBagCompose` has a branch for. A kind that gets a branch there
    // belongs here too, or stack messages would leave its flag stale.
    return showType == ItemShowType::partnersp || showType == ItemShowType::equipmentsp ||
           showType == ItemShowType::fabaosp || showType == ItemShowType::soulwpsp;
}

template <class Key, class Record>
InventoryChanges changesOf(std::int64_t showType, const std::string& operate,
                           KeyedStore<Key, Record>& store) {
    // An unchanged list gives an empty vector and not one blank change, so announcing the result
    // sends nothing.
    InventoryChanges changes;
    addChange(changes, changeOf(showType, operate, store));
    return changes;
}

// The operates every unique list takes alike: "updateall" replaces the list with the message's records and
// each of `plain` stores them. False for an operate the list handles itself.
template <class Record, class Item, class Store>
bool storePlain(KeyedStore<std::string, Record>& list, const std::string& operate, bag::ItemList<Item>& items,
                std::initializer_list<std::string_view> plain, const Store& store) {
    // The replacement has to come before the storing, or it would take away the records just
    // stored. When the function returns false it has touched neither the list nor the items, so
    // the caller can still read the whole message for its own operate.
    if (operate == "updateall") {
        list.replaceAll(items.size());
    } else if (std::find(plain.begin(), plain.end(), operate) == plain.end()) {
        return false;
    }
    items.each(store);
    return true;
}

// A unique list's message is done: its window side answers, then its changes go out.
template <class Record>
InventoryChanges listDone(std::int64_t showType, const std::string& operate,
                          KeyedStore<std::string, Record>& list) {
    // The order matters twice: the window side hears of the message before any
    // `INVENTORY_CHANGED`, and the changes are taken from the store after that event has been
    // sent.
    listHandled(showType);
    return announced(changesOf(showType, operate, list));
}

// The common core of the fresh-hero tests; callers add their own conditions. `tmlevel` starts at
// 1, the level for which `destinyPercent` gives no rise, while `tplevel` starts at 0.
bool untouchedHero(const bag::HeroData& hero) {
    return hero.level == 1 && hero.tplevel == 0 && hero.tmlevel == 1;
}

}  // namespace

// The match is exact and case-sensitive, and an unknown name gives no value. `onRecvDataList`
// passes over an item whose row carries such a name.
std::optional<std::int64_t> showTypeByName(std::string_view name) {
    for (const auto& [member, value] : kShowTypeNames) {
        if (member == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Must list the same kinds as `withUniqueList`. `onRecvItemDelBatch` chooses between deletion by
// uuid and by definition id with this test, and `onRecvItemDel` then relies on the list being
// found.
bool isUniqueShowType(std::int64_t showType) {
    return showType == ItemShowType::partner || showType == ItemShowType::equipment ||
           showType == ItemShowType::fabao || showType == ItemShowType::wing ||
           showType == ItemShowType::soulwp || showType == ItemShowType::soultool;
}

InventoryData& InventoryData::get() {
    static InventoryData instance;
    return instance;
}

InventoryData::InventoryData() {
    initData();
}

// Serves both the constructor and the pool registered at the end, so a new member that holds role
// data must be cleared here too. The flags are set again after clearing, so `verifyCompose`
// answers false until the first check of the stacks.
void InventoryData::initData() {
    stacks_.clear();
    heroes_.clear();
    equipment_.clear();
    treasures_.clear();
    wings_.clear();
    soulWeapons_.clear();
    soulTools_.clear();
    composeFlags_.clear();
    for (const std::int64_t type : kComposeTypes) {
        composeFlags_[type] = false;
    }
}

// Calls `fn` once with the list of the show type, or returns false without calling it when the
// kind is kept in stacks. `Self` is a template parameter so that const and non-const methods share
// the one switch. The lists differ in record type, so `fn` has to be a generic lambda.
template <class Self, class Fn>
bool InventoryData::withUniqueList(Self& self, std::int64_t showType, Fn&& fn) {
    switch (showType) {
        case ItemShowType::partner:
            fn(self.heroes_);
            return true;
        case ItemShowType::equipment:
            fn(self.equipment_);
            return true;
        case ItemShowType::fabao:
            fn(self.treasures_);
            return true;
        case ItemShowType::wing:
            fn(self.wings_);
            return true;
        case ItemShowType::soulwp:
            fn(self.soulWeapons_);
            return true;
        case ItemShowType::soultool:
            fn(self.soulTools_);
            return true;
        default:
            return false;
    }
}

// Any show type without a unique list falls through to the stacks, where the lookup creates an
// empty store if there was none.
void InventoryData::clearOne(std::int64_t showType) {
    if (!withUniqueList(*this, showType, [](auto& list) { list.clear(); })) {
        stacks_[showType].clear();
    }
}

// The reference is to the live map: later messages alter it, so it should be read at once and not
// kept.
const std::map<std::int64_t, bag::StackPtr>& InventoryData::stacks(std::int64_t showType) const {
    const auto found = stacks_.find(showType);
    return found == stacks_.end() ? kNoStacks : found->second.all();
}

// For stacks this counts the different definitions and not the items: one stack of 50 and one of 3
// make a size of 2. `isFull` measures a bag by this number.
std::size_t InventoryData::listSize(std::int64_t showType) const {
    std::size_t size = 0;
    if (!withUniqueList(*this, showType, [&size](const auto& list) { size = list.size(); })) {
        size = stacks(showType).size();
    }
    return size;
}

// Storing: the record is linked to its config row and replaces the record under its key. A record whose
// definition has no row is dropped, and said so in the log.
bag::StackPtr InventoryData::storeStack(std::int64_t showType, const pkt::InventoryItem& item) {
    // The message's count is the new total and is not added to the old one: with 5 held, a record
    // of 3 leaves 3. Null tells the caller that nothing was stored.
    auto* row = loader().row<gamedata::CommodityRow>(item.defineid);
    if (row == nullptr) {
        engine::log::error("inventory: item {} has no commoditys row; dropped", item.defineid);
        return nullptr;
    }
    auto record = std::make_shared<bag::StackRecord>(bag::StackRecord{item, row});
    stacks_[showType].put(item.defineid, record);
    return record;
}

template <class Record, class Item>
std::shared_ptr<Record> InventoryData::storeUnique(KeyedStore<std::string, Record>& list, const Item& item,
                                                   std::string_view table) {
    // The table is a parameter because record kinds share one: equipment, treasures and soul
    // weapons are all looked up in the equipment table. A new record object is made for each
    // store, so whoever still holds the earlier pointer keeps seeing the old values and has to be
    // given the new one.
    auto* row = loader().row<typename Record::RowType>(table, item.defineid);
    if (row == nullptr) {
        engine::log::error("inventory: {} {} has no {} row; dropped", item.uuid, item.defineid, table);
        return nullptr;
    }
    auto record = std::make_shared<Record>(Record{item, row});
    list.put(item.uuid, record);
    return record;
}

bag::HeroPtr InventoryData::storeHero(const pkt::InventoryPartner& item) {
    return storeUnique<bag::HeroRecord>(heroes_, item, gamedata::PartnerBaseRow::kTable);
}

// The search covers the reinforcement places too, up to `kLineupPositions`, and ends at the first
// place with this uuid. For a hero outside the lineup nothing happens.
void InventoryData::syncLineupHero(const bag::HeroPtr& hero) {
    // The runtime holds the record it was given, not the uuid: a replaced record of a lineup hero (a level
    // won in battle comes so) would leave its attributes and power as they were until the next login.
    for (int p = 1; p <= kLineupPositions; ++p) {
        if (BagServices::lineup().lineupUuid(p, FormationPosType::partner) == hero->data.uuid) {
            FormationRuntimeMgr::get().syncitem(p, FormationPosType::partner, hero);
            return;
        }
    }
}

// Handles three operates: "updateall" replaces the listed kinds, "updateone" patches single stacks
// and refreshes the windows that depend on them, and "useitem" patches without those refreshes.
// Any other operate stores nothing but still runs through the common end.
InventoryChanges InventoryData::onRecvDataList(const std::string& operate,
                                               const std::vector<pkt::InventoryItem>& items) {
    std::set<std::int64_t> handled;
    const auto showTypeOf = [](const pkt::InventoryItem& item) -> std::optional<std::int64_t> {
        const auto* row = loader().row<gamedata::CommodityRow>(item.defineid);
        if (row == nullptr) {
            engine::log::error("inventory: item {} has no commoditys row; dropped", item.defineid);
            return std::nullopt;
        }
        return showTypeByName(row->pos);
    };
    // A count of zero or less erases the stack, so a held stack that comes down to 0 leaves the
    // map instead of staying as an empty entry. The kind is noted as handled in both cases, since
    // losing fragments can change its compose flag as much as gaining them.
    const auto patch = [&](const pkt::InventoryItem& item, std::int64_t showType) -> bag::StackPtr {
        handled.insert(showType);
        if (item.count > 0) {
            return storeStack(showType, item);
        }
        stacks_[showType].erase(item.defineid);
        return nullptr;
    };
    if (operate == "updateall") {
        // Each listed kind is emptied even when the message brings no item for it. An item of a
        // kind not listed is still stored below; it just joins what that kind already holds.
        for (const std::int64_t type : kReplacedStackTypes) {
            stacks_[type].replaceAll();
        }
        for (const pkt::InventoryItem& item : items) {
            if (const auto showType = showTypeOf(item)) {
                handled.insert(*showType);
                storeStack(*showType, item);
            }
        }
    } else if (operate == "updateone") {
        for (const pkt::InventoryItem& item : items) {
            const auto showType = showTypeOf(item);
            if (!showType) {
                continue;
            }
            // The stack is patched before any refresh is asked for, so that windows reading the
            // bag in answer find the new count.
            bag::StackPtr stored = patch(item, *showType);
            updateDesignationStatus(item.defineid);
            updateChengZhangUI(item.defineid);
            if (*showType == ItemShowType::nomalcom || *showType == ItemShowType::dress) {
                // `patch` returns null for a stack that was used up, but the event still has to
                // carry the item and its count. A record is made for the event alone and is not
                // put into the store. Its row exists, since `showTypeOf` has just found it.
                if (!stored) {
                    stored = std::make_shared<bag::StackRecord>(
                        bag::StackRecord{item, loader().row<gamedata::CommodityRow>(item.defineid)});
                }
                EventManager::sendEvent(evt::USE_ITEM_CHANGED{stored, *showType});
                BagServices::featureRefresh().luckyDrawItemChange(item.defineid);
            } else if (*showType == ItemShowType::equipmentsp) {
                EventManager::sendEvent(evt::EQUIP_SP_UPDATE{false});
            } else if (*showType == ItemShowType::partnersp) {
                EventManager::sendEvent(evt::KNIGHT_SP_UPDATE{false});
            } else if (*showType == ItemShowType::soulwpsp) {
                EventManager::sendEvent(EVT::UPDATE_DEL_HUNBING_SHOW);
            } else if (*showType == ItemShowType::jxcom) {
                EventManager::sendEvent(EVT::UPDATE_JUEXING_UI);
            } else if (*showType == ItemShowType::shenhe) {
                EventManager::sendEvent(EVT::SHENHE_BAGDATA_CHANGE);
            }
        }
    } else if (operate == "useitem") {
        // Counts change here exactly as under "updateone", with the same erasing at zero, but
        // without the per-item events.
        engine::log::info("use item change count");
        for (const pkt::InventoryItem& item : items) {
            if (const auto showType = showTypeOf(item)) {
                patch(item, *showType);
            }
        }
    }
    InventoryChanges changes;
    // All stores are asked, not just the handled kinds: "updateall" also empties lists for which
    // no item came, and those must be reported. Stores without a change drop out in `addChange`.
    for (auto& [type, list] : stacks_) {
        addChange(changes, changeOf(type, operate, list));
    }
    std::vector<std::int64_t> composeChecked;
    // The flags are brought up to date before any of the events below, so a listener that calls
    // `verifyCompose` reads the answer for the new stacks. The changes were taken beforehand and
    // are not affected by this.
    for (const std::int64_t type : handled) {
        if (checksCompose(type)) {
            CheckBagCompose(type);
            composeChecked.push_back(type);
        }
    }
    EventManager::sendEvent(evt::INVENTORY_STACKS_HANDLED{std::move(composeChecked)});
    return announced(std::move(changes));
}

InventoryChanges InventoryData::onRecvPartnerList(const std::string& operate,
                                                  bag::ItemList<pkt::InventoryPartner> list) {
    // These operates store each record and enter its kind in the handbook. A null from `storeHero`
    // means the definition has no row, so the row can be dereferenced inside the branch.
    if (operate == "updateone" || operate == "pystar" || operate == "pyhunge" || operate == "pyhungerandom") {
        for (const auto& item : list.whole()) {
            if (const bag::HeroPtr stored = storeHero(item)) {
                BagServices::lineup().handBookSyncHero(*stored->row);
                // The cultivation replies' windows put their hero back into the runtime themselves.
                if (operate == "updateone") {
                    syncLineupHero(stored);
                }
            }
        }
    } else if (operate == "sgz") {
        // The main hero advances: the first record takes the place of the hero at position 1, and
        // further records are not read. With an empty list the whole step is skipped.
        if (const auto items = list.whole(); !items.empty()) {
            const std::string mainUuid = BagServices::lineup().lineupUuid(1, FormationPosType::partner);
            const bag::HeroPtr previous = GetHeroDataWithUUID(mainUuid);
            // The event at the end compares the hero before and after, so it gets a copy of the
            // old values that shares nothing with the bag's own record.
            const bag::HeroPtr before = previous ? std::make_shared<bag::HeroRecord>(*previous) : nullptr;
            const pkt::InventoryPartner& advanced = items.front();
            bag::HeroPtr stored;
            if (previous) {
                // The advanced record keeps its own uuid, so lookups by that uuid find it; the old main
                // hero's entry goes.
                stored = storeHero(advanced);
                // The old entry goes once the new one is in. If the new record was dropped for
                // want of a row, the old hero stays in the list. With an unchanged uuid `put` has
                // already replaced the entry, and erasing would remove the new record.
                if (stored && advanced.uuid != mainUuid) {
                    heroes_.erase(mainUuid);
                }
            }
            // The lineup learns the new uuid before the runtime and the model events, so a
            // listener that asks who stands at position 1 is led to the advanced hero.
            BagServices::lineup().setMainPartnerUID(advanced.uuid);
            if (stored) {
                FormationRuntimeMgr::get().syncitem(1, FormationPosType::partner, stored);
            }
            EventManager::sendEvent(EVT::UPDATE_MAIN_HERO_MODEL);
            EventManager::sendEvent(evt::SHOW_MAIN_HERO_QUALITY_UP{before, stored});
        }
    } else if (operate == "addjxitem" || operate == "jxlevelup" || operate == "talentup") {
        bag::HeroPtr firstStored;
        bag::HeroPtr firstReplaced;
        const auto items = list.whole();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The old record has to be fetched before `storeHero`, which replaces it under the
            // same uuid. All records of the message are stored, but the first alone drives the
            // attribute comparison after the loop.
            const bag::HeroPtr replaced = GetHeroDataWithUUID(items[i].uuid);
            const bag::HeroPtr stored = storeHero(items[i]);
            if (i == 0) {
                firstStored = stored;
                firstReplaced = replaced ? std::make_shared<bag::HeroRecord>(*replaced) : nullptr;
            }
        }
        if (firstStored) {
            partnerAttributeChange(operate, firstStored, firstReplaced);
        }
    } else {
        // Takes "updateall" and "upday"; any other operate that gets here stores nothing, and the
        // result is not looked at.
        storePlain(heroes_, operate, list, {"upday"},
                   [this](const pkt::InventoryPartner& item) { storeHero(item); });
    }
    // Runs for every operate once the heroes are stored, and before the list's events, so
    // listeners find the player's base info read anew.
    BagServices::player().parseBaseInfo();
    return listDone(ItemShowType::partner, operate, heroes_);
}

void InventoryData::partnerAttributeChange(const std::string& operate, const bag::HeroPtr& stored,
                                           const bag::HeroPtr& replaced) {
    // Works out the hero's attributes before and after the change in one of two ways. A hero at a
    // battle position is measured inside the formation; any other, reinforcements included, is
    // calculated as a single hero.
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    AttrMap before;
    AttrMap after;
    std::optional<int> position;
    for (int p = 1; p <= kBattlePositions; ++p) {
        if (BagServices::lineup().lineupUuid(p, FormationPosType::partner) == stored->data.uuid) {
            position = p;
            break;
        }
    }
    if (position) {
        // The order is fixed: the old result is copied out, the runtime is given the new record,
        // `getruntime` is called, and then the new result is read. Reading `before` any later
        // would compare the new values with themselves.
        before = formation.heroResult(*position);
        formation.syncitem(*position, FormationPosType::partner, stored);
        formation.getruntime();
        after = formation.heroResult(*position);
    } else {
        // A hero whose uuid was not in the bag has nothing to compare with, so `before` stays an
        // empty map.
        if (replaced) {
            before = formation.calcSinglePartner(*replaced);
        }
        after = formation.calcSinglePartner(*stored);
    }
    EventManager::sendEvent(evt::HERO_ATTRIBUTES_CHANGED{operate, before, after});
    EventManager::sendEvent(evt::OPEN_WJJX_DATA{stored, false, operate == "jxlevelup"});
}

InventoryChanges InventoryData::onRecvEquipmentList(const std::string& operate,
                                                    bag::ItemList<pkt::InventoryEquipment> list) {
    const auto store = [&](const pkt::InventoryEquipment& item) {
        return storeUnique<bag::EquipRecord>(equipment_, item, gamedata::EquipmentBaseRow::kTable);
    };
    // "updateall" is plain too but sends no `KNIGHT_UI_UPDATE`; that event belongs to "updateone".
    // "upday" passes just as quietly, and for all three the news of the records goes out through
    // `listDone`.
    if (storePlain(equipment_, operate, list, {"updateone", "upday"}, store)) {
        if (operate == "updateone") {
            EventManager::sendEvent(EVT::KNIGHT_UI_UPDATE);
        }
    } else if (operate == "qianghua" || operate == "jinglian" || operate == "upstar" || operate == "jewel" ||
               operate == "duanjin") {
        // The development operates store every record of the message, but "jinglian" and "duanjin"
        // alone have events of their own here. A record dropped for want of a row skips its
        // events, so the success event has a stored piece to show.
        for (const auto& item : list.whole()) {
            const bag::EquipPtr stored = store(item);
            if (!stored) {
                continue;
            }
            if (operate == "jinglian") {
                EventManager::sendEvent(EVT::EQUIPYJJL_CLOSE);
                EventManager::sendEvent(evt::EQUIPMENTDEV_JL_SUC{stored});
                EventManager::sendEvent(EVT::EQUIPMENTDEV_JLS_UPDATE);
            } else if (operate == "duanjin") {
                EventManager::sendEvent(EVT::EQUIPMENTDEV_DJ_SUC);
            }
        }
    } else {
        // An unknown operate stores nothing, yet the method goes on to `listDone`, so the window
        // side is still told that the message was handled.
        engine::log::info("sorry, i can not disparse equipment{}", operate);
    }
    return listDone(ItemShowType::equipment, operate, equipment_);
}

InventoryChanges InventoryData::onRecvSoulwpList(const std::string& operate,
                                                 bag::ItemList<pkt::InventorySoulWp> list) {
    using Tell = void (*)(const std::string& uuid, const bag::SoulWpPtr& record);
    // Links an operate to the event it sends, as plain function pointers: "wash", for instance,
    // sends `HUNBING_WASH_UPDATE` with the uuid and the stored record. An operate added here is
    // stored and announced with no further branch; one that is missing ends in the log line.
    static const std::map<std::string, Tell, std::less<>> kDevelopEvents = {
        {"qianghua", developed<evt::HUNBING_QINGHUA_UPDATE>},
        {"jinjie", developed<evt::HUNBING_JINJIE_UPDATE>},
        {"upstar", developed<evt::HUNBING_UPSTAR_UPDATE>},
        {"wash", developed<evt::HUNBING_WASH_UPDATE>},
        {"castsoul", developed<evt::HUNBING_CASTSOUL_UPDATE>},
        {"lockattr", developed<evt::HUNBING_LOCKATTR_UPDATE>},
        {"rpattr", developed<evt::HUNBING_RPATTR_UPDATE>},
    };
    const auto store = [&](const pkt::InventorySoulWp& item) {
        return storeUnique<bag::SoulWpRecord>(soulWeapons_, item, gamedata::EquipmentBaseRow::kTable);
    };
    if (storePlain(soulWeapons_, operate, list, {"updateone", "upday"}, store)) {
        if (operate == "updateone") {
            EventManager::sendEvent(EVT::KNIGHT_UI_UPDATE);
        }
    } else if (const auto develop = kDevelopEvents.find(operate); develop != kDevelopEvents.end()) {
        for (const auto& item : list.whole()) {
            if (const bag::SoulWpPtr stored = store(item)) {
                // The event follows the storing record by record, so a dropped record sends none,
                // and a listener that looks up the uuid gets the same new record.
                develop->second(item.uuid, stored);
            }
        }
    } else {
        engine::log::info("sorry, i can not disparse equipment{}", operate);
    }
    return listDone(ItemShowType::soulwp, operate, soulWeapons_);
}

InventoryChanges InventoryData::onRecvFabaoList(const std::string& operate,
                                                bag::ItemList<pkt::InventoryFabao> list) {
    using Tell = void (*)(const bag::FabaoPtr& record);
    static const std::map<std::string, Tell, std::less<>> kDevelopEvents = {
        {"qianghua", developed<evt::UPDATE_FABAO_SC_QIANGHUA>},
        {"jianlian", developed<evt::UPDATE_FABAO_SC_JINLIAN>},
        {"fuling", developed<evt::UPDATE_FABAO_SC_FILING>},
        {"duancai", developed<evt::FABAODC_SUCCESS>},
    };
    const auto store = [&](const pkt::InventoryFabao& item) {
        return storeUnique<bag::FabaoRecord>(treasures_, item, gamedata::EquipmentBaseRow::kTable);
    };
    const bool plain = storePlain(treasures_, operate, list, {"updateone", "upcolor", "huahun"}, store);
    // A plain operate has already stored its records, so it is given the end iterator, as an
    // unknown operate is. Neither enters the branch below, and no record is stored twice.
    const auto develop = plain ? kDevelopEvents.end() : kDevelopEvents.find(operate);
    // A development update carries one record; only the first is looked at.
    if (const auto items = list.whole(); develop != kDevelopEvents.end() && !items.empty()) {
        if (const bag::FabaoPtr stored = store(items.front())) {
            develop->second(stored);
        }
    }
    return listDone(ItemShowType::fabao, operate, treasures_);
}

InventoryChanges InventoryData::onRecvWingList(const std::string& operate,
                                               bag::ItemList<pkt::InventoryWing> list) {
    const auto store = [&](const pkt::InventoryWing& item) {
        return storeUnique<bag::WingRecord>(wings_, item, bag::WingsRow::kTable);
    };
    // A development update carries one record.
    if (!storePlain(wings_, operate, list, {"updateone"}, store) &&
        (operate == "qianghua" || operate == "jinglian") && !list.whole().empty()) {
        // Reached when `storePlain`, which runs first in the condition and does the plain storing
        // itself, has turned the operate down. No event of its own follows; the change from
        // `listDone` carries the news.
        store(list.whole().front());
    }
    return listDone(ItemShowType::wing, operate, wings_);
}

InventoryChanges InventoryData::onRecvSoultoolList(const std::string& operate,
                                                   bag::ItemList<pkt::InventorySoulTool> list) {
    const auto store = [&](const pkt::InventorySoulTool& item) {
        return storeUnique<bag::SoulToolRecord>(soulTools_, item, gamedata::HunqiBaseRow::kTable);
    };
    if (storePlain(soulTools_, operate, list, {"updateone"}, store)) {
        if (operate == "updateone") {
            EventManager::sendEvent(EVT::KNIGHT_UI_UPDATE);
        }
    } else if (operate == "qianghua") {
        for (const auto& item : list.whole()) {
            // The record is null when the definition has no row. The event is sent even then, with
            // a record that is not in the bag and has a null row, so listeners must check `row`
            // before using it.
            bag::SoulToolPtr record = store(item);
            if (!record) {
                record = std::make_shared<bag::SoulToolRecord>(bag::SoulToolRecord{item, nullptr});
            }
            EventManager::sendEvent(evt::HQ_SOULTOOL_QIANGHUA{record});
        }
    } else {
        engine::log::info("sorry, i can not disparse hunqimentbase{}", operate);
    }
    return listDone(ItemShowType::soultool, operate, soulTools_);
}

InventoryChanges InventoryData::onRecvItemDel(std::int64_t bagType, const std::string& uuid) {
    // Soul weapons and soul tools come with their item type and are translated; any other bag type
    // is taken as a show type unchanged.
    std::int64_t showType = bagType;
    if (bagType == ItemType::soulwp) {
        showType = ItemShowType::soulwp;
    } else if (bagType == ItemType::soultool) {
        showType = ItemShowType::soultool;
    }
    InventoryChanges changes;
    // The changes are taken inside the lambda because the list's type is known there alone.
    // `changes` stays empty when the show type has no unique list, and the method then leaves
    // through the branch below.
    if (!withUniqueList(*this, showType, [&](auto& list) {
            list.erase(uuid);
            changes = changesOf(showType, "", list);
        })) {
        engine::log::info("inventory: deletion of {} for a bag type without a unique list ({})", uuid,
                          bagType);
        // Fragment stacks are kept by definition id, so a uuid removes none; the soul-weapon shows redraw all
        // the same.
        if (showType == ItemShowType::soulwpsp) {
            EventManager::sendEvent(EVT::UPDATE_DEL_HUNBING_SHOW);
        }
        return {};
    }
    if (showType == ItemShowType::soulwp) {
        EventManager::sendEvent(EVT::UPDATE_DEL_HUNBING_SHOW);
    }
    return announced(std::move(changes));
}

InventoryChanges InventoryData::onRecvItemDelBatch(std::int64_t soldType,
                                                   const std::vector<pkt::SoldItems>& sold) {
    InventoryChanges changes;
    for (const pkt::SoldItems& entry : sold) {
        if (isUniqueShowType(soldType)) {
            // `onRecvItemDel` expects item types for soul weapons and soul tools, so the show type
            // is turned back for these two. It also announces each deletion itself, which is why
            // its changes are just collected here.
            for (InventoryChange& change :
                 onRecvItemDel(soldType == ItemShowType::soulwp     ? ItemType::soulwp
                               : soldType == ItemShowType::soultool ? ItemType::soultool
                                                                    : soldType,
                               entry.id)) {
                changes.push_back(std::move(change));
            }
            continue;
        }
        // Stacks are kept by definition id: a sold stack goes whole, whatever its kind.
        const auto key = gamedata::TableId(entry.id).value();
        // The id comes as text and must name a definition. One that does not is logged and passed
        // over, and the rest of the sale goes on.
        if (!key) {
            engine::log::error("inventory: sold stack id '{}' is not a definition id", entry.id);
            continue;
        }
        stacks_[soldType].erase(*key);
    }
    if (!isUniqueShowType(soldType)) {
        // Stacks are announced once after the loop: three sold stacks make one change with three
        // removed keys, while three sold unique records make three changes.
        for (InventoryChange& change : announced(changesOf(soldType, "", stacks_[soldType]))) {
            changes.push_back(std::move(change));
        }
    }
    return changes;
}

bag::HeroPtr InventoryData::GetHeroDataWithUUID(const std::string& uuid) const {
    return findIn(heroes_, uuid);
}
bag::EquipPtr InventoryData::GetEquipDataWithUUID(const std::string& uuid) const {
    return findIn(equipment_, uuid);
}
bag::FabaoPtr InventoryData::GetTreasureDataWithUUID(const std::string& uuid) const {
    return findIn(treasures_, uuid);
}
bag::WingPtr InventoryData::GetWingDataWithUUID(const std::string& uuid) const {
    return findIn(wings_, uuid);
}
bag::SoulWpPtr InventoryData::GetHunbingDataWithUUID(const std::string& uuid) const {
    return findIn(soulWeapons_, uuid);
}
bag::SoulToolPtr InventoryData::GetSoulToolWithUUID(const std::string& uuid) const {
    return findIn(soulTools_, uuid);
}

bag::StackPtr InventoryData::GetStack(std::int64_t showType, std::int64_t defineid) const {
    const auto& list = stacks(showType);
    const auto found = list.find(defineid);
    return found == list.end() ? nullptr : found->second;
}

std::vector<std::string> InventoryData::getSameGoodsCount(std::int64_t defineid,
                                                          std::int64_t showType) const {
    // Returns keys and not a number. For a unique kind they are the uuids of all records with this
    // definition; for a stack there is at most one key, the definition id as text, however many
    // items the stack holds.
    std::vector<std::string> keys;
    const auto collect = [&](const auto& list) {
        for (const auto& [uuid, record] : list) {
            if (record->data.defineid == defineid) {
                keys.push_back(uuid);
            }
        }
    };
    if (!withUniqueList(*this, showType, collect) && GetStack(showType, defineid)) {
        keys.push_back(std::to_string(defineid));
    }
    return keys;
}

std::int64_t InventoryData::GetItemCount(std::int64_t showType, std::int64_t defineid) const {
    // For unique kinds the count is the number of records, for stacks the count held in the
    // record. Soul tools are the exception: they have a uuid list, but their number is read from
    // the stack of that show type.
    if (isUniqueShowType(showType) && showType != ItemShowType::soultool) {
        return static_cast<std::int64_t>(getSameGoodsCount(defineid, showType).size());
    }
    const bag::StackPtr stack = GetStack(showType, defineid);
    return stack ? stack->data.count : 0;
}

bool InventoryData::isSameDefineID(std::int64_t defineid) const {
    return std::any_of(heroes_.begin(), heroes_.end(),
                       [&](const auto& entry) { return entry.second->data.defineid == defineid; });
}

bool InventoryData::isMainPlayerType(std::int64_t defineid) const {
    const auto* row = loader().row<gamedata::PartnerBaseRow>(defineid);
    return row != nullptr && row->pos == "first";
}

bool InventoryData::ItemEnough(std::int64_t showType, std::int64_t defineid, std::int64_t needed,
                               std::optional<std::int64_t> owned, bool openSources) const {
    // A negative need counts as not met and opens no sources. A need of 0 is met with nothing
    // held.
    if (needed < 0) {
        return false;
    }
    // `owned` lets a caller weigh an amount it has worked out itself instead of the bag's. With 5
    // held a need of 5 passes; a need of 6 fails and, if `openSources` is set, asks for the item's
    // sources.
    const std::int64_t held = owned.value_or(GetItemCount(showType, defineid));
    if (needed <= held) {
        return true;
    }
    if (openSources) {
        EventManager::sendEvent(evt::ITEM_SOURCES_WANTED{defineid, showType});
    }
    return false;
}

std::vector<std::string> InventoryData::getSameGoodsCountOnDevelop(std::int64_t defineid,
                                                                   std::int64_t showType) const {
    std::vector<std::string> keys;
    if (showType == ItemShowType::partner) {
        for (const auto& [uuid, hero] : heroes_) {
            const bag::HeroData& h = hero->data;
            // A hero can serve as material while nothing has been invested in it: the fresh
            // levels, none of the four added attributes, and no training under way.
            if (h.defineid == defineid && untouchedHero(h) && h.addatk == 0 && h.addhp == 0 &&
                h.addmagicdef == 0 && h.addphydef == 0 && !BagServices::lineup().inTraining(uuid)) {
                keys.push_back(uuid);
            }
        }
        return keys;
    }
    if (showType == ItemShowType::fabao) {
        // Treasures at the battle positions are left out even when fresh, as they are in use. The
        // uuids are gathered once before the loop, so the lineup is not asked again for each
        // treasure.
        const auto worn =
            lineupUuids(1, kBattlePositions, FormationPosType::atkfabao, FormationPosType::deffabao);
        for (const auto& [uuid, treasure] : treasures_) {
            const pkt::InventoryFabao& t = treasure->data;
            if (t.defineid == defineid && t.level == 1 && t.jllevel == 0 && t.fllevel == 0 &&
                std::find(worn.begin(), worn.end(), uuid) == worn.end()) {
                keys.push_back(uuid);
            }
        }
        return keys;
    }
    // Other kinds have no freshness test: equipment, for instance, gives every piece of the
    // definition, developed or not.
    return getSameGoodsCount(defineid, showType);
}

std::int64_t InventoryData::GetItemCountOnDevelop(std::int64_t showType, std::int64_t defineid) const {
    // These three kinds are counted record by record through the material rules above; every other
    // kind takes its number from its stack.
    if (showType == ItemShowType::partner || showType == ItemShowType::equipment ||
        showType == ItemShowType::fabao) {
        return static_cast<std::int64_t>(getSameGoodsCountOnDevelop(defineid, showType).size());
    }
    const bag::StackPtr stack = GetStack(showType, defineid);
    return stack ? stack->data.count : 0;
}

std::int64_t InventoryData::getAwakeMaterialCnt(std::int64_t defineid) const {
    return std::count_if(heroes_.begin(), heroes_.end(), [&](const auto& entry) {
        // A looser test than `getSameGoodsCountOnDevelop`: added attributes and training are not
        // looked at, so the two numbers can differ for the same definition.
        return entry.second->data.defineid == defineid && untouchedHero(entry.second->data);
    });
}

bool InventoryData::isHeroGrow(const bag::HeroRecord& hero) {
    const bag::HeroData& h = hero.data;
    // Stricter than `untouchedHero` alone: a hero at level 1 that has gathered some `tmexp`, or
    // has any of the `jx` values, already counts as grown.
    const bool untouched = untouchedHero(h) && h.tmexp == 0 && h.jxlevel == 0 && h.atkjx == 0 &&
                           h.defjx == 0 && h.mdefjx == 0 && h.maxhpjx == 0;
    return !untouched;
}

bool InventoryData::isFaBaoGrow(const bag::FabaoRecord* treasure) {
    // True for a treasure still at level 1 with no `exp` and no `jllevel`, so the answer runs the
    // opposite way to `isHeroGrow`. Null gives false. `fllevel` plays no part here, though the
    // material test for treasures looks at it.
    return treasure != nullptr && treasure->data.exp == 0 && treasure->data.jllevel == 0 &&
           treasure->data.level == 1;
}

std::vector<std::string> InventoryData::lineupUuids(int firstPosition, int lastPosition, int firstSlot,
                                                    int lastSlot) const {
    // Both ranges include their ends, and slots are walked by number, so every slot numbered
    // between the two is asked. Empty places are left out: two positions with two slots each give
    // three uuids if one place is empty. An index in the result therefore does not tell the
    // position.
    std::vector<std::string> uuids;
    for (int p = firstPosition; p <= lastPosition; ++p) {
        for (int slot = firstSlot; slot <= lastSlot; ++slot) {
            std::string uuid = BagServices::lineup().lineupUuid(p, slot);
            if (!uuid.empty()) {
                uuids.push_back(std::move(uuid));
            }
        }
    }
    return uuids;
}

std::vector<bag::HeroPtr> InventoryData::getBattleHero(bool includeReinforcements) const {
    std::vector<bag::HeroPtr> heroes;
    const int last = includeReinforcements ? kLineupPositions : kBattlePositions;
    for (const std::string& uuid :
         lineupUuids(1, last, FormationPosType::partner, FormationPosType::partner)) {
        // A uuid in the lineup without a record in the bag is passed over, so the result can be
        // shorter than the lineup. The heroes come in the order of their positions.
        if (bag::HeroPtr hero = GetHeroDataWithUUID(uuid)) {
            heroes.push_back(std::move(hero));
        }
    }
    return heroes;
}

std::vector<bag::HeroPtr> InventoryData::GetNotBattleHero() const {
    // Reinforcements count as being in the lineup here, so they are missing from the result as
    // well as the battle heroes.
    const auto inLineup =
        lineupUuids(1, kLineupPositions, FormationPosType::partner, FormationPosType::partner);
    std::vector<bag::HeroPtr> heroes;
    for (const auto& [uuid, hero] : heroes_) {
        if (std::find(inLineup.begin(), inLineup.end(), uuid) == inLineup.end()) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

std::set<std::int64_t> InventoryData::getBattleHeroDefineidList() const {
    std::set<std::int64_t> ids;
    // Includes the reinforcements. The set holds a kind once, even if several heroes of the lineup
    // share it.
    for (const bag::HeroPtr& hero : getBattleHero(true)) {
        ids.insert(hero->data.defineid);
    }
    return ids;
}

namespace {

// Splits a list by whether its uuids are among `worn`. Uuids of other kinds in `worn` do no harm,
// as they match nothing in the list. `Ptr` has to be named by the caller, since no parameter gives
// it away.
template <class Ptr, class Map>
std::vector<Ptr> filterWorn(const Map& list, const std::vector<std::string>& worn, bool wantWorn) {
    std::vector<Ptr> result;
    for (const auto& [uuid, record] : list) {
        const bool isWorn = std::find(worn.begin(), worn.end(), uuid) != worn.end();
        if (isWorn == wantWorn) {
            result.push_back(record);
        }
    }
    return result;
}

}  // namespace

std::vector<bag::EquipPtr> InventoryData::GetCarryEquipment() const {
    auto worn = lineupUuids(1, kBattlePositions, FormationPosType::weapon, FormationPosType::gridle);
    // The soul-weapon places are added, so a record of the equipment list standing in one counts
    // as carried. Records of the separate soul-weapon list do not appear in the result, which is
    // drawn from `equipment_` alone.
    const auto soulWeapons =
        lineupUuids(1, kBattlePositions, FormationPosType::soulwp, FormationPosType::soulwp);
    worn.insert(worn.end(), soulWeapons.begin(), soulWeapons.end());
    return filterWorn<bag::EquipPtr>(equipment_, worn, true);
}

std::vector<bag::EquipPtr> InventoryData::GetNotCarryEquipment() const {
    // The same places as in `GetCarryEquipment`. The two must stay alike, or a piece could turn up
    // in both results or in neither.
    auto worn = lineupUuids(1, kBattlePositions, FormationPosType::weapon, FormationPosType::gridle);
    const auto soulWeapons =
        lineupUuids(1, kBattlePositions, FormationPosType::soulwp, FormationPosType::soulwp);
    worn.insert(worn.end(), soulWeapons.begin(), soulWeapons.end());
    return filterWorn<bag::EquipPtr>(equipment_, worn, false);
}

std::set<std::int64_t> InventoryData::getCarryEquipDefineidList() const {
    std::set<std::int64_t> ids;
    for (const bag::EquipPtr& piece : GetCarryEquipment()) {
        ids.insert(piece->data.defineid);
    }
    return ids;
}

std::vector<bag::FabaoPtr> InventoryData::GetNotCarrayFaBao() const {
    // Battle positions alone are searched, as for the wings and soul tools below, so reinforcement
    // places do not make a treasure count as carried.
    return filterWorn<bag::FabaoPtr>(
        treasures_, lineupUuids(1, kBattlePositions, FormationPosType::atkfabao, FormationPosType::deffabao),
        false);
}

std::vector<bag::WingPtr> InventoryData::GetNotCarrayWings() const {
    return filterWorn<bag::WingPtr>(
        wings_, lineupUuids(1, kBattlePositions, FormationPosType::wing, FormationPosType::wing), false);
}

std::vector<bag::SoulToolPtr> InventoryData::GetNotCarrySoulTool() const {
    return filterWorn<bag::SoulToolPtr>(
        soulTools_,
        lineupUuids(1, kBattlePositions, FormationPosType::soultool1, FormationPosType::soultool9), false);
}

std::vector<bag::EquipPtr> InventoryData::GetSameTypeAndNotCarrayEquip(std::string_view pos) const {
    std::vector<bag::EquipPtr> result;
    for (const bag::EquipPtr& piece : GetNotCarryEquipment()) {
        if (piece->row != nullptr && piece->row->pos == pos) {
            result.push_back(piece);
        }
    }
    return result;
}

std::vector<bag::FabaoPtr> InventoryData::GetSameTypeAndNotCarrayTreasure(std::string_view pos) const {
    std::vector<bag::FabaoPtr> result;
    for (const bag::FabaoPtr& treasure : GetNotCarrayFaBao()) {
        // These two kinds are passed over before `pos` is compared, so asking for either of them
        // gives an empty list.
        if (treasure->row == nullptr || treasure->row->pos == "expfabao" || treasure->row->pos == "flfabao") {
            continue;
        }
        if (treasure->row->pos == pos) {
            result.push_back(treasure);
        }
    }
    return result;
}

std::pair<std::vector<std::int64_t>, bool> InventoryData::getActiveHeJiList(bool useGoldSkill) const {
    std::vector<std::int64_t> members;
    // Reinforcements do not count towards a joint skill, so the battle heroes alone are taken.
    for (const bag::HeroPtr& hero : getBattleHero(false)) {
        members.push_back(hero->data.defineid);
    }
    bool costumeAdded = false;
    std::int64_t costumeColor = 0;
    const std::int64_t costume = BagServices::teamState().curCostumeId();
    if (costume > 0) {
        if (const auto entry = BagServices::teamState().costumeEntry(costume)) {
            costumeColor = entry->color;
            // The worn costume stands in for the hero `bothmark` names, unless that hero is
            // already fighting. Its colour is kept in both cases, since the gold skill below
            // depends on the costume and not on whether it added a member.
            if (std::find(members.begin(), members.end(), entry->bothmark) == members.end()) {
                members.push_back(entry->bothmark);
                costumeAdded = true;
            }
        }
    }
    // `needed` is the number of members a skill's row lists, `present` how many of those in battle
    // lead to it. With three listed, two heroes give 2 of 3 and no skill; a costume standing in
    // for the third makes it 3 of 3.
    struct Count {
        std::size_t needed = 0;
        std::size_t present = 0;
    };
    std::map<std::int64_t, Count> counts;
    // The map sorts by skill id, so the order in which the members first bring up each skill is
    // kept apart and decides the order of the result.
    std::vector<std::int64_t> order;
    for (const std::int64_t member : members) {
        const auto* row = loader().row<gamedata::HejiSkillRow>(member);
        if (row == nullptr) {
            continue;
        }
        // The gold skill replaces the ordinary one under three conditions together: the caller
        // asks for it, the costume is gold and the row has one. The member then counts for the
        // gold skill's id and not for the ordinary one.
        const bool gold = useGoldSkill && costumeColor == gamedata::ColorType::Gold && row->goldskill != 0;
        const std::int64_t skill = gold ? row->goldskill : row->skill;
        auto [entry, first] = counts.try_emplace(skill, Count{row->defineid.size(), 0});
        if (first) {
            order.push_back(skill);
        }
        ++entry->second.present;
    }
    std::vector<std::int64_t> active;
    for (const std::int64_t skill : order) {
        if (counts[skill].present == counts[skill].needed) {
            active.push_back(skill);
        }
    }
    // The second value says that the costume added a member, not that it completed a skill.
    return {active, costumeAdded};
}

bool InventoryData::CheckBagCompose(std::int64_t showType) {
    bool composable = false;
    const auto& list = stacks(showType);
    if (showType == ItemShowType::partnersp || showType == ItemShowType::equipmentsp) {
        const auto& need =
            showType == ItemShowType::partnersp ? COMPOSE_NUM::partnersp : COMPOSE_NUM::equipmentsp;
        composable = std::any_of(list.begin(), list.end(), [&](const auto& entry) {
            const std::int64_t needed = byQuality(need, bag::colorOf(*entry.second));
            // The need goes by the fragment's colour and one sufficient stack is enough. A need of
            // 0 or less is refused, since any count would meet it.
            return needed > 0 && entry.second->data.count >= needed;
        });
    } else if (showType == ItemShowType::fabaosp) {
        // A treasure takes one of each of its fragments, and each fragment is a stack of its own,
        // so stacks are counted and not items. With three fragments, stacks of 5, 1 and 1 are
        // enough, while 9 of a single fragment count as 1. This relies on used-up stacks being
        // erased.
        std::map<std::int64_t, std::size_t> stacksByTarget;
        for (const auto& [defineid, stack] : list) {
            if (stack->row != nullptr) {
                ++stacksByTarget[stack->row->sp_target];
            }
        }
        composable = std::any_of(stacksByTarget.begin(), stacksByTarget.end(), [](const auto& entry) {
            const auto* fragments = gamedata::GetSpCompose(entry.first);
            return fragments != nullptr && !fragments->empty() && entry.second == fragments->size();
        });
    } else if (showType == ItemShowType::soulwpsp) {
        composable = std::any_of(list.begin(), list.end(), [](const auto& entry) {
            // Soul weapons look up their need by the fragment's definition id; a fragment without
            // an entry cannot be composed.
            const auto needed = SWP_COMPOSE_COUNT.find(entry.first);
            return needed != SWP_COMPOSE_COUNT.end() && entry.second->data.count >= needed->second;
        });
    } else {
        // Leaves before the assignment below, so asking about another kind adds no flag.
        return false;
    }
    composeFlags_[showType] = composable;
    return composable;
}

bool InventoryData::verifyCompose(std::int64_t showType) const {
    const auto found = composeFlags_.find(showType);
    const bool flag = found != composeFlags_.end() && found->second;
    // Whether the function is open is asked at each reading and not stored in the flag, because it
    // can change without a stack message that would renew the flag.
    if (showType == ItemShowType::fabaosp && !BagServices::funcIsOpen(kTreasureComposeFunction)) {
        return false;
    }
    return flag;
}

// The same rule as the treasure branch of `CheckBagCompose`, for one target and counted from the
// current stacks. The cached flag is neither read nor changed.
bool InventoryData::CheckFabaoSpCompose(std::int64_t target) const {
    const auto* fragments = gamedata::GetSpCompose(target);
    if (fragments == nullptr || fragments->empty()) {
        return false;
    }
    std::size_t held = 0;
    for (const auto& [defineid, stack] : stacks(ItemShowType::fabaosp)) {
        if (stack->row != nullptr && stack->row->sp_target == target) {
            ++held;
        }
    }
    return held == fragments->size();
}

bool InventoryData::isWingComposeReady() const {
    bool ready = false;
    for (const auto& [defineid, stack] : stacks(ItemShowType::wingsp)) {
        if (stack->row == nullptr) {
            continue;
        }
        const auto* wing = loader().row<bag::WingsRow>(stack->row->sp_target);
        if (wing == nullptr) {
            continue;
        }
        const auto fields = gamedata::SplitString(wing->hecheng, '-');
        // The third field of `hecheng` is the number of fragments: with "7-1-50", 50 fragments are
        // enough and 49 are not. Fewer than three fields, or a third that is not a whole number,
        // leave no need to compare, and the stack is passed over.
        const auto needed = fields.size() >= 3 ? gamedata::parseInteger(fields[2]) : std::nullopt;
        if (needed && stack->data.count >= *needed) {
            ready = true;
            break;
        }
    }
    return ready;
}

bool InventoryData::isConstellationLevelUpReady() const {
    BagServices::Hooks& services = BagServices::get();
    const std::int64_t level = services.mainHeroConstellationLevel();
    // The checks run in this order so that the cost of `level + 1` is asked for below the cap
    // alone. With a level count of 12 the cap is 60: at 59 the cost of level 60 is compared with
    // the items held, at 60 the answer is false without asking.
    return services.playerLevel() >= services.getOpenLevel(kConstellationFunction) &&
           level < services.constellationLevelCount() * 5 &&
           services.constellationNeed(level + 1) <= GetItemCount(ItemShowType::nomalcom, ITEM_ID_SGZ);
}

void InventoryData::updateChengZhangUI(std::int64_t defineid) const {
    if (defineid == ITEM_ID_TPS || defineid == ITEM_ID_TMS || defineid == ITEM_ID_PYD ||
        defineid == ITEM_ID_JXD) {
        EventManager::sendEvent(EVT::UPDATE_CHENGZHANG_UI);
    }
}

void InventoryData::updateDesignationStatus(std::int64_t defineid) const {
    BagServices::featureRefresh().updateDesignationStatus(defineid);
}

std::int64_t InventoryData::getBagLimit(std::int64_t showType, std::optional<std::int64_t> vipLevel) const {
    // Soul tools have a unique list but no limit, so they throw like any stack kind. The same goes
    // for `isFull`, which asks here.
    const bool limited = showType == ItemShowType::partner || showType == ItemShowType::equipment ||
                         showType == ItemShowType::fabao || showType == ItemShowType::wing ||
                         showType == ItemShowType::soulwp;
    if (!limited) {
        throw engine::ScriptError("argument is not vaild.");
    }
    const std::int64_t vip = vipLevel.value_or(BagServices::vipLevel());
    const auto* row = loader().row<bag::VipTimesRow>(vip);
    // A missing row or column gives a limit of 0, and any size reaches 0, so `isFull` answers true
    // and nothing more is let in until the table has the value.
    if (row == nullptr) {
        engine::log::error("viptimes has no row for VIP level {}; the bag counts as full", vip);
        return 0;
    }
    const auto found = row->bagLimit.find(showType);
    if (found == row->bagLimit.end()) {
        engine::log::error("viptimes {} has no column bagLimit_{}; the bag counts as full", vip, showType);
        return 0;
    }
    return found->second;
}

std::optional<std::int64_t> InventoryData::getNextVIPLevelUp(std::int64_t showType) const {
    const std::int64_t current = BagServices::vipLevel();
    // The highest VIP level is taken from the size of the VIP table. At that level there is
    // nothing to rise to, and the result is empty.
    const auto maxVip = static_cast<std::int64_t>(loader().getTable(bag::kVipTable)->size());
    if (current + 1 > maxVip) {
        return std::nullopt;
    }
    const auto rows = static_cast<std::int64_t>(loader().table<bag::VipTimesRow>().size());
    const std::int64_t currentLimit = getBagLimit(showType, current);
    // Finds the nearest level that really widens the bag: with limits of 100, 100 and 120 at
    // levels 3, 4 and 5, level 3 gets 5. The search is bound by both tables, with `rows - 1` as
    // the last level of `viptimes`, so no level beyond its rows is looked up.
    for (std::int64_t level = current + 1; level <= std::min(rows - 1, maxVip); ++level) {
        if (getBagLimit(showType, level) > currentLimit) {
            return level;
        }
    }
    return std::nullopt;
}

bool InventoryData::isFull(std::int64_t showType, std::int64_t adding) const {
    // A negative number to add counts as 0. Reaching the limit is already full: with a limit of
    // 100, 99 held and 1 to add give true, 98 and 1 give false.
    const std::int64_t added = std::max<std::int64_t>(adding, 0);
    return static_cast<std::int64_t>(listSize(showType)) + added >= getBagLimit(showType);
}

bool InventoryData::bagFullWithDialog(std::int64_t showType, bool showDialog, std::int64_t adding) const {
    const bool full = isFull(showType, adding);
    if (full && showDialog) {
        // The second value is true here and false from the `StoreFull` methods, which lets a
        // listener tell the two kinds of question apart.
        EventManager::sendEvent(evt::INVENTORY_BAG_FULL{showType, true});
    }
    return full;
}

bool InventoryData::HeroIsEnough(bool showDialog, std::int64_t adding) const {
    // Passes on whether the bag is full, so true means there is no room. The four methods after
    // this one answer in the same sense.
    return bagFullWithDialog(ItemShowType::partner, showDialog, adding);
}

bool InventoryData::EquipIsEnough(bool showDialog, std::int64_t adding) const {
    return bagFullWithDialog(ItemShowType::equipment, showDialog, adding);
}

bool InventoryData::FabaoIsEnough(bool showDialog, std::int64_t adding) const {
    return bagFullWithDialog(ItemShowType::fabao, showDialog, adding);
}

bool InventoryData::WingIsEnough(bool showDialog, std::int64_t adding) const {
    const bool full = isFull(ItemShowType::wing, adding);
    // Wings and soul weapons show a short tip instead of sending `INVENTORY_BAG_FULL`, so these
    // two do not go through `bagFullWithDialog`.
    if (full && showDialog) {
        BagServices::showTips("神翼背包已满, 无法合成。");
    }
    return full;
}

bool InventoryData::SoulwpIsEnough(bool showDialog, std::int64_t adding) const {
    const bool full = isFull(ItemShowType::soulwp, adding);
    if (full && showDialog) {
        BagServices::showTips("魂兵背包已满, 无法合成。");
    }
    return full;
}

bool InventoryData::HeroStoreFull() const {
    // Asks about the bag as it stands, with nothing to add. The event goes out whenever it is
    // full; callers that want a quiet answer use `isFull` or pass `showDialog` as false to
    // `HeroIsEnough`.
    const bool full = isFull(ItemShowType::partner, 0);
    if (full) {
        EventManager::sendEvent(evt::INVENTORY_BAG_FULL{ItemShowType::partner, false});
    }
    return full;
}

bool InventoryData::EquipStoreFull() const {
    const bool full = isFull(ItemShowType::equipment, 0);
    if (full) {
        EventManager::sendEvent(evt::INVENTORY_BAG_FULL{ItemShowType::equipment, false});
    }
    return full;
}

bool InventoryData::FabaoStoreFull() const {
    const bool full = isFull(ItemShowType::fabao, 0);
    if (full) {
        EventManager::sendEvent(evt::INVENTORY_BAG_FULL{ItemShowType::fabao, false});
    }
    return full;
}

// Resetting goes through `initData` on the one instance, so references from `InventoryData::get()`
// stay valid while the lists behind them are emptied.
HG_REGISTER_POOL("InventoryData", [] { InventoryData::get().initData(); });

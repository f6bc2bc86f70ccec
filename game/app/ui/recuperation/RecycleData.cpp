/*
 * Turns the player's belongings into sorted candidate lists, and carries one recycle operation
 * from its preview to its confirmation. `candidates` picks the list for a kind and wraps each
 * record with `entryOf`; the red point counts over the same decompose lists. `parse` fills a
 * single shared preview and opens its window, and `parseOK` later takes the kind and the records
 * from that preview, so a preview has to be accepted before its confirm reply is handled.
 */
#include "app/ui/recuperation/RecycleData.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/RecyclePacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/jindixiulian/Jindixiulian.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <tuple>

namespace RecycleData {
namespace {

constexpr int kBattlePositions = 6;
constexpr std::int64_t kRedHero = 6;
constexpr std::int64_t kDeificationToRed = 12;
// The red point needs this many matching records within one list; heroes and equipment are not
// added together.
constexpr std::size_t kRedPointCount = 5;

struct Preview {
    std::optional<int> kind;
    std::vector<std::string> guidlist;
    std::vector<RecyclePreviewRecord> records;
};

// The one stored preview, built on first use. `getRecord` and `getGuidList` hand out references
// into it, so what they refer to changes with the next accepted `parse` or a `reset`.
Preview& preview() {
    static Preview stored;
    return stored;
}

std::int64_t wingColor(const bag::WingRecord& wing) {
    return bag::colorOf(wing);
}

// The item's colour for sorting and for its entry is looked up from its defineid, not read from a
// field of the item.
std::int64_t aqQuality(const pkt::AQItem& weapon) {
    return BoxEquip_Service::getBoxEquipQualityByDefineid(weapon.defineid);
}

// Both ends are included: 2, 3 and 4 pass, 1 and 5 do not.
bool isGreenToPurple(std::int64_t color) {
    return color >= 2 && color <= 4;
}

// Descending keys are negated so that every order reads as one ascending tuple.
template <class Ptr, class Key>
void sortBy(std::vector<Ptr>& list, Key key) {
    // Records with equal keys keep the order they came in. Levels 30 and 10 become -30 and -10,
    // which puts 30 first. The keys widen a field to 64 bits before the minus, so an unsigned
    // field cannot wrap round to a large positive number.
    std::stable_sort(list.begin(), list.end(),
                     [&key](const Ptr& a, const Ptr& b) { return key(a) < key(b); });
}

std::vector<pkt::AQItem> unplacedHiddenWeapons() {
    std::vector<pkt::AQItem> list;
    for (const auto& [uuid, weapon] : BoxEquipStore::allWeapons()) {
        // Either placement, on battle or on equip, is enough to keep a weapon out. The list holds
        // copies, so changing an element does not change the store.
        if (!BoxEquip_Service::isBoxEquipOnBattle(uuid) && !BoxEquip_Service::isBoxEquipOnEquip(uuid)) {
            list.push_back(weapon);
        }
    }
    // Ascending in every key, so the lowest quality comes first, then the lowest stage and level.
    std::stable_sort(list.begin(), list.end(), [](const pkt::AQItem& a, const pkt::AQItem& b) {
        return std::make_tuple(aqQuality(a), a.stage, a.level, a.defineid) <
               std::make_tuple(aqQuality(b), b.stage, b.level, b.defineid);
    });
    return list;
}

std::vector<bag::SoulWpPtr> unwornSoulWeapons() {
    // The uuids at positions 1 to 6 are gathered first, so each weapon needs one set lookup
    // instead of a walk over the lineup.
    std::set<std::string> worn;
    for (int position = 1; position <= kBattlePositions; ++position) {
        worn.insert(BagServices::lineup().lineupUuid(position, FormationPosType::soulwp));
    }
    std::vector<bag::SoulWpPtr> list;
    for (const auto& [uuid, weapon] : InventoryData::get().soulWeapons()) {
        if (!worn.contains(uuid)) {
            list.push_back(weapon);
        }
    }
    // Every key is negated, so the most developed weapon leads, the reverse of the hidden-weapon
    // order. `jjlevel` decides before `qhlevel`: (2, 1) comes ahead of (1, 50).
    sortBy(list, [](const bag::SoulWpPtr& w) {
        return std::make_tuple(-std::int64_t{w->data.jjlevel}, -std::int64_t{w->data.qhlevel},
                               -std::int64_t{w->data.upstarlevel}, -std::int64_t{w->data.defineid});
    });
    return list;
}

template <class Ptr>
bool countsForRedPoint(const std::vector<Ptr>& list) {
    std::size_t count = 0;
    for (const Ptr& record : list) {
        // The count rises only when the colour test passes, and the scan stops at the fifth match.
        // Colours 1, 2, 3, 4, 4, 5, 2 give true at the last record, since 1 and 5 are not counted.
        if (isGreenToPurple(bag::colorOf(*record)) && ++count >= kRedPointCount) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::int64_t rebirthPrice(int kind) {
    return kind == RecycleType::AQChongSheng || kind == RecycleType::SoulWpChongSheng ? kDearRebirthPrice
                                                                                      : kRebirthPrice;
}

std::int64_t decomposePrice(int kind) {
    return kind == RecycleType::SoulToolFenJie ? 0 : kDecomposePrice;
}

// Level 3 costs 10 x (9 + 1) = 100. A gem without a table row has level 0 from `wingGemLevel` and
// so costs 10.
std::int64_t wingGemPrice(std::int64_t level) {
    return 10 * (level * level + 1);
}

std::int64_t wingGemLevel(std::int64_t defineid) {
    const auto* row = gamedata::loader().row<bag::WingsGemstoneRow>(defineid);
    return row != nullptr ? row->level : 0;
}

// The page numbers are fixed per kind and do not restart for the second window: pages 4 to 7, 9
// and 10 belong to `UI_CSAward`, the other fixed ones to `UI_FJAward`. A kind without a case gives
// no page, and `turnUI` then opens nothing.
std::optional<PreviewPage> previewPageOf(int kind) {
    const int fj = static_cast<int>(eUI::UI_FJAward);
    const int cs = static_cast<int>(eUI::UI_CSAward);
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            return PreviewPage{fj, 1};
        case RecycleType::ZhuangBeiFenJie:
            return PreviewPage{fj, 2};
        case RecycleType::AQFenJie:
            return PreviewPage{fj, 3};
        case RecycleType::WingFenJie:
            return PreviewPage{fj, 8};
        case RecycleType::SoulWpFenJie:
        case RecycleType::SoulToolFenJie:
            // These two kinds pass their own value as the page, so renumbering them in
            // `RecycleType` would also change the page that is asked for.
            return PreviewPage{fj, kind};
        case RecycleType::WuJiangChongSheng:
            return PreviewPage{cs, 4};
        case RecycleType::ZhuangBeiChongSheng:
            return PreviewPage{cs, 5};
        case RecycleType::BaoWuChongSheng:
            return PreviewPage{cs, 6};
        case RecycleType::AQChongSheng:
            return PreviewPage{cs, 7};
        case RecycleType::WingChongSheng:
            return PreviewPage{cs, 9};
        case RecycleType::SoulWpChongSheng:
            return PreviewPage{cs, 10};
        default:
            return std::nullopt;
    }
}

// Collects the heroes that both hero lists must leave out. Without land data the set is empty and
// no hero is held back.
std::set<std::string> getJDXLHeroList() {
    std::set<std::string> training;
    if (const auto& lands = JinDiData::curJinDiData()) {
        for (const pkt::LandInfo& land : *lands) {
            // All three tests must hold. A land with a positive gain and `lefttime` 0 still counts
            // as occupied; only -1 rules it out.
            if (land.gain > 0 && land.lefttime != -1 && !land.record.guid.empty()) {
                training.insert(land.record.guid);
            }
        }
    }
    return training;
}

// At colour 5, `fslevel` 12 gives 6 and 11 gives 5. Only the sort keys use this value: `entryOf`
// and the red point keep the record's own colour.
std::int64_t heroColorKey(const bag::HeroRecord& hero) {
    const std::int64_t color = bag::colorOf(hero);
    return color == 5 && hero.data.fslevel >= kDeificationToRed ? kRedHero : color;
}

std::vector<bag::HeroPtr> getWJFJData() {
    const std::set<std::string> training = getJDXLHeroList();
    std::vector<bag::HeroPtr> list;
    for (const bag::HeroPtr& hero : InventoryData::get().GetNotBattleHero()) {
        // Heroes with `exptype` 1 and those on a training land are skipped. The training set is
        // built once, before the loop.
        if (hero->row->exptype != 1 && !training.contains(hero->data.uuid)) {
            list.push_back(hero);
        }
    }
    // Lowest colour first, and within a colour the highest level first: (3, level 40), (3, level
    // 10), (5, level 80).
    sortBy(list, [](const bag::HeroPtr& h) {
        return std::make_tuple(heroColorKey(*h), -std::int64_t{h->data.level},
                               -std::int64_t{h->data.defineid});
    });
    return list;
}

std::vector<bag::HeroPtr> getWJCSData() {
    const std::set<std::string> training = getJDXLHeroList();
    std::vector<bag::HeroPtr> list;
    for (const bag::HeroPtr& hero : InventoryData::get().GetNotBattleHero()) {
        if (training.contains(hero->data.uuid)) {
            continue;
        }
        const std::int64_t color = bag::colorOf(*hero);
        // The untouched state is `level` 1, `tmlevel` 1 and `tplevel` 0, hence the different
        // limits. A colour 3 hero in that state is left out, and one with `tplevel` 1 is listed.
        const bool developed =
            color > 1 && (hero->data.level > 1 || hero->data.tmlevel > 1 || hero->data.tplevel > 0);
        // A colour 5 hero is listed even when untouched, unless its `exptype` is 1; such a hero
        // can still get in as developed. Colour 6 is listed in any state.
        const bool orange = color == 5 && hero->row->exptype != 1;
        if (developed || orange || color == kRedHero) {
            list.push_back(hero);
        }
    }
    sortBy(list, [](const bag::HeroPtr& h) {
        return std::make_tuple(heroColorKey(*h), -std::int64_t{h->data.level},
                               -std::int64_t{h->data.tplevel});
    });
    return list;
}

std::vector<bag::EquipPtr> getZBFJData() {
    std::vector<bag::EquipPtr> list = InventoryData::get().GetNotCarryEquipment();
    sortBy(list, [](const bag::EquipPtr& e) {
        return std::make_tuple(bag::colorOf(*e), -std::int64_t{e->data.level},
                               -std::int64_t{e->data.defineid});
    });
    return list;
}

// Holds the same pieces as `getZBFJData`, with no test of their levels. Only the last sort key
// differs, `jllevel` in place of the defineid.
std::vector<bag::EquipPtr> getZBCSData() {
    std::vector<bag::EquipPtr> list = InventoryData::get().GetNotCarryEquipment();
    sortBy(list, [](const bag::EquipPtr& e) {
        return std::make_tuple(bag::colorOf(*e), -std::int64_t{e->data.level},
                               -std::int64_t{e->data.jllevel});
    });
    return list;
}

std::vector<bag::FabaoPtr> getBWCSData() {
    std::vector<bag::FabaoPtr> list;
    for (const bag::FabaoPtr& treasure : InventoryData::get().GetNotCarrayFaBao()) {
        const std::string& pos = treasure->row->pos;
        // One raised value is enough: level 1 with `jllevel` 0 and `fllevel` 1 counts. The two
        // `pos` values tested below stay out however far they are raised.
        const bool developed =
            treasure->data.level > 1 || treasure->data.jllevel > 0 || treasure->data.fllevel > 0;
        if (pos != "expfabao" && pos != "flfabao" && developed) {
            list.push_back(treasure);
        }
    }
    sortBy(list, [](const bag::FabaoPtr& t) {
        return std::make_tuple(bag::colorOf(*t), -std::int64_t{t->data.level}, -std::int64_t{t->data.jllevel},
                               -std::int64_t{t->data.fllevel}, -std::int64_t{t->data.defineid});
    });
    return list;
}

std::vector<bag::WingPtr> getWingFJData() {
    std::vector<bag::WingPtr> list = InventoryData::get().GetNotCarrayWings();
    // The colour is negated here, so the highest colour leads, unlike in the hero and equipment
    // lists.
    sortBy(list, [](const bag::WingPtr& w) {
        return std::make_tuple(-wingColor(*w), -std::int64_t{w->data.level}, -std::int64_t{w->data.defineid});
    });
    return list;
}

std::vector<bag::WingPtr> getWingCSData() {
    std::vector<bag::WingPtr> list = getWingFJData();
    // Erasing keeps the remaining order, so the list needs no second sort. Level 2 is the lowest
    // that stays.
    std::erase_if(list, [](const bag::WingPtr& w) { return w->data.level <= 1; });
    return list;
}

std::vector<pkt::AQItem> getAQFJData() {
    return unplacedHiddenWeapons();
}

std::vector<pkt::AQItem> getAQCSData() {
    std::vector<pkt::AQItem> list = unplacedHiddenWeapons();
    // A weapon is dropped only when both values are 0; stage 1 at level 0 stays.
    std::erase_if(list, [](const pkt::AQItem& w) { return w.level == 0 && w.stage == 0; });
    return list;
}

std::vector<bag::SoulWpPtr> getHBFJData() {
    return unwornSoulWeapons();
}

std::vector<bag::SoulWpPtr> getHBCSData() {
    std::vector<bag::SoulWpPtr> list = unwornSoulWeapons();
    // All three must be at their base for a weapon to be dropped. `qhlevel` counts as base at 0
    // and at 1, the other two only at 0.
    std::erase_if(list, [](const bag::SoulWpPtr& w) {
        return w->data.qhlevel <= 1 && w->data.upstarlevel == 0 && w->data.jjlevel == 0;
    });
    return list;
}

// `slotKind` has to equal the row's `pos` exactly; a value no tool has gives an empty list. The
// least strengthened tools come first.
std::vector<bag::SoulToolPtr> getHunqiFJData(std::string_view slotKind) {
    std::vector<bag::SoulToolPtr> list;
    for (const bag::SoulToolPtr& tool : InventoryData::get().GetNotCarrySoulTool()) {
        if (tool->row->pos == slotKind) {
            list.push_back(tool);
        }
    }
    sortBy(list, [](const bag::SoulToolPtr& t) {
        return std::make_tuple(std::int64_t{t->data.qhlevel}, t->row->quality_color,
                               std::int64_t{t->data.defineid});
    });
    return list;
}

std::vector<bag::StackPtr> getWingGemData() {
    std::vector<bag::StackPtr> list;
    for (const auto& [id, stack] : InventoryData::get().stacks(ItemShowType::wingbaoshi)) {
        list.push_back(stack);
    }
    // Negating the level puts the highest first, while the id stays ascending, so gems of one
    // level run from the lowest id up.
    sortBy(list, [](const bag::StackPtr& s) {
        return std::make_tuple(-wingGemLevel(s->data.defineid), std::int64_t{s->data.defineid});
    });
    return list;
}

// The braces fill `RecycleEntry` by position (uuid, defineid, colour, record), so reordering its
// fields would break every overload. The type of the last value selects the variant alternative
// that `as<T>()` later finds.
RecycleEntry entryOf(const bag::HeroPtr& hero) {
    return {hero->data.uuid, hero->data.defineid, bag::colorOf(*hero), hero};
}
RecycleEntry entryOf(const bag::EquipPtr& piece) {
    return {piece->data.uuid, piece->data.defineid, bag::colorOf(*piece), piece};
}
RecycleEntry entryOf(const bag::FabaoPtr& treasure) {
    return {treasure->data.uuid, treasure->data.defineid, bag::colorOf(*treasure), treasure};
}
RecycleEntry entryOf(const bag::WingPtr& wing) {
    return {wing->data.uuid, wing->data.defineid, wingColor(*wing), wing};
}
RecycleEntry entryOf(const bag::SoulWpPtr& weapon) {
    return {weapon->data.uuid, weapon->data.defineid, bag::colorOf(*weapon), weapon};
}
RecycleEntry entryOf(const bag::SoulToolPtr& tool) {
    return {tool->data.uuid, tool->data.defineid, bag::colorOf(*tool), tool};
}
RecycleEntry entryOf(const pkt::AQItem& weapon) {
    return {weapon.uuid, weapon.defineid, aqQuality(weapon), weapon};
}
// The defineid written in decimal fills the uuid field here, so this entry's uuid names a gem
// type, not a single item.
RecycleEntry entryOf(const bag::StackPtr& gem) {
    return {std::to_string(gem->data.defineid), gem->data.defineid, bag::colorOf(*gem), gem};
}

// A 0 in the list means no gem in that place: {0, 0, 7} gives true, while {0, 0} and an empty list
// give false.
bool hasInlaidGem(const bag::WingRecord& wing) {
    return std::any_of(wing.data.gem.begin(), wing.data.gem.end(),
                       [](std::uint32_t gem) { return gem != 0; });
}

RecycleSelection candidates(int kind, std::string_view soulToolSlot) {
    RecycleSelection entries;
    // The lambda is generic, so each list type picks its own `entryOf` overload at compile time.
    // The order of the list carries over to the entries.
    const auto add = [&entries](const auto& list) {
        for (const auto& record : list) {
            entries.push_back(entryOf(record));
        }
    };
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            add(getWJFJData());
            break;
        case RecycleType::ZhuangBeiFenJie:
            add(getZBFJData());
            break;
        case RecycleType::WuJiangChongSheng:
            add(getWJCSData());
            break;
        case RecycleType::BaoWuChongSheng:
            add(getBWCSData());
            break;
        case RecycleType::ZhuangBeiChongSheng:
            add(getZBCSData());
            break;
        case RecycleType::AQFenJie:
            add(getAQFJData());
            break;
        case RecycleType::AQChongSheng:
            add(getAQCSData());
            break;
        case RecycleType::WingFenJie:
            add(getWingFJData());
            break;
        case RecycleType::WingChongSheng:
            add(getWingCSData());
            break;
        case RecycleType::SoulWpFenJie:
            add(getHBFJData());
            break;
        case RecycleType::SoulWpChongSheng:
            add(getHBCSData());
            break;
        case RecycleType::SoulToolFenJie:
            add(getHunqiFJData(soulToolSlot));
            break;
        case RecycleType::WingGemFenJie:
            add(getWingGemData());
            break;
        default:
            // An unknown kind is logged and yields an empty selection, so a new kind needs a case
            // here as well as a list.
            engine::log::error("RecycleData: no candidate list for recycle kind {}", kind);
    }
    return entries;
}

// Counts over the decompose list, so a hero in training or with `exptype` 1 does not help to raise
// the red point.
bool checkWJFJIsMeetDemand() {
    return countsForRedPoint(getWJFJData());
}

bool checkZBFJIsMeetDemand() {
    return countsForRedPoint(getZBFJData());
}

void showRedPoint() {
    // Either list is enough, and the equipment list is built only when the heroes fall short. An
    // event goes out on each call, even if the state has not changed.
    if (checkWJFJIsMeetDemand() || checkZBFJIsMeetDemand()) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_RecoverMain});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_RecoverMain});
    }
}

// Works in two passes: every entry is checked against its bag before the store is touched, so a
// full bag at the last entry cannot leave a half-written preview.
bool parse(int kind, const std::vector<pkt::RecycleItem>& entries, const std::vector<std::string>& guidlist) {
    for (const pkt::RecycleItem& entry : entries) {
        const auto [id, showType] = GlobalFun::rewardType2ItemShowType(entry.id, entry.itemtype);
        // An entry without a show type has no bag to test and passes.
        if (showType && GlobalFun::bagIsFull(*showType)) {
            engine::log::info("RecycleData: preview of kind {} dropped, the bag of show type {} is full",
                              kind, *showType);
            return false;
        }
    }
    Preview& stored = preview();
    stored.kind = kind;
    stored.guidlist = guidlist;
    stored.records.clear();
    for (const pkt::RecycleItem& entry : entries) {
        const auto [id, showType] = GlobalFun::rewardType2ItemShowType(entry.id, entry.itemtype);
        // This call takes the type before the id, the reverse of the call above it, and is given
        // the entry's raw id.
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.itemtype, entry.id);
        // `defineid` holds the converted id, but `rewardType` keeps the type the server sent. A
        // missing show type is stored as 0.
        stored.records.push_back(RecyclePreviewRecord{.count = entry.num,
                                                      .defineid = id,
                                                      .showtype = showType.value_or(0),
                                                      .icon = info.icon,
                                                      .name = info.name,
                                                      .color = info.color,
                                                      .rewardType = entry.itemtype});
    }
    // Comes after the store is filled, so a window that reads `getRecord` while opening gets the
    // new records. The result is true even for a kind that has no window.
    turnUI(kind);
    return true;
}

void turnUI(int kind) {
    if (const std::optional<PreviewPage> page = previewPageOf(kind)) {
        openWindow(static_cast<WindowId>(page->window), page->page);
    }
}

void parseOK(const pkt::SC_RecycleOk& reply) {
    const Preview& stored = preview();
    // The kind comes from the stored preview, because only the uuids are read from the reply. With
    // no preview stored it is taken as 0.
    const int kind = stored.kind.value_or(0);
    if (kind == RecycleType::AQFenJie) {
        for (const std::string& uuid : reply.guidlist) {
            // The delete event goes out once per weapon, and only when the store reports a
            // removal. Removal comes before the completion event, so a window that rebuilds its
            // list on that event no longer finds these weapons.
            if (BoxEquipStore::removeWeapon(uuid)) {
                EventManager::sendEvent(EVT::on_delete_box_equip);
            }
        }
    } else if (kind == RecycleType::AQChongSheng && !reply.guidlist.empty()) {
        // A rebirth removes only the first uuid of the reply. The emptiness test above is
        // required, as `front()` on an empty vector is undefined.
        if (BoxEquipStore::removeWeapon(reply.guidlist.front())) {
            EventManager::sendEvent(EVT::on_delete_box_equip);
        }
    }
    GameScene* scene = GameScene::current();
    if (RecycleType::isDecompose(kind)) {
        // Listeners are told before the preview window is closed, and they are told even when
        // there is no current scene. The stored preview is not cleared here.
        EventManager::sendEvent(evt::HUISHOU_FJ_OPERATOR_COMPLETE{reply.guidlist, stored.records, kind});
        if (scene != nullptr) {
            scene->closeUI(eUI::UI_FJAward);
        }
    } else if (RecycleType::isRebirth(kind)) {
        EventManager::sendEvent(evt::HUISHOU_CS_OPERATOR_COMPLETE{reply.guidlist, stored.records, kind});
        if (scene != nullptr) {
            scene->closeUI(eUI::UI_CSAward);
        }
    } else {
        engine::log::error("RecycleData: a confirm reply for the stored kind {}, which has no completion",
                           kind);
    }
}

const std::vector<RecyclePreviewRecord>& getRecord() {
    return preview().records;
}

const std::vector<std::string>& getGuidList() {
    return preview().guidlist;
}

// Empty until a preview has been accepted, and again after `reset`.
std::optional<int> getRecycleType() {
    return preview().kind;
}

// Replaces the contents but not the object, so references handed out earlier stay valid and show
// empty lists.
void reset() {
    preview() = Preview{};
}

}  // namespace RecycleData

HG_REGISTER_POOL("RecycleData", [] { RecycleData::reset(); });

/*
 * Keeps the records placed in the lineup positions and turns them into cached attributes, skills
 * and one power figure. The sync and update methods bring changes in: some recompute at once
 * through getruntime, others clear current_ and leave the old results standing until a later
 * recomputation. transfromclient has to come first, because getruntime computes nothing while
 * loaded_ is false, and a getruntime has to follow it, because it empties the attribute results.
 * syncitem tries the cheaper recomputePiece before falling back to getruntime. Queries read the
 * cached arrays.
 */
#include "app/public/bagsystem/FormationRuntime.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TopBarFields.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/HeroPower.h"
#include "app/public/bagsystem/InventoryData.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {

const std::map<int, AttrMap> kNoResult;
const AttrMap kNoAttributes;
const std::vector<std::int64_t> kNoList;
const std::map<std::int64_t, ActiveSet> kNoSets;
const FormationPosition kNoPosition;

// Positions count from 1, so the arrays have one extra element and index 0 stays unused.
bool validPosition(int position) {
    return position >= 1 && position <= kLineupPositions;
}

template <class Ptr>
std::string uuidOf(const Ptr& record) {
    return record ? record->data.uuid : std::string();
}

// The place of a slot in a position, for reading and writing.
template <class Visitor>
void withSlot(FormationPosition& place, int slot, Visitor&& visit) {
    // A slot of none of these kinds never reaches the visitor, so callers set their "nothing
    // found" result beforehand. The subtractions need each kind's slot numbers to run without gaps
    // from its first one: the slot after weapon gives index 1.
    if (IsPartner(slot)) {
        visit(place.partner);
    } else if (IsEquipment(slot)) {
        visit(place.equipment[static_cast<std::size_t>(slot - FormationPosType::weapon)]);
    } else if (IsFabao(slot)) {
        visit(place.treasures[static_cast<std::size_t>(slot - FormationPosType::atkfabao)]);
    } else if (IsWing(slot)) {
        visit(place.wing);
    } else if (IsSoulwp(slot)) {
        visit(place.soulwp);
    } else if (IsSoulTool(slot)) {
        visit(place.soultools[static_cast<std::size_t>(slot - FormationPosType::soultool1)]);
    }
}

template <class Visitor>
void withSlot(const FormationPosition& place, int slot, Visitor&& visit) {
    // The cast merely reuses the dispatch above; the visitor is handed a const reference, so the
    // position is not written to.
    withSlot(const_cast<FormationPosition&>(place), slot, [&](auto& held) {
        const auto& readOnly = held;
        visit(readOnly);
    });
}

// The inventory's record of a uuid for the kind a slot holds.
SlotRecord inventoryRecord(int slot, const std::string& uuid) {
    InventoryData& inventory = InventoryData::get();
    if (IsPartner(slot)) {
        return inventory.GetHeroDataWithUUID(uuid);
    }
    if (IsEquipment(slot)) {
        return inventory.GetEquipDataWithUUID(uuid);
    }
    if (IsFabao(slot)) {
        return inventory.GetTreasureDataWithUUID(uuid);
    }
    if (IsWing(slot)) {
        return inventory.GetWingDataWithUUID(uuid);
    }
    if (IsSoulwp(slot)) {
        return inventory.GetHunbingDataWithUUID(uuid);
    }
    if (IsSoulTool(slot)) {
        return inventory.GetSoulToolWithUUID(uuid);
    }
    // A slot of no known kind yields the empty alternative. In the branches above the record's
    // type selects the alternative, which is how place can later check that it fits.
    return std::monostate{};
}

// Puts the record into the slot when its kind fits the slot; an empty record empties it.
bool place(FormationPosition& position, int slot, const SlotRecord& record) {
    bool fitted = false;
    withSlot(position, slot, [&](auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // The empty alternative carries no type, so it has to be tested before the typed match. A
        // hero record offered to the weapon slot matches neither branch: fitted stays false and
        // the slot keeps what it held.
        if (std::holds_alternative<std::monostate>(record)) {
            held.reset();
            fitted = true;
        } else if (const auto* typed = std::get_if<Held>(&record)) {
            held = *typed;
            fitted = true;
        }
    });
    return fitted;
}

}  // namespace

FormationRuntimeMgr& FormationRuntimeMgr::get() {
    static FormationRuntimeMgr instance;
    return instance;
}

FormationRuntimeMgr::FormationRuntimeMgr() {
    // Gives the shared containers their first objects, so dress() and the other readers can
    // dereference them before a lineup has arrived.
    reset();
}

void FormationRuntimeMgr::reset() {
    loaded_ = false;
    data_ = {};
    sgz_ = 0;
    // New containers are made rather than the old ones cleared, because transfromclient shares
    // them with the lineup store and clearing would empty the store's data too.
    godspeed_ = std::make_shared<std::vector<GodOwned>>();
    dress_ = std::make_shared<DressState>();
    soulskills_ = std::make_shared<std::map<std::int64_t, std::int64_t>>();
    aqdata_.reset();
    result_ = {};
    skill_ = {};
    pskill_ = {};
    yuanfen_ = {};
    taozhuang_ = {};
    aqAdd_ = {};
    positionPower_ = {};
    power_ = 0;
    current_ = false;
    temp_ = Temp();
}

void FormationRuntimeMgr::transfromclient(const LineupStore& store) {
    sgz_ = store.sgz;
    godspeed_ = store.godspeed ? store.godspeed : std::make_shared<std::vector<GodOwned>>();
    dress_ = store.dress ? store.dress : std::make_shared<DressState>();
    soulskills_ =
        store.soulskills ? store.soulskills : std::make_shared<std::map<std::int64_t, std::int64_t>>();
    // The store carries no hidden weapons, so a state that arrived before the lineup is kept and
    // an empty one is made only when there is none.
    if (!aqdata_) {
        aqdata_.emplace();
    }
    for (int p = 1; p <= kLineupPositions; ++p) {
        data_[static_cast<std::size_t>(p)] = FormationPosition();
        result_[static_cast<std::size_t>(p)].clear();
        for (const auto& [slot, uuid] : store.positions[static_cast<std::size_t>(p)]) {
            // Hidden weapons are held in aqdata_, not in a position, and positions 7 to 12 take
            // just a hero: a weapon listed for position 9 is skipped, a hero there is placed.
            if (uuid.empty() || IsAnqi(slot) || (p > kBattlePositions && !IsPartner(slot))) {
                continue;
            }
            place(data_[static_cast<std::size_t>(p)], slot, inventoryRecord(slot, uuid));
        }
    }
    loaded_ = true;
    // The attribute results were emptied above, so this replaces the previous lineup's power.
    // current_ stays false until getruntime has filled the results again.
    sumPower();
    current_ = false;
}

void FormationRuntimeMgr::syncitem(int position, int slot, SlotRecord record) {
    if (!validPosition(position)) {
        engine::log::error("syncitem: no lineup position {}", position);
        return;
    }
    // Has to be read before the recomputation below overwrites power_, or a rise could not be
    // detected.
    const std::int64_t before = getZDL();
    // Before the first load the record is still stored here, but both recomputations decline and
    // the power stays 0. A later transfromclient replaces the position.
    if (!place(data_[static_cast<std::size_t>(position)], slot, record)) {
        engine::log::error("syncitem: the record does not fit slot {} of position {}", slot, position);
        return;
    }
    if (!recomputePiece(position, slot)) {
        getruntime();
    }
    if (getZDL() > before) {
        BagServices::get().powerRose();
    }
}

bool FormationRuntimeMgr::recomputePiece(int position, int slot) {
    // Building on the old results needs them to be current, and a hero change also reaches other
    // heroes through their fate links, so it takes the whole lineup.
    if (!current_ || position > kBattlePositions || IsPartner(slot) || IsAnqi(slot)) {
        return false;
    }
    BagServices::get().setCachedPower(static_cast<double>(getZDL()));
    // Moving the old blessings out leaves the vectors in temp_ empty for calcGodSpeed and keeps
    // the previous values for the comparison.
    std::vector<AttrMap> godAttr = std::move(temp_.godAttr);
    std::vector<std::int64_t> godSkill = std::move(temp_.godSkill);
    calcGodSpeed();
    // Changed blessings affect the other heroes as well. Returning false makes syncitem run
    // getruntime, which works them all out again.
    if (temp_.godAttr != godAttr || temp_.godSkill != godSkill) {
        current_ = false;
        return false;
    }
    calcPartnerAtti(position, true, DressBattleAddType::pvx);
    calcPartnerSkill(position, true);
    // Must follow calcPartnerAtti, whose new result it sums, and precede the event, so that
    // listeners reading getZDL see the new figure.
    sumPower(position);
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::POWER}});
    return true;
}

void FormationRuntimeMgr::syncsgz(std::int64_t level) {
    sgz_ = level;
    getruntime();
}

void FormationRuntimeMgr::syncAQ(const pkt::SC_AQList& list) {
    // Marks the results as outdated without recomputing, so the next syncitem cannot take the
    // single-hero path.
    current_ = false;
    HiddenWeaponState state;
    for (const pkt::AQItem& item : list.items) {
        state.List[item.uuid] = item;
    }
    // The incoming list counts from 0 and UseList from 1: entry 0 goes to use position 1 and entry
    // 6 to position 7. Further entries are ignored, and positions beyond a shorter list stay
    // empty.
    for (std::size_t i = 0; i < list.uselist.size() && i + 1 < state.UseList.size(); ++i) {
        state.UseList[i + 1] = list.uselist[i];
    }
    aqdata_ = std::move(state);
}

void FormationRuntimeMgr::syncOneAQ(const pkt::AQItem& item) {
    current_ = false;
    if (!aqdata_) {
        aqdata_.emplace();
    }
    aqdata_->List[item.uuid] = item;
}

void FormationRuntimeMgr::syncAqFormation(int usePosition, const std::string& uuid) {
    if (!aqdata_) {
        return;
    }
    if (usePosition < 1 || usePosition > kHiddenWeaponPosition) {
        engine::log::error("syncAqFormation: no hidden-weapon use position {}", usePosition);
        return;
    }
    // The uuid is not checked against List; hiddenWeaponAt returns null for an empty or unknown
    // one.
    aqdata_->UseList[static_cast<std::size_t>(usePosition)] = uuid;
    getruntime();
}

void FormationRuntimeMgr::updatePylist(const std::string& heroUuid) {
    current_ = false;
    for (int p = 1; p <= kLineupPositions; ++p) {
        auto& hero = data_[static_cast<std::size_t>(p)].partner;
        if (hero && hero->data.uuid == heroUuid) {
            // Fetches the inventory's present record into the first position that holds this hero.
            // The results are left as they are until the next recomputation.
            hero = InventoryData::get().GetHeroDataWithUUID(heroUuid);
            return;
        }
    }
}

void FormationRuntimeMgr::updateDressStreng() {
    current_ = false;
    std::map<std::int64_t, std::int64_t> levels;
    for (const auto& [outfitId, owned] : dress_->hadlist) {
        // Outfits without a level record get no entry, and since the map is rebuilt from hadlist,
        // levels of outfits no longer listed drop out.
        if (const auto record = BagServices::get().dressLevels(outfitId)) {
            levels[outfitId] = record->strengthen;
        }
    }
    // Writes through the shared state, so other holders of the same DressState see the new levels
    // too.
    dress_->qianghua = std::move(levels);
}

void FormationRuntimeMgr::updateDressTuPo() {
    current_ = false;
    std::map<std::int64_t, std::int64_t> levels;
    for (const auto& [outfitId, owned] : dress_->hadlist) {
        const auto record = BagServices::get().dressLevels(outfitId);
        // A record without a breakthrough value leaves the outfit out of the map instead of
        // entering it with 0.
        if (record && record->breakthrough) {
            levels[outfitId] = *record->breakthrough;
        }
    }
    dress_->tupo = std::move(levels);
}

void FormationRuntimeMgr::syncSoulSkill(std::int64_t skillId, std::int64_t level, bool clearAll) {
    // When clearing, skillId and level are ignored. The new map detaches the runtime from the
    // shared one, whereas a single level is written into the shared map.
    if (clearAll) {
        soulskills_ = std::make_shared<std::map<std::int64_t, std::int64_t>>();
    } else {
        (*soulskills_)[skillId] = level;
    }
    getruntime();
}

void FormationRuntimeMgr::getruntime(std::optional<std::int64_t> mode) {
    if (!loaded_) {
        // Titles, badges and other team-wide states may arrive before the first lineup; the lineup's own load
        // recomputes with them.
        engine::log::info("getruntime before the first lineup load: nothing to compute");
        return;
    }
    const std::int64_t battleMode = mode.value_or(DressBattleAddType::pvx);
    // Hands over the figure from before this recomputation, so it has to come ahead of sumPower.
    BagServices::get().setCachedPower(static_cast<double>(getZDL()));
    // The team-wide part depends on nothing a hero's own calculation changes: once for the lineup.
    calcComAtti(battleMode);
    for (int p = 1; p <= kHiddenWeaponPosition; ++p) {
        calcPartnerAtti(p, true, battleMode);
        calcPartnerSkill(p, true);
    }
    // Runs after the loop, which also covers position 7, so that the hidden-weapon unit is what
    // remains there.
    calcPos7(battleMode);
    sumPower();
    // Results of another mode must not be mixed with a single hero computed in the general mode,
    // so after such a run the next piece change recomputes the lineup.
    current_ = battleMode == DressBattleAddType::pvx;
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::POWER}});
}

std::int64_t FormationRuntimeMgr::getZDL() const {
    // Reads as 0 until a lineup is loaded, whatever power_ holds.
    return loaded_ ? power_ : 0;
}

// The position must be 1 to 7: positionPower_ has no room beyond that and nothing is checked here.
void FormationRuntimeMgr::sumPower(int position) {
    double sum = 0;
    for (const auto& [slot, values] : result_[static_cast<std::size_t>(position)]) {
        sum += values.get(gamedata::Attr::zdl);
    }
    positionPower_[static_cast<std::size_t>(position)] = sum;
    // Added up by position, so that one position's new sum gives the figure a whole recomputation gives.
    double total = 0;
    for (int p = 1; p <= kHiddenWeaponPosition; ++p) {
        total += positionPower_[static_cast<std::size_t>(p)];
    }
    // The conversion is applied once to the total, not to each position: sums of 100.5 and 200.25
    // go in as 300.75.
    power_ = heropower::lineupPower(total);
}

void FormationRuntimeMgr::sumPower() {
    // The totals formed along the way still mix old and new sums; the figure is right once
    // position 7 has been summed.
    for (int p = 1; p <= kHiddenWeaponPosition; ++p) {
        sumPower(p);
    }
}

const FormationPosition& FormationRuntimeMgr::position(int position) const {
    return validPosition(position) ? data_[static_cast<std::size_t>(position)] : kNoPosition;
}

const std::map<int, AttrMap>& FormationRuntimeMgr::result(int position) const {
    return validPosition(position) ? result_[static_cast<std::size_t>(position)] : kNoResult;
}

const AttrMap& FormationRuntimeMgr::heroResult(int position) const {
    const auto& entries = result(position);
    const auto found = entries.find(FormationPosType::partner);
    return found == entries.end() ? kNoAttributes : found->second;
}

const std::vector<std::int64_t>& FormationRuntimeMgr::skills(int position) const {
    // Skills are kept for positions 1 to 7 only, so 8 to 12 yield the empty list although they are
    // valid lineup positions.
    return position >= 1 && position <= kHiddenWeaponPosition ? skill_[static_cast<std::size_t>(position)]
                                                              : kNoList;
}

const std::vector<std::int64_t>& FormationRuntimeMgr::passiveSkills(int position) const {
    return position >= 1 && position <= kHiddenWeaponPosition ? pskill_[static_cast<std::size_t>(position)]
                                                              : kNoList;
}

const std::vector<std::int64_t>& FormationRuntimeMgr::getPartnerHadYuanFen(int position) const {
    return validPosition(position) ? yuanfen_[static_cast<std::size_t>(position)] : kNoList;
}

const std::map<std::int64_t, ActiveSet>& FormationRuntimeMgr::activeSets(int position) const {
    return validPosition(position) ? taozhuang_[static_cast<std::size_t>(position)] : kNoSets;
}

const ActiveSet* FormationRuntimeMgr::getPartnerHadTaoZhuang(int position, std::int64_t setId) const {
    const auto& sets = activeSets(position);
    const auto found = sets.find(setId);
    // The pointer leads into the stored map and must not be kept across a reset or a
    // recomputation.
    return found == sets.end() ? nullptr : &found->second;
}

const AttrMap& FormationRuntimeMgr::aqAdd(int position) const {
    return position >= 1 && position <= kHiddenWeaponPosition ? aqAdd_[static_cast<std::size_t>(position)]
                                                              : kNoAttributes;
}

std::string FormationRuntimeMgr::uuidAt(int position, int slot) const {
    // Stays empty for an invalid position, an empty slot or a slot kind that withSlot does not
    // know.
    std::string uuid;
    if (validPosition(position)) {
        withSlot(data_[static_cast<std::size_t>(position)], slot,
                 [&](const auto& held) { uuid = uuidOf(held); });
    }
    return uuid;
}

std::optional<int> FormationRuntimeMgr::positionOfHero(const std::string& uuid) const {
    // Goes through the reinforcements too, so the answer may lie above 6; callers that need a
    // fighting hero must check the range.
    for (int p = 1; p <= kLineupPositions; ++p) {
        const auto& hero = data_[static_cast<std::size_t>(p)].partner;
        if (hero && hero->data.uuid == uuid) {
            return p;
        }
    }
    return std::nullopt;
}

const bag::HeroRecord* FormationRuntimeMgr::heroAt(int position) const {
    // A borrowed pointer: the slot in data_ keeps the record, and syncitem, updatePylist or a new
    // load may replace it.
    return validPosition(position) ? data_[static_cast<std::size_t>(position)].partner.get() : nullptr;
}

void FormationRuntimeMgr::definitionsAt(int position, std::vector<std::int64_t>& ids) const {
    // Cleared before the check, so an invalid position leaves an empty list and not the caller's
    // previous ids.
    ids.clear();
    if (!validPosition(position)) {
        return;
    }
    const FormationPosition& place = data_[static_cast<std::size_t>(position)];
    const auto note = [&ids](const auto& held) {
        // Empty slots leave no gap, so an index in ids is no slot number: a hero with just a head
        // piece gives two ids, at 0 and 1.
        if (held) {
            ids.push_back(held->data.defineid);
        }
    };
    // Slot order, as the slots are numbered.
    note(place.partner);
    std::for_each(place.equipment.begin(), place.equipment.end(), note);
    std::for_each(place.treasures.begin(), place.treasures.end(), note);
    note(place.wing);
    note(place.soulwp);
    std::for_each(place.soultools.begin(), place.soultools.end(), note);
}

const pkt::AQItem* FormationRuntimeMgr::hiddenWeaponAt(int usePosition) const {
    if (!aqdata_ || usePosition < 1 || usePosition > kHiddenWeaponPosition) {
        return nullptr;
    }
    const std::string& uuid = aqdata_->UseList[static_cast<std::size_t>(usePosition)];
    if (uuid.empty()) {
        return nullptr;
    }
    const auto found = aqdata_->List.find(uuid);
    // A use position may name a weapon that List does not hold, for instance when its item has not
    // been synchronised yet; that counts as no weapon.
    return found == aqdata_->List.end() ? nullptr : &found->second;
}

// The callback looks the instance up when it runs, so registering it does not construct the
// manager.
HG_REGISTER_POOL("FormationRuntimeMgr", [] { FormationRuntimeMgr::get().reset(); });

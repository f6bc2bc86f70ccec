/*
 * Answers questions about the lineup: who stands where, where an item is worn, which fate links
 * are active, which outfits are owned and how high the reinforcement domain stands. The lineup
 * itself lives in the FormationTable singleton; these free functions keep no state and read it
 * afresh on each call, joining its uuids with the inventory's records and the config rows.
 * Positions count from 1, which leaves 0 free to mean "no position". Several results are
 * references into the store, so they follow later changes, and a caller that needs a snapshot must
 * copy them.
 */
#include "app/ui/knight/FormationStore.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/knight/FormationTable.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The least quality a reinforcement needs for the domain.
constexpr std::int64_t kDomainColour = 3;
// Function 26 opens awakening; the sixth `isopen` flag of a kind allows it.
constexpr std::int64_t kAwakeningFunction = 26;
constexpr std::size_t kAwakeningFlag = 6;

const FormationTable& table() {
    return FormationTable::get();
}

// Gives "" for an empty position and for one outside 1 to 12 alike, because `uuidAt` folds both
// into the same answer.
std::string heroUuidAt(int position) {
    return table().uuidAt(position, FormationPosType::partner);
}

// The first of the positions whose slots, taken in the order given, hold the uuid.
WornAt searchWorn(const std::string& uuid, std::initializer_list<int> slots, int lastPosition) {
    // The empty uuid counts as found, at position 0. A caller that means a real hero or item has
    // to rule out "" itself, as `isBattle` does.
    if (uuid.empty()) {
        return {true, 0};
    }
    // Slots are the outer loop, so slot order outranks position: with slots {body, head}, a uuid
    // held as head in position 1 and as body in position 4 is reported at 4.
    for (const int slot : slots) {
        for (int position = 1; position <= lastPosition; ++position) {
            if (table().uuidAt(position, slot) == uuid) {
                return {true, position};
            }
        }
    }
    return {};
}

// Domain levels start at 1. Level 0 stands for an inactive domain and has no row, so it is
// answered without a lookup.
const bag::YuanjunRow* domainRow(std::int64_t level) {
    return level <= 0 ? nullptr : gamedata::loader().row<bag::YuanjunRow>(level);
}

// The held heroes of the six reinforcement positions; nothing when one is empty or not held.
std::optional<std::vector<bag::HeroPtr>> reinforcements() {
    std::vector<bag::HeroPtr> heroes;
    for (int position = FormationTable::kFirstReinforcement; position <= FormationTable::kPositions;
         ++position) {
        bag::HeroPtr hero = getOnePartner(position);
        // One missing hero voids the whole list, so a caller that gets a value can count on six
        // non-null heroes in position order.
        if (!hero) {
            return std::nullopt;
        }
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

}  // namespace

const SlotMap& getOnePartnerArray(int position) {
    return table().slots(position);
}

const SlotMap& getPartnerCarryEquip(int position) {
    return table().slots(position);
}

// Needs no range check: `slots` gives an empty map for a position out of range, and a
// reinforcement's map has no item slots, so both end in false.
bool getPartnerHadEquip(int position, int slot) {
    const SlotMap& slots = table().slots(position);
    const auto found = slots.find(slot);
    return found != slots.end() && !found->second.empty();
}

// An empty position gives null here without asking the inventory. Otherwise the result is whatever
// the inventory returns, so callers test it for null in either case.
bag::HeroPtr getOnePartner(int position) {
    const std::string uuid = heroUuidAt(position);
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

bool getPosIsHave(int position) {
    return !heroUuidAt(position).empty();
}

bag::HeroPtr getMainPartner() {
    return getOnePartner(1);
}

// The test for an empty position 1 keeps "" from passing as the main hero while no lineup is
// loaded.
bool isMainPlayer(const std::string& uuid) {
    const std::string main = heroUuidAt(1);
    return !main.empty() && uuid == main;
}

// The main hero goes by the player's own name. It is recognised by its config id, not by standing
// in position 1. Without a hero or its config row the result is the literal text "none".
std::string getOnePartnerName(int position) {
    const bag::HeroPtr hero = getOnePartner(position);
    if (!hero || hero->row == nullptr) {
        return "none";
    }
    if (gamedata::IsMainPartner(hero->data.defineid)) {
        return PlayerData::get().getName();
    }
    return hero->row->name;
}

// Finds the first gap, not the place after the last hero: with 1, 2 and 4 filled the answer is 3.
// The result 0 means that all six battle positions are taken.
int getNextNeedUpPos() {
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        if (!getPosIsHave(position)) {
            return position;
        }
    }
    return 0;
}

// Empty positions are left out, so an index in the result is not a position: with heroes in 1 and
// 3 only, the second uuid belongs to position 3.
std::vector<std::string> getBattleHero(bool withReinforcements) {
    const int last = withReinforcements ? FormationTable::kPositions : FormationTable::kBattlePositions;
    std::vector<std::string> uuids;
    for (int position = 1; position <= last; ++position) {
        std::string uuid = heroUuidAt(position);
        if (!uuid.empty()) {
            uuids.push_back(std::move(uuid));
        }
    }
    return uuids;
}

std::size_t getBattleHeroCount(bool withReinforcements) {
    return getBattleHero(withReinforcements).size();
}

bool isBattle(const std::string& uuid) {
    return !uuid.empty() && isFormationPartner(uuid).found;
}

bool isYuanJun(const std::string& uuid) {
    // Without this return "" would match the first free reinforcement position.
    if (uuid.empty()) {
        return false;
    }
    for (int position = FormationTable::kFirstReinforcement; position <= FormationTable::kPositions;
         ++position) {
        if (heroUuidAt(position) == uuid) {
            return true;
        }
    }
    return false;
}

bool getPosAwakeIsOpen(int position) {
    const bag::HeroPtr hero = getOnePartner(position);
    if (!hero || hero->row == nullptr) {
        return false;
    }
    // Both gates must be open: the hero's own level has to reach the function's opening level, and
    // its config row has to allow it. A flag list too short to have the entry counts as 0, which
    // means closed.
    return hero->data.level >= gamedata::getOpenLevel(kAwakeningFunction) &&
           gamedata::entryOr(hero->row->isopen, kAwakeningFlag, std::int64_t{0}) > 0;
}

// Each uuid keeps the index of its slot even when its neighbours are empty, while the counts take
// filled slots only. A hero with nothing but a head piece gives equipment {"", uuid, "", ""} and
// `equipCount` 1.
CarryList getCarryList(int position) {
    CarryList list;
    const auto fill = [position](auto& uuids, std::initializer_list<int> slots, int& count) {
        // The index moves in step with the slot list, so a list must not be longer than the array
        // it fills. The order of the lists below decides what each index means to the readers of
        // `CarryList`.
        std::size_t index = 0;
        for (const int slot : slots) {
            uuids[index] = table().uuidAt(position, slot);
            count += uuids[index].empty() ? 0 : 1;
            ++index;
        }
    };
    fill(list.equipment,
         {FormationPosType::weapon, FormationPosType::head, FormationPosType::gridle, FormationPosType::body},
         list.equipCount);
    fill(list.treasures, {FormationPosType::atkfabao, FormationPosType::deffabao}, list.treasureCount);
    fill(list.wings, {FormationPosType::wing}, list.wingCount);
    return list;
}

std::optional<std::pair<int, int>> getEquipPos(const std::string& uuid) {
    // Every empty slot reads "": it holds nothing, so no slot holds the empty uuid.
    if (uuid.empty()) {
        return std::nullopt;
    }
    // The scan does not stop at the first match. If a uuid sits in several slots, the last one
    // wins: the highest position and, within it, the highest slot number.
    std::optional<std::pair<int, int>> found;
    for (int position = 1; position <= FormationTable::kPositions; ++position) {
        for (const auto& [slot, held] : table().slots(position)) {
            if (held == uuid) {
                found = std::pair{position, slot};
            }
        }
    }
    return found;
}

// Turns the uuid of a held wing into its config id. A null wing record becomes nothing, so no id
// value has to stand for "not held".
std::optional<std::int64_t> getWingIdByUID(const std::string& uuid) {
    const bag::WingPtr wing = InventoryData::get().GetWingDataWithUUID(uuid);
    return wing ? std::optional<std::int64_t>(wing->data.defineid) : std::nullopt;
}

std::int64_t getMainPartnerSGZLevel() {
    return table().sgz();
}

const std::vector<std::uint32_t>& getBuZhenTable() {
    return table().buzhen();
}

void setMainPartnerSGZLevel(std::int64_t level) {
    // `table()` gives const access only, so this one write goes to the singleton itself.
    FormationTable::get().setMainPartnerSGZLevel(level);
}

bool hasFullLineup() {
    return table().hasFullLineup();
}

const std::vector<GodOwned>& getGodSpeed() {
    return table().godspeed();
}

// The clamp keeps the search within the lineup: a negative limit becomes 0 and searches no
// position, and one above 12 stops at 12. A limit of 6 asks about the battle line alone.
WornAt isFormationPartner(const std::string& uuid, int lastPosition) {
    return searchWorn(uuid, {FormationPosType::partner},
                      std::clamp(lastPosition, 0, FormationTable::kPositions));
}

// The soul weapon is searched along with the four equipment kinds, but after them. Reinforcements
// have no item slots, so the search ends with the battle positions.
WornAt isFormationEquipment(const std::string& uuid) {
    return searchWorn(uuid,
                      {FormationPosType::body, FormationPosType::gridle, FormationPosType::head,
                       FormationPosType::weapon, FormationPosType::soulwp},
                      FormationTable::kBattlePositions);
}

WornAt isFormationFabao(const std::string& uuid) {
    return searchWorn(uuid, {FormationPosType::atkfabao, FormationPosType::deffabao},
                      FormationTable::kBattlePositions);
}

WornAt isFormationWing(const std::string& uuid) {
    return searchWorn(uuid, {FormationPosType::wing}, FormationTable::kBattlePositions);
}

WornAt isFormationHb(const std::string& uuid) {
    return searchWorn(uuid, {FormationPosType::soulwp}, FormationTable::kBattlePositions);
}

// Relies on the soul tool slots being numbered consecutively from `soultool1`.
// `formationPosTypeByName` counts them the same way, so a change of the numbering touches both.
WornAt isFormationHq(const std::string& uuid) {
    return searchWorn(
        uuid,
        {FormationPosType::soultool1, FormationPosType::soultool1 + 1, FormationPosType::soultool1 + 2,
         FormationPosType::soultool1 + 3, FormationPosType::soultool1 + 4, FormationPosType::soultool1 + 5,
         FormationPosType::soultool1 + 6, FormationPosType::soultool1 + 7, FormationPosType::soultool9},
        FormationTable::kBattlePositions);
}

std::int64_t getCurDressID() {
    return table().dress().useone;
}

std::vector<std::int64_t> getHadDressIDList() {
    // Read once, so that one pass judges all outfits against the same moment.
    const std::int64_t now = GlobalFun::getServerTime();
    std::vector<std::int64_t> ids;
    for (const auto& [id, owned] : table().dress().hadlist) {
        if (owned.have != 1) {
            continue;
        }
        // Only the timed kind runs out; for other kinds the end time is ignored. At server time
        // 1000 an end time of 1000 is already over and 1001 still counts. The record stays in the
        // store, so `getDressHave` goes on listing it.
        if (owned.mtype == kTimedDressKind && owned.endtime - now <= 0) {
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

// Asks the filtered list, so a timed outfit past its end gives false although its record still
// exists.
bool isGetWithDress(std::int64_t dressId) {
    const std::vector<std::int64_t> owned = getHadDressIDList();
    return std::find(owned.begin(), owned.end(), dressId) != owned.end();
}

// Kind 1 is the fallback both for an outfit without a record and for a record whose kind is 0.
std::int64_t getHadDressIDmType(std::int64_t dressId) {
    const OwnedDress* owned = table().getDressHave(dressId);
    return owned == nullptr || owned->mtype == 0 ? 1 : owned->mtype;
}

std::int64_t getHadDressIdendTime(std::int64_t dressId) {
    const OwnedDress* owned = table().getDressHave(dressId);
    return owned == nullptr ? 0 : owned->endtime;
}

const std::map<std::int64_t, OwnedDress>& getDressHave() {
    return table().dress().hadlist;
}

// Active links come from the formation runtime, while the full list of a hero's links and their
// texts come from the config. The two are matched by link id.
AllFateLinks calcAllPartnerYuanFen() {
    AllFateLinks links;
    const FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        // Taken before the hero is checked, so that a position without a hero still has its entry,
        // with no links in it.
        PositionFateLinks& entry = links.positions[position];
        const bag::HeroPtr hero = getOnePartner(position);
        if (!hero || hero->row == nullptr) {
            continue;
        }
        entry.activeYFList = runtime.getPartnerHadYuanFen(position);
        // The total counts the runtime's list, including ids that the hero's config row does not
        // name.
        links.total += static_cast<int>(entry.activeYFList.size());
        // Inactive links wait here and are appended after the loop, so active ones come first and
        // each group keeps its config order: with A, B, C and only B active, the result is B, A,
        // C.
        std::vector<FateLinkEntry> inactive;
        for (const std::int64_t id : hero->row->yuanfen) {
            FateLinkEntry link;
            link.defineid = id;
            link.active = std::find(entry.activeYFList.begin(), entry.activeYFList.end(), id) !=
                          entry.activeYFList.end();
            // A link without a config row is still listed by its id; only its name and description
            // are not filled in.
            if (const bag::YuanfenRow* row = gamedata::loader().row<bag::YuanfenRow>(id)) {
                link.name = row->name;
                link.desc = row->yuanfeninfo;
            }
            (link.active ? entry.all : inactive).push_back(std::move(link));
        }
        entry.all.insert(entry.all.end(), std::make_move_iterator(inactive.begin()),
                         std::make_move_iterator(inactive.end()));
    }
    return links;
}

// The domain is on only if all six reinforcements are held, each with quality 3 or more and at the
// level that domain level 1 needs. A single hero below either mark keeps it off.
bool isLingYuActivated() {
    const bag::YuanjunRow* first = domainRow(1);
    const auto heroes = reinforcements();
    if (first == nullptr || !heroes) {
        return false;
    }
    return std::all_of(heroes->begin(), heroes->end(), [first](const bag::HeroPtr& hero) {
        return bag::colorOf(*hero) >= kDomainColour && hero->data.level >= first->needlevel;
    });
}

// Empty positions are passed over, so false does not mean that the domain is active, only that no
// hero standing there is below quality 3.
bool isHaveLowQuality() {
    for (int position = FormationTable::kFirstReinforcement; position <= FormationTable::kPositions;
         ++position) {
        const bag::HeroPtr hero = getOnePartner(position);
        if (hero && bag::colorOf(*hero) < kDomainColour) {
            return true;
        }
    }
    return false;
}

std::int64_t getLingYuLevel() {
    if (!isLingYuActivated()) {
        return 0;
    }
    const auto heroes = reinforcements();
    std::int64_t lowest = -1;
    // The activation check has just built the same list with success, so it is dereferenced
    // without another test.
    for (const bag::HeroPtr& hero : *heroes) {
        // The start value -1 means that no hero has been seen yet, so the first hero's level is
        // taken as it is.
        lowest = lowest < 0 ? hero->data.level : std::min<std::int64_t>(lowest, hero->data.level);
    }
    std::int64_t level = 0;
    // The weakest hero decides. If levels 1, 2 and 3 needed 20, 40 and 60 and the lowest hero
    // stood at 45, the climb would stop at 2. It also ends when there is no next row.
    while (const bag::YuanjunRow* row = domainRow(level + 1)) {
        if (row->needlevel > lowest) {
            break;
        }
        ++level;
    }
    return level;
}

// The result has six values whatever the row holds: missing ones stay 0 and extra ones are
// dropped. Level 0, or a level without a row, gives six zeros.
std::vector<double> getAttrAddByLv(std::int64_t level) {
    std::vector<double> bonuses(6, 0.0);
    if (const bag::YuanjunRow* row = domainRow(level)) {
        for (std::size_t i = 0; i < bonuses.size() && i < row->addvalue.size(); ++i) {
            bonuses[i] = row->addvalue[i];
        }
    }
    return bonuses;
}

std::int64_t getLingYuNeedLevel(std::int64_t level) {
    const bag::YuanjunRow* row = domainRow(level);
    return row == nullptr ? 0 : row->needlevel;
}

// Taking the row count as the top level relies on rows numbered 1, 2, 3 and so on without gaps, as
// does the climb in `getLingYuLevel`.
std::int64_t getLingYuMaxLevel() {
    return static_cast<std::int64_t>(gamedata::loader().table<bag::YuanjunRow>().sequence().size());
}
